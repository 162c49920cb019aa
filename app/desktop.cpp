// The desktop program, which the command `veldar` starts when it is given no arguments.
#include "app/program.h"

int main(int argc, char* argv[]) { return veldar::RunDesktop(argc, argv); }
