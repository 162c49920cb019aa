// The ports of the batch command line: no window; the message boxes and the final result become
// lines on the error stream.
#pragma once

#include <ostream>

#include "engine/engine.h"
#include "engine/silent_ports.h"
#include "graph/mapped_graph.h"

namespace veldar {

// "info", "warning", "error" or "message" (the plain box).
std::string_view BoxKindName(BoxKind kind);

class HeadlessMain final : public SilentMain {
 public:
  explicit HeadlessMain(std::ostream& err) : err_(err) {}
  void SetUiReady() override { aborted_ = false; }
  void SetUiFinished() override { aborted_ = false; }
  void SetUiAborted() override { aborted_ = true; }
  void SetUiStarted() override { aborted_ = false; }
  void ShowBox(BoxKind kind, std::string_view text) override;

  // The commands are in the aborted state (a fault, or a rejected initial interval).
  bool Aborted() const { return aborted_; }

 private:
  std::ostream& err_;
  bool aborted_ = false;
};

// With --alasan: each stop of the run (in Berurutan of each of its methods) as a "stop: " line.
class HeadlessStops final : public SilentIterates {
 public:
  HeadlessStops(const Engine& engine, std::ostream& err) : engine_(engine), err_(err) {}
  void RunStopped(const StopReason& why) override;

 private:
  const Engine& engine_;
  std::ostream& err_;
};

// Maps as a default graph window would, draws nothing, and writes the final result.
class HeadlessGraph final : public MappedGraph {
 public:
  explicit HeadlessGraph(std::ostream& err) : err_(err) {}
  void ShowFinalResult(std::string_view name, double x, std::string_view text) override;

 private:
  std::ostream& err_;
};

}  // namespace veldar
