/*
 * Turns drawing calls and backend requests into lines of text, and plays scripted user answers
 * back to the code that asks for them. Canvas calls collect in Calls of a canvas that lives for
 * one paint; backend requests go to Log, which keeps growing in call order. Menu, list, file
 * dialog and modal answers have to be set before the code under test asks: each is used up by one
 * request, after which the cancelling or closing default applies again.
 */
#include "platform/widgets/recording_backend.h"

#include "platform/widgets/application.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/input_controls.h"

#include <cstdio>

namespace vx::widgets {

// clNone is tested before resolve_color, so "no colour" reads as "none" and not as some resolved
// value. Other colours give two hex digits a channel: 240, 240, 240 becomes "#F0F0F0", seven
// characters that fill buf together with the ending zero.
std::string color_text(TColor c)
{
    if (c == clNone) return "none";
    const TColor v = resolve_color(c);
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", red_of(v), green_of(v), blue_of(v));
    return buf;
}

namespace {
// Writes the four edges, not a position and size: a rectangle from 10,20 to 30,45 reads "10 20 30
// 45".
std::string rect_text(const TRect& r)
{
    return std::to_string(r.Left) + " " + std::to_string(r.Top) + " " + std::to_string(r.Right) + " " +
           std::to_string(r.Bottom);
}
} // namespace

void TRecordingCanvas::FillRect(const TRect& r) { Calls.push_back("FillRect " + rect_text(r) + " " + color_text(BrushColor)); }
void TRecordingCanvas::FrameRect(const TRect& r) { Calls.push_back("FrameRect " + rect_text(r) + " " + color_text(PenColor)); }
void TRecordingCanvas::Line(int x1, int y1, int x2, int y2)
{
    // The two end points are passed as a rectangle's edges just to share the number formatting;
    // they are not put in order, so the direction of the line stays visible.
    Calls.push_back("Line " + rect_text({x1, y1, x2, y2}) + " " + color_text(PenColor));
}
void TRecordingCanvas::TextOut(int x, int y, const std::string& text)
{
    // The text comes last because it may contain spaces itself; everything before it can still be
    // split at blanks.
    Calls.push_back("TextOut " + std::to_string(x) + " " + std::to_string(y) + " " + color_text(Font.Color) + " " + text);
}
void TRecordingCanvas::DrawPart(int x, int y, const TBitmap& b, int w, int h)
{
    Calls.push_back("Draw " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + "x" +
                    std::to_string(h) + (b.Transparent ? " transparent" : ""));
}
// Counts bytes, so "abcd" is 24 pixels wide whatever Font is set. It has to agree with
// TRecordingBackend::text_width, or layout and painting would measure differently.
int TRecordingCanvas::TextWidth(const std::string& text) { return kFixedCharWidth * static_cast<int>(text.size()); }
int TRecordingCanvas::TextHeight(const std::string&) { return kFixedLineHeight; }
void TRecordingCanvas::Rectangle(const TRect& r)
{
    // The brush colour (fill) comes before the pen colour (outline), as in Polygon.
    Calls.push_back("Rectangle " + rect_text(r) + " " + color_text(BrushColor) + " " + color_text(PenColor) + " " +
                    std::to_string(PenWidth));
}
void TRecordingCanvas::Polygon(const std::vector<TPoint>& points)
{
    std::string line = "Polygon";
    for (const TPoint& p : points) line += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
    Calls.push_back(line + " " + color_text(BrushColor) + " " + color_text(PenColor));
}
void TRecordingCanvas::StretchDraw(const TRect& r, const TBitmap& b)
{
    Calls.push_back("StretchDraw " + rect_text(r) + " " + std::to_string(b.Width) + "x" + std::to_string(b.Height));
}
void TRecordingCanvas::SetClip(const TRect& r) { Calls.push_back("SetClip " + rect_text(r)); }
void TRecordingCanvas::ClearClip() { Calls.push_back("ClearClip"); }

std::vector<std::string> TRecordingBackend::paint(TControl& control)
{
    // A fresh canvas for each call keeps the lines of earlier paints out of the result.
    TRecordingCanvas canvas;
    control.Paint(canvas);
    return canvas.Calls;
}

std::string TRecordingBackend::name_of(const TControl& c)
{
    // Indexed by the value of TControlKind, so the order must match the enum; a new kind needs its
    // name here at the same position.
    static constexpr const char* kinds[] = {"Form", "Label", "Panel", "Shape", "SpeedButton", "Image", "ProgressBar", "Grid",
                                            "Edit", "Memo", "ListBox", "CheckBox", "RichEdit", "ComboBox"};
    return std::string(kinds[static_cast<int>(c.Kind)]) + (c.Caption().empty() ? "" : ":" + c.Caption());
}

void TRecordingBackend::realize(TControl& c)
{
    c.Handle = &c; // any non-null value marks a view
    // Counts views ever made; release does not lower it.
    ++Realized;
    Log.push_back("realize " + name_of(c));
}

// Adds one part for each dirty bit that is set, in a fixed order, so equal changes give equal
// lines. "look" records only that the appearance changed, not what it became.
void TRecordingBackend::mirror(TControl& c, std::uint32_t dirty)
{
    std::string what;
    if (dirty & DirtyBounds)
        what += " bounds=" + std::to_string(c.Left()) + "," + std::to_string(c.Top()) + "," + std::to_string(c.Width()) +
                "," + std::to_string(c.Height());
    if (dirty & DirtyVisible) what += c.Visible() ? " shown" : " hidden";
    if (dirty & DirtyColor) what += " color=" + color_text(c.Color());
    if (dirty & DirtyLook) what += " look";
    // The kind is checked before the cast to TForm, since other controls have no scroll bars to
    // read.
    if ((dirty & DirtyScroll) && c.Kind == TControlKind::Form) {
        const auto& f = static_cast<const TForm&>(c);
        const TScrollBar& h = f.ScrollBar(TScrollKind::Horizontal);
        const TScrollBar& v = f.ScrollBar(TScrollKind::Vertical);
        // A new view of a form without bars has nothing to show.
        if (dirty != DirtyAll || h.Visible || v.Visible) {
            const auto bar = [](const TScrollBar& b) {
                return b.Visible ? std::to_string(b.Range) + "@" + std::to_string(b.Position) : std::string("off");
            };
            // Both bars are written even if one changed: a range of 300 at position 20 beside a
            // hidden bar gives "hbar=300@20 vbar=off".
            what += " hbar=" + bar(h) + " vbar=" + bar(v);
        }
    }
    Log.push_back("mirror " + name_of(c) + what);
}

void TRecordingBackend::release(TControl& c)
{
    Log.push_back("release " + name_of(c));
    c.Handle = nullptr;
}

void TRecordingBackend::activate(TControl& form) { Log.push_back("activate " + name_of(form)); }
int TRecordingBackend::text_width(const TFont&, const std::string& text) { return kFixedCharWidth * static_cast<int>(text.size()); }
int TRecordingBackend::text_height(const TFont&) { return kFixedLineHeight; }
// Takes no real time: the clock jumps by the full max_ms, so code that waits on now_ms gets on at
// once.
void TRecordingBackend::process_events(int max_ms) { Clock += max_ms; }
void TRecordingBackend::watch_messages(bool on) { Log.push_back(on ? "watch messages on" : "watch messages off"); }
void TRecordingBackend::modal_round(TForm& form)
{
    if (ModalSteps.empty()) {
        Log.push_back("modal unanswered " + name_of(form));
        deliver_close(form);
        return;
    }
    // The step is taken off the queue before it runs, so a step that opens another modal form lets
    // that form use the next step, and a step may add further ones.
    const std::function<void(TForm&)> step = std::move(ModalSteps.front());
    ModalSteps.pop_front();
    if (step) step(form);
}

void TRecordingBackend::message_box(const std::string& text, const std::string& caption)
{
    Log.push_back("message " + caption + ": " + text);
}

int TRecordingBackend::popup_menu(const std::vector<TMenuEntry>& entries, TPoint)
{
    std::string line = "menu ";
    for (std::size_t i = 0; i < entries.size(); ++i)
        line += (i ? "|" : "") + (entries[i].Enabled ? entries[i].Caption : "[" + entries[i].Caption + "]");
    Log.push_back(line);
    LastMenu = entries;
    // Read before the reset, so a choice answers one menu and cannot leak into the next.
    const int choice = MenuChoice;
    MenuChoice = -1;
    return choice;
}

int TRecordingBackend::drop_down_list(TComboBox& combo, TPoint)
{
    std::string line = "list ";
    for (std::size_t i = 0; i < combo.Items().size(); ++i) line += (i ? "|" : "") + combo.Items()[i];
    Log.push_back(line);
    const int choice = ListChoice;
    ListChoice = -1;
    return choice;
}

bool TRecordingBackend::flash_caption(TForm& form)
{
    Log.push_back("flash " + name_of(form));
    return FlashWasActive;
}

bool TRecordingBackend::file_dialog(TFileDialog& dialog)
{
    Log.push_back("file dialog " + dialog.Title);
    // The copy is stored before the answer runs, so it shows the dialog as the caller set it up;
    // what the answer fills in goes to the caller's dialog alone.
    FileDialogs.push_back(dialog);
    if (FileDialogAnswers.empty()) return false;
    const std::function<bool(TFileDialog&)> answer = std::move(FileDialogAnswers.front());
    FileDialogAnswers.pop_front();
    // An empty function in the queue is used up too and counts as cancelled.
    return answer ? answer(dialog) : false;
}

} // namespace vx::widgets
