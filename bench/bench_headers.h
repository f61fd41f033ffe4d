#pragma once
// The headers every benchmark program includes, parsed once for all of them
// (their precompiled header, bench/CMakeLists.txt). Only outside headers: a
// project header here would rebuild every benchmark on each of its changes.
#include <benchmark/benchmark.h>

#include "cmake/std_headers.h"
