#pragma once
// The fiscal-memory windows as the main window opens them: built from the
// window's host, run modally, gone when they close. While one is open, its
// file and folder choosers are the program's own (fmchooser.h), files and
// folders open in the desktop's applications, and the password comes from
// the prompt the window gives.

#include <QString>

#include <functional>

struct DialogHost;

using FmPasswordPrompt = std::function<bool(QString *password)>;

// "Read FM": reading, showing, saving and printing the fiscal memory.
void runFmReadDialog(const DialogHost &host);
// "FM Report": the device's own fiscal-memory reports; password asks for
// the password of the countries that want one (false: cancelled).
void runFmReportsDialog(const DialogHost &host, const FmPasswordPrompt &password);
