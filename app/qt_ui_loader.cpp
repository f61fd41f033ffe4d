#include "app/qt_ui_loader.h"

#include "platform/system/system.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <thread>

// Linked in only where the Qt side is part of the same program (the Qt
// tests); the program itself loads it from the module.
extern "C" const vx::TQtUi* vx_qt_ui() __attribute__((weak));

namespace {

// Reads the system's font configuration and its fonts as the library's own
// start (FcInit) does, without what that start reads besides: the
// description of every configuration file the system offers, parsed only to
// list them (nearly half of its work). Where the configuration cannot be
// read or names no cache folder, or the library lacks a function, FcInit
// reads it its own way (with its defaults for both).
void read_font_configuration(void* fontconfig)
{
    const auto function = [fontconfig](auto* type, const char* name) {
        return reinterpret_cast<decltype(type)>(::dlsym(fontconfig, name));
    };
    const auto init = function(static_cast<int (*)()>(nullptr), "FcInit");
    const auto create = function(static_cast<void* (*)()>(nullptr), "FcConfigCreate");
    const auto parse = function(static_cast<int (*)(void*, const unsigned char*, int)>(nullptr), "FcConfigParseAndLoad");
    const auto cacheFolders = function(static_cast<void* (*)(void*)>(nullptr), "FcConfigGetCacheDirs");
    const auto next = function(static_cast<unsigned char* (*)(void*)>(nullptr), "FcStrListNext");
    const auto listDone = function(static_cast<void (*)(void*)>(nullptr), "FcStrListDone");
    const auto buildFonts = function(static_cast<int (*)(void*)>(nullptr), "FcConfigBuildFonts");
    const auto makeCurrent = function(static_cast<int (*)(void*)>(nullptr), "FcConfigSetCurrent");
    const auto destroy = function(static_cast<void (*)(void*)>(nullptr), "FcConfigDestroy");
    if (!init) return;
    if (create && parse && cacheFolders && next && listDone && buildFonts && makeCurrent && destroy) {
        if (void* config = create()) {
            bool read = parse(config, nullptr, 1) != 0;
            if (read) {
                void* folders = cacheFolders(config);
                read = folders && next(folders);
                if (folders) listDone(folders);
            }
            // The current configuration is kept to the end of the run.
            if (read && buildFonts(config) && makeCurrent(config)) return;
            destroy(config);
        }
    }
    init();
}

} // namespace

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
            fonts = std::thread([fontconfig] { read_font_configuration(fontconfig); });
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
