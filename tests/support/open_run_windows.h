// The main window's run windows opened as a confirmed parameter dialog leaves them.
#pragma once

#include <QCoreApplication>

#include "app/mainform.h"
#include "tests/support/run_setup.h"

namespace veldar::testing {

// The run windows and, when `prepare`, a run of `method` with the run object's defaults prepared.
inline void OpenRunWindows(TMainForm& form, TMetode method, bool prepare) {
  RunSetup run;
  run.method = method;
  FillRunObject(form.engine().Pnl, run);
  form.CreateRunWindows();
  if (prepare) form.engine().PrepareRun();
  QCoreApplication::processEvents();
}

}  // namespace veldar::testing
