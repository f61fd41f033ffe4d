#pragma once
// The headers nearly every test file includes, parsed once for all test
// programs (their precompiled header, tests/CMakeLists.txt): GoogleTest and
// the standard headers took about a third of each test batch's compile time.
// Only outside headers: a project header here would rebuild every test batch
// on each of its changes.
#include <gtest/gtest.h>

#include "cmake/std_headers.h"
