#pragma once
// The main window: the strip at the top of the screen with the menu bar, the
// tool and workflow buttons and the two status bars whose sub-panels stand
// under those buttons. It is made once by the start-up (also in the engine
// mode, hidden), and its close request is the only road to the program end.
// Signal sounds and recorded speech go through its player (main_window.h).
#include "core/base/arr.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/printing/printer.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/popup_menu.h"
#include "ui/forms/form_base.h"

#include <memory>
#include <string>

// One status bar: 20 sub-panels numbered 1..20, left-aligned text, no
// bevels, empty until the buttons write their status texts.
class THauptStatusPanel : public vx::widgets::TPanel {
public:
    explicit THauptStatusPanel(vx::widgets::TControl* parent);
    ~THauptStatusPanel() override;
    Arr<std::unique_ptr<vx::widgets::TLabel>, 1, 20> Panels{};
    void MouseUp(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
};

class THauptForm : public TvxForm {
public:
    THauptForm();
    ~THauptForm() override;

    // Takes the focus when the window is activated, so that no visible
    // control keeps it.
    vx::widgets::TSpeedButton Button1{this};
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
    bool CanResize(int newWidth, int newHeight) const;
    // The answer to a close request; sets ProgramEnding to it.
    bool CloseQuery();
    // The window closes: the program ends, the player goes.
    void FormClose();
    void Activate() override;
    void DoClose(bool& allow) override;
    void MouseUp(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
    void Ausrichten() override;

    void PlayWav(const std::string& file, std::int64_t startMs, std::int64_t endMs, bool wait);
    void Sound(int part);
    void Talk(const std::string& codes);
};

void P_CreateStatusBars();
void P_LayoutStatusBars();
// Every sub-panel is visible exactly when its text is not empty.
void P_HideEmptyStatusPanels();
// The sub-panel of status position b * 100 + n; null when there is none.
vx::widgets::TLabel* f_StatusPanel(int position);

// The focus goes back to where the user was working: the text pane of the
// text editor window, else the active input element of the current form.
void P_RestoreFocus();
