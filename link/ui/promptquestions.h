#pragma once
// The dialogs' and the shell's answer to what a library asks: the program's prompts.

#include "link/questions.h"

// The questions a library asks through its caller, answered by the prompts in
// force: what the shell and the dialogs hand down.
Questions promptQuestions();
