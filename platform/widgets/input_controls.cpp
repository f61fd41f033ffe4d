/*
 * Keeps the state of an edit, memo, list box, check box and combo box, turns keys and mouse
 * presses into changes of it, and paints the result. User edits of text go through
 * replace_selection, which records an undo step, while SetText replaces everything and drops the
 * history. The memo reuses the edit's key handling and overrides the hooks that map keys and
 * points to caret positions. In the list box, keys and plain or Shift clicks go through one move
 * routine that also scrolls. State is stored before a callback fires, so a handler sees the new
 * values.
 */
#include "platform/widgets/input_controls.h"

#include "platform/widgets/application.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace vx::widgets {

// ---- edit ----------------------------------------------------------------------

namespace {
// The cap on undo steps: each step holds a whole copy of the text, so the oldest is dropped once a
// 101st is added.
constexpr std::size_t kEditUndoDepth = 100;

// Letters (CP1252 letters too) and digits; a decimal sign between two digits
// belongs to its number, so a double click takes "12,5" whole.
bool edit_word_char(const std::string& t, int i)
{
    const int n = static_cast<int>(t.size());
    // Out-of-range positions count as no word character, so callers may pass pos - 1 at the start
    // or the length at the end without a check of their own.
    if (i < 0 || i >= n) return false;
    // The cast keeps bytes above 127 from turning negative, which std::isalnum must not be given.
    const unsigned char c = static_cast<unsigned char>(t[std::size_t(i)]);
    if (std::isalnum(c) || c == '_' || (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8A || c == 0x8C ||
        c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F)
        return true;
    // In "12,5" the comma at index 2 has a digit on both sides and counts as part of the word; in
    // "a,b" or "12," it does not. The bounds are tested first because both neighbours are read.
    if ((c == ',' || c == '.') && i > 0 && i + 1 < n) {
        const unsigned char a = static_cast<unsigned char>(t[std::size_t(i - 1)]);
        const unsigned char b = static_cast<unsigned char>(t[std::size_t(i + 1)]);
        return std::isdigit(a) && std::isdigit(b);
    }
    return false;
}

// The boundary nearest to x among the prefixes of a line drawn from x0.
int edit_nearest_boundary(const TFont& font, const std::string& line, int x0, int x)
{
    // Starts with the empty prefix, so a point left of the line gives 0 and a point past its end
    // gives the line's length. Each prefix is measured whole, and on equal distance the earlier
    // boundary stays because the comparison below is strict.
    int best = 0, bestDist = std::abs(x - x0);
    for (int i = 1; i <= static_cast<int>(line.size()); ++i) {
        const int d = std::abs(x - (x0 + text_width(font, line.substr(0, std::size_t(i)))));
        if (d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    return best;
}
} // namespace

void TEdit::SetText(const std::string& text)
{
    // Compared before text_ is overwritten. The caret and the history are reset even when the text
    // is the same; only OnChange depends on the difference.
    const bool changed = text != text_;
    text_ = text;
    SelStart = static_cast<int>(text_.size());
    SelLength = 0;
    caretAtStart_ = false;
    undo_.clear();
    redo_.clear();
    Invalidate();
    if (changed && OnChange) OnChange();
}

void TEdit::replace_selection(const std::string& with)
{
    const int n = static_cast<int>(text_.size());
    // SelStart and SelLength are public and may hold anything, so both are clamped to the text
    // before use. With 5 characters, SelStart 3 and SelLength 9 give a = 3 and len = 2.
    const int a = std::clamp(SelStart, 0, n);
    const int len = std::clamp(SelLength, 0, n - a);
    // Nothing to remove and nothing to insert: leaving here avoids an undo step that would change
    // nothing, for example when Delete is pressed at the end of the text.
    if (len == 0 && with.empty()) return;
    // The snapshot must be taken before the text changes. A new edit also clears redo_, since the
    // undone steps no longer follow from the current text.
    undo_.push_back(snapshot());
    if (undo_.size() > kEditUndoDepth) undo_.erase(undo_.begin());
    redo_.clear();
    text_.replace(std::size_t(a), std::size_t(len), with);
    SelStart = a + static_cast<int>(with.size());
    SelLength = 0;
    caretAtStart_ = false;
    Invalidate();
    if (OnChange) OnChange();
}

// Brings back text and selection without touching either stack; step_back has already moved the
// entries. Select runs after the text is set because it clamps to the current length, and it
// leaves the caret at the end of the selection.
void TEdit::restore(const TUndoStep& step)
{
    const bool changed = step.Text != text_;
    text_ = step.Text;
    Select(step.SelStart, step.SelStart + step.SelLength);
    if (changed && OnChange) OnChange();
}

namespace {
// Undo and Redo are one move: the state now goes on the other stack and
// the last state of this one comes back.
template <class Steps, class Now, class Back>
void step_back(Steps& from, Steps& to, Now now, Back back)
{
    if (from.empty()) return;
    to.push_back(now());
    // The step is copied and popped before it is applied: applying it can fire OnChange, and a
    // handler that calls SetText clears both stacks, which would leave a reference into them
    // dangling.
    const auto step = from.back();
    from.pop_back();
    back(step);
}
} // namespace

void TEdit::Undo()
{
    step_back(undo_, redo_, [this] { return snapshot(); }, [this](const TUndoStep& s) { restore(s); });
}

void TEdit::Redo()
{
    step_back(redo_, undo_, [this] { return snapshot(); }, [this](const TUndoStep& s) { restore(s); });
}

std::string TEdit::SelText() const
{
    const int n = static_cast<int>(text_.size());
    const int a = std::clamp(SelStart, 0, n);
    return text_.substr(std::size_t(a), std::size_t(std::clamp(SelLength, 0, n - a)));
}

void TEdit::Select(int anchor, int caret)
{
    const int n = static_cast<int>(text_.size());
    anchor = std::clamp(anchor, 0, n);
    caret = std::clamp(caret, 0, n);
    // SelStart is always the lower end, so the direction is kept separately in caretAtStart_.
    // Select(5, 3) stores start 3, length 2 and the caret at the start.
    SelStart = std::min(anchor, caret);
    SelLength = std::abs(caret - anchor);
    caretAtStart_ = caret < anchor;
    Invalidate();
}

void TEdit::SelectAll() { Select(0, static_cast<int>(text_.size())); }

int TEdit::CaretPos() const
{
    const int n = static_cast<int>(text_.size());
    const int a = std::clamp(SelStart, 0, n);
    // The flag counts only while something is selected; otherwise the caret is at SelStart. The
    // clamps cover values written directly to the public fields.
    return caretAtStart_ && SelLength > 0 ? a : std::clamp(a + std::max(SelLength, 0), 0, n);
}

void TEdit::CutToClipboard()
{
    if (SelLength <= 0) return;
    // Copying comes first, because replace_selection removes the text that SelText reads.
    CopyToClipboard();
    replace_selection("");
}

void TEdit::CopyToClipboard()
{
    if (SelLength > 0) set_clipboard(SelText());
}

void TEdit::PasteFromClipboard()
{
    std::string t = clipboard();
    if (Kind == TControlKind::Memo) {
        // Lines end with CR LF in a memo, whatever the clipboard brought.
        std::string lines;
        for (std::size_t i = 0; i < t.size(); ++i) {
            // Each CR is dropped and each LF written as CR LF, so "a\nb" and "a\r\nb" both become
            // "a\r\nb" without doubled breaks.
            if (t[i] == '\r') continue;
            if (t[i] == '\n') lines += "\r\n";
            else lines += t[i];
        }
        t = lines;
    } else {
        // One line: a trailing line break goes, the others become blanks.
        while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
        std::string line;
        for (std::size_t i = 0; i < t.size(); ++i) {
            // The CR of a CR LF pair is skipped so that the pair gives one blank, not two:
            // "a\r\nb\n" first loses its last break and then becomes "a b".
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
            line += (t[i] == '\r' || t[i] == '\n' || t[i] == '\t') ? ' ' : t[i];
        }
        t = line;
    }
    if (!t.empty() || SelLength > 0) replace_selection(t);
}

int TEdit::moved_caret(int key, bool ctrl) const
{
    const int n = static_cast<int>(text_.size());
    const int c = CaretPos();
    switch (key) {
    case kKeyHome: return 0;
    case kKeyEnd: return n;
    case kKeyLeft: {
        if (!ctrl) return std::max(0, c - 1);
        // Ctrl+Left skips the separators before the caret, then the word before them. In "ab  cd"
        // it goes from 6 to 4, and from 4 to 0.
        int i = c;
        while (i > 0 && !edit_word_char(text_, i - 1)) --i;
        while (i > 0 && edit_word_char(text_, i - 1)) --i;
        return i;
    }
    case kKeyRight: {
        if (!ctrl) return std::min(n, c + 1);
        // Ctrl+Right is the mirror image: past the rest of the word, then past the separators, to
        // the start of the next word. In "ab  cd" it goes from 0 to 4.
        int i = c;
        while (i < n && edit_word_char(text_, i)) ++i;
        while (i < n && !edit_word_char(text_, i)) ++i;
        return i;
    }
    default: return c;
    }
}

void TEdit::KeyDown(int& key, std::uint8_t shift)
{
    // Ctrl together with Alt is not taken as Ctrl, since AltGr arrives as that pair on Windows and
    // is used to type characters. Shortcuts handled below set key to 0 to mark it as used.
    const bool ctrl = (shift & ssCtrl) != 0 && (shift & ssAlt) == 0;
    const bool shifted = (shift & ssShift) != 0;
    if (ctrl) {
        switch (key) {
        case 'A': SelectAll(); key = 0; return;
        case 'C': case kKeyInsert: CopyToClipboard(); key = 0; return;
        case 'X': CutToClipboard(); key = 0; return;
        case 'V': PasteFromClipboard(); key = 0; return;
        case 'Z': shifted ? Redo() : Undo(); key = 0; return;
        case 'Y': Redo(); key = 0; return;
        default: break;
        }
    }
    if (shifted && !ctrl && key == kKeyInsert) {
        PasteFromClipboard();
        key = 0;
        return;
    }
    if (shifted && !ctrl && key == kKeyDelete) {
        CutToClipboard();
        key = 0;
        return;
    }
    // A one-line edit leaves Up and Down to its owner.
    if (Kind != TControlKind::Memo && (key == kKeyUp || key == kKeyDown)) return;
    const int n = static_cast<int>(text_.size());
    switch (key) {
    case kKeyLeft: case kKeyRight: case kKeyHome: case kKeyEnd: case kKeyUp: case kKeyDown: {
        // Virtual: a memo answers with its own line-aware positions, so this one handler serves
        // both controls.
        const int to = moved_caret(key, ctrl);
        if (shifted) {
            // The anchor is the end opposite the caret. From caret 5, Shift+Left twice gives
            // Select(5, 4) and then Select(5, 3); the end at 5 stays put while the caret moves.
            const int anchor = caretAtStart_ ? SelStart + SelLength : SelStart;
            Select(anchor, to);
        } else if (SelLength > 0 && !ctrl && (key == kKeyLeft || key == kKeyRight)) {
            // A selection collapses to its side first, as line edits do.
            const int side = key == kKeyLeft ? SelStart : SelStart + SelLength;
            Select(side, side);
        } else {
            Select(to, to);
        }
        return;
    }
    case kKeyDelete:
        if (SelLength == 0 && SelStart < n) {
            // Delete without a selection first selects the character after the caret, or a whole
            // CR LF in a memo so that no half break remains. The undo snapshot is taken after
            // this, so Undo brings the character back selected.
            SelLength = 1;
            if (Kind == TControlKind::Memo && text_.compare(std::size_t(SelStart), 2, "\r\n") == 0) SelLength = 2;
        }
        replace_selection("");
        return;
    default: return;
    }
}

void TEdit::DoEnter()
{
    if (!AutoSelect) return;
    SelectAll();
}

void TEdit::KeyPress(char& ch)
{
    if (ch == '\b') {
        // Backspace works like Delete, but selects backwards. In "ab\r\n" with the caret at 4,
        // SelStart drops to 3, the pair is found at 2, and both characters go.
        if (SelLength == 0 && SelStart > 0) {
            --SelStart;
            SelLength = 1;
            if (SelStart > 0 && text_.compare(std::size_t(SelStart - 1), 2, "\r\n") == 0) {
                --SelStart;
                SelLength = 2;
            }
        }
        replace_selection("");
    } else if (static_cast<unsigned char>(ch) >= 32) {
        replace_selection(std::string(1, ch));
    }
}

// The 3 is the left margin at which Paint draws the text; the two must agree or clicks would land
// beside the characters.
int TEdit::position_at(int x, int) const { return edit_nearest_boundary(Font(), text_, 3, x); }

void TEdit::select_word_at(int pos)
{
    const int n = static_cast<int>(text_.size());
    pos = std::clamp(pos, 0, n);
    // The word under the click: the one the position lies in or touches.
    int a = pos, b = pos;
    // A click at the end of a word falls on the character after it, so the one before is tried. In
    // "ab cd", position 2 selects 0 to 2.
    if (!edit_word_char(text_, pos) && edit_word_char(text_, pos - 1)) a = b = pos - 1;
    if (!edit_word_char(text_, a)) {
        // No word here: the single character at the position is selected, or nothing at the end of
        // the text.
        Select(pos, std::min(n, pos + 1));
        return;
    }
    while (a > 0 && edit_word_char(text_, a - 1)) --a;
    while (b < n && edit_word_char(text_, b)) ++b;
    Select(a, b);
}

void TEdit::MouseDown(TMouseButton button, std::uint8_t shift, int x, int y)
{
    if (button != TMouseButton::Left) return;
    if (wordClicked_) {
        // The second press of a double click: the word stays selected.
        wordClicked_ = false;
        return;
    }
    const int pos = position_at(x, y);
    if (shift & ssShift) {
        // The same opposite-end rule as in KeyDown. The anchor is stored so that MouseMove can
        // reselect from it to the pointer for the whole drag.
        mouseAnchor_ = caretAtStart_ ? SelStart + SelLength : SelStart;
        Select(mouseAnchor_, pos);
    } else {
        mouseAnchor_ = pos;
        Select(pos, pos);
    }
    mouseSelecting_ = true;
}

void TEdit::MouseMove(std::uint8_t shift, int x, int y)
{
    TControl::MouseMove(shift, x, y);
    if (mouseSelecting_) Select(mouseAnchor_, position_at(x, y));
}

void TEdit::MouseUp(TMouseButton button, std::uint8_t, int, int)
{
    if (button == TMouseButton::Left) mouseSelecting_ = false;
}

void TEdit::DblClick()
{
    // Relies on the first press having placed the caret already. Ending the drag and setting
    // wordClicked_ keeps the moves and the second press from replacing the word selection.
    select_word_at(CaretPos());
    mouseSelecting_ = false;
    wordClicked_ = true;
}

void TEdit::Paint(TCanvas& canvas)
{
    canvas.BrushColor = Color();
    canvas.FillRect({0, 0, Width(), Height()});
    if (Border) {
        canvas.PenColor = clWindowFrame;
        canvas.FrameRect({0, 0, Width(), Height()});
    }
    canvas.Font = Font();
    const int y = std::max(0, (Height() - canvas.TextHeight("Xg")) / 2);
    // The whole text is drawn first; a selection is then painted over it in highlight colours.
    // With a selection the method returns before the caret line is drawn.
    canvas.TextOut(3, y, text_);
    const int n = static_cast<int>(text_.size());
    const int a = std::clamp(SelStart, 0, n);
    const int len = std::clamp(SelLength, 0, n - a);
    if (Focused() && len > 0) {
        const int x0 = 3 + canvas.TextWidth(text_.substr(0, std::size_t(a)));
        const std::string sel = text_.substr(std::size_t(a), std::size_t(len));
        canvas.BrushColor = clHighlight;
        canvas.FillRect({x0, y, x0 + canvas.TextWidth(sel), y + canvas.TextHeight("Xg")});
        canvas.Font.Color = clHighlightText;
        canvas.TextOut(x0, y, sel);
        return;
    }
    if (Focused()) {
        const int x = 3 + canvas.TextWidth(text_.substr(0, std::size_t(std::clamp(SelStart, 0, int(text_.size())))));
        canvas.PenColor = Font().Color;
        canvas.Line(x, y, x, y + canvas.TextHeight("Xg") - 1);
    }
}

// ---- memo ----------------------------------------------------------------------

int TMemo::CaretLine() const
{
    const int end = CaretPos();
    return static_cast<int>(std::count(text_.begin(), text_.begin() + end, '\n'));
}

int TMemo::LineCount() const { return static_cast<int>(std::count(text_.begin(), text_.end(), '\n')) + 1; }

int TMemo::moved_caret(int key, bool ctrl) const
{
    const int n = static_cast<int>(text_.size());
    const std::size_t at = std::size_t(CaretPos());
    // The test for 0 is needed because at - 1 would wrap around and make rfind search the whole
    // text.
    const std::size_t lineStart = at == 0 ? 0 : text_.rfind('\n', at - 1) + 1; // npos + 1 = 0
    std::size_t lineEnd = text_.find("\r\n", lineStart);
    if (lineEnd == std::string::npos) lineEnd = text_.size();
    const std::size_t column = at - lineStart;
    switch (key) {
    case kKeyHome: return ctrl ? 0 : static_cast<int>(lineStart);
    case kKeyEnd: return ctrl ? n : static_cast<int>(lineEnd);
    case kKeyLeft:
        // Steps over CR LF as one unit, so the caret does not stop between its two characters.
        // Ctrl moves need no such case, as both characters are separators to the word search.
        if (!ctrl && at >= 2 && text_.compare(at - 2, 2, "\r\n") == 0) return static_cast<int>(at - 2);
        return TEdit::moved_caret(key, ctrl);
    case kKeyRight:
        if (!ctrl && text_.compare(at, 2, "\r\n") == 0) return static_cast<int>(at + 2);
        return TEdit::moved_caret(key, ctrl);
    case kKeyUp: {
        if (lineStart == 0) return static_cast<int>(at);
        // The column is counted in characters and cut to the length of the previous line. In
        // "abcd\r\nef\r\nghij", Up from 13 has column 3; the line before runs from 6 to 8, so the
        // caret goes to 8. The column is not remembered for the next key press.
        const std::size_t prevEnd = lineStart >= 2 && text_[lineStart - 2] == '\r' ? lineStart - 2 : lineStart - 1;
        const std::size_t prevStart = prevEnd == 0 ? 0 : text_.rfind('\n', prevEnd - 1) + 1;
        return static_cast<int>(prevStart + std::min(column, prevEnd - prevStart));
    }
    case kKeyDown: {
        const std::size_t next = text_.find('\n', at);
        if (next == std::string::npos) return static_cast<int>(at);
        const std::size_t nextStart = next + 1;
        std::size_t nextEnd = text_.find('\r', nextStart);
        if (nextEnd == std::string::npos) nextEnd = text_.size();
        return static_cast<int>(std::min(nextStart + column, nextEnd));
    }
    default: return TEdit::moved_caret(key, ctrl);
    }
}

void TMemo::KeyDown(int& key, std::uint8_t shift) { TEdit::KeyDown(key, shift); }

void TMemo::KeyPress(char& ch)
{
    // Return has to be caught here, since the base method ignores characters below 32.
    if (ch == '\r')
        replace_selection("\r\n");
    else
        TEdit::KeyPress(ch);
}

int TMemo::position_at(int x, int y) const
{
    // At least 1, because it is a divisor below. The 1 taken off y and the 2 passed as the line's
    // left edge match the margins used by Paint.
    const int lh = std::max(1, text_height(Font()));
    int line = std::max(0, (y - 1) / lh);
    std::size_t start = 0;
    while (line > 0) {
        const std::size_t next = text_.find("\r\n", start);
        // A point below the text stays on the last line instead of running past it.
        if (next == std::string::npos) break;
        start = next + 2;
        --line;
    }
    std::size_t end = text_.find("\r\n", start);
    if (end == std::string::npos) end = text_.size();
    return static_cast<int>(start) + edit_nearest_boundary(Font(), text_.substr(start, end - start), 2, x);
}

void TMemo::Paint(TCanvas& canvas)
{
    canvas.BrushColor = Color();
    canvas.FillRect({0, 0, Width(), Height()});
    canvas.Font = Font();
    const int lh = canvas.TextHeight("Xg");
    const int n = static_cast<int>(text_.size());
    const int a = std::clamp(SelStart, 0, n);
    const int b = a + std::clamp(SelLength, 0, n - a);
    const int caret = CaretPos();
    std::size_t start = 0;
    int y = 1;
    while (y < Height()) {
        const std::size_t found = text_.find("\r\n", start);
        const std::size_t end = found == std::string::npos ? text_.size() : found;
        const std::string line = text_.substr(start, end - start);
        // Set again for each line, because painting a selection changes the canvas font's colour.
        canvas.Font = Font();
        canvas.TextOut(2, y, line);
        if (Focused()) {
            // The selected part of this line, and the caret when it stands here.
            const int s0 = std::clamp(a - static_cast<int>(start), 0, static_cast<int>(line.size()));
            const int s1 = std::clamp(b - static_cast<int>(start), 0, static_cast<int>(line.size()));
            if (s1 > s0) {
                const int x0 = 2 + canvas.TextWidth(line.substr(0, std::size_t(s0)));
                const std::string sel = line.substr(std::size_t(s0), std::size_t(s1 - s0));
                canvas.BrushColor = clHighlight;
                canvas.FillRect({x0, y, x0 + canvas.TextWidth(sel), y + lh});
                canvas.Font.Color = clHighlightText;
                canvas.TextOut(x0, y, sel);
                canvas.BrushColor = Color();
            } else if (SelLength <= 0 && caret >= static_cast<int>(start) && caret <= static_cast<int>(end)) {
                const int x = 2 + canvas.TextWidth(line.substr(0, std::size_t(caret - static_cast<int>(start))));
                canvas.PenColor = Font().Color;
                canvas.Line(x, y, x, y + lh - 1);
            }
        }
        if (found == std::string::npos) break;
        start = found + 2;
        y += lh;
    }
}

// ---- list box ------------------------------------------------------------------

void TListBox::Clear()
{
    selected_.clear();
    top_ = 0;
    item_index_ = anchor_ = -1;
    Invalidate();
}

void TListBox::AddLine()
{
    // selected_ has one entry for each line, and its size is the line count. Entries are 0 or 1,
    // which SelCount relies on when it counts the ones.
    selected_.push_back(0);
    Invalidate();
}

void TListBox::DeleteLine(int index)
{
    if (index < 0 || index >= Count()) return;
    selected_.erase(selected_.begin() + index);
    if (item_index_ >= Count()) item_index_ = Count() - 1;
    if (top_ >= Count()) top_ = std::max(0, Count() - 1);
    Invalidate();
}

void TListBox::SetTopIndex(int index)
{
    top_ = std::clamp(index, 0, std::max(0, Count() - 1));
    Invalidate();
}

void TListBox::SetItemIndex(int index)
{
    // An index out of range is treated as -1, which in a single-select list also clears the
    // selection.
    if (index < -1 || index >= Count()) index = -1;
    item_index_ = index;
    if (!MultiSelect) {
        std::fill(selected_.begin(), selected_.end(), 0);
        if (index >= 0) selected_[std::size_t(index)] = 1;
    }
    Invalidate();
}

bool TListBox::Selected(int index) const { return index >= 0 && index < Count() && selected_[std::size_t(index)]; }

void TListBox::SetSelected(int index, bool on)
{
    if (index < 0 || index >= Count()) return;
    if (!MultiSelect && on) std::fill(selected_.begin(), selected_.end(), 0);
    selected_[std::size_t(index)] = on ? 1 : 0;
    Invalidate();
}

int TListBox::SelCount() const { return static_cast<int>(std::count(selected_.begin(), selected_.end(), 1)); }

int TListBox::ItemAtY(int y) const
{
    // Lines can differ in height, so the position is found by adding heights from the top line
    // down rather than by dividing.
    int top = 0;
    for (int i = top_; i < Count(); ++i) {
        const int h = ItemHeight(i);
        if (y >= top && y < top + h) return i;
        top += h;
        if (top > Height()) break;
    }
    return -1;
}

bool TListBox::ScrollBarShown() const
{
    int total = 0;
    for (int i = 0; i < Count() && total <= Height(); ++i) total += ItemHeight(i);
    return total > Height();
}

void TListBox::move_to(int index, bool extend)
{
    if (Count() == 0) return;
    index = std::clamp(index, 0, Count() - 1);
    if (MultiSelect && extend) {
        // The anchor stays while extending, so the range can shrink and turn round: from anchor 3,
        // moving to 5 selects 3 to 5, and moving on to 2 selects 2 to 3.
        if (anchor_ < 0) anchor_ = std::max(0, item_index_);
        std::fill(selected_.begin(), selected_.end(), 0);
        for (int i = std::min(anchor_, index); i <= std::max(anchor_, index); ++i) selected_[std::size_t(i)] = 1;
        item_index_ = index;
    } else {
        if (MultiSelect) std::fill(selected_.begin(), selected_.end(), 0);
        SetItemIndex(index);
        // In a multi-select list SetItemIndex only moves the focus line, so the line is selected
        // separately.
        if (MultiSelect) selected_[std::size_t(index)] = 1;
        anchor_ = index;
    }
    // Keep the focus line in view.
    if (index < top_) top_ = index;
    // Adds the heights from the top line to the focus line and drops top lines until they fit.
    // With 16-pixel lines, height 50, top 0 and index 4, the sum 80 falls to 64 and 48, giving top
    // 2. The top never passes the focus line.
    int h = 0;
    for (int i = index; i >= top_; --i) h += ItemHeight(i);
    while (h > Height() && top_ < index) h -= ItemHeight(top_++);
    Invalidate();
}

void TListBox::KeyDown(int& key, std::uint8_t shift)
{
    const bool extend = (shift & ssShift) != 0;
    const int i = item_index_;
    switch (key) {
    case kKeyUp: move_to(i - 1, extend); break;
    case kKeyDown: move_to(i + 1, extend); break;
    case kKeyHome: move_to(0, extend); break;
    case kKeyEnd: move_to(Count() - 1, extend); break;
    case kKeyPrior:
    case kKeyNext: {
        int h = 0, j = i;
        while (j >= 0 && j < Count() && h + ItemHeight(j) <= Height()) {
            h += ItemHeight(j);
            j += key == kKeyNext ? 1 : -1;
        }
        move_to(key == kKeyNext ? j - 1 : j + 1, extend);
        break;
    }
    default: return;
    }
}

void TListBox::MouseDown(TMouseButton button, std::uint8_t shift, int x, int y)
{
    (void)x;
    if (button != TMouseButton::Left) return;
    const int i = ItemAtY(y);
    if (i < 0) return;
    SetFocus();
    if (MultiSelect && (shift & ssCtrl)) {
        SetSelected(i, !Selected(i));
        // Ctrl+click toggles one line and leaves the others alone; a later Shift move extends from
        // it.
        item_index_ = anchor_ = i;
    } else {
        move_to(i, (shift & ssShift) != 0);
    }
}

void TListBox::Paint(TCanvas& canvas)
{
    const int barWidth = ScrollBarShown() ? 16 : 0;
    const int w = Width() - barWidth;
    canvas.BrushColor = Color();
    canvas.FillRect({0, 0, Width(), Height()});
    int y = 0;
    for (int i = top_; i < Count() && y < Height(); ++i) {
        const int h = ItemHeight(i);
        const TRect r{0, y, w, y + h};
        if (OnDrawItem) {
            OnDrawItem(canvas, i, r, Selected(i));
        }
        y += h;
    }
    if (barWidth > 0) {
        // The scroll bar: its thumb shows the top line's place in the list.
        canvas.BrushColor = clScrollBar;
        canvas.FillRect({w, 0, Width(), Height()});
        // The thumb shrinks as the list grows, but not below 8 pixels: 80 lines at height 100 give
        // 100 / 11 = 9. Its offset is scaled so that it touches the bottom when the last line is
        // the top line.
        const int thumb = std::max(8, Height() / std::max(1, Count() / 8 + 1));
        const int at = Count() > 1 ? (Height() - thumb) * top_ / (Count() - 1) : 0;
        canvas.BrushColor = clBtnFace;
        canvas.FillRect({w + 1, at, Width() - 1, at + thumb});
    }
}

// ---- check box -----------------------------------------------------------------

void TCheckBox::SetChecked(bool on)
{
    // Leaving when nothing changes also stops a handler that sets the same state again from firing
    // OnClick in a loop.
    if (on == checked_) return;
    checked_ = on;
    Invalidate();
    if (OnClick) OnClick();
}

void TCheckBox::Click() { SetChecked(!checked_); }

void TCheckBox::KeyDown(int& key, std::uint8_t)
{
    if (key == kKeySpace) spacePressed_ = true;
}

void TCheckBox::KeyUp(int& key, std::uint8_t)
{
    // A release counts only if this box saw the press, so a space bar pressed elsewhere and
    // released here does not toggle.
    if (key != kKeySpace || !spacePressed_) return;
    spacePressed_ = false;
    Click();
}

void TCheckBox::Paint(TCanvas& canvas)
{
    canvas.BrushColor = clWindow;
    canvas.FillRect({0, 0, 13, 13});
    canvas.PenColor = clBtnText;
    canvas.FrameRect({0, 0, 13, 13});
    if (checked_) {
        canvas.Line(3, 6, 5, 9);
        canvas.Line(5, 9, 10, 3);
    }
}

// ---- combo box -----------------------------------------------------------------

void TComboBox::SetText(const std::string& text)
{
    if (text == text_) return;
    text_ = text;
    Invalidate();
}

void TComboBox::ClearItems()
{
    // The field's text is left as it is, so a list refilled while opening keeps what the user
    // sees. With the index at -1, choosing any item afterwards counts as a change.
    items_.clear();
    item_index_ = -1;
    Invalidate();
}

void TComboBox::AddItem(const std::string& item)
{
    items_.push_back(item);
    Invalidate();
}

void TComboBox::SetItemIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        item_index_ = -1;
        Invalidate();
        return;
    }
    item_index_ = index;
    SetText(items_[std::size_t(index)]);
    Invalidate();
}

void TComboBox::choose(int index)
{
    // Choosing the current item again is no change, so Change does not run; this also covers Up on
    // the first item and Down on the last.
    if (index == item_index_) return;
    SetItemIndex(index);
    Change();
}

void TComboBox::DropDown()
{
    if (OnDropDown) OnDropDown();
}

void TComboBox::Change()
{
    if (OnChange) OnChange();
}

void TComboBox::OpenList()
{
    if (dropped_ || !Enabled()) return;
    // Runs before the test for an empty list, because the handler may be what fills it.
    DropDown();
    if (items_.empty() || backend() == nullptr) return;
    // Set while the backend shows the list, so that a nested call returns at the top. It is
    // cleared before choose, so a Change handler finds the list closed.
    dropped_ = true;
    Invalidate();
    const int chosen = backend()->drop_down_list(*this, ClientToScreen({0, Height()}));
    dropped_ = false;
    Invalidate();
    // Checked against the items as they are now; a result outside them leaves text and index
    // unchanged.
    if (chosen >= 0 && chosen < static_cast<int>(items_.size())) choose(chosen);
}

void TComboBox::KeyDown(int& key, std::uint8_t shift)
{
    constexpr int kKeyF4 = kKeyF1 + 3;
    if (key == kKeyF4 || (key == kKeyDown && (shift & ssAlt))) {
        key = 0;
        OpenList();
        return;
    }
    if (key != kKeyUp && key != kKeyDown) return;
    const int n = static_cast<int>(items_.size());
    if (n == 0) return;
    // With no item chosen (-1), both keys go to item 0. The key is marked as used even at either
    // end of the list, but not when the list is empty.
    const int next = key == kKeyUp ? std::max(0, item_index_ - 1) : std::min(n - 1, item_index_ + 1);
    key = 0;
    choose(next);
}

void TComboBox::MouseDown(TMouseButton button, std::uint8_t shift, int x, int y)
{
    TControl::MouseDown(button, shift, x, y);
    if (button == TMouseButton::Left) OpenList();
}

void TComboBox::Paint(TCanvas& canvas)
{
    const int w = Width(), h = Height(), bw = ButtonWidth();
    canvas.BrushColor = Color();
    canvas.FillRect({0, 0, w, h});
    if (Flat) {
        canvas.PenColor = rgb(160, 160, 160);
        canvas.FrameRect({0, 0, w, h});
    } else {
        canvas.PenColor = rgb(160, 160, 160);
        canvas.Line(0, 0, w - 1, 0);
        canvas.Line(0, 0, 0, h - 1);
        canvas.PenColor = clWhite;
        canvas.Line(0, h - 1, w - 1, h - 1);
        canvas.Line(w - 1, 0, w - 1, h - 1);
    }
    canvas.Font = Font();
    const int th = canvas.TextHeight("Xg");
    // The clip keeps long text from running into the arrow button and must be lifted before the
    // button is drawn. The lower bounds of 1 keep the rectangle from turning inside out in a very
    // small box.
    canvas.SetClip({1, 1, std::max(1, w - bw), std::max(1, h - 1)});
    canvas.TextOut(2, std::max(0, (h - th) / 2), text_);
    canvas.ClearClip();
    // The arrow button: a face and a small triangle pointing down.
    canvas.BrushColor = clBtnFace;
    canvas.FillRect({w - bw, 1, w - 1, h - 1});
    canvas.PenColor = Enabled() ? clBtnText : rgb(160, 160, 160);
    const int cx = w - bw / 2 - 1, cy = h / 2 - 1;
    // Four rows, each one pixel shorter at both sides: from cx - 3 to cx + 3 in the first, down to
    // the single column cx in the last.
    for (int i = 0; i <= 3; ++i) canvas.Line(cx - 3 + i, cy + i, cx + 3 - i, cy + i);
}

} // namespace vx::widgets
