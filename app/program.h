// Start of the desktop program.
#pragma once

#include <optional>
#include <string>
#include <vector>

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

// The language that `--bahasa en|id` (or --bahasa=...) among the arguments asks for; none
// where it is not given. A value that names no language, or a missing one, leaves the reason in
// `error`, a line for the user.
std::optional<Language> GivenLanguage(const std::vector<std::string>& args, std::string& error);

// The desktop program: the main window and the message loop until the program ends.
int RunDesktop(int argc, char** argv);

}  // namespace veldar
