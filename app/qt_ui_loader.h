#pragma once
// Loads the Qt module (qt_ui.h) from beside the program. start() begins the
// loading on a thread of its own, so the libraries load while the start reads
// its files; get() waits for it (and loads at once when nothing started it).
// Without the module get() is null and says why on the standard error.
#include "app/qt_ui.h"

#include <memory>

namespace vx {

class TQtUiLoader {
public:
    TQtUiLoader();
    ~TQtUiLoader();
    TQtUiLoader(const TQtUiLoader&) = delete;
    TQtUiLoader& operator=(const TQtUiLoader&) = delete;
    void start();
    const TQtUi* get();
    // The Qt side where it is already there (loaded, or linked into the
    // program), without loading it; null otherwise.
    const TQtUi* present() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace vx
