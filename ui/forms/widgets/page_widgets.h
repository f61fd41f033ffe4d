#pragma once
// The simple widgets of a page besides its input rows: free text labels,
// frames and separator lines, column and row bands, picture panels, draw
// grids and small picture buttons. Every page form keeps them in pools made
// once with the form; each starts hidden and is placed anew by every page
// build (the label, spacing and button builders).
#include "core/base/arr.h"
#include "core/values/value_rec.h"
#include "platform/widgets/controls.h"
#include "ui/forms/widgets/hover_button.h"

#include <cstdint>
#include <string>

namespace vx {
// Shared state of the page widgets.
struct TPageWidgetState {
    // The tag of the picture button clicked last; click procedures that
    // serve several buttons read it.
    std::int32_t LastButtonTag = 0;
};
inline TPageWidgetState gPageWidgets;
inline void reset_page_widgets() { gPageWidgets = TPageWidgetState{}; }
} // namespace vx

inline std::int32_t& LastButtonTag = vx::gPageWidgets.LastButtonTag;

// A free text label; a click on it acts on the input rows of its form that
// carry the same LinkId (as the user's click mode says).
class TTextLabel : public vx::widgets::TLabel {
public:
    explicit TTextLabel(vx::widgets::TControl* parent);
    std::int32_t LinkId = -1; // -1: tied to no row
    // Hidden for now beside a window stacked over the page
    // (hide_names_beside_stacked_forms), shown again when the window goes.
    std::uint8_t HiddenBesideWindow = 0;
    // Sizes the label to its caption (every line of it).
    void P_AutoSize();
    void Click() override;
    void DblClick() override;
    void Paint(vx::widgets::TCanvas& canvas) override;
};

// How a frame is drawn.
enum class TRahmenShape : std::uint8_t { Box, TopLine, BottomLine };

class TRahmen : public vx::widgets::TShape { // frame
public:
    explicit TRahmen(vx::widgets::TControl* parent);
    std::uint8_t Stretch = 0; // reaches to the right edge of the form and follows its width
    TRahmenShape Shape = TRahmenShape::Box;
    void Paint(vx::widgets::TCanvas& canvas) override;
};

class TColShape : public vx::widgets::TShape {
public:
    explicit TColShape(vx::widgets::TControl* parent);
    void MouseDown(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
};

class TRowShape : public vx::widgets::TShape {
public:
    explicit TRowShape(vx::widgets::TControl* parent);
    void MouseDown(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
};

// The picture of a picture panel.
class TDatImage : public vx::widgets::TImage {
public:
    explicit TDatImage(vx::widgets::TControl* parent);
    void MouseDown(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
};

class TDatPanel : public vx::widgets::TPanel {
public:
    explicit TDatPanel(vx::widgets::TControl* parent);
    TDatImage Image;
    int BorderWidth = 0; // panel colour left around the picture
    void MouseDown(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
};

// One cell of a draw grid.
struct TDGridZelle {
    std::int32_t Colour = -1; // -1: no fill
    std::string Text;         // a text, or "#" and a grade for a grade picture
    std::string Hint;         // filled when the cell is drawn
};

class TDGrid : public vx::widgets::TGrid {
public:
    explicit TDGrid(vx::widgets::TControl* parent);
    // A column for each of thirty heat generators (the overview of a
    // multiple-occupancy run) and a row for each of them (a table of one row
    // per heat generator, the longest a result list gives).
    static constexpr int kLastColumn = 29, kLastRow = 29;
    Arr<Arr<TDGridZelle, 0, kLastRow>, 0, kLastColumn> Cells{}; // [column][row]
    std::int32_t ColCount = 0, RowCount = 0;
    std::int32_t DefaultColWidth = 48, DefaultRowHeight = 19;
    // Widths and heights the result lines give (0: the default).
    Arr<std::int32_t, 0, kLastColumn> ColWidths{};
    Arr<std::int32_t, 0, kLastRow> RowHeights{};
    // Empties the grid: no rows, no columns, no size, every cell cleared.
    void P_Clear();
    // Draws the cell of column c and row r into its rectangle.
    void DGridDrawCell(vx::widgets::TCanvas& canvas, int c, int r, const TRect& rect);
    void Paint(vx::widgets::TCanvas& canvas) override;
    void MouseDown(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
};

class TDatSB;
using TButtonProc = void (*)(TDatSB& button);

// A small picture button: runs its action code, else opens its page, else
// calls its click procedure.
class TDatSB : public TvxSpeedButton {
public:
    explicit TDatSB(vx::widgets::TControl* parent);
    std::string GlyphName;
    TButtonProc OnClickProc = nullptr; // nullptr: nothing to call
    std::uint8_t Page = 0;
    std::uint8_t Action = 0;
    TValueRec PageArgPtr; // the record to activate on the opened page
    std::uint8_t ShownFlag = 0;
    std::uint8_t Blink = 0;
    std::int32_t Tag = 0;
    bool Down = false; // a toggle button shown pressed
    void Click() override;
};
