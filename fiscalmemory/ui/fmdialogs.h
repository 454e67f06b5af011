#pragma once
// The fiscal-memory windows as the main window opens them: built from the
// window's host, run modally, gone when they close. Their choosers, the
// opener and the password go through the program's prompts (link/prompts.h).

struct DialogHost;

// "Read FM": reading, showing, saving and printing the fiscal memory.
void runFmReadDialog(const DialogHost &host);
// "FM Report": the device's own fiscal-memory reports.
void runFmReportsDialog(const DialogHost &host);
