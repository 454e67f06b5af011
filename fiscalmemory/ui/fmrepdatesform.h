#pragma once
// The form of the fiscal-memory reports window, built from fmrepdatesdialog.ui:
// the range choice with its fields, the Romanian reading kinds, destination and
// format, the output folder, the status line and the buttons. Which of them are
// shown or enabled is the window's business (fmreportsdialog.h), not the form's.

#include "ui_fmrepdatesdialog.h"
