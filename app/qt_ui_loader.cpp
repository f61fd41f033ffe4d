#include "app/qt_ui_loader.h"

#include "platform/system/system.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <thread>
#include <type_traits>

// Linked in only where the Qt side is part of the same program (the Qt
// tests); the program itself loads it from the module.
extern "C" const vx::TQtUi* vx_qt_ui() __attribute__((weak));

namespace {

// The font configuration library's functions the start below takes.
struct TFontConfigLibrary {
    int (*init)() = nullptr;
    void* (*create)() = nullptr;
    int (*parse)(void*, const unsigned char*, int) = nullptr;
    void* (*cacheFolders)(void*) = nullptr;
    unsigned char* (*next)(void*) = nullptr;
    void (*listDone)(void*) = nullptr;
    int (*buildFonts)(void*) = nullptr;
    int (*makeCurrent)(void*) = nullptr;
    void (*destroy)(void*) = nullptr;
};

// Looked up before the toolkit starts loading: a lookup waits for a loading
// in progress, and would hold the font thread until the toolkit is loaded.
TFontConfigLibrary font_configuration_library(void* fontconfig)
{
    const auto function = [fontconfig](auto& to, const char* name) {
        to = reinterpret_cast<std::remove_reference_t<decltype(to)>>(::dlsym(fontconfig, name));
    };
    TFontConfigLibrary fc;
    function(fc.init, "FcInit");
    function(fc.create, "FcConfigCreate");
    function(fc.parse, "FcConfigParseAndLoad");
    function(fc.cacheFolders, "FcConfigGetCacheDirs");
    function(fc.next, "FcStrListNext");
    function(fc.listDone, "FcStrListDone");
    function(fc.buildFonts, "FcConfigBuildFonts");
    function(fc.makeCurrent, "FcConfigSetCurrent");
    function(fc.destroy, "FcConfigDestroy");
    return fc;
}

// Reads the system's font configuration and its fonts as the library's own
// start (FcInit) does, without what that start reads besides: the
// description of every configuration file the system offers, parsed only to
// list them (nearly half of its work). Where the configuration cannot be
// read or names no cache folder, or the library lacks a function, FcInit
// reads it its own way (with its defaults for both).
void read_font_configuration(const TFontConfigLibrary& fc)
{
    if (!fc.init) return;
    if (fc.create && fc.parse && fc.cacheFolders && fc.next && fc.listDone && fc.buildFonts && fc.makeCurrent &&
        fc.destroy) {
        if (void* config = fc.create()) {
            bool read = fc.parse(config, nullptr, 1) != 0;
            if (read) {
                void* folders = fc.cacheFolders(config);
                read = folders && fc.next(folders);
                if (folders) fc.listDone(folders);
            }
            // The current configuration is kept to the end of the run.
            if (read && fc.buildFonts(config) && fc.makeCurrent(config)) return;
            fc.destroy(config);
        }
    }
    fc.init();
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
            fonts = std::thread([fc = font_configuration_library(fontconfig)] { read_font_configuration(fc); });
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
    // A member function rather than a lambda: clang names a lambda after
    // its source path in the debug information, past -ffile-prefix-map, and
    // the shipped program must name no build folder.
    impl_->loading = std::thread(&Impl::load, impl_.get(), vx::sys::module_file_path("vx_qt_ui.so"));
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
