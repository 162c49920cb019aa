// Lets the event loop of a window test run until a condition holds.
#pragma once

#include <QTest>

namespace veldar::testing {

// Runs events until `done` or a generous time has passed.
template <typename Done>
void RunEventsUntil(Done done) {
  for (int i = 0; i < 3000 && !done(); ++i) QTest::qWait(1);
}

}  // namespace veldar::testing
