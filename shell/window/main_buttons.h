#pragma once
// The tool and workflow buttons of the main window. The upper row carries
// the project, input-page and proof buttons (groups 1 to 4), the lower row
// the buttons that follow the active input row and the graphics switches
// (groups 5 and 6), with the unit selector among them. They are not laid
// out by hand: P_ButtonDef answers for each table number 1..100 what that
// entry is now (button, gap, unit selector or nothing, glyph, hint, target,
// visibility, group and the status text under it). The builder places the
// entries once; an update asks the entries of one group again whenever what
// they depend on has changed. Two red marker bars point at the button of
// the page on screen.
#include "core/base/arr.h"
#include "core/values/value_rec.h"
#include "platform/widgets/input_controls.h"
#include "shell/shell_service.h"
#include "ui/forms/widgets/hover_button.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TMV;

// The unit selector of the active number field: its list offers the unit
// of the field's quantity in each of the four unit systems, and a choice
// shows the field in that unit.
class TEinheitComboBox : public vx::widgets::TComboBox {
public:
    using vx::widgets::TComboBox::TComboBox;
    void DropDown() override;
    void Change() override;
};

// Fills the unit selector's list for the active number field (unit systems
// 1..4) and selects the field's unit; left as it was for any other field.
void P_FillUnitList();
// The field takes the unit of the selector's choice and is activated again.
void P_ApplyUnitChoice();

// One answer of P_ButtonDef.
struct TButtonDef {
    // 0 none (takes no place), 1 button, 2 and 3 gap, 4 the unit selector.
    int Kind = 0;
    int X = -1;       // pixel position; -1 right after the previous entry
    int Advance = 25; // added to x after the entry
    int Group = 0;    // 1..6; carried over from the previous table number
    std::string Glyph;
    std::string Hint;
    std::uint8_t Page = 0;
    TValueRec PageArg;
    std::uint8_t Action = 0;
    bool Visible = false;
    bool ShowHint = true;
    int GroupIndex = 0;
    int StatusPos = 0; // bar * 100 + sub-panel; 0 none
    std::string StatusText;
};

class THauptButton : public TvxSpeedButton {
public:
    using TvxSpeedButton::TvxSpeedButton;
    int TableNo = 0;
    int Group = 0;
    std::string GlyphName;
    bool Active = false;
    std::uint8_t Page = 0;
    TValueRec PageArg;
    std::uint8_t Action = 0;
    // Speed-button grouping: a button with a group index of its own
    // toggles its down state on every click.
    int GroupIndex = 0;
    bool AllowAllUp = true;
    bool Down = false;
    void Click() override;
    void Paint(vx::widgets::TCanvas& canvas) override;
};

namespace vx {
struct TMainButtonsState {
    Arr<std::unique_ptr<THauptButton>, 1, 50> HauptButtons;
    int ButtonCount = 0;
    vx::widgets::TControl* MainWindow = nullptr;
    std::unique_ptr<TEinheitComboBox> UnitSelector;
    // The marker: a top edge (25 x 2) and a left edge (2 x 25).
    std::unique_ptr<vx::widgets::TShape> MarkerTop, MarkerLeft;
    // Slots of the buttons with a state of their own; 0 none.
    int AutomatButton = 0, CalcButton = 0, LvbCalcButton = 0;
    int IvsButton = 0, SurfaceButton = 0, BivButton = 0;
    // Live during one pass only.
    Arr<int, 1, 6> GroupCount{};
    int PassGroup = 1;
    // Installations (by customer number) for which the approval-documents
    // module applies in every language and edition.
    std::vector<std::string> BivCustomers;
};
inline TMainButtonsState gMainButtons;
void reset_main_buttons_state();
} // namespace vx

// Entry no (1..100) with the active input element (may be nullptr).
TButtonDef P_ButtonDef(int no, TMV* active);
// Builds the buttons on the main window (its creation calls it once).
void P_CreateHauptButtons(vx::widgets::TControl& mainWindow);
void P_BuildHauptButtons(bool creating);
// The first button whose action code is code; nullptr without the main
// window or for code 0.
THauptButton* f_HauptButtonByAction(std::uint8_t code);
std::string P_CalcGlyphName();
// The state word of an input row as its lock state 0..4.
int f_LockState(std::int32_t state);
