#pragma once
// TMV, the input row of every page: an input element with a right-aligned
// name label in front and a unit label behind, bound to one value record of
// the project. The row keeps no copy of the value: it reads the record when
// it is bound and writes it when a value is taken over (value_commit.h).
// Every page form owns a pool of rows made once; a page build takes the
// next free row and configures it completely.
#include "core/base/arr.h"
#include "core/values/value_rec.h"
#include "platform/widgets/controls.h"
#include "ui/forms/widgets/input_element.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/ui_service.h"

#include <cstdint>
#include <string>

class TMV;
class TvxForm;
struct TListElement;

// Callbacks of a row; NoCallback stands in every field with nothing to do.
using TRowProc = void (*)();
void NoCallback();

class TMVName : public vx::widgets::TLabel {
public:
    TMVName(vx::widgets::TControl* parent, TMV& row) : TLabel(parent), Row(row) {}
    TMV& Row;
    void Click() override;
    void DblClick() override;
};

class TMVEinh : public vx::widgets::TLabel {
public:
    TMVEinh(vx::widgets::TControl* parent, TMV& row) : TLabel(parent), Row(row) {}
    TMV& Row;
    void Click() override;
    void DblClick() override;
};

class TMV : public TvxMultiEdit {
public:
    explicit TMV(TvxForm* owner);
    ~TMV() override;

    TValueRec ValueRec;
    std::uint8_t Quantity = 0;
    std::uint8_t UnitIndex = 1;
    TMVName NameLabel;
    TMVEinh UnitLabel;
    char RowKind = ' ';
    std::int32_t RowTop = 0, RowColumn = 0, RowHeight = -1;
    std::string LayoutCode;
    std::string Caption;
    TValueRec LinkedRec;
    // Until a build gives the row its ranges, nothing is out of range.
    double RangeLow = -1e300, RangeHigh = 1e300;
    double MinValue = -1e300, MaxValue = 1e300;
    Arr<std::int32_t, 1, 10> InfoIds{};
    Arr<std::int32_t, 1, 31> ListIds{};
    TRowProc OnCommit = NoCallback;
    TRowProc OnList = NoCallback;
    std::uint8_t DialogFlag = 0;
    std::uint8_t KeepClosed = 0;
    TRowProc OnExtra = NoCallback;
    std::string ExtraHint, ExtraGlyph;
    void* Context = nullptr;
    TRowProc OnExecute = NoCallback;
    std::uint8_t LinkedPage = 0;
    std::int32_t PageArg1 = -1, PageArg2 = -1, PageArg3 = -1;
    TValueRec PageArgPtr;
    std::string DisplayText;
    std::int32_t LinkId = 0;
    std::string ListFilter;
    std::uint8_t RowVisible = 0;
    Arr<TValueRec, 0, 100> FillRecs{};
    std::string RowGlyph;
    std::uint8_t Spare1 = 0, Spare2 = 0;
    std::uint8_t RefillList = 0;
    std::int32_t State = 0;
    // What the page knows of a value the program sets: what it follows from
    // and how the user changes it. The warning on a locked row ends with it;
    // empty when the page says nothing (cleared whenever the row is placed).
    std::string LockNote;
    // What F5 does on this row once its value is released, for a row whose
    // switch is withheld while the value is locked; empty where F5 has
    // nothing to say (cleared whenever the row is placed).
    std::string ExtraLockNote;
    // What to do when the row's list comes out empty (in place of the
    // general "no entries"); empty for the general message.
    std::string EmptyListNote;
    // A number row whose zero is no value (a flow, an output, a flue-gas
    // temperature): at that zero it shows empty, as a value not given does.
    // Set by the page after placing the row, then bound again; cleared
    // whenever the row is placed.
    std::uint8_t ZeroNotGiven = 0;
    std::uint8_t NameShown = 0, UnitShown = 0;
    std::uint8_t ReadOnly = 0;
    std::uint8_t Editable = 1;
    std::uint8_t OffersNone = 0, OffersOther = 0;
    // A list row takes its value over when it is left (set by the factory
    // from ListCommitOnLeave).
    std::uint8_t CommitOnLeave = 0;
    // The page the factory last laid the row out for.
    std::uint8_t BuiltPage = 0;

    // Binds the record and reads value, shown text, quantity, unit index,
    // unit-label text and state from it by the element's kind letter.
    void P_BindValue(TValueRec rec);
    // Shows the caption in the name label ("[@F+]" in front: bold heading).
    void P_SetNameCaption(const std::string& text);
    // The text a number row shows for the value x of its record.
    std::string f_NumberText(double x) const;
    // Whether the row shows the value x as not given (an empty field).
    bool f_ShowsNotGiven(double x) const;
    // The name label's text.
    std::string f_EditText() const;
    // The row's caption as a message names it.
    std::string f_CaptionText() const;
    // Answers a search typed into the row's list that matches none of its
    // entries, where the row takes no text of its own.
    void P_SayNotAnEntry(const std::string& typed);
    // Commits the active row of the current page, then makes this row the
    // active element of its form.
    void P_EnterRow();
    // The list element view of this row that the selection-list routines
    // read and write.
    TListElement f_ListElement();

    void P_Enter() override;                                  // 13
    void P_Execute() override;                                // 14
    void P_Choose(TvxMultiEditItem& item) override;           // 15
    void P_Highlight(TvxMultiEditItem& item) override;        // 16
    void P_ContentChanged() override;                         // 17
    void P_CharHook(char& ch) override;                       // 18
    void P_KeyHook(int& key, std::uint8_t shift) override;    // 19
    void P_RefillList() override;                             // 21
    void P_SetInputStateMeld() override;
    double f_TypedValue() const override;
    void P_MarkHover() override;                              // 22
    void P_MarkFocus() override;                              // 23
    bool f_Editable() override { return Editable != 0; }      // 24

    // The form that owns the row.
    TvxForm* f_Form() const { return form_; }

private:
    void number_entries_as_shown();
    TvxForm* form_;
};

// The row is read-only or a progress run is active: it ignores choices and
// change notifications.
bool f_RowLocked(const TMV* row);
// The lock state of a row's state word, as the F4 entry of the main window
// shows it: 0 none (no F4), 1 a value the program set ("unlock the value"),
// 2 a derived value the user typed ("lock the value"), 3 a derived value
// the program set ("restore the default"), 4 a computed value that may be
// taken ("take the computed value"). Bits 5 to 9 (a value fixed by the
// program or the edition) give 0. F4 toggles bit 0 in every state above 0.
int f_RowLockState(std::int32_t state);
// A locked row (bit 0) that F4 releases for typing: lock state 1 or 3.
bool f_RowLockReleasable(std::int32_t state);
// The first input row up the owner chain of a control; nullptr for none.
TMV* f_OwningRow(const vx::widgets::TControl* control);

// The row of the current page bound to the record; nullptr for none.
TMV* f_FindElement(TValueRec rec);
// The active input row of the page a form shows; nullptr for none.
TMV* f_FormActiveElement(const TvxForm* form);
// The active input row of the current page.
TMV* f_ActiveElement();
// The current page has an active row and it is bound to the record.
bool f_IsActiveValue(TValueRec rec);
// Finds the row of the form bound to the selection value, refreshes its
// list and finds the entry of value x. With focus the row becomes the active
// element and the entry is shown in its list; otherwise the entry is chosen
// as if the user had picked it. False when no row edits the value or no
// entry has it.
bool f_SelectListValue(TAuswahl* value, TvxForm* form, bool focus, double x);
