#include "link/devstatusform.h"
