// A fault sink that keeps every fault it is given, in order.
#pragma once

#include <vector>

#include "catalogue/guarded.h"

namespace veldar {

using Faults = std::vector<FpFault>;

class RecordingSink final : public FaultSink {
 public:
  void GuardedFault(FpFault fault) override { faults.push_back(fault); }
  std::vector<FpFault> faults;
};

}  // namespace veldar
