#pragma once

class ShellState;

// The program as main runs it, on the application object main made and its
// shell state: style, names, prompts and choosers, then the window loop;
// exceptions that reach it are shown. Starts from the program's start state
// (firm 0, country 6, no restart or express exit pending). Returns the exit
// status, always 0.
int runProgram(ShellState &shell);

// Builds the main window on the shell state and runs the event loop; after a
// change of firm or country, pauses and builds a new window in the same
// process, on the same state. Returns the exit status, always 0. Tests
// shorten the pause.
int runWindowLoop(ShellState &shell, int restartPauseMs = 500);
