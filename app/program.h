// Start of the desktop program.
#pragma once

#include "forms/messageboxes.h"

namespace veldar {

class TMainForm;

// Sets up the application object: its title, and the tool tips in their colour and with their
// pause for the whole program. Call once the QApplication exists.
void InitApplication();

// Shows the main window where its settings left it, or else maximised. Where no window manager
// maximises it (a bare X server), it already covers the screen's available area as its normal
// geometry.
void ShowMainWindow(TMainForm& form);

// The desktop program: the main window and the message loop until the program ends.
int RunDesktop(int argc, char** argv);

}  // namespace veldar
