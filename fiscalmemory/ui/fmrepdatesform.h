#pragma once
// The form of the fiscal-memory reports window, built from fmrepdatesdialog.ui:
// the range choice with its fields, the Romanian reading kinds, destination and
// format, the output folder, the status line and the buttons. Which of them are
// shown or enabled is the window's business, not the form's. Until the window
// exists this header is what brings the form into fiscalmemory_ui.

#include "ui_fmrepdatesdialog.h"
