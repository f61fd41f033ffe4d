#pragma once
// The main window, its one owner: the strip at the top of the screen with the
// menu bar, the tool and workflow buttons and the two status bars whose
// sub-panels stand under those buttons; its state (whether it exists, its
// caption, its close requests, the hidden output pane and memo it owns) and
// its player of signal sounds and recorded speech. It is made once by the
// start-up (also in the engine mode, hidden), and its close request is the
// only road to the program end. Lower layers reach it only through the
// declarations in shell/shell_service.h.
#include "core/base/arr.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/printing/printer.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/input_controls.h"
#include "platform/widgets/popup_menu.h"
#include "shell/shell_service.h"
#include "ui/editor/editor_pane.h"
#include "ui/forms/form_base.h"

#include <memory>
#include <string>
#include <vector>

// One status bar: 20 sub-panels numbered 1..20, left-aligned text, no
// bevels, empty until the buttons write their status texts.
class THauptStatusPanel : public vx::widgets::TPanel {
public:
    explicit THauptStatusPanel(vx::widgets::TControl* parent);
    ~THauptStatusPanel() override;
    Arr<std::unique_ptr<vx::widgets::TLabel>, 1, 20> Panels{};
    void MouseUp(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
};

// The main window's control without a place: it takes the focus when the
// window is activated. What is typed while it has the keys (after a click on
// the window's title bar, its frame buttons or an empty place of it) is
// meant for the row the user was working on and goes there.
class THauptKeyButton : public vx::widgets::TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    void KeyDown(int& key, std::uint8_t shift) override;
    void KeyPress(char& ch) override;
};

class THauptForm : public TvxForm {
public:
    THauptForm();
    ~THauptForm() override;

    // Takes the focus when the window is activated, so that no visible
    // control keeps it.
    THauptKeyButton Button1{this};
    Arr<std::unique_ptr<THauptStatusPanel>, 1, 2> StatusBars{};
    // The line above the bars and the two lines left of the buttons.
    vx::widgets::TPanel TopLine{this};
    vx::widgets::TPanel LeftLine1{this};
    vx::widgets::TPanel LeftLine2{this};
    // The menu bar; main_menu.cpp fills and empties it.
    vx::widgets::TMainMenu MainMenu;
    // The player exists (made only with a user interface).
    bool PlayerMade = false;
    // The dialogs the program shows from its frame: the open dialog does not
    // check the characters of a typed name.
    TFileDialog OpenDialog, SaveDialog;
    vx::printing::TPrintDialog PrintDialog;
    vx::printing::TPrinterSetupDialog PrinterSetupDialog;

    // Only while the start-up runs (or its splash is up); afterwards the
    // size is fixed.
    bool CanResize(int newWidth, int newHeight) const override;
    // The answer to a close request; sets ProgramEnding to it.
    bool CloseQuery();
    // The window closes: the program ends, the player goes. False when the
    // user went back at one of the end's questions (the window stays).
    bool FormClose();
    void Activate() override;
    void DoClose(bool& allow) override;
    // The command keys as on every form; any other key goes on to the
    // active row of the page shown (THauptKeyButton).
    void KeyDown(int& key, std::uint8_t shift) override;
    void KeyPress(char& ch) override;
    void MouseUp(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
    void Ausrichten() override;

    void PlayWav(const std::string& file, std::int64_t startMs, std::int64_t endMs, bool wait);
    void Sound(int part);
    void Talk(const std::string& codes);
};

namespace vx {
// Where the main window's file dialogs go once their size is known (the
// rectangle of their client area; left and top of their frame come back):
// below the main window's lower border, centred under it, so that its menu
// and key rows stay readable while a dialog is open. Without a main window
// on the screen the dialog is centred on the screen.
void place_below_main_window(const TRect& rectangle, int& left, int& top);

struct TMainFormState {
    TMainFormState();
    ~TMainFormState();
    TMainFormState(TMainFormState&&) noexcept;
    TMainFormState& operator=(TMainFormState&&) noexcept;

    std::unique_ptr<THauptForm> HauptForm;
    // The hidden output pane that collects clipboard, screen and report
    // output; never shown. It lies on the main window once that is made.
    std::shared_ptr<TEditor> PrintBuffer;
    // The hidden plain memo through which the address import reads the
    // clipboard's lines; on the main window once that is made.
    std::shared_ptr<vx::widgets::TMemo> HiddenMemo;
    // The main window stands for the program even where no window is made
    // (the engine runs without the window layer's forms).
    bool HauptFormExists = false;
    int HauptFormCloseRequests = 0;
    // The application was asked to terminate its message loop.
    bool ApplicationTerminateRequested = false;
    std::string MainCaption;
};
extern TMainFormState gMainForm;
void reset_main_form_state();

// The calls of the player are written down in order whether or not anything
// can be heard.
struct TMainWindowSoundState {
    std::vector<int> SoundRequests;          // the part numbers asked, in order
    std::vector<std::string> SpeechRequests; // the code lists asked to speak, in order
};
extern TMainWindowSoundState gMainWindowSound;
} // namespace vx

void P_CreateStatusBars();
void P_LayoutStatusBars();
// Every sub-panel is visible exactly when its text is not empty.
void P_HideEmptyStatusPanels();
// The sub-panel of status position b * 100 + n; null when there is none.
vx::widgets::TLabel* f_StatusPanel(int position);

// The focus goes back to where the user was working: the text pane of the
// text editor window, else the active input element of the current form.
void P_RestoreFocus();
