/*
 * Recognises a batch command by an exact, case-sensitive match of its first argument, after
 * checking that there is one.
 */
#include "app/batch.h"

#include <cstring>
#include <ostream>

namespace veldar {

bool IsBatchCommand(int argc, const char* const* argv) {
  return argc > 1 && (std::strcmp(argv[1], "--tabel") == 0 || std::strcmp(argv[1], "--sampling") == 0);
}

int RunBatch(int, const char* const*, std::ostream&, std::ostream& err) {
  err << "error: belum tersedia\n";
  return 2;
}

}  // namespace veldar
