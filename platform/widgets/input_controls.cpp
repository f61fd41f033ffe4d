#include "platform/widgets/input_controls.h"

#include "platform/widgets/application.h"

#include <algorithm>

namespace vx::widgets {

// ---- edit ----------------------------------------------------------------------

void TEdit::SetText(const std::string& text)
{
    const bool changed = text != text_;
    text_ = text;
    SelStart = static_cast<int>(text_.size());
    SelLength = 0;
    Invalidate();
    if (changed && OnChange) OnChange();
}

void TEdit::replace_selection(const std::string& with)
{
    const int n = static_cast<int>(text_.size());
    const int a = std::clamp(SelStart, 0, n);
    const int len = std::clamp(SelLength, 0, n - a);
    text_.replace(std::size_t(a), std::size_t(len), with);
    SelStart = a + static_cast<int>(with.size());
    SelLength = 0;
    Invalidate();
    if (OnChange) OnChange();
}

std::string TEdit::SelText() const
{
    const int n = static_cast<int>(text_.size());
    const int a = std::clamp(SelStart, 0, n);
    return text_.substr(std::size_t(a), std::size_t(std::clamp(SelLength, 0, n - a)));
}

void TEdit::CutToClipboard()
{
    CopyToClipboard();
    replace_selection("");
}

void TEdit::CopyToClipboard()
{
    if (SelLength > 0) set_clipboard(SelText());
}

void TEdit::PasteFromClipboard() { replace_selection(clipboard()); }

void TEdit::KeyDown(int& key, std::uint8_t shift)
{
    (void)shift;
    const int n = static_cast<int>(text_.size());
    switch (key) {
    case kKeyLeft: SelStart = std::max(0, SelStart - 1); break;
    case kKeyRight: SelStart = std::min(n, SelStart + 1); break;
    case kKeyHome: SelStart = 0; break;
    case kKeyEnd: SelStart = n; break;
    case kKeyDelete:
        if (SelLength == 0 && SelStart < n) SelLength = 1;
        replace_selection("");
        return;
    default: return;
    }
    SelLength = 0;
    Invalidate();
}

void TEdit::DoEnter()
{
    if (!AutoSelect) return;
    SelStart = 0;
    SelLength = static_cast<int>(text_.size());
    Invalidate();
}

void TEdit::KeyPress(char& ch)
{
    if (ch == '\b') {
        if (SelLength == 0 && SelStart > 0) {
            --SelStart;
            SelLength = 1;
        }
        replace_selection("");
    } else if (static_cast<unsigned char>(ch) >= 32) {
        replace_selection(std::string(1, ch));
    }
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
    const int end = std::clamp(SelStart, 0, static_cast<int>(text_.size()));
    return static_cast<int>(std::count(text_.begin(), text_.begin() + end, '\n'));
}

int TMemo::LineCount() const { return static_cast<int>(std::count(text_.begin(), text_.end(), '\n')) + 1; }

void TMemo::KeyDown(int& key, std::uint8_t shift)
{
    if (key == kKeyUp || key == kKeyDown) {
        const std::size_t at = std::size_t(std::clamp(SelStart, 0, int(text_.size())));
        const std::size_t lineStart = at == 0 ? 0 : text_.rfind('\n', at - 1) + 1; // npos + 1 = 0
        const std::size_t column = at - lineStart;
        if (key == kKeyUp) {
            if (lineStart == 0) return;
            const std::size_t prevEnd = lineStart >= 2 && text_[lineStart - 2] == '\r' ? lineStart - 2 : lineStart - 1;
            const std::size_t prevStart = prevEnd == 0 ? 0 : text_.rfind('\n', prevEnd - 1) + 1;
            const std::size_t prevLen = prevEnd - prevStart;
            SelStart = static_cast<int>(prevStart + std::min(column, prevLen));
        } else {
            const std::size_t next = text_.find('\n', at);
            if (next == std::string::npos) return;
            const std::size_t nextStart = next + 1;
            std::size_t nextEnd = text_.find('\r', nextStart);
            if (nextEnd == std::string::npos) nextEnd = text_.size();
            SelStart = static_cast<int>(std::min(nextStart + column, nextEnd));
        }
        SelLength = 0;
        Invalidate();
        return;
    }
    TEdit::KeyDown(key, shift);
}

void TMemo::KeyPress(char& ch)
{
    if (ch == '\r')
        replace_selection("\r\n");
    else
        TEdit::KeyPress(ch);
}

void TMemo::Paint(TCanvas& canvas)
{
    canvas.BrushColor = Color();
    canvas.FillRect({0, 0, Width(), Height()});
    canvas.Font = Font();
    const int lh = canvas.TextHeight("Xg");
    std::size_t start = 0;
    int y = 1;
    while (y < Height()) {
        const std::size_t end = text_.find("\r\n", start);
        canvas.TextOut(2, y, text_.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 2;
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
        if (anchor_ < 0) anchor_ = std::max(0, item_index_);
        std::fill(selected_.begin(), selected_.end(), 0);
        for (int i = std::min(anchor_, index); i <= std::max(anchor_, index); ++i) selected_[std::size_t(i)] = 1;
        item_index_ = index;
    } else {
        if (MultiSelect) std::fill(selected_.begin(), selected_.end(), 0);
        SetItemIndex(index);
        if (MultiSelect) selected_[std::size_t(index)] = 1;
        anchor_ = index;
    }
    // Keep the focus line in view.
    if (index < top_) top_ = index;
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
        const int thumb = std::max(8, Height() / std::max(1, Count() / 8 + 1));
        const int at = Count() > 1 ? (Height() - thumb) * top_ / (Count() - 1) : 0;
        canvas.BrushColor = clBtnFace;
        canvas.FillRect({w + 1, at, Width() - 1, at + thumb});
    }
}

// ---- check box -----------------------------------------------------------------

void TCheckBox::SetChecked(bool on)
{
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
    DropDown();
    if (items_.empty() || backend() == nullptr) return;
    dropped_ = true;
    Invalidate();
    const int chosen = backend()->drop_down_list(*this, ClientToScreen({0, Height()}));
    dropped_ = false;
    Invalidate();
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
    canvas.SetClip({1, 1, std::max(1, w - bw), std::max(1, h - 1)});
    canvas.TextOut(2, std::max(0, (h - th) / 2), text_);
    canvas.ClearClip();
    // The arrow button: a face and a small triangle pointing down.
    canvas.BrushColor = clBtnFace;
    canvas.FillRect({w - bw, 1, w - 1, h - 1});
    canvas.PenColor = Enabled() ? clBtnText : rgb(160, 160, 160);
    const int cx = w - bw / 2 - 1, cy = h / 2 - 1;
    for (int i = 0; i <= 3; ++i) canvas.Line(cx - 3 + i, cy + i, cx + 3 - i, cy + i);
}

} // namespace vx::widgets
