// The batch line run in the test's process: its exit status, stdout and stderr.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "setup/batch.h"

namespace veldar::testing {

struct Result {
  int status;
  std::string out;
  std::string err;
  // Compares status and both streams, so a test can hold two whole runs against each other.
  bool operator==(const Result&) const = default;
};

// GoogleTest finds this by the argument's namespace and prints a failed comparison readably.
inline void PrintTo(const Result& r, std::ostream* os) {
  *os << "status " << r.status << "\n--- stdout\n" << r.out << "--- stderr\n" << r.err;
}

// The list is taken by value, so the program's name can go in front; argv points into its strings,
// so the list must not change after that.
inline Result Batch(std::vector<std::string> args) {
  args.insert(args.begin(), "veldar");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int status = RunBatch(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

inline std::string Joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
  return text;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace veldar::testing
