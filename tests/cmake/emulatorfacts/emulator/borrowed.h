#pragma once
// An emulated device that writes its records with the parser's own facts.
#include "fiscalmemory/fmcountryspec.h"
#include "link/commands.h"
