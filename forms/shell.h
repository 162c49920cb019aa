// What the windows below the main window need of it. The main window implements it; the dialogs
// and run windows receive it, so that none of them depends on the main window itself.
#pragma once

#include <cstdint>

namespace veldar {

// The bits of OpenWindows: the run windows that exist.
enum RunWindow : std::uint8_t { rwGraph = 0, rwTable = 1, rwTable6 = 2, rwChart = 3 };
inline constexpr int kRunWindowCount = 4;

class Shell {
 public:
  // Bit set of RunWindow: the run windows that exist (15 once a run was confirmed, 0 after they
  // were all closed).
  virtual std::uint8_t OpenWindows() const = 0;
  // Creates the run windows the first time a run is confirmed and gives each the look of the
  // run's mode.
  virtual void CreateRunWindows() = 0;
  // The scale boxes of the tool bar show these scales; not a change by the user.
  virtual void ShowScales(std::int16_t scaleX, std::int16_t scaleY) = 0;
  // Shows the options dialog modally.
  virtual void PilihanClick() = 0;
  // Fits the graph window's view to the run ("Sesuaikan Tampilan"): the start values across the
  // middle of the plot, the curve's values there within its height.
  virtual void FitView() = 0;

 protected:
  ~Shell() = default;
};

}  // namespace veldar
