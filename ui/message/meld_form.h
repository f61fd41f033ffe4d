#pragma once
// The message window: one small window, always on top, that shows the
// pending message (texts/messages) with an icon by kind, a bold title, the
// text wrapped to the window, and no button, OK, OK and Cancel, or Yes, No
// and Cancel (a question with a way back). A modal
// message waits for the answer; one without waiting closes itself after a
// time that grows with its text, counted by the window's 100 ms timer, which
// also shows a message that was prepared and not shown.
//
// The window exists only when the program runs with its user interface; it
// installs itself as the display of the message model while it exists.
#include "platform/widgets/controls.h"
#include "texts/messages/meld_types.h"
#include "ui/forms/form_base.h"

#include <memory>
#include <string>

inline constexpr int kMeldWidth = 360;
inline constexpr int kMeldHeight = 140;

// Where the parts of a message go. A caption or icon that is not "set" is
// left as the window shows it.
struct TMeldLayout {
    bool SetCaption = false;
    std::string Caption;
    bool SetIcon = false;  // load IconName (an empty name clears the image)
    std::string IconName;
    int IconTop = 20;
    int TitleTop = 0, TitleHeight = 0; // height 0: no title
    std::string Title;
    int TextTop = 0, TextHeight = 0;   // height 0: no text
    int TextLines = 0;
    std::string Text;                  // wrapped, lines separated by CR LF
    int Buttons = 0;                   // 0 none, 1 OK, 2 OK and Cancel, 3 Yes, No and Cancel
    int ButtonTop = 0;
    int OKLeft = 0, CancelLeft = 0, BackLeft = 0;
    std::string OKCaption, CancelCaption, BackCaption;
    int ClientHeight = 0;
    bool Centred = false;              // on the screen; else the form base places it
};

// The icon of a kind: empty for the kinds without one (the image is
// cleared); kinds below 0 leave the image alone.
std::string f_MeldIconName(std::int32_t kind);

// Lays out a message in a window of the width (the wrap length is width / 7
// characters). iconLoaded: the icon of the kind could be put into the image
// of height iconHeight; fontSize: the points of the text label's font.
TMeldLayout f_MeldLayout(const TMeldRec& message, int buttons, int width, int iconHeight, bool iconLoaded,
                         int fontSize);

class TMeldLabel : public vx::widgets::TLabel {
public:
    using TLabel::TLabel;
    int LineHeight = 13;
    // Each line centred, LineHeight apart.
    void Paint(vx::widgets::TCanvas& canvas) override;
};

class TMeldOKButton : public vx::widgets::TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    void Click() override;
    void KeyDown(int& key, std::uint8_t shift) override;
    void KeyPress(char& ch) override;
    void Paint(vx::widgets::TCanvas& canvas) override;
};

class TMeldCancelButton : public vx::widgets::TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    void Click() override;
    void KeyDown(int& key, std::uint8_t shift) override;
    void Paint(vx::widgets::TCanvas& canvas) override;
};

// The way back of a three-answer question: keys and focus frame as the
// Cancel button.
class TMeldBackButton : public TMeldCancelButton {
public:
    using TMeldCancelButton::TMeldCancelButton;
    void Click() override;
};

class TMeldForm : public TvxForm {
public:
    TMeldForm();
    ~TMeldForm() override;

    vx::widgets::TImage Image{this};
    TMeldLabel TitleLabel{this};
    TMeldLabel TextLabel{this};
    TMeldOKButton OKButton{this};
    TMeldCancelButton CancelButton{this};
    TMeldBackButton BackButton{this};

    // Shows the message (the display of f_ShowMeld); the answer.
    bool ShowMeld(TMeldRec& message, int buttons);
    void Ausrichten() override;
    void Activate() override;
    void DoClose(bool& allow) override;
    void MeldTimerEreignis();
    void ClearMeldRec();

private:
    int timer_ = 0;
};

namespace vx {
struct TMeldWindowState {
    std::unique_ptr<TMeldForm> MeldForm;
    bool MeldAutoCloseOn = false; // the display-time count runs
    int MeldTickCount = 0;        // ticks counted since
    int MeldShowTicks = 50;       // the display time in ticks
    bool MeldStopSound = true;    // closing stops a sound the main window plays
    // The window that had the keys when the message was shown; they go
    // back when the message closes with them.
    vx::widgets::TForm* KeysBefore = nullptr;
};
extern TMeldWindowState gMeldWindow;
void reset_meld_window();
} // namespace vx

inline std::unique_ptr<TMeldForm>& MeldForm = vx::gMeldWindow.MeldForm;

// Start-up: creates the message window when the program runs with its user
// interface.
void P_CreateMeldForm();
