// A header below the shell that includes the shell's state: the sources'
// check names the include (tests/CMakeLists.txt, test_shell_state_check).
#pragma once
#include "app/shellstate.h"
