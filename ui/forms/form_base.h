#pragma once
// TvxForm, the base of every window and page form. It adds to the window
// layer's form: pools of page elements made once and reused by every page
// shown in it (opening a page never creates controls), a form kind under
// which it stands in FormTable with the kinds it is stacked on, its own
// placement on the 1024-pixel layout (Ausrichten), and the routing of
// activation, painting and mouse events to the page's elements.
#include "core/base/arr.h"
#include "platform/widgets/controls.h"
#include "ui/forms/widgets/hover_button.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/page_widgets.h"
#include "ui/ui_service.h"

#include <cstdint>
#include <memory>
#include <string>

// A pool: Used elements of Size made ones (at most N), numbered from 1.
template <typename T, int N>
struct TPool {
    std::int32_t Used = 0;
    std::int32_t Size = 0;
    // Elements asked for while the pool was exhausted, since the pool was
    // last cleared: a page that asks for more than its form holds.
    std::int32_t Refused = 0;
    Arr<std::unique_ptr<T>, 1, N> Items{};

    // The next element, or null when the pool is exhausted (nothing is
    // placed and the count stays).
    T* take()
    {
        if (Used >= Size) {
            ++Refused;
            return nullptr;
        }
        ++Used;
        return Items[Used].get();
    }
    T& operator[](int i) { return *Items[i]; }
    const T& operator[](int i) const { return *Items[i]; }
};

// Form kinds.
enum TFormKind : std::uint8_t {
    fkMain = 1, fkE2B = 2, fkDat0 = 3, fkDat1 = 4, fkDat2 = 5, fkDat3 = 6, fkDat4 = 7, fkErg0 = 8, fkErg1 = 9,
    fkHelp = 10, fkMessage = 11, fkProgress = 12, fkGraf = 13, fkEditor = 14, fkCalendar = 15, fkGuide = 16,
    fkVariant = 17,
};

constexpr std::uint32_t kind_bit(int kind) { return 1u << kind; }
// The set of kinds lo..hi.
constexpr std::uint32_t kind_range(int lo, int hi)
{
    std::uint32_t s = 0;
    for (int k = lo; k <= hi; ++k) s |= kind_bit(k);
    return s;
}

class TvxForm : public vx::widgets::TForm {
public:
    TvxForm();
    ~TvxForm() override;

    TMV* DropDownElement = nullptr;
    vx::widgets::TControl* HoverElement = nullptr;
    TMV* HoverRow = nullptr; // the row whose caption shows the hover mark
    TMV* FocusRow = nullptr; // the row whose button column shows the focus mark
    TPool<TMV, 120> Rows;
    TPool<TColShape, 50> ColShapes;
    TPool<TRowShape, 50> RowShapes;
    TPool<TRahmen, 50> Frames;
    // The result forms need the most: a summary of thirty heat generators
    // takes four labels for each.
    TPool<TTextLabel, 160> Labels;
    TPool<TDatPanel, 50> Panels;
    TPool<TDatSB, 20> Buttons;
    TPool<TDGrid, 3> Grids;
    void (*AfterBuild)() = nullptr;
    vx::widgets::TColor BackColour = 0;
    std::uint8_t FormKind = 0;
    std::uint32_t StackedOn = 0; // bit k: form kind k
    std::uint8_t PrevPageNo = 0;
    std::uint8_t PageNo = 0;
    bool PageChanged = false;
    bool CentreOnScreen = false;
    bool LayoutDone = false;
    std::int32_t TargetLeft = 0, TargetTop = 0, TargetWidth = 0, TargetHeight = 0;
    std::int32_t TargetClientWidth = 0, TargetClientHeight = 0, TargetInnerWidth = 0;
    std::int32_t BandColumns = 0;
    // The vertical scroll bar: range, position, shown when the range
    // exceeds the client height.
    std::int32_t ScrollRange = 0, ScrollPos = 0;
    bool ScrollBarVisible = false;
    // Gives the window's vertical bar the range and position above: shown
    // when the form has a vertical bar and the content is taller than the
    // client area, hidden (content back at the top) otherwise.
    void P_ApplyScroll();
    // Moves the content to the position when the bar is shown.
    void P_ApplyScrollPos();

    // Counts in the order column shapes, row shapes, frames, labels, panels,
    // buttons, rows, grids. A count above a pool's limit ends the program.
    void P_CreateKomps(int colShapes, int rowShapes, int frames, int labels, int panels, int buttons, int rows,
                       int grids);
    // Sets all used counts to 0; the elements stay for the next page.
    void clear_pools();
    virtual void Ausrichten();
    // 2, the sizeable border, for every page form.
    static int f_BorderStyle(const TvxForm* form);

    void Activate() override;
    // The user moved the bar: the position follows it.
    void Scrolled(vx::widgets::TScrollKind kind) override;
    void Paint(vx::widgets::TCanvas& canvas) override;
    void MouseMove(std::uint8_t shift, int x, int y) override;
    void MouseDown(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
    void KeyDown(int& key, std::uint8_t shift) override;
    // The used input row nearest to p in direction d (1 right, -1 left, 2
    // below, -2 above, 3 forward, -3 backward); p itself when there is none.
    TMV* f_NearestElement(TMV* p, int d);
    // The wheel moves between the rows of the current form's page.
    bool MouseWheel(bool up, std::uint8_t shift) override;
    // A page form closed returns to its parent page.
    void DoClose(bool& allow) override;
    // The pages beneath a closed page form show their row names again.
    void Closed() override;
    // The size changed: bands and stretching frames follow the client area.
    virtual void Resize();

    // What descendants of the help and editor windows tell the placement.
    virtual int help_placement_mode() const { return 0; }
    virtual int help_view() const { return 0; }
    virtual bool keep_open() const { return false; }

    // The window was moved: a drop-down of the current page closes, and a
    // moved main window takes the other windows along.
    void WMMove();

protected:
    // Enters the form in FormTable under its kind.
    void enter_form(std::uint8_t kind, std::uint32_t stackedOn);

private:
    void apply_targets(bool withSize);
    bool main_help_or_message() const;
    static TMV* current_active_element();
    // The posted message that makes the element of an open drop-down
    // editable again once the activation's queue is worked off.
    void reenable_drop_down();
    int dropDownTimer_ = 0;
};

// The text shortened until it fits width pixels in the form's font, with
// "..." when anything was cut.
std::string f_FitTextWidth(const TvxForm& form, const std::string& text, int width);

namespace vx {
// A page form stacked over the pages beneath it (a sub-page, or the result,
// check and print pages a command opens) hides the fields of their rows
// where it stands. The name of such a row, left in sight beside the window,
// would read as a label of the window's own rows: it is hidden while the
// window stands there and shown again when the window goes or moves away.
// Only what the window covers goes: a name whose field shows a few
// characters before the window, a heading with nothing on its line and any
// label the window covers less than half of stay.
void hide_names_beside_stacked_forms();
// Every visible window placed again, every hidden one when it shows next:
// what the program does once the window system first tells the frame it
// draws around the windows.
void place_forms_again();
} // namespace vx

// The page number shown in a form, 0 for none.
std::int32_t f_FormPageNo(const TvxForm* form);
// The page of CurrentForm: f_CurrentPageNo (ui/ui_service.h).
