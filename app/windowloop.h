#pragma once

// Builds the main window and runs the event loop; after a change of firm or
// country, pauses and builds a new window in the same process. Returns the
// exit status, always 0. Tests shorten the pause.
int runWindowLoop(int restartPauseMs = 500);
