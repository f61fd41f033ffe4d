#pragma once
// What the X server and the window manager told the program's windows, in
// their order: shown, exposed, activated, deactivated, and which forms the
// program still waits to see activated. A window test that fails on the
// order of a window manager's answers prints it.
#include "platform/widgets/application.h"
#include "platform/widgets/controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vx::test {

class WindowEvents : public QObject {
public:
    WindowEvents() { clock_.start(); }
    ~WindowEvents() override
    {
        for (auto& [view, name] : watched_)
            if (view) view->removeEventFilter(this);
    }
    // Watches the form's view and its window under the given name.
    void watch(const vx::widgets::TForm& form, const std::string& name)
    {
        QWidget* view = static_cast<QWidget*>(form.Handle);
        if (!view) return;
        view->installEventFilter(this);
        if (view->windowHandle()) view->windowHandle()->installEventFilter(this);
        watched_.emplace_back(view, name);
        forms_.emplace_back(&form, name);
    }
    void note(const std::string& what)
    {
        log_ += std::to_string(clock_.elapsed()) + " ms " + what + waiting() + "\n";
    }
    const std::string& log() const { return log_; }
    // How often the window system gave the named window the keys.
    int keys_given(const std::string& name) const { return keysGiven_.count(name) ? keysGiven_.at(name) : 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const char* what = nullptr;
        switch (e->type()) {
        case QEvent::Show: what = "shown"; break;
        case QEvent::Hide: what = "hidden"; break;
        case QEvent::Expose:
            what = static_cast<QWindow*>(watched)->isExposed() ? "exposed" : "unexposed";
            break;
        case QEvent::FocusIn:
            if (watched->isWindowType()) {
                what = "window manager gave the keys";
                ++keysGiven_[name_of(watched)];
            }
            break;
        case QEvent::FocusOut:
            if (watched->isWindowType()) what = "window manager took the keys";
            break;
        case QEvent::WindowActivate: what = "active"; break;
        case QEvent::WindowDeactivate: what = "inactive"; break;
        default: break;
        }
        if (what) note(name_of(watched) + " " + what);
        return false;
    }

private:
    std::string name_of(QObject* o) const
    {
        for (const auto& [view, name] : watched_)
            if (view == o || (view && view->windowHandle() == o)) return name;
        return "?";
    }
    // The forms whose activation the program still waits for.
    std::string waiting() const
    {
        std::string s;
        for (const auto& [form, name] : forms_)
            if (vx::widgets::gApplication.ActiveForm == form) s += " program's active form " + name + ";";
        for (const auto& [form, name] : forms_)
            if (form->ActivationAnswerDue != 0) s += " answer due " + name + "#" + std::to_string(form->ActivationAnswerDue);
        return s.empty() ? s : "  (" + s + ")";
    }
    QElapsedTimer clock_;
    std::string log_;
    std::map<std::string, int> keysGiven_;
    std::vector<std::pair<QPointer<QWidget>, std::string>> watched_;
    std::vector<std::pair<const vx::widgets::TForm*, std::string>> forms_;
};

} // namespace vx::test
