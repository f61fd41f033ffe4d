/*
 * Composes the context menu for the control under the mouse and carries out its commands. compose
 * fills a fixed pool of items from the control's kind, its input row, the picture or project
 * address behind it and the current page, and finally binds each command to run_command together
 * with the address numbers found then. run_command works out row and picture again at the click
 * and hands over to the clipboard, print, door, data set or address helpers below. Copying a data
 * set also notes its origin in DataClip, and the paste functions copy the records from there
 * inside the project instead of reading the clipboard text. Edits end in project_changed or
 * P_SetModified, mostly followed by a page refresh.
 */
#include "ui/context_menu.h"

#include "air/air_service.h"
#include "calc/fittings/fitting_zeta.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/editor/editor_helpers.h"
#include "core/environment/folders.h"
#include "core/files/file_load_save.h"
#include "core/files/file_utils.h"
#include "core/files/project_state.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "printout/printout_service.h"
#include "pages/pages_service.h"
#include "platform/widgets/application.h"
#include "platform/widgets/input_controls.h"
#include "platform/widgets/rich_edit.h"
#include "print/print_service.h"
#include "shell/shell_service.h"
#include "texts/captions/heater_texts.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/data_clip.h"
#include "ui/editor/editor_pane.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/navigation.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_switch.h"
#include "ui/progress.h"
#include "ui/user_lists.h"

#include <algorithm>
#include <optional>

using vx::widgets::TControl;
using vx::widgets::TEdit;
using vx::widgets::TMemo;
using vx::widgets::TRichEdit;

namespace {

// Size of the item pool; items are numbered from 1, and whatever compose adds beyond this number
// is dropped without a message.
constexpr int kItems = 20;
// Output kinds of the print engine.
constexpr int kToPrinter = 2, kToClipboard = 3;
// The data pages whose current set can be copied and pasted.
constexpr std::uint8_t kHeaterPage = page_id::Heater, kProductPage = page_id::ConnectorProduct,
                       kNodePage = page_id::Junction, kProductPage2 = page_id::ChimneyProduct;

using vx::text1;
using vx::text2;
std::string fkey(const char* key, const std::string& text) { return f_JoinTexts({key, " - ", text}); }

bool is_data_page(int page)
{
    return page == kHeaterPage || page == kProductPage || page == kNodePage || page == kProductPage2;
}

// What the menu reads of a picture of the graphics window.
struct GrafPicture {
    int Kind = 0;
    std::int32_t LetterIndex = 0;
};

// Kind and letter index are filled in by reference; a control that is no picture gives nullopt, so
// callers test the result before they read a kind.
std::optional<GrafPicture> picture_of(const TControl* c)
{
    GrafPicture p;
    if (!f_GrafPictureOf(c, p.Kind, p.LetterIndex)) return std::nullopt;
    return p;
}

bool is_data_picture(const std::optional<GrafPicture>& p)
{
    if (!p) return false;
    // These are the kinds that set_of_picture can turn into a data set. A new kind must be added
    // there, in print_set and in copy_set as well.
    const int k = p->Kind;
    return k == 4 || k == 7 || k == 8 || k == 9 || k == 10 || k == 11 || k == 13;
}

// The editor panes of the text editor window, -1 for other controls.
int editor_pane_of(const TControl* c)
{
    for (int i = 0; i <= 3; ++i) {
        // The pane pointer is cast through its bases to TControl before comparing, so that both
        // sides point to the same base object. A pane that does not exist yet is skipped.
        const TEditor* pane = f_PaneOfIndex(i);
        if (pane != nullptr && static_cast<const TControl*>(static_cast<const TRichEdit*>(pane)) == c) return i;
    }
    return -1;
}

// The help window has no editor of its own yet: no control is it.
bool is_help_editor(const TControl*) { return false; }

std::string plain_text(TControl* c)
{
    if (auto* e = dynamic_cast<TEdit*>(c)) return e->Text();
    if (auto* r = dynamic_cast<TRichEdit*>(c)) {
        std::string s;
        // Each line gets its own line break, the last one included, so an editor with one empty
        // line gives "\r\n" and not an empty string. f_HasText, not a length test, therefore
        // decides whether there is something to save.
        for (const std::string& line : r->Lines()) s += line + "\r\n";
        return s;
    }
    return {};
}

// A text of n characters has at most n + 1 lines, so the bound passed here is large enough for any
// text.
std::vector<std::string> lines_of(const std::string& text) { return f_SplitLines(text, text.size() + 1); }

// Numbers outside 1 to 4 are pulled to the nearest end: -1, which address_of_row returns for no
// address, would reach address 1. Callers must test for it first.
TAdresse& address(int no) { return EDaten.AdrE.SubAdresse[std::clamp(no, 1, 4)]; }

// The edits of the menu change the project like any other edit.
void project_changed()
{
    P_SetModified(true);
    ProjectAutoSaved = false;
}

// The room (1..9) of the current network whose connection code the row
// edits; 0 when none.
int connection_room(const TMV& row)
{
    // LvbE is used for networks 1 to 30 here; with no valid current network no row counts as a
    // connection row.
    const int lvb = f_CurrentLvb();
    if (lvb < 1 || lvb > 30) return 0;
    for (int r = 1; r <= 9; ++r)
        if (row.ValueRec.address() == &EDaten.LvbE[lvb].RaumE[r].RVerbArtE) return r;
    return 0;
}

// The project address (1..4) one of whose first items (up to 20) the row
// edits; -1 when none.
int address_of_row(const TMV* row, int items)
{
    if (row == nullptr || !row->ValueRec) return -1;
    // The row is recognised by the storage it is bound to, not by its text, so equal entries in
    // two addresses are not mixed up. The items argument sets how much of an address counts: a row
    // on item 11 is found with 20 but gives -1 with 5.
    for (int a = 1; a <= 4; ++a)
        for (int i = 1; i <= items; ++i)
            if (row->ValueRec.address() == &EDaten.AdrE.SubAdresse[a].Item[i]) return a;
    return -1;
}

// The code of the selection value the row is bound to; 0 when none.
std::int32_t bound_code(const TMV& row)
{
    // A row may be bound to a full selection value or to a bare code; both are tried. An unbound
    // row gives 0, the same as a stored code of 0.
    if (const TAuswahl* a = row.ValueRec.auswahl()) return a->Code;
    if (const TAuswahlCode* c = row.ValueRec.code()) return c->Code;
    return 0;
}

// The list of the product search's result page.
constexpr int kProductSearchResults = 111;
bool is_product_search_list(const TMV& row)
{
    return row.Kind == 'L' && row.f_Form() != nullptr && row.f_Form()->PageNo == kProductSearchResults;
}

void doors_changed()
{
    // The results of the current network are cleared and the project marked before the refresh, so
    // that the page is rebuilt from the new state.
    P_ClearResultFlags(f_CurrentLvb());
    project_changed();
    P_RefreshPage(false, nullptr);
}

// Shifts a door code by 5 when its last digit lies on the side asked for.
bool shift_door(TAuswahl& code, bool raise)
{
    // Codes that are no door codes stay as they are. Raising needs a low last digit and adds 5,
    // lowering needs the opposite and subtracts 5; the return value tells whether the code was
    // changed.
    if (!f_IsRVerbDoorCode(code.Code)) return false;
    if (raise && f_RVerbCodeLowDigit(code.Code)) {
        code.Code += 5;
        return true;
    }
    if (!raise && !f_RVerbCodeLowDigit(code.Code)) {
        code.Code -= 5;
        return true;
    }
    return false;
}

void shift_all_doors(bool raise)
{
    const int lvb = f_CurrentLvb();
    if (lvb < 1 || lvb > 30) return;
    // Collects whether at least one room changed, so that the results are cleared and the page is
    // rebuilt once after the loop, and not at all when no door moved.
    bool changed = false;
    for (int r = 1; r <= 9; ++r) {
        TRaumE& room = EDaten.LvbE[lvb].RaumE[r];
        // Lowering tests no room number: a door of a removed room opens too.
        if (raise && room.RVerbZuE.Code < 0) continue;
        // shift_door must stand on the left of the ||: the other way round, the first changed room
        // would short-circuit the test and the remaining rooms would never be shifted.
        changed = shift_door(room.RVerbArtE, raise) || changed;
    }
    if (changed) doors_changed();
}

// Frame for the small print jobs of the menu. The body runs only if the job could be started, gets
// the running y by reference and is followed by the finish call; with kToClipboard as the kind the
// same path serves copying.
void print_lines_job(const std::string& title, int kind, const std::function<void(int&)>& body)
{
    int y = 0;
    if (!f_StartPrintJob(kind, y, title, false, 0)) return;
    body(y);
    P_FinishPrintJob();
}

// The tests go from the control to its row: a rich edit copies by itself, a plain edit sends its
// selected text line by line through a clipboard job, and only a control that is neither is
// treated as part of a list row whose entries are copied.
void copy_command(TControl* c)
{
    if (auto* r = dynamic_cast<TRichEdit*>(c)) {
        r->CopyToClipboard();
        return;
    }
    if (auto* e = dynamic_cast<TEdit*>(c)) {
        const std::string selected = e->SelText();
        print_lines_job(text1(728), kToClipboard, [&](int& y) {
            for (const std::string& line : lines_of(selected)) P_PrintLine(y, line);
        });
        return;
    }
    const TMV* row = f_OwningRow(c);
    if (row == nullptr) return;
    const TvxMultiEdit& e = *row;
    const bool productSearch = is_product_search_list(*row);
    print_lines_job(text1(1462), kToClipboard, [&](int& y) {
        for (int i = 0; i < e.Items.Count(); ++i) {
            const TvxMultiEditItem& item = e.Items.f_Item(i);
            // Columns are separated by tabs. The product search puts two texts made from the
            // picture names in front and then columns 2, 0 and 1; other lists give columns 0, 1
            // and 2.
            const std::string line =
                productSearch
                    ? f_WerzCatFuelText(item.PictureName1, item.PictureName2) + "\t" +
                          f_FuelKeyText(item.PictureName2) + "\t" + f_ColumnText(item, 2) + "\t" +
                          f_ColumnText(item, 0) + "\t" + f_ColumnText(item, 1)
                    : f_ColumnText(item, 0) + "\t" + f_ColumnText(item, 1) + "\t" + f_ColumnText(item, 2);
            P_PrintLine(y, line);
        }
    });
}

void file_command(TControl* c, bool second)
{
    // The row is the pane index from editor_pane_of, the column is 0 for opening and 1 for saving;
    // the order of the rows must follow the pane numbers.
    static constexpr int kPaneActions[4][2] = {{action_code::OpenResultText, action_code::SaveResultText},
                                               {action_code::OpenRemarks, action_code::SaveRemarks},
                                               {action_code::OpenLetterhead, action_code::SaveLetterhead},
                                               {action_code::OpenScreenText, action_code::SaveScreenText}};
    const int pane = editor_pane_of(c);
    // A pane of the text editor picks its action by index; a memo elsewhere uses the note actions,
    // and other controls do nothing.
    if (pane >= 0)
        P_AktiviereAktion(kPaneActions[pane][second ? 1 : 0]);
    else if (dynamic_cast<TMemo*>(c) != nullptr)
        P_AktiviereAktion(second ? action_code::SaveNoteText : action_code::OpenNoteText);
}

void toggle_style(TControl* c, TMenuCommand which)
{
    auto* r = dynamic_cast<TRichEdit*>(c);
    if (r == nullptr) return;
    // The format is read once before the change. The new value is derived from this copy and not
    // from f, so that every format handed to the function gets the same setting, even if the
    // selection mixes bold and normal text.
    const vx::rt::CharFormat now = r->SelectionFormat();
    r->SetSelectionFormat([&](vx::rt::CharFormat& f) {
        if (which == TMenuCommand::Bold) f.Bold = !now.Bold;
        if (which == TMenuCommand::Italic) f.Italic = !now.Italic;
        if (which == TMenuCommand::Underline) f.Underline = !now.Underline;
    });
}

// A memo's text as the print routines read an edit control.
class TMemoLines : public TMultiLineEdit {
public:
    // Keeps its own copy of the lines, so the print routine does not depend on the memo while the
    // job runs.
    explicit TMemoLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    std::vector<std::string> PlainLines() const override { return lines_; }

private:
    std::vector<std::string> lines_;
};

// A text without lines gives an empty title; front() must not be called on an empty list.
std::string first_line(const std::string& text) { return lines_of(text).empty() ? "" : lines_of(text).front(); }

// The order of the tests matters: a memo is caught before the general edit, and an edit that
// belongs to a project address prints that address. Other controls of an input row, including an
// edit without an address, print the data set of the page.
void print_command(TControl* c, int addrItem)
{
    if (picture_of(c)) {
        P_PrintSection(c);
    } else if (auto* r = dynamic_cast<TRichEdit*>(c)) {
        // A rich view that is no editor pane prints through a pane holding
        // its text.
        vx::MemoryEditor copy;
        // An editor pane is printed directly. For another rich view the pointer goes to copy,
        // which is declared outside the job because the print body still reads it.
        const auto* pane = dynamic_cast<const TEditor*>(r);
        if (!pane) {
            copy.LoadFromBytes(r->SaveToBytes());
            pane = &copy;
        }
        print_lines_job(first_line(plain_text(c)), kToPrinter, [&](int& y) {
            // The body is offered twice, and f_BlockPass decides for each pass whether the text is
            // printed in it.
            for (int pass = 1; pass <= 2; ++pass)
                if (f_BlockPass(pass, y)) P_PrintRichEditFrom(y, *pane, pass, 0);
        });
    } else if (auto* m = dynamic_cast<TMemo*>(c)) {
        const TMemoLines memo(lines_of(m->Text()));
        print_lines_job(first_line(m->Text()), kToPrinter, [&](int& y) {
            for (int pass = 1; pass <= 2; ++pass)
                if (f_BlockPass(pass, y)) P_PrintEditorText(y, memo, pass, 0);
        });
    } else if (dynamic_cast<TEdit*>(c) != nullptr && addrItem >= 0) {
        print_lines_job(text1(147), kToPrinter, [&](int& y) { P_PrintAddressLines(y, addrItem); });
    } else if (f_OwningRow(c) != nullptr) {
        P_PrintSection(c);
    }
}

void toggle_connection(int w)
{
    if (w < 1 || w > 30) return;
    TAuswahlCode& c = EDaten.WerzIstAngeschlossen[w];
    // Switches between 1 and 2: a 2 becomes 1, and any other value, an unset one included, becomes
    // 2.
    c.Code = c.Code == 2 ? 1 : 2;
    P_InvalidateResults();
    // The two result windows are closed if they exist, since they would go on showing figures from
    // before the change; the graphics window is updated instead.
    for (int kind : {fkErg1, fkErg0})
        if (FormTable[kind] != nullptr) FormTable[kind]->Close();
    P_SetModified(true);
    P_UpdateGrafForm();
}

void swap_heater(int w)
{
    P_StartHeaterSwap(w);
}

// The one place where a clicked item turns into an action. Row and picture are looked up again
// from the control, while the address numbers come from the opening of the menu. The cases repeat
// the conditions they depend on, so a control that does not fit leaves the command without effect.
void run_command(TMenuCommand id, TControl* c, int addrItem, int addrNo)
{
    TMV* row = f_OwningRow(c);
    const std::optional<GrafPicture> picture = picture_of(c);
    switch (id) {
    case TMenuCommand::Cut:
        // Rich edits and plain edits are separate control types with their own clipboard calls, so
        // both are tried; the same holds for pasting.
        if (auto* r = dynamic_cast<TRichEdit*>(c)) r->CutToClipboard();
        else if (auto* e = dynamic_cast<TEdit*>(c)) e->CutToClipboard();
        break;
    case TMenuCommand::Copy: copy_command(c); break;
    case TMenuCommand::Paste:
        if (auto* r = dynamic_cast<TRichEdit*>(c)) r->PasteFromClipboard();
        else if (auto* e = dynamic_cast<TEdit*>(c)) e->PasteFromClipboard();
        break;
    case TMenuCommand::SetNone: P_AktiviereAktion(action_code::ChoiceToNone); break;
    case TMenuCommand::SetOther: P_AktiviereAktion(action_code::ChoiceToZero); break;
    case TMenuCommand::F1:
        // On a row the command acts like the F1 key (code 112). Without a row the help comes from
        // the text editor window, provided that it is shown and its form exists.
        if (row != nullptr) f_NavigateKey(row, 112, 0, 0);
        else if (EditorShown && vx::gEditor.VCLForm) vx::gEditor.VCLForm->P_ShowPaneHelp(0);
        break;
    case TMenuCommand::F2:
    case TMenuCommand::F3:
    case TMenuCommand::F4:
        // The key code is counted up from 113 for F2: F3 gives 113 + 1 = 114 and F4 gives 115.
        // This needs the three commands to stay consecutive and in this order in TMenuCommand.
        if (row != nullptr)
            f_NavigateKey(row, 113 + static_cast<int>(id) - static_cast<int>(TMenuCommand::F2), 0, 0);
        break;
    case TMenuCommand::F5:
        // F5 is not sent as a key but calls the row's extra callback. The hint is tested too
        // because the item is offered by it.
        if (row != nullptr && !row->ExtraHint.empty() && row->OnExtra) row->OnExtra();
        break;
    case TMenuCommand::RemoveSelected:
        if (row != nullptr) f_ListRemoveSelected(row);
        break;
    case TMenuCommand::CopyData:
        // A picture names its own set and goes first; without one, the set that the current page
        // edits is copied.
        if (picture) P_CopySection(c, kToClipboard);
        else if (row != nullptr) P_CopyPageSection(static_cast<std::uint8_t>(f_CurrentPageNo()), kToClipboard);
        break;
    case TMenuCommand::PasteData:
        if (picture) P_PasteOnPicture(c);
        else P_PasteOnPage(c);
        break;
    case TMenuCommand::ToggleConnection:
        // LetterIndex is a heat generator number only for kind 13; for other kinds it counts
        // something else and must not be used here.
        if (picture && picture->Kind == 13) toggle_connection(picture->LetterIndex);
        break;
    case TMenuCommand::SwapHeater:
        if (picture && picture->Kind == 13) swap_heater(picture->LetterIndex);
        break;
    case TMenuCommand::CopyAddress:
        // The clipboard is about to hold an address, so the data set remembered from an earlier
        // copy is forgotten and no longer offered for pasting.
        P_ClearDataClip();
        if (addrItem >= 0)
            print_lines_job(text1(147), kToClipboard, [&](int& y) { P_PrintAddressLines(y, addrItem); });
        break;
    case TMenuCommand::ImportAddress:
        // The page is rebuilt only when the import succeeded, since its fields still show the
        // former address.
        if (dynamic_cast<TEdit*>(c) != nullptr && addrItem >= 0 &&
            f_ImportAddress(addrItem, UserCfg.AdrUeNaArt.Code))
            P_RefreshPage(false, nullptr);
        break;
    case TMenuCommand::Action58: P_AktiviereAktion(action_code::AddressList); break;
    case TMenuCommand::Action59: P_AktiviereAktion(action_code::AddressEntry); break;
    case TMenuCommand::Action61: P_AktiviereAktion(action_code::ClearAddress); break;
    case TMenuCommand::FirstFile: file_command(c, false); break;
    case TMenuCommand::SecondFile: file_command(c, true); break;
    case TMenuCommand::Bold:
    case TMenuCommand::Italic:
    case TMenuCommand::Underline: toggle_style(c, id); break;
    case TMenuCommand::Print: print_command(c, addrItem); break;
    case TMenuCommand::RaiseDoor:
    case TMenuCommand::LowerDoor:
        if (row != nullptr) {
            // The room is looked up again from the row. The code itself is not tested here:
            // add_door_items offers the raising or the lowering item by the last digit, so the
            // step of 5 relies on the menu having been composed for this code.
            if (const int r = connection_room(*row); r > 0) {
                TAuswahl& code = EDaten.LvbE[f_CurrentLvb()].RaumE[r].RVerbArtE;
                code.Code += id == TMenuCommand::RaiseDoor ? 5 : -5;
                doors_changed();
            }
        }
        break;
    case TMenuCommand::RaiseAllDoors: shift_all_doors(true); break;
    case TMenuCommand::LowerAllDoors: shift_all_doors(false); break;
    case TMenuCommand::None: break;
    }
    (void)addrNo;
}

// The three fields of a copy of a data set.
std::int32_t set_of_picture(int kind, std::int32_t element)
{
    // The letter index of a picture is turned into a set number by the lookup of its kind; -1
    // means no set. Kinds 4 and 7, 9 and 10, 8 and 11 share a lookup, which is why a set copied
    // from a picture of one can be pasted on the other.
    switch (kind) {
    case 4:
    case 7: return f_SManSetOfLetter(element);
    case 9:
    case 10: return f_VManSetOfLetter(element);
    case 8:
    case 11: return f_KnoSetOfLetter(element);
    case 13: return f_WerzSetOfLetter(element);
    default: return -1;
    }
}

void print_set(int kind, std::int32_t set, int& y)
{
    // Kinds 4, 7, 9 and 10 keep their sets in the same list and so share one print routine; an
    // unknown kind prints nothing.
    switch (kind) {
    case 4: case 7: case 9: case 10: P_PrintConnectorChimneySection(set, y, true); break;
    case 8: case 11: P_PrintNodeSection(set, y, true); break;
    case 13: P_PrintHeaterSection(set, y, true); break;
    default: break;
    }
}

// The kind of picture whose set a data page edits.
int page_set_kind(int page)
{
    // One kind stands for its whole group: 4 for both product pages and 8 for the node page. This
    // is enough because print_set and copy_set treat the kinds of a group alike and the page
    // supplies the set number itself. 0 means that the page has no set.
    switch (page) {
    case kHeaterPage: return 13;
    case kProductPage:
    case kProductPage2: return 4;
    case kNodePage: return 8;
    default: return 0;
    }
}

// The current set of a data page.
std::int32_t current_set_of_page(int page)
{
    // These are set numbers, not letter indexes, so they go straight to print_set and copy_set
    // without set_of_picture. Other pages give -1, which copy_set refuses.
    switch (page) {
    case kHeaterPage: return CurrentWerz;
    case kProductPage:
    case kProductPage2: return CurrentAKItem;
    case kNodePage: return CurrentKnoSet;
    default: return -1;
    }
}

// Copies the source set onto the target set of the kind; false (and a
// message) when the source does not fit the target.
bool copy_set(int kind, std::int32_t source, std::int32_t target)
{
    // Pasting a set onto itself counts as no copy, so the results stay valid and the project is
    // not marked as changed.
    if (source == target || source < 0 || target < 0) return false;
    switch (kind) {
    case 4: case 7: case 9: case 10: {
        // The set lists have different bounds: 0 to 95 here, 1 to 60 for nodes and 1 to 30 for
        // heat generators. Only in this list is 0 a usable set.
        if (source > 95 || target > 95) return false;
        const TAuswahl& category = EDaten.AKManE[source].Kategorie;
        // The test comes before the first assignment, so a refused paste leaves the target
        // untouched and just shows a message with the source's category.
        if (!f_AKManFitsAirCode(target, category.Code)) {
            P_SetMeldById(2, category.Text, 20125);
            return false;
        }
        // Both records of the set, in AKManE and AKManH, are copied together; with one of them
        // missing the target would mix the data of two sets.
        EDaten.AKManE[target] = EDaten.AKManE[source];
        EDaten.AKManH[target] = EDaten.AKManH[source];
        return true;
    }
    case 8: case 11:
        if (source < 1 || source > 60 || target < 1 || target > 60) return false;
        // A node is accepted or refused by the code of its Wid.Art; as above, nothing is written
        // before this test.
        if (!f_WidFitsKnoSet(target, EDaten.KnoE[source].Wid.Art.Code)) {
            P_SetMeldById(2, EDaten.KnoE[source].Wid.Art.Text, 20125);
            return false;
        }
        EDaten.KnoE[target] = EDaten.KnoE[source];
        return true;
    case 13:
        // Heat generators need no test of fit, only valid numbers; here too both records move
        // together.
        if (source < 1 || source > 30 || target < 1 || target > 30) return false;
        EDaten.WerzE[target] = EDaten.WerzE[source];
        EDaten.WerzH[target] = EDaten.WerzH[source];
        return true;
    default: return false;
    }
}

// Called only after a copy that went through. The results are dropped and the project is marked
// before the page is rebuilt with the pasted values.
void after_paste()
{
    P_InvalidateResults();
    project_changed();
    P_RefreshPage(false, nullptr);
}

// A line beyond the end reads as empty, so the import may ask for fixed line numbers even if the
// file or clipboard text is short.
std::string line_at(const std::vector<std::string>& lines, std::size_t n) { return n < lines.size() ? lines[n] : ""; }
// For files whose text is in the OEM character set; the clipboard import reads its lines with
// line_at and without conversion.
std::string oem_at(const std::vector<std::string>& lines, std::size_t n) { return f_OemToAnsi(line_at(lines, n)); }
std::string join2(const std::string& a, const std::string& b) { return f_JoinTexts({a, " ", b}); }
std::string join3(const std::string& a, const std::string& b, const std::string& c)
{
    return f_JoinTexts({a, " ", b, " ", c});
}

} // namespace

// ---- the items --------------------------------------------------------------------

void TKontextMenuItem::Click()
{
    // The command gets the control the menu was opened on. Separators have no command, and the
    // base class handles the click in either case.
    if (Command && Menu != nullptr) Command(Menu->PopupComponent);
    TMenuItem::Click();
}

// Items holds pointers into the menu's own array, so the order of the entries is fixed here once;
// later openings change only the contents and the visibility. Entry 0 is not used.
TKontextMenu::TKontextMenu()
{
    for (int i = 1; i <= kItems; ++i) {
        MenuItems[i].Menu = this;
        MenuItems[i].Visible = false;
        Items.push_back(&MenuItems[i]);
    }
}

TKontextMenu& KontextMenu() { return vx::gContextMenu.Menu; }

// Besides what compose clears at each opening, this also empties the captions and forgets the
// control, so that nothing of the former menu remains.
void vx::reset_context_menu()
{
    TKontextMenu& m = gContextMenu.Menu;
    for (int i = 1; i <= kItems; ++i) {
        m.MenuItems[i].Visible = m.MenuItems[i].Enabled = false;
        m.MenuItems[i].Caption.clear();
        m.MenuItems[i].Command = nullptr;
        m.MenuItems[i].Id = TMenuCommand::None;
    }
    m.PopupComponent = nullptr;
}

void TKontextMenu::P_AddMenuItem(int& count, bool enabled, const std::string& caption, TMenuCommand command)
{
    // The count goes up even when the pool is full: after 20 items the next call makes it 21 and
    // returns. A loop over the items must therefore be bounded by kItems as well.
    ++count;
    if (count > kItems) return;
    TKontextMenuItem& item = MenuItems[count];
    item.Visible = true;
    item.Enabled = enabled;
    item.Caption = caption;
    item.Id = command;
    // Removes the command of a former opening; compose binds the new one at its end, when all
    // items stand.
    item.Command = nullptr;
}

// A caption of "-" makes a menu item a separator line; the None command keeps compose from binding
// anything to it.
void TKontextMenu::P_AddMenuSeparator(int& count) { P_AddMenuItem(count, true, "-", TMenuCommand::None); }

bool f_DataKindsMatch(std::uint8_t kind, std::uint8_t clip)
{
    if (kind == clip) return true;
    // A pair matches in both directions: 7 on 4 and 4 on 7 are true, while 4 on 9 is false
    // although both kinds lie in the same set list. A cleared clip has kind 0 and matches no data
    // picture.
    const auto pair = [&](int a, int b) { return (kind == a && clip == b) || (kind == b && clip == a); };
    return pair(4, 7) || pair(9, 10) || pair(8, 11);
}

std::string f_LockStateText(std::int32_t stateWord)
{
    if ((stateWord & 0x3E0) != 0) return {}; // bits 5 to 9
    // The low three bits choose the state, and bit 4 matters only for 4 and 6. For example 0x14
    // has low bits 4 with bit 4 set and gives state 4, text 1904; plain 4 gives state 0 and no
    // text; 6 gives state 2, but 0x16 gives 4.
    const bool bit4 = (stateWord & 0x10) != 0;
    int state = 0;
    switch (stateWord & 7) {
    case 1: case 5: case 7: state = 1; break;
    case 2: state = 2; break;
    case 3: state = 3; break;
    case 4: state = bit4 ? 4 : 0; break;
    case 6: state = bit4 ? 4 : 2; break;
    default: break;
    }
    // Indexed by state; entry 0 is only a filler, since state 0 returns an empty text before it
    // would be used.
    static constexpr int kTexts[5] = {0, 724, 344, 343, 1904};
    return state == 0 ? std::string() : text1(kTexts[state]);
}

namespace {

// The F-key commands of the row under the mouse, and "none" and "other"
// for a selection row that offers them.
void add_row_items(TKontextMenu& m, int& n, TMV* row)
{
    const char kind = row->Kind;
    const std::int32_t stateWord = row->State;
    // At most one F2 item is added, with a text that fits the row kind. A locked A, D or R row
    // falls through the other branches and gets none, and a C row gets one only with the value 1
    // or 2.
    if ((kind == 'A' || kind == 'D' || kind == 'R') && !f_RowLocked(row))
        m.P_AddMenuItem(n, true, fkey("F&2", text1(338)), TMenuCommand::F2);
    else if (kind == 'F')
        m.P_AddMenuItem(n, true, fkey("F&2", text1(2332)), TMenuCommand::F2);
    else if (kind == 'B')
        m.P_AddMenuItem(n, true, fkey("F&2", text1(2153)), TMenuCommand::F2);
    else if (kind == 'C' && (row->Value == 1 || row->Value == 2))
        m.P_AddMenuItem(n, true, fkey("F&2", text1(row->Value == 1 ? 1540 : 1507)), TMenuCommand::F2);
    if (kind == 'R' && f_UnitSwitchable(row)) m.P_AddMenuItem(n, true, fkey("F&3", text1(1548)), TMenuCommand::F3);
    if (stateWord != 0) {
        // The lock text is also stored in the row's caption. A state without a text, such as one
        // with bit 5 set, empties the caption and offers no F4 item.
        row->Caption = f_LockStateText(stateWord);
        if (!row->Caption.empty()) m.P_AddMenuItem(n, true, fkey("F&4", row->Caption), TMenuCommand::F4);
    }
    if (!row->ExtraHint.empty()) m.P_AddMenuItem(n, true, fkey("F&5", row->ExtraHint), TMenuCommand::F5);
    m.P_AddMenuSeparator(n);
    const bool programSet = (stateWord & 1) != 0;
    const std::int32_t code = bound_code(*row);
    // With both offers set and bit 0 of the state clear, a code of 5 gives both items and a code
    // of -1 only the second one. Code 0 gives neither, and so does an unbound row, because
    // bound_code returns 0 for it.
    if (kind == 'A' && row->OffersNone != 0 && code != -1 && code != 0 && !programSet)
        m.P_AddMenuItem(n, true, text1(2620), TMenuCommand::SetNone);
    if (kind == 'A' && row->OffersOther != 0 && code != 0 && !programSet)
        m.P_AddMenuItem(n, true, text1(901), TMenuCommand::SetOther);
}

// Lists and data sets: a list row's entries, a data picture of the graphics
// window (with the connection of a heat generator), a data page.
void add_data_items(TKontextMenu& m, int& n, const TMV* row, const std::optional<GrafPicture>& picture,
                    const TRichEdit* rich, int page)
{
    if (row != nullptr && row->Kind == 'L') {
        // A list row with a state gets neither item. It does not fall through to the data set
        // items either, so the page's set cannot be copied from a list.
        if (row->State == 0) {
            m.P_AddMenuItem(n, true, text1(1507), TMenuCommand::RemoveSelected);
            m.P_AddMenuItem(n, true, text1(1400), TMenuCommand::Copy);
        }
    } else if (is_data_picture(picture)) {
        m.P_AddMenuItem(n, true, text1(1340), TMenuCommand::CopyData);
        // The item is always shown on a data picture but enabled only if the copied set came from
        // a picture of a matching kind.
        m.P_AddMenuItem(n, f_DataKindsMatch(picture->Kind, DataClip.Kind), text1(1339), TMenuCommand::PasteData);
        if (picture->Kind == 13) {
            const int w = picture->LetterIndex;
            // The heat generator's number is shown as its letter, which replaces the "%%" in both
            // captions.
            const std::string letter(1, f_DigitChar(w));
            const bool connected = f_WerzIsConnected(w);
            std::string toggle = text1(connected ? 2647 : 2648);
            vx::replace_first(toggle, "%%", letter);
            std::string swap = text1(2359);
            vx::replace_first(swap, "%%", letter);
            m.P_AddMenuSeparator(n);
            // The last connected heat generator cannot be disconnected: with a count of 1 its item
            // is disabled, while one that is not connected can still be added. Swapping needs at
            // least two connected ones.
            m.P_AddMenuItem(n, !connected || f_ConnectedWerzCount() > 1, toggle, TMenuCommand::ToggleConnection);
            m.P_AddMenuItem(n, f_ConnectedWerzCount() > 1, swap, TMenuCommand::SwapHeater);
            m.P_AddMenuSeparator(n);
        }
    } else if (!picture && rich == nullptr && is_data_page(page)) {
        m.P_AddMenuItem(n, true, text1(1340), TMenuCommand::CopyData);
        // A set copied from a page can be pasted only on the same page; P_PasteOnPage makes the
        // same test again before it copies.
        m.P_AddMenuItem(n, page == DataClip.PageCode, text1(1339), TMenuCommand::PasteData);
    }
}

// Copy and import of a project address, and the address list of an
// address-number row.
void add_address_items(TKontextMenu& m, int& n, int addrItem, int addrNo)
{
    if (addrItem >= 0) {
        m.P_AddMenuItem(n, f_AddressHasData(address(addrItem)), text1(141), TMenuCommand::CopyAddress);
        const int kind = UserCfg.AdrUeNaArt.Code;
        const bool clip = !vx::widgets::clipboard().empty();
        const bool file = f_FileExists(f_ConfiguredFilePath());
        bool enabled = false;
        // What has to be present depends on the configured source: clipboard text for 1, 2, 3 and
        // 5, the file for 4 and 6. Kind 6 fills addresses 1 and 2 in one go and is offered on
        // address 1 only. Any other code leaves the item visible but disabled.
        switch (kind) {
        case 1: case 2: case 3: case 5: enabled = clip; break;
        case 4: enabled = file; break;
        case 6: enabled = file && addrItem == 1; break;
        case 7: enabled = addrItem == 1 || addrItem == 2; break;
        case 8: enabled = true; break;
        default: break;
        }
        const std::string source = f_EncloseText(f_AuswahlText(UserCfg.AdrUeNaArt, {1430}), "(", ")");
        m.P_AddMenuItem(n, enabled, text1(140) + " " + source, TMenuCommand::ImportAddress);
        m.P_AddMenuSeparator(n);
    }
    // addrNo covers 20 items and addrItem only the first 5, so a row on one of those five gets
    // this block as well as the one above.
    if (addrNo >= 0) {
        const bool data = f_AddressHasData(address(addrNo));
        m.P_AddMenuItem(n, true, text1(142), TMenuCommand::Action58);
        m.P_AddMenuItem(n, data, text1(148), TMenuCommand::Action59);
        m.P_AddMenuItem(n, data, text1(143), TMenuCommand::Action61);
        m.P_AddMenuSeparator(n);
    }
}

// The door codes of the rooms of the current combustion-air network.
void add_door_items(TKontextMenu& m, int& n, const TMV& row)
{
    if (const int r = connection_room(row); r > 0) {
        const int code = EDaten.LvbE[f_CurrentLvb()].RaumE[r].RVerbArtE.Code;
        if (f_IsRVerbDoorCode(code)) {
            // Only the direction that the code can move in is offered, which is what run_command
            // relies on when it adds or subtracts 5.
            if (f_RVerbCodeLowDigit(code))
                m.P_AddMenuItem(n, true, text2(621), TMenuCommand::RaiseDoor);
            else
                m.P_AddMenuItem(n, true, text2(622), TMenuCommand::LowerDoor);
            m.P_AddMenuSeparator(n);
        }
        // The items for all doors appear on any connection row, even if its own code is no door
        // code; shift_all_doors tests each room by itself.
        m.P_AddMenuItem(n, true, text2(174), TMenuCommand::RaiseAllDoors);
        m.P_AddMenuItem(n, true, text2(175), TMenuCommand::LowerAllDoors);
    }
}

} // namespace

bool TKontextMenu::compose(TControl* c)
{
    // All items are hidden first, because each opening uses a different number of them and the
    // rest would otherwise keep their former contents.
    for (int i = 1; i <= kItems; ++i) {
        MenuItems[i].Visible = MenuItems[i].Enabled = false;
        MenuItems[i].Command = nullptr;
        MenuItems[i].Id = TMenuCommand::None;
    }
    int n = 0;
    // While a progress display is active no menu is composed. The items are already hidden at this
    // point, so none of the former ones can be used.
    if (f_ProgressActive()) return false;

    TMV* row = f_OwningRow(c);
    // The same search with two widths: a row on one of the first 5 items stands for the whole
    // address in copying, importing and printing, while the first 20 items lead to the address
    // list.
    const int addrItem = address_of_row(row, 5);
    const int addrNo = address_of_row(row, 20);
    auto* edit = dynamic_cast<TEdit*>(c);
    auto* memo = dynamic_cast<TMemo*>(c);
    auto* rich = dynamic_cast<TRichEdit*>(c);
    const std::optional<GrafPicture> picture = picture_of(c);
    const bool helpEditor = is_help_editor(c);
    const bool editField = edit != nullptr || rich != nullptr;
    const bool selected = (edit && edit->SelLength > 0) || (rich && rich->HasSelection());
    const int page = f_CurrentPageNo();

    // Clipboard.
    if (editField) {
        if (!helpEditor) P_AddMenuItem(n, selected, text1(316), TMenuCommand::Cut);
        P_AddMenuItem(n, selected, text1(1400), TMenuCommand::Copy);
        if (!helpEditor) P_AddMenuItem(n, !vx::widgets::clipboard().empty(), text1(723), TMenuCommand::Paste);
        P_AddMenuSeparator(n);
    }
    // No F1 item while the help window is open.
    if (!f_HelpWindowVisible()) P_AddMenuItem(n, true, fkey("F&1", text1(1385)), TMenuCommand::F1);

    // The F-key commands of the row.
    if (row != nullptr && !row->Dropped) add_row_items(*this, n, row);
    P_AddMenuSeparator(n);

    // Lists and data sets.
    add_data_items(*this, n, row, picture, rich, page);

    // Project addresses.
    add_address_items(*this, n, addrItem, addrNo);

    // Editors.
    const bool multiLine = memo != nullptr || rich != nullptr;
    if (multiLine && !helpEditor) {
        P_AddMenuItem(n, true, text1(1445), TMenuCommand::FirstFile);
        // Saving is offered only if there is text to save, opening in any case.
        P_AddMenuItem(n, f_HasText(plain_text(c)), text1(2270), TMenuCommand::SecondFile);
        P_AddMenuSeparator(n);
    }
    if (rich != nullptr && !helpEditor) {
        P_AddMenuItem(n, selected, text1(839), TMenuCommand::Bold);
        P_AddMenuItem(n, selected, text1(1414), TMenuCommand::Italic);
        P_AddMenuItem(n, selected, text1(2484), TMenuCommand::Underline);
        P_AddMenuSeparator(n);
    }

    // Printing.
    const bool addressField = edit != nullptr && memo == nullptr && addrItem >= 0;
    if (multiLine || is_data_picture(picture) || addressField || (row != nullptr && is_data_page(page))) {
        // Printing needs a print profile, and an address field must also hold text. edit may be
        // read here because addressField is true only for an existing edit.
        const bool enabled = f_PrintProfile() > 0 && (!addressField || f_HasText(edit->Text()));
        P_AddMenuItem(n, enabled, text1(663) + " " + f_AuswahlText(UserCfg.xAktDrucker, {9010}), TMenuCommand::Print);
        P_AddMenuSeparator(n);
    }

    // Door codes of the rooms of the current network.
    if (row != nullptr && !row->Dropped) add_door_items(*this, n, *row);

    // Bind the commands; the address numbers are those of this opening.
    for (int i = 1; i <= std::min(n, kItems); ++i) {
        const TMenuCommand id = MenuItems[i].Id;
        // The id and the address numbers are captured by value, since these locals are gone when
        // the item is clicked. Items without an id, the separators, stay without a command.
        if (id != TMenuCommand::None)
            MenuItems[i].Command = [id, addrItem, addrNo](TControl* component) {
                run_command(id, component, addrItem, addrNo);
            };
    }
    return true;
}

// ---- data sets ---------------------------------------------------------------------

void P_CopySection(TControl* component, int outputKind)
{
    const std::optional<GrafPicture> picture = picture_of(component);
    int y = 0;
    if (!f_StartPrintJob(outputKind, y, text1(358), false, 0)) return;
    // Cleared only once the job has started, so a job that fails to start leaves the former copy
    // available. If no set is found for the picture, the clip stays empty.
    P_ClearDataClip();
    if (picture) {
        const int kind = picture->Kind;
        const std::int32_t set = set_of_picture(kind, picture->LetterIndex);
        if (set >= 0) {
            print_set(kind, set, y);
            // Only an output that is not the printer makes the set available for pasting.
            if (outputKind != kToPrinter) {
                DataClip.Kind = static_cast<std::uint8_t>(kind);
                // The letter index is kept, not the set number: P_PasteOnPicture resolves it at
                // the time of pasting, so the set that belongs to the letter then is the one
                // copied.
                DataClip.Index = picture->LetterIndex;
            }
        }
    }
    P_FinishPrintJob();
}

void P_CopyPageSection(std::uint8_t page, int outputKind)
{
    int y = 0;
    if (!f_StartPrintJob(outputKind, y, text1(358), false, 0)) return;
    P_ClearDataClip();
    const int kind = page_set_kind(page);
    const std::int32_t set = current_set_of_page(page);
    if (kind != 0 && set >= 0) {
        print_set(kind, set, y);
        if (outputKind != kToPrinter) {
            // A page copy notes the page and the set number, a picture copy the kind and the
            // letter index. Index thus has two meanings, and each paste function first tests the
            // field of its own kind of copy.
            DataClip.PageCode = page;
            DataClip.Index = set;
        }
    }
    P_FinishPrintJob();
}

void P_PasteOnPicture(TControl* component)
{
    const std::optional<GrafPicture> picture = picture_of(component);
    // Everything is tested again here, since the command may run without the item's enabled state
    // having been looked at; kind 0 means that no picture was copied.
    if (DataClip.Kind == 0 || !picture || !f_DataKindsMatch(picture->Kind, DataClip.Kind)) return;
    const int kind = picture->Kind;
    const std::int32_t target = set_of_picture(kind, picture->LetterIndex);
    // The source letter is looked up with the target's kind. This works because matching kinds
    // share one lookup, so 4 and 7 lead to the same sets.
    const std::int32_t source = set_of_picture(kind, DataClip.Index);
    if (copy_set(kind, source, target)) after_paste();
}

void P_PasteOnPage(TControl* component)
{
    const int page = f_CurrentPageNo();
    // Page numbers must be equal, not just the kind of set: the two product pages share kind 4 but
    // do not take each other's copies. Page 0 counts as no page.
    if (f_OwningRow(component) == nullptr || page == 0 || page != DataClip.PageCode) return;
    if (copy_set(page_set_kind(page), DataClip.Index, current_set_of_page(page))) after_paste();
}

void P_PrintSection(TControl* component)
{
    // The picture goes first, as in copying; a control that is neither a picture nor part of a row
    // prints nothing.
    if (picture_of(component))
        P_CopySection(component, kToPrinter);
    else if (f_OwningRow(component) != nullptr)
        P_CopyPageSection(static_cast<std::uint8_t>(f_CurrentPageNo()), kToPrinter);
}

// ---- address import ----------------------------------------------------------------

bool f_ImportAddress(int addrItem, int kind)
{
    // This test also keeps address() from turning a wrong number into a valid one by its clamping
    // and overwriting another address.
    if (addrItem < 1 || addrItem > 4) return false;
    auto item = [](int no, int i) -> std::string& { return address(no).Item[i].Text; };
    bool done = false;
    if (kind == 4 || kind == 6) {
        const std::string path = f_ConfiguredFilePath();
        std::string text;
        // A missing or unreadable file ends the import before an address is touched.
        if (!f_FileExists(path) || !f_ReadFileToString(path, text, false)) return false;
        const std::vector<std::string> L = lines_of(text);
        const auto trimmed = [&](std::size_t n) { return vx::trim_text(line_at(L, n)); };
        if (kind == 4) {
            item(addrItem, 1) = oem_at(L, 1);
            item(addrItem, 2) = oem_at(L, 2);
            item(addrItem, 3).clear();
            item(addrItem, 4) = oem_at(L, 3);
            item(addrItem, 5) = oem_at(L, 4);
            if (item(addrItem, 5).size() < 7) item(addrItem, 5) = item(addrItem, 5) + " " + oem_at(L, 5);
            item(addrItem, 11) = oem_at(L, 6);
            item(addrItem, 12) = oem_at(L, 7);
        } else {
            // Address 1 is replaced only if at least one of these lines holds text; an empty block
            // leaves the present address as it is.
            if (!trimmed(1).empty() || !trimmed(4).empty() || !trimmed(5).empty()) {
                P_ClearAddress(1);
                for (int i = 1; i <= 4; ++i) item(1, i) = oem_at(L, std::size_t(i - 1));
                item(1, 5) = join2(oem_at(L, 4), oem_at(L, 5));
                item(1, 11) = oem_at(L, 6);
                item(1, 12) = oem_at(L, 7);
                // Place and height are optional: an empty line keeps the project's value. A given
                // place is stored as free text with code 0, a given height with state 0.
                if (!trimmed(8).empty()) {
                    EDaten.ComData0.GeoOrt.Code = 0;
                    EDaten.ComData0.GeoOrt.Text = trimmed(8);
                }
                if (!trimmed(9).empty()) {
                    EDaten.ComData0.HGeo.State = 0;
                    EDaten.ComData0.HGeo.Value = f_StrToReal(trimmed(9));
                }
            }
            if (!trimmed(11).empty() || !trimmed(17).empty() || !trimmed(18).empty()) {
                P_ClearAddress(2);
                item(2, 1) = oem_at(L, 10);
                item(2, 2) = oem_at(L, 11);
                item(2, 3) = oem_at(L, 12);
                item(2, 4) = oem_at(L, 16);
                item(2, 5) = join2(oem_at(L, 17), oem_at(L, 18));
                item(2, 11) = oem_at(L, 19);
                item(2, 12) = oem_at(L, 20);
            }
        }
        done = true;
    } else if (kind == 7) {
        // Takes no address number, which is why the menu offers this source on address 1 or 2
        // alike.
        done = f_ImportMeridaxAddresses();
    } else if (kind == 8) {
        done = f_HarbontRoundTrip(addrItem);
    } else {
        // The clipboard text through the main window's hidden memo: its
        // lines; the memo is emptied again at once.
        TMemo& memo = f_HiddenMemo();
        // The memo is emptied first so that afterwards it holds nothing but the pasted text; the
        // lines are copied to L before it is emptied again.
        memo.SetText("");
        memo.PasteFromClipboard();
        const std::vector<std::string> L = lines_of(memo.Text());
        memo.SetText("");
        // Without lines the function leaves before P_ClearAddress, so an empty clipboard does not
        // wipe the address.
        if (L.empty()) return false;
        P_ClearAddress(addrItem);
        switch (kind) {
        case 2:
            for (int i = 1; i <= 5; ++i) item(addrItem, i) = line_at(L, std::size_t(i - 1));
            break;
        case 3: f_ReadOlkAddress(addrItem, L, 0); break;
        case 5:
            if (!vx::trim_text(line_at(L, 0)).empty()) {
                item(addrItem, 1) = line_at(L, 0);
                item(addrItem, 2) = join2(line_at(L, 1), line_at(L, 2));
            } else {
                item(addrItem, 1) = line_at(L, 1);
                item(addrItem, 2) = line_at(L, 2);
            }
            item(addrItem, 3) = line_at(L, 3);
            item(addrItem, 4) = join2(line_at(L, 4), line_at(L, 5));
            item(addrItem, 5) = join3(line_at(L, 7), line_at(L, 8), line_at(L, 6));
            item(addrItem, 11) = line_at(L, 9);
            break;
        default:
            for (int i = 1; i <= 5; ++i) item(addrItem, i) = line_at(L, std::size_t(i - 1));
            item(addrItem, 11) = line_at(L, 5);
            item(addrItem, 12) = line_at(L, 6);
            item(addrItem, 13).clear();
            item(addrItem, 14).clear();
            item(addrItem, 15) = line_at(L, 7);
            break;
        }
        done = true;
    }
    // Marks the project only after a successful import; refreshing the page is left to the caller.
    if (done) project_changed();
    return done;
}

// Assigning a fresh state resets all fields at once, so neither a picture kind nor a page code of
// an earlier copy can outlive it.
void P_ClearDataClip() { vx::gDataClip = vx::TDataClipState{}; }
