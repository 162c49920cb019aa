// Start of the desktop program.
#pragma once

#include <optional>

#include "engine/texts.h"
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

// The desktop program: the main window and the message loop until the program ends. Its
// arguments are those of the command `veldar`: nothing, or --bahasa CODE.
int RunDesktop(int argc, char** argv);

// The language the arguments asked for (veldar --bahasa CODE), as RunDesktop read them; it goes
// before the settings and the locale. None without one.
std::optional<Language> CommandLineLanguage();

}  // namespace veldar
