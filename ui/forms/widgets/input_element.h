#pragma once
// TvxMultiEdit, the program's multi-part input element. It is no control of
// its own: it builds, places, shows and hides a few controls of the window
// layer (its parts) on a host control, and its kind letter decides which:
//
//   A, R  selection / number: caption, edit, drop button; drop form, drop list, search window
//   D     field with a dialog: caption, edit, drop button
//   E     text with an action: caption, edit, window button beside the field
//   S     text: caption, edit, mark image
//   F     display with an action: caption, window button
//   M     note: memo, mark image
//   B     button: button panel with the option button, mark image
//   C     check box (value 2 ticked, 1 not): check-box panel, caption, mark image
//   L     inline list (multi-select): list box, search window, mark image
//
// A part is parked (hidden) when the kind changes and taken back by the next
// build of the same role, so that a part exists at most once per role. The
// element keeps its text, its value and its choice entries (choice_list.h);
// the parts hand their clicks, keys and hovers to the virtual operations
// below, which the input row overrides. One drop form and one search window
// per host form serve all its elements (input_element_lists.cpp).
#include "core/base/arr.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/input_controls.h"
#include "ui/forms/widgets/choice_list.h"
#include "ui/forms/widgets/input_element_state.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TvxBitmapList;
class TvxMultiEdit;

using TIndArray = std::vector<std::int32_t>;

// The caption (display) part.
// The frame of a field's display part.
inline constexpr vx::widgets::TColor kFieldFrame = 0x7A7A7A; // RGB 122,122,122

class TvxMultiEditText : public vx::widgets::TPanel {
public:
    TvxMultiEditText(vx::widgets::TControl* parent, TvxMultiEdit& element) : TPanel(parent), E(element) {}
    TvxMultiEdit& E;
    bool ActiveLook = false;
    std::string FullCaption;
    bool HoverColoured = false;
    bool Hover = false;
    vx::widgets::TColor HoverColour = 0, ActiveLookColour = 0, NormalColour = 0;

    void P_SetHover(bool on);
    void P_SetHoverColour(bool on);
    void P_SetActiveLook(bool on);

    void Paint(vx::widgets::TCanvas& canvas) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
    void MouseUp(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
    void DblClick() override;
    void KeyPress(char& ch) override;
    void KeyDown(int& key, std::uint8_t shift) override;
    void KeyUp(int& key, std::uint8_t shift) override;
};

class TvxMultiEditEdit : public vx::widgets::TEdit {
public:
    TvxMultiEditEdit(vx::widgets::TControl* parent, TvxMultiEdit& element);
    TvxMultiEdit& E;
    void MouseDown(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
    void DblClick() override;
    void KeyPress(char& ch) override;
    void KeyDown(int& key, std::uint8_t shift) override;
    void KeyUp(int& key, std::uint8_t shift) override;
};

class TvxMultiEditMemo : public vx::widgets::TMemo {
public:
    TvxMultiEditMemo(vx::widgets::TControl* parent, TvxMultiEdit& element);
    TvxMultiEdit& E;
    void MouseUp(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
    void KeyPress(char& ch) override;
    void KeyDown(int& key, std::uint8_t shift) override;
    void KeyUp(int& key, std::uint8_t shift) override;
};

class TvxMultiEditDropButton : public vx::widgets::TSpeedButton {
public:
    TvxMultiEditDropButton(vx::widgets::TControl* parent, TvxMultiEdit& element) : TSpeedButton(parent), E(element) {}
    TvxMultiEdit& E;
    void Click() override;
    void MouseLeave() override;
    void KeyUp(int& key, std::uint8_t shift) override;
};

// The window button (kind E and F) and the option button (kind B).
class TvxMultiEditWinButton : public vx::widgets::TSpeedButton {
public:
    TvxMultiEditWinButton(vx::widgets::TControl* parent, TvxMultiEdit& element) : TSpeedButton(parent), E(element) {}
    TvxMultiEdit& E;
    bool LeaveClears = true; // the window button: leaving it clears the hover
    void Click() override;
    void MouseUp(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
    void MouseLeave() override;
    void KeyUp(int& key, std::uint8_t shift) override;
};
using TvxMultiEditButton = TvxMultiEditWinButton;

// The panels of the option button and the check box.
class TvxMultiEditButtonPanel : public vx::widgets::TPanel {
public:
    TvxMultiEditButtonPanel(vx::widgets::TControl* parent, TvxMultiEdit& element) : TPanel(parent), E(element) {}
    TvxMultiEdit& E;
    void KeyPress(char& ch) override;
    void KeyDown(int& key, std::uint8_t shift) override;
    void KeyUp(int& key, std::uint8_t shift) override;
};
using TvxMultiEditCheckBoxPanel = TvxMultiEditButtonPanel;

class TvxMultiEditCheckBox : public vx::widgets::TCheckBox {
public:
    TvxMultiEditCheckBox(vx::widgets::TControl* parent, TvxMultiEdit& element);
    TvxMultiEdit& E;
    void MouseUp(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
    void KeyPress(char& ch) override;
    void KeyDown(int& key, std::uint8_t shift) override;
    void KeyUp(int& key, std::uint8_t shift) override;
};

// The drop list and the inline list.
class TvxMultiEditListBox : public vx::widgets::TListBox {
public:
    TvxMultiEditListBox(vx::widgets::TControl* parent, TvxMultiEdit& element);
    TvxMultiEdit& E;
    // The selected line; -1 for a multi-select list without lines.
    int f_ListIndex() const;
    void P_ChooseLine(int i);
    void P_HighlightLine(int i);
    void MouseUp(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;
    void DblClick() override;
    bool MouseWheel(bool up, std::uint8_t shift) override;
    void KeyPress(char& ch) override;
    void KeyDown(int& key, std::uint8_t shift) override;
    void KeyUp(int& key, std::uint8_t shift) override;
};

// The borderless window that carries the drop list.
class TListBoxForm : public vx::widgets::TForm {
public:
    TListBoxForm();
};

// The search window beside a list: the typed words and two buttons that step
// to the previous and the next match.
class TvxMultiEditSForm : public vx::widgets::TForm {
public:
    explicit TvxMultiEditSForm(TvxMultiEdit& element);
    TvxMultiEdit* E;
    std::string SearchText;
    bool NotFound = false;
    vx::widgets::TPanel Frame;
    vx::widgets::TLabel PromptLabel, TextLabel, HintLabel;
    vx::widgets::TSpeedButton PrevButton, NextButton;

    void P_SetSearchText(const std::string& text);
    void P_SetNotFound(bool on);
    void MouseUp(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y) override;

private:
    void show_text();
};

template <typename T>
struct TPartSlot {
    std::unique_ptr<T> Obj;
    bool Taken = false;
    T* get() const { return Taken ? Obj.get() : nullptr; }
};

class TvxMultiEdit {
public:
    explicit TvxMultiEdit(vx::widgets::TForm* owner);
    virtual ~TvxMultiEdit();
    TvxMultiEdit(const TvxMultiEdit&) = delete;
    TvxMultiEdit& operator=(const TvxMultiEdit&) = delete;

    vx::widgets::TForm* const Owner;
    char Kind = '\0';
    vx::widgets::TControl* Host = nullptr;
    double Value = 0.0;
    std::string Text;
    TvxMultiEditItemList Items;
    bool Shown = false, Active = false, Dropped = false, EditableAtClick = false;
    bool DropWarn = false, WinMark = false, EditAllowed = true, InputEnabled = true;
    bool HoverShown = false, Hover = false;
    std::int32_t Top = 0, Left = 0;
    vx::widgets::TColor CaptionColour = vx::widgets::clBtnFace, CaptionHoverColour = vx::widgets::clBtnFace;
    vx::widgets::TColor EditColour = vx::widgets::clWindow, ActiveColour = vx::widgets::clBtnFace;
    vx::widgets::TFont CaptionFont{}, EditFont{};
    vx::widgets::TColor DisabledFontColour = vx::widgets::clGrayText;
    std::uint8_t DisabledFontStyle = 0;
    std::int32_t Height = 21, Width = 200;
    std::int32_t DropTop = 21, DropLeft = 0, DropHeight = 210, ListWidth = 184, DropWidth = 0;
    std::int32_t DropButtonDY = 0, DropButtonDX = -21, DropButtonWidth = 21, DropButtonHeight = 21;
    std::int32_t WinButtonDY = 0, WinButtonDX = -21, WinButtonWidth = 21, WinButtonHeight = 21;
    std::int32_t PanelMarginTop = 2, PanelMarginLeft = 2;
    std::int32_t ButtonWidth = 196, ButtonHeight = 21;
    std::string ButtonGlyph = "WIN";
    Arr<std::int32_t, 0, 2> ColumnX{{{90, 140, 190}}};
    Arr<std::int32_t, 0, 8> PictureX{{{0, 30, 60, 0, 0, 0, 0, 0, 0}}};
    std::int32_t SelectAnchor = -1;
    bool ResetTop = false, PartsBuilt = false, Updating = false;
    Arr<vx::widgets::TColor, -4, 4> StateColour{};
    Arr<vx::widgets::TFont, -4, 4> StateFont{};
    std::int32_t HighlightIndex = -1;
    // A click on a line of the inline list chooses it at once, whatever the
    // user set for clicks in lists: a list whose lines lead somewhere (the
    // findings of the input check) is read by clicking a line, and a click
    // that only marked the line already marked would do nothing. Such a list
    // is read by its lines, not by its value: where several lines share the
    // value (the findings of one check share their code), the list marks the
    // first of them, the line at the top, as Return then takes it.
    bool ClickChooses = false;
    TvxBitmapList* Bitmaps = nullptr;
    std::string AltCaption;
    std::function<void(TvxMultiEdit&)> DialogProc;
    bool IsDialog = false, DialogKeepsDropped = false, DropJustClosed = false;
    // The list was opened by typing in the field: it follows the typed text
    // as a suggestion and what is typed goes on into the field.
    bool Suggesting = false;
    // A number list opened from the field (F2, its button) and nothing typed
    // since: the first digit typed starts a new number in the field instead
    // of running on behind the old one.
    bool ListTypeReplaces = false;
    // An inline list whose last text column goes on in lines below where it
    // is wider than the list (the room of the scroll bar kept free): a long
    // check finding reads whole instead of ending at the list's right edge.
    bool WrapLastColumn = false;

    // The parts (null when the kind has none or it is parked).
    TvxMultiEditText* CaptionPart() const { return caption_.get(); }
    TvxMultiEditEdit* EditPart() const { return edit_.get(); }
    TvxMultiEditMemo* MemoPart() const { return memo_.get(); }
    vx::widgets::TImage* MarkImage() const { return mark_.get(); }
    TvxMultiEditDropButton* DropButton() const { return drop_button_.get(); }
    TvxMultiEditWinButton* WinButton() const { return win_button_.get(); }
    TvxMultiEditButton* OptionButton() const { return option_button_.get(); }
    TvxMultiEditButtonPanel* ButtonPanel() const { return button_panel_.get(); }
    TvxMultiEditCheckBox* CheckBox() const { return check_box_.get(); }
    TvxMultiEditCheckBoxPanel* CheckBoxPanel() const { return check_panel_.get(); }
    TvxMultiEditListBox* ListBox() const { return list_box_.get(); }
    TvxMultiEditListBox* DropListBox() const { return drop_list_.get(); }
    TListBoxForm* DropForm() const;
    TvxMultiEditSForm* SearchForm() const;
    // The list of this element: the inline list for kind L, else the drop list.
    TvxMultiEditListBox* List() const { return Kind == 'L' ? ListBox() : DropListBox(); }

    // ---- set-up ----
    void P_SetHost(vx::widgets::TControl* host) { Host = host; }
    void P_SetKind(char kind);
    void P_ReleaseParts();
    std::int32_t f_ColumnX(int i) const { return i >= 0 && i <= 2 ? ColumnX[i] : 0; }
    void P_SetColumnX(int i, std::int32_t x)
    {
        if (i >= 0 && i <= 2) ColumnX[i] = x;
    }
    std::int32_t f_PictureX(int i) const { return i >= 0 && i <= 8 ? PictureX[i] : 0; }
    void P_SetPictureX(int i, std::int32_t x)
    {
        if (i >= 0 && i <= 8) PictureX[i] = x;
    }
    vx::widgets::TColor f_StateColour(int s) const { return s >= -4 && s <= 4 ? StateColour[s] : 0; }
    const vx::widgets::TFont& f_StateFont(int s) const { return StateFont[s >= -4 && s <= 4 ? s : 1]; }
    void P_SetButtonGlyph(const std::string& glyph);

    // ---- content ----
    void P_SetText(const std::string& text);
    void f_SetValue(double x);
    bool f_Choosable(double x) const;
    void P_DeleteItem(int i);
    void P_SyncListBox();
    void P_SelectedIndexes(TIndArray& out) const;

    // ---- display state ----
    void P_Show(bool on);
    void P_SetActive(bool on);
    void P_DropDown(bool on);
    bool f_SetFocus();
    void P_SetInputEnabled(bool on);
    void P_SetEditAllowed(bool on);
    void P_SetDropWarn(bool on);
    void P_SetWinMark(bool on);
    void P_UpdateParts();
    bool f_EditVisible() const;
    std::string f_FitText(const std::string& text, int width, const vx::widgets::TFont& font) const;
    void P_SetCaption(const std::string& text);

    // ---- lists (input_element_lists.cpp) ----
    void P_OpenList();
    void P_HideLists();
    void P_MeasureDropDown();
    void P_PlaceDropForm();
    void P_FillListBox();
    void P_PlaceSearchForm();
    void P_ShowItem(int n);
    void P_SelectOnly(int n);
    void P_ListHome();
    void P_ListEnd();
    void P_ListPageUp();
    void P_ListPageDown();
    bool f_SearchItem(const std::string& text, int direction, int start = -1);
    void P_KeepHostActive();
    int P_MeasureEntry(int index) const;
    // The lines the entry's last text column is drawn in (the column in
    // column, -1 for none): the text broken at blanks to the room left of
    // the list's right edge when the list wraps, else the text as it is.
    std::vector<std::string> f_EntryLines(const TvxMultiEditItem& e, int& column) const;
    // The heights of the entries of a wrapping list, by their lines.
    void P_WrapEntries();
    void P_DrawEntry(vx::widgets::TCanvas& canvas, int index, const TRect& rect, bool selected);

    // ---- mouse, keys, hover (input_element_input.cpp) ----
    void P_ClickAction();
    void P_SetHover(bool on);
    void P_ClearHover() { P_SetHover(false); }
    void P_ClearCaptionHover();
    void P_UpdateHoverLook();
    void P_ShowHoverLook(bool on);
    bool f_InButtonColumn(int x, int y) const;
    bool f_MouseMoveAt(std::uint8_t shift, int x, int y);
    bool f_MouseDownAt(vx::widgets::TMouseButton button, std::uint8_t shift, int x, int y);

    // ---- the virtual operations the input row overrides ----
    virtual void f_StateColours(bool selected, double value, vx::widgets::TColor& colour,
                                vx::widgets::TFont& font);               // 12
    virtual void P_Enter() {}                                              // 13
    virtual void P_Execute() {}                                            // 14
    virtual void P_Choose(TvxMultiEditItem& item) { (void)item; }          // 15
    virtual void P_Highlight(TvxMultiEditItem& item);                      // 16
    virtual void P_ContentChanged() {}                                     // 17
    virtual void P_CharHook(char& ch) { (void)ch; }                        // 18
    virtual void P_KeyHook(int& key, std::uint8_t shift) { (void)key; (void)shift; }  // 19
    virtual void P_KeyHook2(int& key, std::uint8_t shift) { (void)key; (void)shift; } // 20
    virtual void P_RefillList() {}                                         // 21
    virtual void P_MarkHover() {}                                          // 22
    virtual void P_MarkFocus() {}                                          // 23
    virtual bool f_Editable() { return true; }                             // 24
    // The input-state warning of a click on an element without input.
    virtual void P_SetInputStateMeld() {}

    // The state (-4..4) of an entry value as f_StateColours draws it.
    int f_ValueState(bool selected, double value) const;
    // Character handed on from the caption to the list.
    void list_key_press(char& ch);
    // A number element proposes its entries but takes what is typed: a
    // printable character typed on its caption or in its open list goes to
    // the edit (the list stays open and follows the typed value); false when
    // the element has no edit to type in.
    bool f_TypeIntoEdit(char ch);
    // The open list of a number element shows the entry nearest to the
    // typed value, without taking it.
    void P_FollowTypedValue();
    // The value the typed text stands for, in the unit of the entries.
    virtual double f_TypedValue() const;
    // A key in the edit of an element whose list is open: Return, Tab and
    // Escape close the list first (Return and Tab then take the typed text);
    // Up, Down and the page keys step into the list. True when used up.
    bool f_EditKeyWhileDropped(int& key, std::uint8_t shift);

private:
    friend class TvxMultiEditSForm;
    void P_BuildParts();
    // The parts of a choice (kinds A, D and R), of a check box (C) and of a
    // button (B), for P_BuildParts.
    void build_choice_parts();
    void build_check_parts();
    void build_button_parts();
    void take_edit();
    void take_caption(int top, int height, vx::widgets::TColor normal, vx::widgets::TColor hover,
                      vx::widgets::TColor active, bool keepFontColour);
    void take_win_button(int left);
    void take_search_form();
    void caption_font();
    vx::widgets::TControl* column_part() const;
    bool ui_visible() const;

    TPartSlot<TvxMultiEditText> caption_;
    TPartSlot<TvxMultiEditEdit> edit_;
    TPartSlot<TvxMultiEditMemo> memo_;
    TPartSlot<vx::widgets::TImage> mark_;
    TPartSlot<TvxMultiEditDropButton> drop_button_;
    TPartSlot<TvxMultiEditWinButton> win_button_;
    TPartSlot<TvxMultiEditButton> option_button_;
    TPartSlot<TvxMultiEditButtonPanel> button_panel_;
    TPartSlot<TvxMultiEditCheckBox> check_box_;
    TPartSlot<TvxMultiEditCheckBoxPanel> check_panel_;
    TPartSlot<TvxMultiEditListBox> list_box_;
    TPartSlot<TvxMultiEditListBox> drop_list_;
    bool has_drop_form_ = false, has_search_form_ = false;
};

// The one drop form and the one search window of a host form, made when an
// element of that form first needs them.
TListBoxForm& drop_form_of(vx::widgets::TControl* host);
TvxMultiEditSForm& search_form_of(vx::widgets::TControl* host, TvxMultiEdit& element);
// The element goes away: the search window forgets it.
void search_form_detach(vx::THostLists& lists, const TvxMultiEdit* element);
