#pragma once
// The input controls of the window layer: a one-line edit, a multi-line
// memo, an owner-drawn list box with lines of their own heights, and a check
// box. Like every control they are the model: text, caret, selection and
// the list's top line live here and every backend shows them alike through
// Paint. A control takes the typed characters and keys only while it is its
// form's ActiveControl (TControl::SetFocus).
#include "platform/widgets/controls.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vx::widgets {

class TEdit : public TControl {
public:
    explicit TEdit(TControl* parent) : TEdit(parent, TControlKind::Edit) {}
    const std::string& Text() const { return text_; }
    // Sets the text; the caret goes to its end and the undo history is
    // cleared. Fires OnChange when it differs.
    void SetText(const std::string& text);
    int SelStart = 0;  // start of the selection (0-based, between characters)
    int SelLength = 0; // characters selected after SelStart
    std::string SelText() const;
    // Selects from anchor to caret (either order); the caret is where the
    // next Shift+arrow or drag moves from.
    void Select(int anchor, int caret);
    void SelectAll();
    // The caret: the end of the selection it was extended to.
    int CaretPos() const;
    // Clipboard work through the application's clipboard (plain text).
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    // Steps back through the user's own changes (typing, Backspace, Delete,
    // cut, paste) and forward again, as every line edit of the desktop does.
    bool CanUndo() const { return !undo_.empty(); }
    void Undo();
    void Redo();
    bool Border = true;
    // A value field reached by the keyboard or shown by its row selects its
    // whole text, so typing replaces the old value instead of extending it.
    bool AutoSelect = true;
    std::function<void()> OnChange;

    // Caret movement and selection (arrows, Home, End, with Shift and Ctrl),
    // Delete, and the standard edit keys: Ctrl+A, Ctrl+C, Ctrl+Insert,
    // Ctrl+X, Shift+Delete, Ctrl+V, Shift+Insert, Ctrl+Z, Ctrl+Y.
    void KeyDown(int& key, std::uint8_t shift) override;
    void KeyPress(char& ch) override; // printable characters and Backspace
    // The left button places the caret (Shift: extends the selection);
    // moving with it held selects; a double click selects the word.
    void MouseDown(TMouseButton button, std::uint8_t shift, int x, int y) override;
    void MouseMove(std::uint8_t shift, int x, int y) override;
    void MouseUp(TMouseButton button, std::uint8_t shift, int x, int y) override;
    void DblClick() override;
    void Paint(TCanvas& canvas) override;
    void DoEnter() override;

protected:
    TEdit(TControl* parent, TControlKind kind) : TControl(kind, parent) { SetColor(clWindow); }
    // A change by the user: remembered for Undo.
    void replace_selection(const std::string& with);
    // The character position nearest to a client point.
    virtual int position_at(int x, int y) const;
    // The word (letters, digits and the decimal signs) around a position.
    void select_word_at(int pos);
    // The caret position a Left, Right, Home or End key (Ctrl: a word) moves to.
    virtual int moved_caret(int key, bool ctrl) const;
    std::string text_;

private:
    struct TUndoStep {
        std::string Text;
        int SelStart = 0, SelLength = 0;
    };
    TUndoStep snapshot() const { return {text_, SelStart, SelLength}; }
    void restore(const TUndoStep& step);
    std::vector<TUndoStep> undo_, redo_;
    bool caretAtStart_ = false; // the caret sits at SelStart, not at its end
    bool mouseSelecting_ = false;
    bool wordClicked_ = false;  // the press that follows a double click keeps the word
    int mouseAnchor_ = 0;
};

// Lines end with CR LF.
class TMemo : public TEdit {
public:
    explicit TMemo(TControl* parent) : TEdit(parent, TControlKind::Memo) { AutoSelect = false; }
    // 0-based line of the caret and the number of lines (a text ending with
    // a line break has an empty last line).
    int CaretLine() const;
    int LineCount() const;
    void KeyDown(int& key, std::uint8_t shift) override;
    void KeyPress(char& ch) override; // Return inserts a line break
    void Paint(TCanvas& canvas) override;

protected:
    int position_at(int x, int y) const override;
    int moved_caret(int key, bool ctrl) const override;
};

// An owner-drawn list: it holds only the number of its lines, their
// selection and the top line; OnMeasureItem gives each line's height and
// OnDrawItem draws it.
class TListBox : public TControl {
public:
    explicit TListBox(TControl* parent) : TControl(TControlKind::ListBox, parent) { SetColor(clWindow); }
    bool MultiSelect = false;
    std::function<int(int index)> OnMeasureItem;
    std::function<void(TCanvas&, int index, const TRect& rect, bool selected)> OnDrawItem;

    int Count() const { return static_cast<int>(selected_.size()); }
    void Clear();
    void AddLine();
    void DeleteLine(int index);
    int TopIndex() const { return top_; }
    void SetTopIndex(int index);
    // The line with the focus rectangle; -1 when none.
    int ItemIndex() const { return item_index_; }
    // Single select: selects only that line. Multi-select: moves the focus
    // line only. -1 clears.
    void SetItemIndex(int index);
    bool Selected(int index) const;
    void SetSelected(int index, bool on);
    int SelCount() const;
    // The line at a client y; -1 below the last line.
    int ItemAtY(int y) const;
    int ItemHeight(int index) const { return OnMeasureItem ? OnMeasureItem(index) : 16; }
    // Whether the lines are taller than the list: a scroll bar is drawn.
    bool ScrollBarShown() const;

    // Up, Down, Home, End, Page Up, Page Down as a list box moves (with Shift
    // in a multi-select list the selection is extended).
    void KeyDown(int& key, std::uint8_t shift) override;
    void MouseDown(TMouseButton button, std::uint8_t shift, int x, int y) override;
    void Paint(TCanvas& canvas) override;

private:
    void move_to(int index, bool extend);
    std::vector<char> selected_;
    int top_ = 0, item_index_ = -1, anchor_ = -1;
};

class TCheckBox : public TControl {
public:
    explicit TCheckBox(TControl* parent) : TControl(TControlKind::CheckBox, parent) {}
    bool Checked() const { return checked_; }
    // Fires OnClick when the state changes, as the window system does.
    void SetChecked(bool on);
    void Click() override; // toggles
    // The space bar toggles as the window system's check box does: pressed
    // and released on the box. A key-down that the program used up (key 0)
    // never reaches the box, so its release toggles nothing; the typed
    // blank toggles nothing either.
    void KeyDown(int& key, std::uint8_t shift) override;
    void KeyUp(int& key, std::uint8_t shift) override;
    void Paint(TCanvas& canvas) override;

private:
    bool checked_ = false;
    bool spacePressed_ = false;
};

// A drop-down list beside a text field. The field shows Text: the chosen
// item's, or one the program set. A click, Alt+Down or F4 opens the list,
// which the window system shows below the box until the user chooses or
// closes it; Up and Down with the list closed choose the neighbouring item.
// DropDown runs just before the list opens (it may fill Items); Change runs
// when the user chose another item, with the list closed again. Setting the
// text, the items or the index from the program runs neither.
class TComboBox : public TControl {
public:
    explicit TComboBox(TControl* parent) : TControl(TControlKind::ComboBox, parent) { SetColor(clWindow); }
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    const std::vector<std::string>& Items() const { return items_; }
    void ClearItems();
    void AddItem(const std::string& item);
    // The chosen item, -1 when none; choosing one shows its text.
    int ItemIndex() const { return item_index_; }
    void SetItemIndex(int index);
    // The list is open.
    bool DroppedDown() const { return dropped_; }
    // Drawn with a plain line instead of a sunken frame.
    bool Flat = false;
    // Height of one line of the open list.
    int ItemHeight = 16;
    std::function<void()> OnDropDown, OnChange;

    // Opens the list and takes the user's choice.
    void OpenList();
    virtual void DropDown();
    virtual void Change();

    void KeyDown(int& key, std::uint8_t shift) override;
    void MouseDown(TMouseButton button, std::uint8_t shift, int x, int y) override;
    void Paint(TCanvas& canvas) override;
    // Width of the arrow button at the right edge.
    int ButtonWidth() const { return std::min(Width(), 16); }

private:
    // Chooses an item as the user does: its text shows and Change runs.
    void choose(int index);
    std::string text_;
    std::vector<std::string> items_;
    int item_index_ = -1;
    bool dropped_ = false;
};

} // namespace vx::widgets
