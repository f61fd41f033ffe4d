#pragma once
// The mouse and the keyboard as the X server's test extension gives them:
// the events pass the window manager as a user's do (a click raises the
// window clicked and gives it the keys) and reach the window under the
// pointer or the one with the keys, not a widget the test names. The
// libraries are loaded at run time, so that the test program needs no
// headers of the extension (and none of Xlib's macros).
#include <dlfcn.h>

namespace vx::test {

class TRealInput {
public:
    TRealInput()
    {
        void* x11 = dlopen("libX11.so.6", RTLD_NOW);
        // The extension's library stays loaded: it hooks itself into the
        // closing of the display.
        void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtst) return;
        open_ = reinterpret_cast<TOpen>(dlsym(x11, "XOpenDisplay"));
        close_ = reinterpret_cast<TClose>(dlsym(x11, "XCloseDisplay"));
        sync_ = reinterpret_cast<TSync>(dlsym(x11, "XSync"));
        keysym_ = reinterpret_cast<TKeysym>(dlsym(x11, "XStringToKeysym"));
        keycode_ = reinterpret_cast<TKeycode>(dlsym(x11, "XKeysymToKeycode"));
        motion_ = reinterpret_cast<TMotion>(dlsym(xtst, "XTestFakeMotionEvent"));
        button_ = reinterpret_cast<TButton>(dlsym(xtst, "XTestFakeButtonEvent"));
        key_ = reinterpret_cast<TKey>(dlsym(xtst, "XTestFakeKeyEvent"));
        if (open_ && close_ && sync_ && keysym_ && keycode_ && motion_ && button_ && key_) display_ = open_(nullptr);
    }
    ~TRealInput()
    {
        if (display_) close_(display_);
    }
    TRealInput(const TRealInput&) = delete;
    TRealInput& operator=(const TRealInput&) = delete;

    bool ready() const { return display_ != nullptr; }
    // A left click at the point of the screen.
    void click(int x, int y)
    {
        if (!display_) return;
        motion_(display_, -1, x, y, 0);
        button_(display_, 1, 1, 0);
        button_(display_, 1, 0, 0);
        sync_(display_, 0);
    }
    // A key pressed and released, by its X name ("Return", "F2").
    void key(const char* name)
    {
        if (!display_) return;
        const unsigned int code = keycode_(display_, keysym_(name));
        key_(display_, code, 1, 0);
        key_(display_, code, 0, 0);
        sync_(display_, 0);
    }

private:
    using TOpen = void* (*)(const char*);
    using TClose = int (*)(void*);
    using TSync = int (*)(void*, int);
    using TKeysym = unsigned long (*)(const char*);
    using TKeycode = unsigned char (*)(void*, unsigned long);
    using TMotion = int (*)(void*, int, int, int, unsigned long);
    using TButton = int (*)(void*, unsigned int, int, unsigned long);
    using TKey = int (*)(void*, unsigned int, int, unsigned long);
    TOpen open_ = nullptr;
    TClose close_ = nullptr;
    TSync sync_ = nullptr;
    TKeysym keysym_ = nullptr;
    TKeycode keycode_ = nullptr;
    TMotion motion_ = nullptr;
    TButton button_ = nullptr;
    TKey key_ = nullptr;
    void* display_ = nullptr;
};

} // namespace vx::test
