#pragma once

// The program as main runs it, on the application object main made: style,
// names, prompts and choosers, then the window loop; exceptions that reach
// it are shown. Starts from the program's start state (firm 0, country 6, no
// restart or express exit pending). Returns the exit status, always 0.
int runProgram();

// Builds the main window and runs the event loop; after a change of firm or
// country, pauses and builds a new window in the same process. Returns the
// exit status, always 0. Tests shorten the pause.
int runWindowLoop(int restartPauseMs = 500);
