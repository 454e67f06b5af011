#include "link/devstatusdialog.h"
