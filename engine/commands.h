// The enabled states of the main window's commands in each state of a run.
#pragma once

#include <array>
#include <cstdint>

namespace veldar {

// The commands whose enabled state a transition sets; menu items and tool bar buttons apart.
enum Command : std::uint8_t {
  cmParameter,     // menu "&Parameter..."
  cmMulai1,        // menu "M&ulai"; it resumes a paused run, as the tool bar's start does
  cmHentikan1,     // menu "He&ntikan" / "La&njutkan"
  cmReset1,        // menu "&Reset"
  cmTutupJendela,  // menu "&Tutup Semua Jendela"
  cmPilihan,       // menu "&Pilihan..."
  cmSbMulai,       // tool bar start
  cmSbHentikan,    // tool bar pause
  cmSbReset,       // tool bar reset
  cmSBTabel,       // tool bar table
  cmScaleCombos,   // the two scale combos
  cmLangkah1,      // menu "Satu Lan&gkah"
  cmSbLangkah,     // tool bar single step
  cmJendela1,      // menu "Tabel &Lelaran": enabled while the run windows exist
  cmLembarKerja,   // menu "&Cetak Lembar Kerja...": the prepared run's worksheet
  cmMundur1,       // menu "&Mundur Satu Langkah"
  cmSbMundur,      // tool bar step back
  CommandCount
};

enum class Transition : std::uint8_t {
  Ready,               // SetUiReady: a run is prepared
  Start,               // Mulai1Click
  Pause,               // Hentikan1Click while running
  Resume,              // Hentikan1Click while paused
  Finished,            // SetUiFinished
  Aborted,             // SetUiAborted
  Reset,               // Reset1Click, before the run is prepared again
  CloseAll,            // TutupJendelaClick
  RunPrepared,         // end of StartMethod
  ComparisonPrepared,  // StartComparison
  SingleStep,          // Langkah1Click: the run runs for one step
};

using CommandStates = std::array<bool, CommandCount>;

// The design state at program start: only "&Parameter..." is enabled.
CommandStates StartCommandStates();

// Sets the commands that the transition names; the others stay as they are.
void ApplyTransition(CommandStates& states, Transition t);

}  // namespace veldar
