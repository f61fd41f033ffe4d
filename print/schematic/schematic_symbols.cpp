/*
 * Paints each placement of a schematic layout into its own raster and lays the rasters over one
 * another as one picture, for the screen or, at a higher fineness, for print. P_DrawGrafElement
 * builds a Painter for one placement and picks the drawer for its kind; Painter turns element
 * coordinates into screen pixels and TScaledCanvas multiplies those by the fineness. The drawers
 * read the installation from EDaten and the f_ queries, and may leave a text in Note that ends up
 * in the placement's Hint. The view and the once-only flags are shared through schematic_state();
 * draw_elements prepares them, while a direct call of P_DrawGrafElement works with the values it
 * finds. The last functions draw a row of trees that is computed once and kept in the same state.
 */
#include "print/schematic/schematic_symbols.h"

#include "calc/fittings/fitting_zeta.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/draught_stabiliser.h"
#include "chimney/silencers.h"
#include "core/codes/codes.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "print/engine/titles.h"
#include "print/schematic/schematic_hints.h"
#include "print/schematic/schematic_state.h"
#include "shell/run/run_mode.h"
#include "air/network_queries.h"
#include "texts/lists/picture_keys.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/page_table.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vx {

TSchematicState& schematic_state()
{
    // A local static is built on first use. The header's inline reference SchemaView calls this
    // function during static initialisation, possibly before this unit's own globals exist, so a
    // plain global here could be bound too early.
    static TSchematicState state;
    return state;
}
// Assigns into the same object instead of replacing it, so the reference SchemaView stays bound.
// The view goes back to 0, and the trees are dropped and computed again at the next request.
void reset_schematic_state() { schematic_state() = TSchematicState{}; }

} // namespace vx

namespace vx::schematic {

using widgets::TCanvas;
using widgets::TColor;
using widgets::rgb;

namespace {

// These constants keep red in the lowest byte: 0x4049D8 is red D8, green 49, blue 40, and 0xFF0000
// is therefore blue. The raster pixels in transparent_from_white keep red in bits 16 to 23
// instead, so the two forms must not be mixed.
constexpr TColor kHighlightFill = 0x736FF9;
constexpr TColor kHighlightAccent = 0x4049D8;
constexpr TColor kCasing = 0x808080;
constexpr TColor kLinerRed = 0x4049D8;
constexpr TColor kUpArrow = 0x008000;
constexpr TColor kDownArrow = 0xFF0000;
constexpr TColor kBadgeRed = 0x4049D8;
constexpr TColor kBadgeGreen = 0x8FC299;
constexpr TColor kRoomColour = 0xC7978F;

// The colour roles of the drawing, by the scheme and the highlight.
struct TRoles {
    // roles() fills these by position, so a colour added here needs its value at the same place in
    // that initialiser.
    TColor Back, Flue, Elem, Accent, WhiteGap, OtherGap, Building, Slab, Roof;
};

TRoles roles(bool highlight)
{
    const TColourScheme& s = gForms.Colours;
    TRoles r{s.DrawBack,      s.InfoFill,     s.DrawBackShade, widgets::clWhite, s.DrawWindowFill,
             s.DrawBandFill,  s.DrawFace,     s.DrawPageFill,  s.DrawCaption};
    // The highlight replaces just the flue, element and accent colours; gaps, building, slabs and
    // roof keep the scheme's colours.
    if (highlight) {
        r.Flue = r.Elem = kHighlightFill;
        r.Accent = kHighlightAccent;
    }
    return r;
}

// A picture flattened on white made transparent again: each pixel takes the
// least alpha that gives its colour over white, so that black and grey
// lines keep their exact shade over any ground and white drops out.
widgets::TBitmap transparent_from_white(widgets::TBitmap b)
{
    for (std::uint32_t& p : b.Pixels) {
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
        // The darkest channel decides the alpha. Grey 128 gives a = 127 and colour 0, and black at
        // alpha 127 over white is 128 again. Light red (255, 128, 128) also gives a = 127, but
        // becomes pure red (255, 0, 0).
        const int a = 255 - std::min({r, g, bl});
        // White has a = 0; it leaves here because unflat divides by a.
        if (a == 0) {
            p = 0;
            continue;
        }
        const auto unflat = [a](int c) { return std::clamp((c - (255 - a)) * 255 / a, 0, 255); };
        p = (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(unflat(r)) << 16) |
            (static_cast<std::uint32_t>(unflat(g)) << 8) | static_cast<std::uint32_t>(unflat(bl));
    }
    b.Alpha = true;
    b.Transparent = false;
    return b;
}

// A drawing of screen pixels made `k` times finer: every coordinate, pen and
// font grows by k, so that a printed drawing is drawn at about the printer's
// resolution instead of being enlarged from the screen's pixels. A point
// stands for the middle of its k x k block, a rectangle's edges for the
// block edges.
class TScaledCanvas : public TCanvas {
public:
    // A fineness below 1 counts as 1, so the divisions by k_ in the text measures hold.
    TScaledCanvas(widgets::TRaster& raster, int k) : inner_(raster), k_(std::max(1, k)) {}
    int scale() const { return k_; }
    void FillRect(const TRect& r) override { sync().FillRect(edges(r)); }
    void FrameRect(const TRect& r) override
    {
        // The changes are made on the inner canvas after sync, so the caller's own pen and brush
        // stay as they were, and the next sync writes them back. The frame is one screen pixel
        // wide, whatever PenWidth says.
        widgets::TRasterCanvas& c = sync();
        c.BrushColor = widgets::clNone;
        c.PenWidth = k_;
        c.Rectangle(edges(r));
    }
    void Line(int x1, int y1, int x2, int y2) override { sync().Line(mid(x1), mid(y1), mid(x2), mid(y2)); }
    void TextOut(int x, int y, const std::string& text) override { sync().TextOut(x * k_, y * k_, text); }
    void DrawPart(int x, int y, const widgets::TBitmap& bitmap, int w, int h) override
    {
        // The wanted part is limited to the bitmap, so the copy loop reads no pixel outside it; an
        // empty part draws nothing.
        w = std::min(w, bitmap.Width);
        h = std::min(h, bitmap.Height);
        if (w <= 0 || h <= 0) return;
        // The whole bitmap is copied first so that its flags, such as transparency, go with the
        // part; size and pixels are then replaced when the part is smaller.
        widgets::TBitmap part = bitmap;
        if (w != bitmap.Width || h != bitmap.Height) {
            part.Width = w;
            part.Height = h;
            part.Pixels.assign(static_cast<std::size_t>(w) * h, 0);
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i) part.Pixels[static_cast<std::size_t>(j) * w + i] = bitmap.pixel(i, j);
        }
        sync().StretchDraw({x * k_, y * k_, (x + w) * k_, (y + h) * k_}, part);
    }
    // Measured in the enlarged font and rounded to the nearest screen pixel, so callers can go on
    // reckoning in screen pixels: at k = 4 a fine width of 30 gives (30 + 2) / 4 = 8.
    int TextWidth(const std::string& text) override { return (sync().TextWidth(text) + k_ / 2) / k_; }
    int TextHeight(const std::string& text) override { return (sync().TextHeight(text) + k_ / 2) / k_; }
    void Rectangle(const TRect& r) override { sync().Rectangle(edges(r)); }
    void Polygon(const std::vector<TPoint>& points) override
    {
        std::vector<TPoint> fine;
        fine.reserve(points.size());
        for (const TPoint& p : points) fine.push_back({mid(p.X), mid(p.Y)});
        sync().Polygon(fine);
    }
    void SetClip(const TRect& r) override { inner_.SetClip(edges(r)); }
    void ClearClip() override { inner_.ClearClip(); }
    // A library picture at (x, y) in its screen size: on a finer drawing the
    // print library's drawing of it, made transparent, so that a symbol on
    // paper is as sharp as the lines around it instead of enlarged pixels.
    void DrawLibraryPicture(int x, int y, const widgets::TBitmap& screen, const std::string& name)
    {
        // The print picture is taken only if it is at least as large as the screen picture both
        // ways. An empty or smaller one falls through to Draw, which enlarges the screen picture.
        // Resampling to screen size times k_ makes it cover the same area in either case.
        if (k_ > 1) {
            const widgets::TBitmap sharp = f_PrintLibraryPicture(name);
            if (!sharp.empty() && sharp.Width >= screen.Width && sharp.Height >= screen.Height) {
                sync().Draw(x * k_, y * k_, transparent_from_white(print::box_resample(sharp, screen.Width * k_, screen.Height * k_)));
                return;
            }
        }
        Draw(x, y, screen);
    }

private:
    // Callers set pen, brush and font on this object, but inner_ does the drawing, so each drawing
    // or measuring call must come through here. The scaled sizes are worked out from the outer
    // values each time and so do not grow from call to call.
    widgets::TRasterCanvas& sync()
    {
        inner_.PenColor = PenColor;
        inner_.BrushColor = BrushColor;
        inner_.PenWidth = PenWidth * k_;
        inner_.Font = Font;
        inner_.Font.Size = Font.Size * k_;
        return inner_;
    }
    // At k = 4 the point 3 covers fine pixels 12 to 15 and gives 14, while as a rectangle's edge
    // it gives 12. Using the wrong one of the two shifts a shape by half a screen pixel.
    int mid(int v) const { return v * k_ + k_ / 2; }
    TRect edges(const TRect& r) const { return {r.Left * k_, r.Top * k_, r.Right * k_, r.Bottom * k_}; }
    widgets::TRasterCanvas inner_;
    int k_;
};

// Drawing on one element image with element coordinates: y up from the
// bottom row, x mirrored when the drawing is.
class Painter {
public:
    // Layout, placement and raster are held by reference and must outlive the Painter. W and H are
    // the placement's size in screen pixels, not the raster's, which is k times larger.
    Painter(const TGrafLayout& layout, const TGrafPlacement& p, widgets::TRaster& image, int k)
        : L(layout), P(p), raster_(image), canvas_(image, k), W(p.W), H(p.H), mirrored_(layout.Mirrored),
          R(roles(p.Highlight))
    {
    }

    const TGrafLayout& L;
    const TGrafPlacement& P;
    widgets::TRaster& raster_;
    TScaledCanvas canvas_;
    int W, H;
    bool mirrored_;
    TRoles R;
    std::string Note;

    // Takes an element x to a picture x. Text and library pictures are not mirrored themselves, so
    // their callers convert the anchor with this and then add offsets in picture pixels.
    int ex(int x) const { return mirrored_ ? W - x : x; }
    int ey(int y) const { return H - 1 - y; }

    void rect(int x, int y, int w, int h, TColor pen, TColor brush, int penWidth)
    {
        // The corners are sorted because y runs upwards, x may be mirrored and h may be negative.
        // Height -6 from y = 100 covers y = 94 to 100, seven rows, as the + 1 takes in the far
        // edge.
        const int x1 = ex(x), x2 = ex(x + w), y1 = ey(y), y2 = ey(y + h);
        canvas_.PenColor = pen;
        canvas_.BrushColor = brush;
        canvas_.PenWidth = penWidth;
        canvas_.Rectangle({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1});
    }
    void line(int x1, int y1, int x2, int y2, TColor colour, int width)
    {
        canvas_.PenColor = colour;
        canvas_.PenWidth = width;
        canvas_.Line(ex(x1), ey(y1), ex(x2), ey(y2));
    }
    void fill(int x1, int y1, int x2, int y2, TColor colour)
    {
        canvas_.BrushColor = colour;
        const int a = ex(x1), b = ex(x2), c = ey(y1), d = ey(y2);
        canvas_.FillRect({std::min(a, b), std::min(c, d), std::max(a, b) + 1, std::max(c, d) + 1});
    }
    // Back to the transparent colour, corners included.
    void clear(int x1, int y1, int x2, int y2)
    {
        // Writes into the raster directly instead of through the canvas, so the area is clamped to
        // the image here and multiplied by the fineness by hand.
        const int a = std::clamp(std::min(ex(x1), ex(x2)), 0, W), b = std::clamp(std::max(ex(x1), ex(x2)) + 1, 0, W);
        const int c = std::clamp(std::min(ey(y1), ey(y2)), 0, H), d = std::clamp(std::max(ey(y1), ey(y2)) + 1, 0, H);
        const int k = canvas_.scale();
        for (int y = c * k; y < d * k; ++y)
            for (int x = a * k; x < b * k; ++x) raster_.at(x, y) = 0;
    }
    void circle(int cx, int cy, int r, TColor pen, TColor brush)
    {
        std::vector<TPoint> points;
        // A polygon of 24 corners, 15 degrees apart, so the circle goes through the same point
        // scaling as the other shapes.
        for (int i = 0; i < 24; ++i) {
            const double a = i * vx::kPi / 12;
            points.push_back({ex(cx) + static_cast<int>(r * std::cos(a)), ey(cy) + static_cast<int>(r * std::sin(a))});
        }
        canvas_.PenColor = pen;
        canvas_.BrushColor = brush;
        canvas_.PenWidth = 1;
        canvas_.Polygon(points);
    }
    void pipe(int x1, int y1, int x2, int y2, TColor outline, int extra, TColor fillColour, int width, int marks)
    {
        // The outline is a wider line under the fill: width 4 with extra 1 puts 6 pixels under 4
        // and leaves a border of 1 on each side. With extra 0 the fill covers the outline, which
        // is how the gaps are drawn as plain bands.
        line(x1, y1, x2, y2, outline, width + 2 * extra);
        line(x1, y1, x2, y2, fillColour, width);
        // A count of 0 or 1 draws no marks; strokes begin at 2.
        if (marks > 1) pipe_marks(x1, y1, x2, y2, width, marks);
    }
    // An elbow (x0, y0)-(x1, y1)-(x2, y2): both outlines first, the second
    // always black, then both fills, so that the corner stays open.
    void pipe_bend(int x0, int y0, int x1, int y1, int x2, int y2, TColor outline, int extra, TColor fillColour,
                   int width)
    {
        line(x0, y0, x1, y1, outline, width + 2 * extra);
        line(x1, y1, x2, y2, widgets::clBlack, width + 2 * extra);
        line(x0, y0, x1, y1, fillColour, width);
        line(x1, y1, x2, y2, fillColour, width);
    }
    void pipe_marks(int x1, int y1, int x2, int y2, int width, int n)
    {
        const int l = width * 3 / 2, d = l;
        const bool horizontal = std::abs(x2 - x1) > std::abs(y2 - y1);
        const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        for (int i = 0; i < n; ++i) {
            // Spreads n slanting strokes evenly about the middle of the pipe. At width 4 the
            // spacing d is 6, so two strokes stand at -3 and 3, and three at -6, 0 and 6.
            const int off = (2 * i - (n - 1)) * d / 2;
            if (horizontal)
                line(cx + off - l, cy - l, cx + off + l, cy + l, widgets::clBlack, 1);
            else
                line(cx - l, cy + off - l, cx + l, cy + off + l, widgets::clBlack, 1);
        }
    }
    // The tip at (x, y); dx, dy the direction the arrow points.
    void arrow(int x, int y, int dx, int dy, TColor colour)
    {
        // The direction is in element coordinates: dy = 1 points up, and a sideways arrow turns
        // round with a mirrored drawing. Upright shafts are 12 long, sideways ones 8.
        const int length = dy != 0 ? 12 : 8;
        line(x, y, x - dx * length, y - dy * length, colour, 1);
        if (dy != 0) {
            line(x, y, x - 3, y - 3 * dy, colour, 1);
            line(x, y, x + 3, y - 3 * dy, colour, 1);
        } else {
            line(x, y, x - 3 * dx, y - 3, colour, 1);
            line(x, y, x - 3 * dx, y + 3, colour, 1);
        }
    }
    // A picture of the bitmap library centred on a picture position.
    bool picture(const std::string& name, int px, int py)
    {
        // Returns false when there is no library or no such picture. The callers set their
        // once-only flag on true alone, so after a failure a later element tries again.
        if (!BitmapList) return false;
        TvxBitmap* b = BitmapList->f_Bitmap(name);
        if (b == nullptr) return false;
        // Transparency is set on a copy so that the library's own bitmap stays unchanged. The
        // bitmap obtained from the library must be given back with P_ReleaseBitmap once the
        // drawing is done.
        widgets::TBitmap copy = *b;
        copy.Transparent = true;
        canvas_.DrawLibraryPicture(px - copy.Width / 2, py - copy.Width / 2, copy, name);
        P_ReleaseBitmap(b);
        return true;
    }
    void badge(char letter, int count, int x, int y, TColor colour, std::int32_t number = -1);
};

bool badge_shown(char letter, int count)
{
    // A badge tells several elements of a kind apart, so a single one gets none.
    if (count <= 1) return false;
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    switch (SchemaView) {
    case 0: {
        // On screen the numbers must be switched on, and the current page must list the letter
        // among its FlagLetters, in either case. The page number is checked because it indexes
        // Abla.
        if (CommonData0.DispGrafikNummern.Code != 2) return false;
        const std::int32_t page = f_CurrentPageNo();
        if (page < 0 || page > 179) return false;
        for (char c : Abla[page].FlagLetters)
            if (std::toupper(static_cast<unsigned char>(c)) == upper) return true;
        return false;
    }
    // The two printed views share the letters out: E, K, W and R appear in view 1, S and V in view
    // 2.
    case 1: return std::string_view("EKWR").find(upper) != std::string_view::npos;
    case 2: return std::string_view("SV").find(upper) != std::string_view::npos;
    default: return false;
    }
}

void Painter::badge(char letter, int count, int x, int y, TColor colour, std::int32_t number)
{
    if (!badge_shown(letter, count)) return;
    // A negative number, the default, means the element's own number. Rooms pass their number
    // themselves, and 0 ends in no badge.
    if (number < 0) number = std::abs(P.ElemNo);
    if (number <= 0) return;
    if (SchemaView != 0) colour = widgets::clBlack;
    rect(x - 9, y - 9, 18, 15, widgets::clWhite, colour, 1);
    const widgets::TFont old = canvas_.Font;
    const std::string label = f_BadgeLabel(number, SchemaView, count);
    // The face must be set before TextWidth is asked below, since the centring depends on it. The
    // canvas font is put back at the end because the Painter goes on using the canvas.
    canvas_.Font.Size = kBadgeFontSize;
    canvas_.Font.Style = static_cast<std::uint8_t>(widgets::TFontStyle::Bold);
    canvas_.Font.Color = widgets::clWhite;
    canvas_.Font.Name = f_BadgeFace(label, SchemaView);
    if (label.size() == 1 && canvas_.Font.Name != kBadgeTypewriterFace) {
        // The anchor is mirrored first and the 5 pixels are then taken off in picture direction,
        // as the letter still runs left to right. The badge reaches from y - 9 to y + 6, so the
        // text starts at its upper edge.
        canvas_.TextOut(mirrored_ ? ex(x) - 5 : x - 5, ey(y + 6), label);
    } else {
        // The typewriter letters and the two digits of a number stand
        // centred on the badge.
        const int centre = mirrored_ ? ex(x) : x;
        canvas_.TextOut(centre - (canvas_.TextWidth(label) + 1) / 2, ey(y + 6), label);
    }
    canvas_.Font = old;
}

// ---- products of the chimney --------------------------------------------

struct TLayers {
    // Drawn widths in pixels: f the casing, e the gap, c the band between gap and flue, b the
    // flue. They are painted in that order, each over the one before, and a width of 0 leaves its
    // layer out.
    int b = 0, e = 0, c = 0, f = 0;
    int key = -1, thousands = 0, hundreds = 0, units = 0;
    int extra = 1;
    TColor liner = widgets::clBlack;
    int marks = 0;
    int airPath = 0;
};

int category_key(int code)
{
    // Drops the tens digit of the code, so codes that differ in that digit alone share a key: 7001
    // and 7011 both give 701.
    return 100 * ((code / 1000) % 10) + 10 * ((code / 100) % 10) + code % 10;
}

TLayers layers_of(std::int32_t item, int akIndex)
{
    TLayers l;
    // An index outside the table returns all widths 0, for which draw_chimney paints no layers.
    if (akIndex < 0 || akIndex > 95) return l;
    const TAKManE& p = EDaten.AKManE[akIndex];
    const int code = p.Kategorie.Code;
    l.key = category_key(code);
    l.thousands = (code / 1000) % 10;
    l.hundreds = (code / 100) % 10;
    l.units = code % 10;
    // Each case assigns the whole structure, which sets extra, liner, marks and airPath back to
    // their defaults; these must therefore be filled in after the switch. An unlisted key keeps
    // its digits but gets no widths. Code 7001 gives key 701 with casing 20, gap 12 and flue 4;
    // with its outline the flue is 6 wide, so 3 pixels of gap show on each side.
    switch (l.key) {
    case 1: l = {4, 0, 0, 4, l.key, l.thousands, l.hundreds, l.units}; break;
    case 2: l = {4, 0, 0, 0, l.key, l.thousands, l.hundreds, l.units}; break;
    case 101: case 102: l = {4, 12, 0, 12, l.key, l.thousands, l.hundreds, l.units}; break;
    case 110: case 210: l = {4, 4, 0, 0, l.key, l.thousands, l.hundreds, l.units}; break;
    case 600: case 900: l = {6, 0, 0, 14, l.key, l.thousands, l.hundreds, l.units}; break;
    case 601: case 602: case 610: case 701: case 702: case 810:
        l = {4, 12, 0, 20, l.key, l.thousands, l.hundreds, l.units};
        break;
    case 700: case 710: l = {4, 10, 0, 18, l.key, l.thousands, l.hundreds, l.units}; break;
    case 800: l = {4, 0, 10, 18, l.key, l.thousands, l.hundreds, l.units}; break;
    default: break;
    }
    l.extra = l.units == 2 ? 2 : 1;
    // The flue section is clamped to 1 or 2 because it indexes the sections of the product.
    // Material codes 300 to 399 give the red liner outline, others black.
    const int mat = p.Schicht(std::clamp(f_AKManFlueSection(akIndex), 1, 2), 1).Mat.Code;
    l.liner = mat >= 300 && mat <= 399 ? kLinerRed : widgets::clBlack;
    l.marks = p.QS[std::clamp(f_AKManFlueSection(akIndex), 1, 2)].QZ.Code;
    l.airPath = item >= 0 ? f_SManAirPath(item) : 0;
    return l;
}

bool moves_with_air_path(int key)
{
    // For these keys chimney_image puts gap and flue side by side when the air path is 2. Other
    // keys keep both on the common axis.
    switch (key) {
    case 110: case 210: case 601: case 602: case 610: case 701: case 702: case 810: case 700: case 710: return true;
    default: return false;
    }
}

TColor gap_colour(const TRoles& r, int gapKind)
{
    // Kinds 500 and 501 take the white gap, 520 and 530 the drawing's background. Kinds not named
    // here, and the 0 that stands for an item outside the table, take the third colour.
    if (gapKind == 500 || gapKind == 501) return r.WhiteGap;
    if (gapKind == 520 || gapKind == 530) return r.Back;
    return r.OtherGap;
}

bool junction_with_foundation(const TLayers& l)
{
    // Decides whether the chimney goes on below the junction: draw_chimney then paints the casing
    // in the junction and foot images too, and the foot gets its gap and flue.
    return l.thousands >= 6 || (f_Kno1IsJunction() && EDaten.SFundamentE.Code == 2);
}

// ---- connecting pieces: air path, gap kind and marks of a section --------

int verb_air_path(std::int32_t v)
{
    // The drawers read the result as 0 no gap, 1 a wide band on the flue's own axis, 2 a narrow
    // band 8 pixels beside it. An unknown piece or one without air gives 0.
    const int ak = f_VerbToAKItem(v);
    if (ak < 0 || ak > 95 || EDaten.xLRVorhB[ak] != 1) return 0;
    return f_VManAirPath(v);
}
int verb_gap_kind(std::int32_t v)
{
    const int ak = f_VerbToAKItem(v);
    return vx::flue_items::in_table(ak) ? EDaten.RiSpaMatB[ak] : 0;
}
int verb_marks(std::int32_t v)
{
    const int ak = f_VManSetOfLetter(v);
    // Sets outside 34 to 95 give 0, which pipe draws without marks.
    if (ak < 34 || ak > 95) return 0;
    return EDaten.AKManE[ak].QS[std::clamp(f_AKManFlueSection(ak), 1, 2)].QZ.Code;
}

int wall_height(const TGrafLayout& L)
{
    // The strand count is held to 1 to 30 to index StrandY. With StrandY 200, RoomPitch 90 and
    // RoomBase 20 the storeys need 270, so a flat roof gives 300 and another roof 280; the storeys
    // count for at least 130. draw_building and the brackets both use this height, which keeps the
    // upper bracket on the wall.
    const int n = std::max(1, f_StrandCount());
    int h = (EDaten.UmgE.FlachDach.Code == 2 ? 30 : 10) + std::max(130, L.StrandY[std::min(n, 30)] + L.RoomPitch - L.RoomBase);
    if (f_Kno1IsReduction()) h += L.Lift;
    return h;
}

// The brackets that hold a chimney section on the building's outer wall when
// the chimney stands outside: black lines from the casing to the wall.
void draw_wall_brackets(Painter& g, const TLayers& l, std::int32_t section)
{
    const int n = f_StrandCount();
    // The line starts one pixel outside the casing, whose axis is at x = 30.
    const int x1 = l.f / 2 + 31, x2 = g.L.BuildingLeft - 10;
    std::vector<int> ys;
    if (n <= 1) {
        // With one strand the lowest section carries both brackets. Wall height counts from the
        // drawing's bottom, so the upper bracket subtracts the height at which this image begins:
        // wall 300, drawing 500, image top 100 and H 250 put the image's bottom at 150, and the
        // bracket stands at 300 - 150 - 8 = 142.
        if (section == 1) {
            ys.push_back(8);
            // Just under the eaves, in the section's own coordinates.
            ys.push_back(wall_height(g.L) + g.P.Screen.Top + g.H - g.L.DrawingHeight - 8);
        }
    } else if (section == n) {
        // With several strands the top section gets one bracket and each lower section two. Two
        // strands use other heights than three or more.
        ys.push_back(n == 2 ? 30 : 8);
    } else {
        ys.push_back(10);
        ys.push_back(n == 2 ? 100 : 75);
    }
    for (int y : ys) g.line(x1, y, x2, y, widgets::clBlack, 2);
}

// What the layers of one chimney image share: the section drawn, its
// layers, the gap's kind and colour, and where gap and flue stand (a
// section whose air runs in the gap beside the flue shifts both apart).
struct TChimneyImage {
    std::int32_t item = 0;
    TLayers l;
    int gapKind = 0;
    int gapX = 30, flueX = 30;
    TColor gap = 0;
    bool foundation = false, bend = false;
};

TChimneyImage chimney_image(const Painter& g, int kind)
{
    TChimneyImage c;
    // The head shows the topmost section's product and the foot the first section's; the other
    // kinds take the number from their element. The head falls back to 1 when no sections are
    // counted.
    c.item = kind == gkHead   ? std::max(1, f_SchoSectionCount())
             : kind == gkFoot ? 1
                              : std::abs(g.P.ElemNo);
    // The junction image's element is the strand's base node, whose number
    // is its strand's: the chimney section of that number lies over it.
    const int ak = f_SManSetOfLetter(c.item);
    c.l = layers_of(c.item, ak);
    c.gapKind = vx::flue_items::in_table(c.item) ? EDaten.RiSpaMatB[c.item] : 0;
    // The gap is narrowed to 4 and the two axes move 4 pixels each way from 30. The gap then
    // covers about 32 to 36 and the flue with its outline about 23 to 29, so they no longer
    // overlap.
    if (moves_with_air_path(c.l.key) && c.l.airPath == 2) {
        c.l.e = 4;
        c.gapX = 34;
        c.flueX = 26;
    }
    // Keys 700 and 710 take the white gap whatever their gap kind. gapKind itself is kept, as cap,
    // branch and arrows still go by it.
    c.gap = c.l.key == 700 || c.l.key == 710 ? g.R.WhiteGap : gap_colour(g.R, c.gapKind);
    c.foundation = junction_with_foundation(c.l);
    c.bend = f_Kno1IsBend();
    return c;
}

void draw_chimney_gap(Painter& g, int kind, const TChimneyImage& c)
{
    const TLayers& l = c.l;
    const int H = g.H, W = g.W, gapX = c.gapX;
    const TColor gap = c.gap;
    // The bands pass the gap colour as outline with extra 0, so they show no border of their own.
    if (kind == gkHead || kind == gkSection) {
        g.pipe(gapX, 0, gapX, H - 1, gap, 0, gap, l.e, 0);
    } else if (kind == gkFoot) {
        if (!c.bend && c.foundation) g.pipe(gapX, 0, gapX, H - 1, gap, 0, gap, l.e, 0);
    } else if (kind == gkChimneyJunction) {
        // The air of the connecting piece joins the gap through a branch.
        const int verbAir = verb_air_path(f_StrandVerbNumber(c.item, 1));
        // The branch follows the strand's first connecting piece: 4 wide and 8 pixels below the
        // flue for air path 2, otherwise 10 wide on the flue's axis.
        if (c.bend) {
            if (verbAir == 2) {
                g.pipe(gapX, 8, gapX, H - 1, gap, 0, gap, l.e, 0);
                g.pipe(gapX, H - 17, W, H - 17, gap, 0, gap, 4, 0);
            } else {
                g.pipe(gapX, H - 8, gapX, H - 1, gap, 0, gap, l.e, 0);
                g.pipe(gapX, H - 9, W, H - 9, gap, 0, gap, 10, 0);
            }
        } else {
            g.pipe(gapX, 0, gapX, H - 1, gap, 0, gap, l.e, 0);
            // Without a bend the branch needs air in the connecting piece and a chimney that takes
            // it up: gap kind 530, or a thousands digit below 3 or equal to 6. A chimney with
            // digit 7 and gap kind 520 gets no branch.
            if ((verbAir == 1 || verbAir == 2) && (c.gapKind == 530 || l.thousands < 3 || l.thousands == 6)) {
                const bool narrow = verbAir == 2;
                g.pipe(gapX, narrow ? H - 17 : H - 9, W, narrow ? H - 17 : H - 9, gap, 0, gap, narrow ? 4 : 10, 0);
            }
        }
    }
}

void draw_chimney_cap(Painter& g, const TChimneyImage& c)
{
    const TLayers& l = c.l;
    // The plate is one pixel wider than the casing on each side; casing 12 gives x = 23 with width
    // 14. Digits such as 1 and 1 in key 110 leave it out. The cap is drawn before the flue so that
    // the flue passes through it.
    if (l.thousands > 0 && !(l.thousands <= 2 && l.hundreds >= 1 && l.hundreds <= 2)) {
        g.rect(30 - l.f / 2 - 1, 19, l.f + 2, c.gapKind == 520 || c.gapKind == 530 ? 0 : 1, widgets::clBlack,
               widgets::clWhite, 1);
    } else if (l.thousands == 0 && l.units >= 6 && l.units <= 8) {
        // The pipe ends below the top under a 4-px cap.
        g.clear(0, g.H - 6, g.W - 1, g.H - 1);
        const int w = std::max(l.f, l.b + 2 * l.extra);
        g.rect(30 - w / 2 - 1, 15, w + 2, -3, widgets::clBlack, widgets::clBlack, 1);
    }
}

void draw_chimney_flue(Painter& g, int kind, const TChimneyImage& c)
{
    const TLayers& l = c.l;
    const int H = g.H, W = g.W, flueX = c.flueX;
    switch (kind) {
    case gkHead:
        g.pipe(flueX, 0, flueX, H - 1, l.liner, l.extra, g.R.Flue, l.b, 0);
        // With extension code 2 this mark is left to draw_extension, which makes the same test, so
        // that it does not appear on both images.
        if (EDaten.KonzepE.Verlaengerung.Code != 2 && f_ASDInScho(1)) {
            g.line(flueX, 0, flueX, H - 1, widgets::clBlack, 2);
            g.Note = st[1658];
        }
        break;
    case gkSection:
        g.pipe(flueX, 0, flueX, H - 1, l.liner, l.extra, g.R.Flue, l.b, l.marks);
        if (f_NLVInItem(c.item)) {
            // The flag is tested first because picture already draws. The note is set whether or
            // not the picture was drawn, so each section concerned carries the text while the
            // symbol stands once in the drawing. The position is in picture coordinates, hence ex
            // and ey.
            if (!schematic_state().NLVDrawn && g.picture("NLV", g.ex(30), g.ey(H) + (f_HasVerbst() ? H - 16 : 206)))
                schematic_state().NLVDrawn = true;
            g.Note = st[1744];
        }
        break;
    case gkFoot:
        // Below a bend or without a foundation there is no flue in the foot, but its symbol and
        // note may still be due.
        if (c.foundation && !c.bend) g.pipe(flueX, 0, flueX, H - 1, l.liner, l.extra, g.R.Flue, l.b, 0);
        if (f_NLVInItem(0)) {
            if (!schematic_state().NLVDrawn && g.picture("NLV", g.ex(30), g.ey(H) + 12))
                schematic_state().NLVDrawn = true;
            g.Note = st[1744];
        }
        break;
    case gkChimneyJunction:
        // With a bend the upright flue begins at the height of the connecting pipe; otherwise it
        // runs through the whole image. The connecting pipe is drawn second, so its fill opens the
        // upright flue's side.
        g.pipe(flueX, c.bend ? H - 9 : 0, flueX, H - 1, l.liner, l.extra, g.R.Flue, l.b, 0);
        g.pipe(flueX, H - 9, W, H - 9, l.liner, l.extra, g.R.Flue, 4, 0);
        break;
    default: break;
    }
}

// The air's direction in a section's gap: up for gap kind 520, down for
// 530; the arrow on the inner side stands only for air path 1.
void draw_gap_arrows(Painter& g, const TChimneyImage& c)
{
    const TLayers& l = c.l;
    const int H = g.H;
    // The arrows stand 5 pixels outside the casing: width 20 gives x = 15 and x = 45. The tip lies
    // 6 from the middle and the shaft is 12 long, so each arrow is centred on H / 2.
    const int xl = 30 - l.f / 2 - 5, xr = l.f / 2 + 35;
    if (c.gapKind == 520) {
        if (l.airPath == 1) g.arrow(xl, H / 2 + 6, 0, 1, kUpArrow);
        g.arrow(xr, H / 2 + 6, 0, 1, kUpArrow);
    } else if (c.gapKind == 530) {
        if (l.airPath == 1) g.arrow(xl, H / 2 - 6, 0, -1, kDownArrow);
        g.arrow(xr, H / 2 - 6, 0, -1, kDownArrow);
    }
}

void draw_chimney(Painter& g, int kind)
{
    const TChimneyImage c = chimney_image(g, kind);
    const TLayers& l = c.l;
    const int H = g.H;
    // Layers are painted from the outside in, since each narrower one covers the middle of the one
    // before. At a junction without a foundation the casing is left out, but gap and flue are
    // still drawn.
    if (l.f > 0 && (kind == gkHead || kind == gkSection || c.foundation))
        g.pipe(30, 0, 30, H - 1, widgets::clBlack, 1, kCasing, l.f, 0);
    if (l.e > 0) draw_chimney_gap(g, kind, c);
    if (l.c > 0 && (kind != gkFoot || c.foundation))
        g.pipe(30, 0, 30, H - 1, g.R.OtherGap, 1, g.R.OtherGap, l.c, 0);
    if (kind == gkHead) draw_chimney_cap(g, c);
    if (l.b > 0) draw_chimney_flue(g, kind, c);
    if (kind == gkSection && l.e > 0) draw_gap_arrows(g, c);
    if (kind == gkSection) g.badge('S', f_SchoSectionCount(), 30, H / 2, kBadgeRed);
    if (kind == gkChimneyJunction) g.badge('E', f_StrandCount() + f_NodeCount(), 30, H - 9, kBadgeGreen);
    // Here the last digit of the position code counts, so codes 2 and 12 both give brackets.
    if (kind == gkSection && EDaten.KonzepE.LageVerlauf.Code % 10 == 2) draw_wall_brackets(g, l, c.item);
}

// ---- connecting pieces --------------------------------------------------

void draw_verb_horizontal(Painter& g)
{
    const std::int32_t v = std::abs(g.P.ElemNo);
    const int W = g.W, H = g.H;
    const int air = verb_air_path(v), gapKind = verb_gap_kind(v);
    const TColor gap = gap_colour(g.R, gapKind);
    // The flue's axis is at H - 9. The wide gap shares it and the narrow one lies 8 lower at H -
    // 17; both come before the flue, which must lie on top.
    if (air == 1) g.pipe(0, H - 9, W - 1, H - 9, gap, 0, gap, 10, 0);
    if (air == 2) g.pipe(0, H - 17, W - 1, H - 17, gap, 0, gap, 4, 0);
    if (air > 0 && gapKind == 520) g.arrow(W - 10, H - 17, -1, 0, kUpArrow);
    if (air > 0 && gapKind == 530) g.arrow(W - 10, H - 17, 1, 0, kDownArrow);
    // This is already a picture position, so the sideways offsets of the symbols below change sign
    // by hand when the drawing is mirrored.
    const int mid = g.ex(W / 2);
    // This symbol goes in before the pipe, which then runs across it; the next two are drawn after
    // the pipe and lie on top of it.
    if (f_ASDOfItem(f_VerbToAKItem(v)) >= 0) {
        if (!schematic_state().ASDDrawn && g.picture("ASDWAAG", g.mirrored_ ? mid - 16 : mid + 16, g.ey(H - 9) + 1))
            schematic_state().ASDDrawn = true;
        g.Note = st[720];
    }
    g.pipe(0, H - 9, W - 1, H - 9, widgets::clBlack, 1, g.R.Flue, 4, verb_marks(v));
    if (f_NLVInItem(f_VerbToAKItem(v))) {
        if (!schematic_state().NLVDrawn && g.picture("NLV", g.mirrored_ ? mid + 4 : mid - 4, g.ey(H - 9) - 1))
            schematic_state().NLVDrawn = true;
        g.Note = st[1744];
    }
    if (f_VEVActive()) {
        if (!schematic_state().VEVDrawn && g.picture("G_VEV", g.mirrored_ ? mid + 20 : mid - 20, g.ey(H - 9) - 3))
            schematic_state().VEVDrawn = true;
        g.Note = st[55];
    }
    // A horizontal piece is badged just when it is a common one.
    if (f_IsCommonVerb(v)) g.badge('V', f_VerbSectionCount(-1), W - 10, H - 9, kBadgeRed);
}

void draw_verb_vertical(Painter& g)
{
    const std::int32_t v = std::abs(g.P.ElemNo);
    const int W = g.W, H = g.H;
    (void)W;
    // The heat generator whose own piece this is; none for a common one.
    const std::int32_t s = f_StrandOfVerb(v);
    // Stays 0 for a piece that is no heat generator's own, and the set lookup is then skipped; the
    // range 1 to 30 guards the WAKE table.
    std::int32_t w = 0;
    for (std::int32_t k = 1; s > 0 && k <= f_StrandWerzCount(s); ++k)
        if (f_WerzOwnVerbNumber(s, k) == v) w = f_WerzNumber(s, k);
    const std::int32_t wake = w > 0 ? f_WAKESetOfLetter(w) : 0;
    if (wake >= 1 && wake <= 30 && EDaten.WAKE[wake].Vorh.Code == 2) g.line(0, 19, 17, 19, widgets::clBlack, 2);
    const int air = verb_air_path(v), gapKind = verb_gap_kind(v);
    const TColor gap = gap_colour(g.R, gapKind);
    if (air == 1) g.pipe(9, 0, 9, H - 1, gap, 0, gap, 10, 0);
    if (air == 2) g.pipe(17, 0, 17, H - 1, gap, 0, gap, 4, 0);
    if (air > 0 && gapKind == 520) g.arrow(17, H / 2, 0, 1, kUpArrow);
    if (air > 0 && gapKind == 530) g.arrow(17, H / 2, 0, -1, kDownArrow);
    // With way 23 and no reduction a separate supply duct runs down beside the flue at x = 17. It
    // is painted over a narrow gap that may already stand there.
    if (EDaten.KonzepE.Luftfuehrung.Code == 23 && !f_Kno1IsReduction()) {
        g.pipe(17, 0, 17, H - 1, g.R.Back, 0, g.R.Back, 4, 0);
        g.arrow(17, H / 2, 0, -1, kDownArrow);
    }
    if (f_ASDOfItem(f_VerbToAKItem(v)) >= 0) {
        if (!schematic_state().ASDDrawn && g.picture("ASDSENK", g.ex(9), g.ey(32))) schematic_state().ASDDrawn = true;
        g.Note = st[720];
    }
    g.pipe(9, 0, 9, H - 1, widgets::clBlack, 1, g.R.Flue, 4, verb_marks(v));
    if (f_NLVInItem(f_VerbToAKItem(v))) {
        if (!schematic_state().NLVDrawn && g.picture("NLV", g.ex(9), g.ey(50))) schematic_state().NLVDrawn = true;
        g.Note = st[1744];
    }
    // The symbol's row 18 is counted from the image's top, while the two symbols above are placed
    // from the bottom through ey.
    if (f_VEVActive() && f_Kno1IsReduction() && g.P.FanAllowed) {
        if (!schematic_state().VEVDrawn && g.picture("G_VEV", g.ex(9), 18)) schematic_state().VEVDrawn = true;
        g.Note = st[55];
    }
    g.badge('V', f_VerbSectionCount(-1), 10, H - 8, kBadgeRed);
}

void draw_junction(Painter& g)
{
    const std::int32_t node = std::abs(g.P.ElemNo);
    const int W = g.W, H = g.H;
    const std::int32_t s = f_StrandOfNode(node);
    // True at the last node of a strand of this kind. The pipe is then closed here instead of
    // running on to the right edge.
    const bool end = s > 0 && f_IsStrandKind1(s) && f_NodePosInStrand(node) == f_StrandJunctionCount(s);
    const bool duct23 = EDaten.KonzepE.Luftfuehrung.Code == 23;
    std::int32_t after = f_VerbAfterNode(node), into = f_VerbIntoNode(node);
    const std::int32_t before = f_VerbBeforeNode(node);
    // Either neighbour stands in for the other, so the gap is drawn as long as one of them exists.
    // With neither, airInto is 0 and the node shows the flue alone.
    if (after <= 0) after = into;
    if (into <= 0) into = after;
    const int airInto = into > 0 ? verb_air_path(into) : 0, airBefore = before > 0 ? verb_air_path(before) : 0;
    const TColor gap = gap_colour(g.R, into > 0 ? verb_gap_kind(into) : 0);
    // The horizontal part; an end node closes the strand at the vertical
    // part, where with the ducts of way 23 only the air runs on to the right.
    const int left = end && duct23 ? 17 : 0, right = end && !duct23 ? 9 : W - 1;
    if (airInto == 1 || airInto == 2) {
        const int y = airInto == 1 ? H - 9 : H - 17;
        g.pipe(left, y, right, y, gap, 0, gap, airInto == 1 ? 10 : 4, 0);
        // The downward branch takes its width from the piece before the node, which may differ
        // from the horizontal part; it reaches up to the horizontal band's axis so that the two
        // join.
        if (airBefore == 1) g.pipe(9, 0, 9, y, gap, 0, gap, 10, 0);
        if (airBefore == 2) g.pipe(17, 0, 17, y, gap, 0, gap, 4, 0);
    }
    g.pipe(0, H - 9, end ? 9 : W - 1, H - 9, widgets::clBlack, 1, g.R.Flue, 4, 0);
    g.pipe(9, 0, 9, H - 9, widgets::clBlack, 1, g.R.Flue, 4, 0);
    if (end) {
        // Two neighbouring strokes form the plate that closes the pipe, just past its end at x =
        // 9.
        g.line(11, H - 12, 11, H - 6, widgets::clBlack, 1);
        g.line(12, H - 12, 12, H - 6, widgets::clBlack, 1);
    }
    // Test aid: bit 0 of TestFlags puts the letters of the neighbouring pieces into the hint. The
    // replacement above has already happened, so the first and last letters are equal when one
    // neighbour was absent.
    if (TestFlags & 1) {
        auto letter = [](std::int32_t v) { return v > 0 ? std::string(1, vx::element_letter(v)) : std::string(); };
        g.Note = letter(after) + "-" + letter(before) + "-" + letter(into);
    }
    g.badge('K', f_NodeCount(), 10, H - 9, kBadgeGreen);
}

void draw_bend(Painter& g)
{
    const std::int32_t v = std::abs(g.P.ElemNo);
    const int W = g.W, H = g.H;
    const int air = verb_air_path(v);
    const TColor gap = gap_colour(g.R, verb_gap_kind(v));
    // The piece's own gap comes before the duct of way 23, which is drawn only when the piece has
    // no air path. That duct comes in from the right edge and goes down beside the flue.
    if (air == 1) {
        g.pipe_bend(0, H - 9, 9, H - 9, 9, 0, gap, 0, gap, 10);
    } else if (air == 2) {
        g.pipe_bend(0, H - 17, 17, H - 17, 17, 0, gap, 0, gap, 4);
    } else if (EDaten.KonzepE.Luftfuehrung.Code == 23) {
        g.pipe(17, H - 9, W - 1, H - 9, g.R.Back, 0, g.R.Back, 4, 0);
        g.pipe(17, H - 9, 17, 0, g.R.Back, 0, g.R.Back, 4, 0);
    }
    g.pipe_bend(0, H - 9, 9, H - 9, 9, 0, widgets::clBlack, 1, g.R.Flue, 4);
}

// The flue of a strand that leaves through the outer wall: up from the heat
// generator's piece and left through the wall; item s of the chimney data.
void draw_wall_flue(Painter& g)
{
    const int W = g.W, H = g.H;
    const std::int32_t s = std::abs(g.P.ElemNo);
    const TLayers l = layers_of(s, f_SManSetOfLetter(s));
    const int gapKind = vx::flue_items::in_table(s) ? EDaten.RiSpaMatB[s] : 0;
    const TColor gap = gap_colour(g.R, gapKind);
    // Air counts as present by the item's flag or by a thousands digit of 1. It then needs air
    // path 1 or 2 to be drawn.
    const bool hasAir = (vx::flue_items::in_table(s) && EDaten.xLRVorhB[s] == 1) || l.thousands == 1;
    // Remains 0 when no air band is drawn, and that keeps both arrows away.
    int arrowX = 0;
    if (hasAir && l.airPath == 1) {
        // Same corner as the flue at the end, but 12 wide under its 6, so 3 pixels show on each
        // side. The narrow band of air path 2 turns 8 pixels further right and lower.
        g.pipe_bend(W - 182, 0, W - 182, H - 10, 0, H - 10, gap, 0, gap, 12);
        arrowX = 40;
    } else if (hasAir && l.airPath == 2) {
        g.pipe_bend(W - 174, 0, W - 174, H - 18, 0, H - 18, gap, 0, gap, 4);
        arrowX = 40;
    } else if (!hasAir && EDaten.KonzepE.Luftfuehrung.Code == 23) {
        g.pipe(17, H - 10, W - 1, H - 10, gap, 0, gap, 4, 0);
        g.pipe(17, H - 10, 17, 0, gap, 0, gap, 4, 0);
        arrowX = 57;
    }
    if (arrowX > 0 && gapKind == 530) g.arrow(arrowX, H - 22, 1, 0, kDownArrow);
    if (arrowX > 0 && gapKind == 520) g.arrow(arrowX, H - 22, -1, 0, kUpArrow);
    g.pipe_bend(W - 182, 0, W - 182, H - 10, 0, H - 10, widgets::clBlack, 1, g.R.Flue, 4);
}

// ---- building, rooms, heat generators, ducts ----------------------------

void draw_building(Painter& g)
{
    const TGrafLayout& L = g.L;
    const int W = g.W;
    // With roof 0 the middle point of the outline lies on the eaves line, so one five-point
    // polygon serves flat and pitched roofs.
    const int hw = wall_height(L), roof = EDaten.UmgE.FlachDach.Code == 2 ? 0 : 50;
    g.canvas_.PenColor = widgets::clBlack;
    g.canvas_.PenWidth = 1;
    g.canvas_.BrushColor = g.R.Building;
    g.canvas_.Polygon({{g.ex(0), g.ey(0)},
                       {g.ex(W - 1), g.ey(0)},
                       {g.ex(W - 1), g.ey(hw)},
                       {g.ex((W - 1) / 2), g.ey(hw + roof)},
                       {g.ex(0), g.ey(hw)}});
    int top = 0;
    for (int l = 1; l <= 30; ++l)
        if (L.RoomHi[l] > L.RoomHi[top == 0 ? 1 : top] || top == 0) top = L.RoomHi[l] > 0 ? l : top;
    for (int l = 1; l <= 30; ++l) {
        // The negative height hangs the slab below its line. The walls are drawn after the slabs
        // so that they cover the slab ends.
        if (L.RoomLo[l] > 0) g.rect(0, L.RoomLo[l] + 1, W - 1, -6, widgets::clBlack, g.R.Slab, 1);
        if (L.RoomHi[l] > 0 && l != top) g.rect(0, L.RoomHi[l] + 1, W - 1, -6, widgets::clBlack, g.R.Slab, 1);
    }
    if (f_Kno1IsReduction()) g.rect(0, L.Lift + 120, W - 1, -6, widgets::clBlack, g.R.Slab, 1);
    g.line(1, 0, 1, hw, widgets::clBlack, 2);
    g.line(W - 1, 0, W - 1, hw, widgets::clBlack, 2);
    g.line(W - 1, hw, (W - 1) / 2, hw + roof, g.R.Roof, 4);
    g.line((W - 1) / 2, hw + roof, 0, hw, g.R.Roof, 4);
}

// The outside-air inlet: a grille box near the floor.
void draw_room_ald(Painter& g, int i)
{
    // i is the room's height less 6, as draw_room reckons it; the box starts at the same two
    // sixteenths as the supply opening.
    const int W = g.W, y = 2 * i / 16;
    g.rect(W - 56, y, 16, 16, kRoomColour, g.R.Back, 1);
    for (int dy : {4, 8, 12}) g.line(W - 54, y + dy, W - 42, y + dy, kRoomColour, 1);
}

// A duct from an opening at (x, y) to the right edge of the band.
void draw_room_duct(Painter& g, int x, int y)
{
    const int right = g.W - 1;
    g.fill(x, y, right, y + 12, g.R.Back);
    g.line(x, y, right, y, kRoomColour, 1);
    g.line(x, y + 12, right, y + 12, kRoomColour, 1);
    g.line(x, y, x, y + 12, kRoomColour, 1);
}

void draw_room(Painter& g)
{
    const int l = std::abs(g.P.ElemNo);
    const int W = g.W, H = g.H;
    // Heights are in sixteenths of this. For H = 102, i is 96: the window is 26 wide, 36 high and
    // starts at 30, the supply opening stands at 12 and the exhaust at 84 - 12 = 72.
    const int i = H - 6;
    const int d = std::min(26, 6 * i / 16), c = 6 * i / 16, low = 5 * i / 16;
    // The room queries and the badge take this index, not the element number.
    const int a = f_WARaumRevIndex(l);
    if (f_RaumHasFenster(a, 1)) g.rect(W - d - 16, low, d, c, g.R.Accent, g.R.Back, 1);
    if (f_LvbHasALD(a)) draw_room_ald(g, i);
    // Supply and exhaust openings of the room, centred under the window.
    const int ox = W - d - 16 + (d - 12) / 2;
    auto square = [&](int y) { g.rect(ox, y, 12, 12, kRoomColour, kRoomColour, 1); };
    const int supplyY = 2 * i / 16, exhaustY = 14 * i / 16 - 12;
    if (f_RaumZulKind2(a, 1)) square(supplyY);
    if (f_RaumZulKind3(a, 1)) {
        // Duct before opening, so that the opening's edge closes the duct's end.
        draw_room_duct(g, ox + 12, supplyY);
        square(supplyY);
    }
    if (f_RaumAblKind2(a, 1)) square(exhaustY);
    if (f_RaumAblKind13(a, 1)) {
        draw_room_duct(g, ox + 12, exhaustY);
        square(exhaustY);
    }
    if (f_RaumAblKind23(a, 1)) {
        // A shaft up through the ceiling.
        g.fill(ox + 2, 14 * i / 16 - 1, ox + 10, H - 1, g.R.Back);
        g.line(ox + 2, 14 * i / 16 - 1, ox + 2, H - 1, kRoomColour, 1);
        g.line(ox + 10, 14 * i / 16 - 1, ox + 10, H - 1, kRoomColour, 1);
        square(exhaustY);
    }
    if (f_RaumAblKind4(a, 1)) {
        // The centre of the exhaust opening: with i = 96, 84 - 6 = 78, the middle of 72 to 84.
        const int cx = ox + 6, cy = 14 * i / 16 - 6;
        g.circle(cx, cy, 7, g.R.Accent, kRoomColour);
        g.line(cx - 4, cy - 4, cx + 4, cy + 4, g.R.Back, 1);
        g.line(cx - 4, cy + 4, cx + 4, cy - 4, g.R.Back, 1);
    }
    g.badge('R', f_WARaumCount(), W - 16, low + 16, kRoomColour, a);
}

// Category 71 that the installation does not allow is shown as 70; the
// input check corrects the project.
std::int32_t shown_category(std::int32_t code)
{
    return code == 71 && !f_WerzKategorie71Allowed() ? 70 : code;
}

void draw_werz(Painter& g)
{
    const std::int32_t w = std::abs(g.P.ElemNo);
    g.rect(10, 0, 28, 35, widgets::clBlack, g.R.Elem, 1);
    const std::int32_t set = f_WerzSetOfLetter(w);
    // Without a valid set the bare box remains; a key that the library lacks also leaves it
    // without a picture.
    if (set >= 1 && set <= 30) {
        const TWerzE& e = EDaten.WerzE[set];
        const std::string key = f_WKatTextKey(shown_category(e.Kategorie.Code), EDaten.RSSE[set].Vorh.Code == 2);
        if (BitmapList) {
            if (TvxBitmap* b = BitmapList->f_Bitmap(key)) {
                widgets::TBitmap copy = *b;
                copy.Transparent = true;
                g.canvas_.DrawLibraryPicture(1, g.ey(24), copy, key);
                P_ReleaseBitmap(b);
            }
        }
    }
    // Crosses out a heat generator that is not connected, after its picture so that the cross
    // stays visible.
    if (!f_WerzIsConnected(w)) {
        g.line(10, 0, 38, 35, 0x0000FF, 2);
        g.line(10, 35, 38, 0, 0x0000FF, 2);
    }
    g.badge('W', f_WerzCount(), 28, 28, kBadgeRed);
}

void draw_air_duct(Painter& g)
{
    const int W = g.W, H = g.H;
    const std::int32_t s = std::abs(g.P.ElemNo);
    const int mode = EDaten.KonzepE.Luftfuehrung.Code;
    int air = 0;
    switch (mode) {
    // Way 22 follows the strand's first connecting piece, way 24 the last heat generator's own
    // piece; 23 and 25 have a fixed path. Other ways, and air paths other than 1 and 2, leave the
    // image empty.
    case 22: air = f_VManAirPath(f_StrandVerbNumber(s, 1)); break;
    case 23: air = 2; break;
    case 24: air = f_VManAirPath(f_WerzOwnVerbNumber(s, f_StrandWerzCount(s))); break;
    case 25: air = 1; break;
    default: return;
    }
    if (air != 1 && air != 2) return;
    // Way 23 keeps the narrow width of 4 but runs at H - 9 instead of H - 17.
    const int y = mode == 23 ? H - 9 : air == 1 ? H - 9 : H - 17;
    g.pipe(0, y, W - 1, y, g.R.Back, 0, g.R.Back, air == 1 && mode != 23 ? 10 : 4, 0);
    if (mode == 22)
        g.arrow(10, y, 1, 0, kDownArrow);
    else
        g.arrow(W - 20, y, -1, 0, kDownArrow);
}

void draw_outlet(Painter& g)
{
    std::string name;
    // An active SKV decides the picture before the outlet's own code is looked at.
    if (f_SKVActive()) {
        const int maker = EDaten.KonzepE.SKV.Hersteller.Code;
        name = maker == 117 || maker == 801 ? "G_SKVKWINJ" : maker == 809 ? "G_SKVEXH" : "G_SKV";
    } else if (EDaten.KonzepE.MuendWid.Art.Code > 90) {
        name = "G_MUE" + f_SixDigitKey(EDaten.KonzepE.MuendWid.Art.Code);
        // A code without a picture of its own falls back to the general one. Codes up to 90 leave
        // the name empty and get the arrow below.
        if (!BitmapList || BitmapList->f_IndexOf(name) < 0) name = "G_MUEX";
    }
    if (name.empty()) {
        // An open end: the flue gas leaves upwards out of the pipe.
        const int top = g.H - 3;
        g.line(30, 2, 30, top, widgets::rgb(96, 96, 96), 2);
        g.line(30, top, 24, top - 7, widgets::rgb(96, 96, 96), 2);
        g.line(30, top, 36, top - 7, widgets::rgb(96, 96, 96), 2);
        return;
    }
    if (!BitmapList) return;
    if (TvxBitmap* b = BitmapList->f_Bitmap(name)) {
        widgets::TBitmap copy = *b;
        copy.Transparent = true;
        g.canvas_.DrawLibraryPicture(20, 3, copy, name);
        P_ReleaseBitmap(b);
    }
}

// Item 33 of the chimney data describes the extension. Only its liner colour and units digit are
// used, with a fixed flue width of 4; casing and gap are not drawn.
void draw_extension(Painter& g)
{
    const int ak = f_SManSetOfLetter(33);
    const TLayers l = layers_of(33, ak);
    const int marks = vx::flue_items::in_table(ak) ? EDaten.AKManE[ak].QS[1].QZ.Code : 0;
    g.pipe(30, 0, 30, g.H - 1, l.liner, l.units == 2 ? 2 : 1, g.R.Flue, 4, marks);
    if (f_ASDInScho(1)) {
        // The mark covers the upper half alone, whereas in the chimney head it runs the full
        // height.
        g.line(30, g.H / 2, 30, g.H - 1, widgets::clBlack, 2);
        g.Note = st[1658];
    }
}

} // namespace

std::string f_BadgeLabel(std::int32_t number, int view, std::int32_t count)
{
    // The last element number whose letter is a digit or a capital.
    constexpr std::int32_t kLastCapital = 35;
    // In the printed views a count above 35 turns all badges of a kind into numbers, so that
    // letters and numbers do not mix: with 40 elements number 12 reads 12, with 20 it keeps its
    // letter. The screen view stays with one character.
    if (view != 0 && (number > kLastCapital || count > kLastCapital)) return std::to_string(number);
    return std::string(1, f_DigitChar(number));
}

const char* f_BadgeFace(const std::string& label, int view)
{
    if (label == "I" || label == "l") return kBadgeTypewriterFace;
    const bool number = label.size() > 1 && std::all_of(label.begin(), label.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    return view != 0 && number ? kBadgeTypewriterFace : "Arial";
}

std::string P_DrawGrafElement(const TGrafLayout& layout, const TGrafPlacement& placement, widgets::TRaster& image,
                              int fineness)
{
    const int k = std::max(1, fineness);
    // Replaces whatever the raster held; a negative size counts as 0. The return value is the note
    // for the hint, empty when the element has none.
    image = widgets::TRaster(std::max(0, placement.W) * k, std::max(0, placement.H) * k);
    Painter g(layout, placement, image, k);
    const int kind = placement.Kind;
    // Relies on the order of the kinds: those from gkOutlet to gkBend must stay together in the
    // enumeration. With position code 4 they keep a blank image of full size.
    if (kind >= gkOutlet && kind <= gkBend && EDaten.KonzepE.LageVerlauf.Code == 4) return {};
    switch (kind) {
    case gkBuilding: draw_building(g); break;
    case gkWallFlue: draw_wall_flue(g); break;
    case gkOutlet: draw_outlet(g); break;
    case gkExtension: draw_extension(g); break;
    case gkHead: case gkFoot: case gkSection: case gkChimneyJunction: draw_chimney(g, kind); break;
    case gkVerbHorizontal: draw_verb_horizontal(g); break;
    case gkVerbVertical: draw_verb_vertical(g); break;
    case gkJunction: draw_junction(g); break;
    case gkBend: draw_bend(g); break;
    case gkWerz: draw_werz(g); break;
    case gkRoom: draw_room(g); break;
    case gkAirDuct: draw_air_duct(g); break;
    default: break;
    }
    return g.Note;
}

namespace {

// Draws the images of the placements `wanted` takes (the others stay empty),
// with the once-only pictures starting afresh.
template <typename Wanted>
void draw_elements(TGrafLayout& layout, std::vector<widgets::TRaster>& images, int fineness, Wanted wanted)
{
    TSchematicState& s = schematic_state();
    // Clearing the flags lets each drawing show these symbols again. Which element gets a symbol
    // depends on the order of Items, as the first one that draws it wins.
    s.NLVDrawn = s.VEVDrawn = s.ASDDrawn = false;
    const int saved = s.SchemaView;
    // The badges and their labels read the view from the shared state, so it must match the layout
    // during the loop; the caller's view comes back afterwards.
    s.SchemaView = layout.View;
    // Images and Items are matched by index, so an element that is passed over still keeps its
    // place.
    images.resize(layout.Items.size());
    for (std::size_t i = 0; i < layout.Items.size(); ++i) {
        TGrafPlacement& p = layout.Items[i];
        if (!wanted(p.Kind)) continue;
        const std::string note = P_DrawGrafElement(layout, p, images[i], fineness);
        // Drawing changes the layout here, which is why it is passed as non-const: the note is
        // added behind the hint that the placement already has.
        if (!note.empty()) p.Hint += "\r\n\r\n   " + note;
    }
    s.SchemaView = saved;
}

// The two strip kinds count as rooms, so they go too when the rooms are left out.
bool is_room_kind(int kind) { return kind == gkRoom || kind == gkRoomStripLow || kind == gkRoomStripHigh; }

} // namespace

void P_DrawGrafElements(TGrafLayout& layout, std::vector<widgets::TRaster>& images, int fineness)
{
    draw_elements(layout, images, fineness, [](int) { return true; });
}

widgets::TRaster f_GrafDrawingPicture(TGrafLayout& layout, bool rooms, int fineness)
{
    const int k = std::max(1, fineness);
    std::vector<widgets::TRaster> images;
    // The click areas of the room bands are transparent, and the rooms left
    // out are not laid on the picture: neither is drawn, which at the
    // fineness of print would fill pictures as wide as the drawing.
    draw_elements(layout, images, k, [rooms](int kind) {
        return kind != gkRoomStripLow && kind != gkRoomStripHigh && (rooms || !is_room_kind(kind));
    });
    widgets::TRaster out(layout.DrawingWidth * k, layout.DrawingHeight * k);
    widgets::TRasterCanvas canvas(out);
    // Building first, the heat generators last, as the window stacks them.
    auto order = [](int kind) { return kind == gkBuilding ? 0 : kind == gkAirDuct ? 1 : kind == gkWerz ? 3 : 2; };
    // One pass for each rank keeps the elements of equal rank in layout order, which decides what
    // covers what within it.
    for (int pass = 0; pass <= 3; ++pass)
        for (std::size_t i = 0; i < layout.Items.size(); ++i) {
            const TGrafPlacement& p = layout.Items[i];
            if (order(p.Kind) != pass) continue;
            if (!rooms && is_room_kind(p.Kind)) continue;
            canvas.DrawRaster(p.Screen.Left * k, p.Screen.Top * k, images[i]);
        }
    return out;
}

const std::vector<TLandscapeTree>& f_LandscapeTrees()
{
    std::vector<TLandscapeTree>& trees = schematic_state().Trees;
    // The filled list serves as the cache. The reference points into the shared state, and
    // reset_schematic_state empties the list behind it.
    if (!trees.empty()) return trees;
    // The fixed start value makes the row the same each time, provided the order of the random
    // calls below is kept.
    std::uint32_t state = 4;
    auto random = [&state](std::uint32_t r) {
        state = state * 134775813u + 1u;
        // Scales the 32-bit state to 0 to r - 1. From 4 the state becomes 539103253; times 40 and
        // shifted by 32 bits that is 5, so the first crown is 85 wide and its x is 10 + 42 = 52.
        return static_cast<int>((static_cast<std::uint64_t>(state) * r) >> 32);
    };
    int x = 0;
    for (int i = 1; i <= 10; ++i) {
        const int d = 80 + random(40);
        const int cy = 60 + random(80);
        x = i == 1 ? 10 + d / 2 : x + 50 + random(50);
        TLandscapeTree t;
        // Gives 1 to 5, the range in which P_DrawLandscape indexes DrawShade.
        t.CrownColour = 5 - random(5);
        t.Trunk = {x - 1, cy, x + 1, 200};
        // The right and lower edges add d to the left and upper ones instead of adding d / 2 to
        // the centre, so an odd width is not cut by one.
        t.Crown = {x - d / 2, cy - d / 2, x - d / 2 + d, cy - d / 2 + d};
        trees.push_back(t);
    }
    return trees;
}

void P_DrawLandscape(TCanvas& canvas)
{
    const TColourScheme& s = gForms.Colours;
    for (const TLandscapeTree& t : f_LandscapeTrees()) {
        canvas.PenColor = s.DrawFrameDark;
        canvas.BrushColor = s.DrawFrameLight;
        canvas.PenWidth = 1;
        // The trunk starts at the crown's centre and is drawn first, so the crown hides its upper
        // end. Later trees cover earlier ones where they overlap.
        canvas.Rectangle(t.Trunk);
        std::vector<TPoint> crown;
        const int cx = (t.Crown.Left + t.Crown.Right) / 2, cy = (t.Crown.Top + t.Crown.Bottom) / 2;
        const int r = (t.Crown.Right - t.Crown.Left) / 2;
        // 32 corners, 11.25 degrees apart, make the crown round enough at its 80 to 119 pixels.
        for (int i = 0; i < 32; ++i) {
            const double a = i * vx::kPi / 16;
            crown.push_back({cx + static_cast<int>(r * std::cos(a)), cy + static_cast<int>(r * std::sin(a))});
        }
        canvas.BrushColor = s.DrawShade[std::clamp(t.CrownColour, 1, 5)];
        canvas.PenColor = s.DrawShade[std::clamp(t.CrownColour, 1, 5)];
        canvas.Polygon(crown);
    }
}

} // namespace vx::schematic
