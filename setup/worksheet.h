// Worksheets: a run as an exercise to work by hand (its table with only the start rows filled)
// and its answer key (the whole table and the final result), written as a PDF. The batch line's
// `veldar --lembar-kerja FILE.pdf [--acak N --benih S] [RUN OPTIONS]` and the desktop program's
// print command share them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports.h"
#include "engine/run.h"
#include "engine/stop.h"
#include "setup/pdfpages.h"

namespace veldar {

// One table of a run as `veldar --tabel` prints it: the heading row first, every cell's text.
struct WorksheetTable {
  std::string caption;  // Berurutan: the method's caption, such as "Metode Bagidua"
  std::vector<std::vector<std::string>> rows;
};

// A final result that the graph window showed.
struct WorksheetResult {
  TMetode method;
  std::string name;  // the iterate's name, such as "c5"
  double x;          // its value
  std::string text;  // the comment panel's text
};

// A message box that the run showed.
struct WorksheetMessage {
  BoxKind kind;
  std::string text;
};

// A confirmed run, run to its end on windowless ports.
struct WorksheetRun {
  TPNL run;                    // as confirmed, before its first step
  std::uint8_t decimals = 5;   // the table's number format
  std::vector<WorksheetTable> tables;
  std::vector<WorksheetResult> results;
  std::vector<WorksheetMessage> messages;  // in the order the run showed them
  std::vector<StopReason> stops;  // why the run (in Berurutan each method) stopped
  std::vector<std::string> stopTexts;  // the same in words, as --alasan prints them
  bool endedNormally = false;  // by its stop condition or the near-zero case; no fault
};

// Runs `confirmed` (a run object as the parameter dialog confirmed it) from its preparation to
// its end, with the table's number format.
WorksheetRun RecordRun(const TPNL& confirmed, std::uint8_t width = 10, std::uint8_t decimals = 5);

// The batch options that confirm the same run: `veldar --tabel` with them prints its tables.
std::vector<std::string> RunOptions(const TPNL& run);

// A grid row whose counter (column 0) is at most 0: a start row, filled on the exercise.
bool IsStartRow(const std::vector<std::string>& row);

// The pages: each run's exercise, then each run's key, in the order of the runs.
std::vector<PdfPage> WorksheetPages(const std::vector<WorksheetRun>& runs);

// The PDF of the runs' worksheets in `pdf`; the reason it could not be made otherwise.
std::optional<std::string> WorksheetPdf(const std::vector<WorksheetRun>& runs, std::string& pdf);

// A small generator of its own, so that a seed gives the same exercises on every platform.
class SeedSequence {
 public:
  explicit SeedSequence(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // Uniform in 0..n-1 (n > 0).
  std::uint32_t Below(std::uint32_t n);

 private:
  std::uint64_t state_;
};

// `count` different exercises from `seed`: the run options of each, the given run options kept
// and the method, function, g(x) and start values that they leave out chosen at random. Each
// is confirmed as the batch line confirms it and ends by its stop condition at an approximate
// root. Nothing when the options leave too few such exercises.
std::optional<std::vector<std::vector<std::string>>> RandomExercises(
    int count, std::uint64_t seed, const std::vector<std::string>& given);

// `veldar --lembar-kerja ...`, the arguments after the command's name; the exit status.
int RunWorksheetCommand(const std::vector<std::string>& args, std::ostream& err);

}  // namespace veldar
