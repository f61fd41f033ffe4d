#include "app/qt_ui_loader.h"

#include "platform/system/system.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <thread>

// Linked in only where the Qt side is part of the same program (the Qt
// tests); the program itself loads it from the module.
extern "C" const vx::TQtUi* vx_qt_ui() __attribute__((weak));

namespace vx {

struct TQtUiLoader::Impl {
    std::thread loading;
    bool done = false;
    const TQtUi* ui = nullptr;
    std::string error;

    void load(const std::string& path)
    {
        // The toolkit's font configuration library is small and loads
        // first; reading the configuration then goes on beside the loading
        // of the toolkit itself, which finds the library already there. The
        // module's prepare() reads it where this did not.
        std::thread fonts;
        if (void* fontconfig = ::dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL))
            if (const auto init = reinterpret_cast<int (*)()>(::dlsym(fontconfig, "FcInit")))
                fonts = std::thread([init] { init(); });
        // Kept for the whole run: the module's objects live until the end.
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (fonts.joinable()) fonts.join();
        if (!module) {
            const char* why = ::dlerror();
            error = why ? why : path;
            return;
        }
        using TEntry = const TQtUi* (*)();
        const auto entry = reinterpret_cast<TEntry>(::dlsym(module, "vx_qt_ui"));
        ui = entry ? entry() : nullptr;
        if (ui)
            ui->prepare();
        else
            error = path + ": no entry vx_qt_ui";
    }
};

TQtUiLoader::TQtUiLoader() : impl_(std::make_unique<Impl>()) {}

TQtUiLoader::~TQtUiLoader()
{
    if (impl_->loading.joinable()) impl_->loading.join();
}

void TQtUiLoader::start()
{
    if (vx_qt_ui || impl_->done || impl_->loading.joinable()) return;
    impl_->loading =
        std::thread([impl = impl_.get(), path = vx::sys::module_file_path("vx_qt_ui.so")] { impl->load(path); });
}

const TQtUi* TQtUiLoader::get()
{
    if (impl_->done) return impl_->ui;
    if (vx_qt_ui) {
        impl_->ui = vx_qt_ui();
    } else if (impl_->loading.joinable()) {
        impl_->loading.join();
    } else {
        impl_->load(vx::sys::module_file_path("vx_qt_ui.so"));
    }
    impl_->done = true;
    if (!impl_->ui) std::fprintf(stderr, "The Qt module could not be loaded: %s\n", impl_->error.c_str());
    return impl_->ui;
}

const TQtUi* TQtUiLoader::present() const
{
    if (impl_->done) return impl_->ui;
    return vx_qt_ui ? vx_qt_ui() : nullptr;
}

} // namespace vx
