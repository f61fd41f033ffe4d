#pragma once
// The small windows beside the pages: the program's hint window (every
// tooltip), the calendar pop-up for date rows, the graphics tree view and
// the chimney info pop-up that the product search pages fill.
#include "platform/widgets/controls.h"
#include "platform/widgets/rich_edit.h"
#include "ui/forms/form_base.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The hint window: the program's font face, the language's charset, very
// short hints suppressed, wide hints re-wrapped to 400 pixels, and the
// prefixes "#G" (a heading shown above the mouse with a line under its
// first line), "#B" and "#T" (indented by three blanks).
class TvxHintWindowClass : public vx::widgets::TForm {
public:
    TvxHintWindowClass();
    // The rectangle the window system gives a hint wrapped at maxWidth
    // pixels, at (0, 0).
    TRect CalcHintRect(int maxWidth, const std::string& hint);
    // Shows the hint in the rectangle (adjusted as the rules say); false
    // when the hint is not shown at all.
    bool ActivateHint(TRect rect, const std::string& hint);
    void Paint(vx::widgets::TCanvas& canvas) override;

private:
    std::vector<std::string> wrap(vx::widgets::TCanvas* canvas, const std::string& text, int width);
};

// The month calendar of the calendar pop-up.
class TKalender : public vx::widgets::TPanel {
public:
    explicit TKalender(vx::widgets::TControl* parent);
    int Year = 2000, Month = 1, Day = 1; // the calendar's date
    void Click() override;
    void KeyDown(int& key, std::uint8_t shift) override;
    void MouseDown(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
    void Paint(vx::widgets::TCanvas& canvas) override;
    // The cell rectangle of a day of the shown month.
    TRect DayRect(int day) const;
};

class TKalForm : public TvxForm {
public:
    TKalForm();
    TKalender Kalender{this};
    void Ausrichten() override;
    void Activate() override;
    void DoClose(bool& allow) override;
};

// The graphics tree view: flat, read-only, hidden at creation; nothing
// fills it.
class TGrafTreeView : public vx::widgets::TPanel {
public:
    explicit TGrafTreeView(vx::widgets::TControl* parent);
    int Indent = 32;
    bool ShowButtons = true, ShowLines = true, ShowRoot = true, ReadOnly = true;
    std::vector<std::string> Items; // empty
};

// The chimney info pop-up: a read-only memo and eight labels in two groups
// of four (index group * 4 + position).
class TSchoInfoForm : public vx::widgets::TForm {
public:
    TSchoInfoForm();
    vx::widgets::TRichEdit Memo{this};
    std::array<std::unique_ptr<vx::widgets::TLabel>, 8> Labels;
    void FormCreate();
};

// The heat-generator info pop-up: a borderless window that stays on top,
// with a grid of 32 labels, index column * 8 + row (columns 0..3 at x 10,
// 161, 212 and 293, rows 0..7); hidden until the product search fills it.
class TWerzInfoForm : public vx::widgets::TForm {
public:
    TWerzInfoForm();
    std::array<std::unique_ptr<vx::widgets::TLabel>, 32> InfoLabels;
    void FormCreate();
    vx::widgets::TLabel& Cell(int column, int row) { return *InfoLabels[static_cast<std::size_t>(column * 8 + row)]; }
};

namespace vx {
struct TPopupState {
    std::unique_ptr<TvxHintWindowClass> HintWindow;
    std::unique_ptr<TKalForm> KalForm;
    std::unique_ptr<TGrafTreeView> GrafTreeView;
    std::unique_ptr<TSchoInfoForm> SchoInfoForm;
    std::unique_ptr<TWerzInfoForm> WerzInfoForm;
};
extern TPopupState gPopups;
void reset_popup_state();

// Reads a date in the short date format ("DD.MM.YYYY", "M/D/YYYY" ...);
// false when the text is no date.
bool parse_date(const std::string& text, const std::string& format, int& year, int& month, int& day);
std::string format_date(int year, int month, int day, const std::string& format);
} // namespace vx

// Makes TvxHintWindowClass the hint window of the application: the hints of
// all controls are shown in it.
TvxHintWindowClass& P_InstallHintWindow();
// Opens the calendar pop-up for the active date row (with the user
// interface only).
void P_ShowCalendar();
// Creates the tree view on the graphics window (not in the engine mode)
// and fills it; null in the engine mode.
TGrafTreeView* P_CreateGrafTreeView(vx::widgets::TControl& grafWindow);
// The hook that fills the tree: adds nothing, false.
bool f_GrafTreeRefresh(TGrafTreeView& tree);
TSchoInfoForm& P_CreateSchoInfoForm();
TWerzInfoForm& P_CreateWerzInfoForm();
// Hides the info pop-ups that stand beside the current page (the chimney
// and the heat-generator info pop-ups).
void P_HideInfoPopups();
