#pragma once
// The run of the interactive modes without a display (see headless_run.cpp).

namespace vx {
class TQtUiLoader;
// Computes the start file and prints its conditions, then prints the
// project as a PDF through the Qt module `qt` loads; true on success.
bool headless_run(TQtUiLoader& qt);
} // namespace vx
