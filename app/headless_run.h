#pragma once
// The run of the interactive modes without a display (see headless_run.cpp).

namespace vx {
class TQtUiLoader;
// Computes the start file and prints its conditions, then prints the
// project as a PDF through the Qt module `qt` loads; the exit code: normal,
// no valid results (or no project), or valid results without a printout.
int headless_run(TQtUiLoader& qt);
} // namespace vx
