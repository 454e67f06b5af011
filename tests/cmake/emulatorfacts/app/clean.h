#pragma once
// Production code that includes what it may.
#include "emulator/fiscalmemory/fmsampleimage.h"
