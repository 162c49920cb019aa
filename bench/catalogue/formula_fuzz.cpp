// The formula fuzzing run: `formula_fuzz [COUNT] [SEED]` sends COUNT hostile and random texts
// (100,000 unless given) through reading, evaluation and derivation, and typed on the batch line
// and into the parameter dialog, and prints what became of them. Exit status 1 when any ended
// badly.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/batch/program_fuzz.h"
#include "tests/catalogue/formula_fuzz.h"

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 100'000;
  const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  veldar::fuzz::FormulaSource source(seed);
  long read = 0, derived = 0, refused = 0, bad = 0, programRefusals = 0;
  double slowest = 0;
  std::string slowestText;
  for (long i = 0; i < count; ++i) {
    const std::string text = source.Next();
    const auto start = std::chrono::steady_clock::now();
    veldar::fuzz::Outcome o = veldar::fuzz::Try(text);
    if (o.problem.empty()) o.problem = veldar::fuzz::TryPrograms(text, &programRefusals);
    o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (o.seconds > 1 && o.problem.empty()) o.problem = "took " + std::to_string(o.seconds) + " s";
    read += o.read;
    derived += o.derived;
    refused += !o.read;
    if (!o.problem.empty()) {
      ++bad;
      std::printf("problem with formula %ld (%s): %s\n", i, text.substr(0, 60).c_str(), o.problem.c_str());
    }
    if (o.seconds > slowest) {
      slowest = o.seconds;
      slowestText = text.substr(0, 60);
    }
  }
  std::printf("formulas %ld: read %ld (derived %ld), refused with one message %ld, problems %ld\n",
              count, read, derived, refused, bad);
  std::printf("batch line and dialog: %ld refusals, each one message\n", programRefusals);
  std::printf("slowest %.3f s: %s\n", slowest, slowestText.c_str());
  return bad == 0 ? 0 : 1;
}
