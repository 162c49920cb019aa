// Start of the desktop program.
#pragma once

namespace veldar {

class TMainForm;

// The application's title; the plain message box takes it too.
inline constexpr char kApplicationTitle[] = "VELDAR";

// Sets up the application object (its title). Call once the QApplication exists.
void InitApplication();

// Shows the main window maximised. Where no window manager maximises it (a bare X server), it
// already covers the screen's available area as its normal geometry.
void ShowMainWindow(TMainForm& form);

// The desktop program: the main window and the message loop until the program ends.
int RunDesktop(int argc, char** argv);

}  // namespace veldar
