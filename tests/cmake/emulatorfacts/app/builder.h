#pragma once
// A production header that builds its images with the tests' record builder.
#include "testsupport/fmimagebuilder.h"
