#pragma once
// The run of the interactive modes without a display (see headless_run.cpp).

namespace vx {
// Computes the start file and prints its conditions; true on success.
bool headless_run();
} // namespace vx
