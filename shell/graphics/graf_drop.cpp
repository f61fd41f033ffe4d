/*
 * Turns a drop or Ctrl+click on component pictures into a change of the project's assignment
 * lists. A picture's kind and letter index lead to a set number, and the text of that set's record
 * holds the letters of the elements sharing it. P_DropElement first asks f_DropInfo, so the notice
 * and the action follow the same rules, and then edits the text. Each edit ends in
 * P_AfterAssignmentChange, which normalises the list, invalidates the results and refreshes the
 * open windows.
 */
#include "shell/graphics/graf_drop.h"

#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "pages/pages_service.h"
#include "print/print_service.h"
#include "shell/graphics/graf_image.h"
#include "shell/window/main_buttons.h"
#include "texts/lists/picture_keys.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/page_switch.h"

namespace {

// Both kinds are connecting pieces and share one list, so a piece of kind 9 can be dropped on one
// of kind 10.
bool is_connector(int kind) { return kind == 9 || kind == 10; }
bool same_kind(const TGrafImage& a, const TGrafImage& b)
{
    return a.Kind == b.Kind || (is_connector(a.Kind) && is_connector(b.Kind));
}
std::string letter(const TGrafImage& p) { return std::string(1, f_DigitChar(p.LetterIndex)); }
using vx::text2;

// Whether any rule may act between the two pictures.
bool rules_apply(const TGrafImage& source, const TGrafImage& target)
{
    // Compares the picture objects by address, not by kind or letter.
    return !f_IsSingleWerz() && &source != &target;
}

// The set of the list that holds the picture's letter: SManES for a
// chimney section, VManES for a connecting piece, WerzES for a heat
// generator; -1 when the letter is in no set or the kind has no list.
std::int32_t set_of_picture(const TGrafImage& p, char& pageCode)
{
    // The page code is written even when the result is -1; callers rely on set_record to turn such
    // a set into a null pointer.
    if (p.Kind == 7) {
        pageCode = 'f';
        const std::int32_t s = f_SManSetOfLetter(p.LetterIndex);
        return s >= 1 && s <= EDaten.E2B.SManEN ? s : -1;
    }
    if (is_connector(p.Kind)) {
        pageCode = 'V';
        const std::int32_t ak = f_VManSetOfLetter(p.LetterIndex);
        // Connecting-piece sets come back offset by 33: 34 is set 1 and 95 is set 62.
        return ak < 0 ? -1 : ak - 33;
    }
    if (p.Kind == 13) {
        pageCode = '<';
        return f_WerzSetOfLetter(p.LetterIndex);
    }
    return -1;
}

// Returns a pointer into the project record, or null for an unknown page code or a set out of
// range. Callers take null as "nothing to change", so the range checks here guard every write to
// the lists.
TE2BVar* set_record(char pageCode, std::int32_t set)
{
    TE2B& e = EDaten.E2B;
    switch (pageCode) {
    case 'f': return e.SManES.in_range(set) ? &e.SManES[set] : nullptr;
    case 'V': return set >= 1 && set <= 62 ? &e.VManES[set] : nullptr;
    case '<': return set >= 1 && set <= 30 ? &e.WerzES[set] : nullptr;
    case '1': return set >= 1 && set <= 30 ? &e.WARaumES[set] : nullptr;
    default: return nullptr;
    }
}

// The page number identifies the list for P_NormalizeE2BList as well as the page to refresh; the
// default covers the rooms, code '1'.
std::int32_t list_page(char pageCode)
{
    switch (pageCode) {
    case 'f': return 102;
    case 'V': return 86;
    case '<': return 60;
    default: return 49;
    }
}

} // namespace

// Decides by the pair of kinds. Equal kinds are accepted only for chimney sections, connecting
// pieces and heat generators; with different kinds the source must be a heat generator that
// already belongs to a room. Both texts are cleared first, so a refusal on the rules leaves them
// empty.
bool f_DropInfo(const TGrafImage& source, const TGrafImage& target, std::string& first, std::string& second)
{
    first.clear();
    second.clear();
    if (!rules_apply(source, target)) return false;
    if (same_kind(source, target)) {
        if (source.Kind == 7) {
            first = text2(356);
            second = f_Text2(f_CapFlueSection());
        } else if (is_connector(source.Kind)) {
            first = text2(356);
            second = f_Text2(f_CapConnector());
        } else if (source.Kind == 13) {
            first = text2(1340);
            second = text2(2644);
        }
        // Still empty for equal kinds without a list, such as two pictures of kind 14, which are
        // refused here.
        if (first.empty()) return false;
        second = f_JoinTexts(
            {second, ": ", f_TextFixed2560(), " ", letter(source), " ", f_TextFixedLower1670(), " ", letter(target)});
        return true;
    }
    if (source.Kind != 13) return false;
    first = text2(2644) + " " + letter(source);
    // For a target of kind 14, Element is the room number. A heat generator in room 2 is accepted
    // on room 3 but refused on room 2.
    const std::int32_t room = f_WARaumSetOfLetter(source.LetterIndex);
    if (target.Kind == 14 && room >= 1 && target.Element != room) {
        second = text2(1246);
        return true;
    }
    if (target.Kind == 1 && room >= 1) {
        second = text2(1272);
        return true;
    }
    return false;
}

void P_DropElement(const TGrafImage& source, const TGrafImage& target, std::string& first, std::string& second)
{
    first.clear();
    second.clear();
    std::string a, b;
    if (!f_DropInfo(source, target, a, b)) return;
    if (same_kind(source, target)) {
        char code = 0;
        const std::int32_t set = set_of_picture(source, code);
        TE2BVar* rec = set_record(code, set);
        // A letter in no set leaves everything as it is.
        if (!rec) return;
        // The target joins the source's set: "AB" with target C becomes "ABC". The letter is not
        // removed from its former set here; the list is normalised afterwards.
        rec->Text += letter(target);
        // For heat generators the page is reopened at the source's letter, for the other lists at
        // the target's.
        P_AfterAssignmentChange(code, set, code == '<' ? source.LetterIndex : target.LetterIndex);
        first = text2(1886);
        second = text2(580);
        return;
    }
    // A heat generator into another room, or out of its room into one of
    // its own (the whole drawing).
    const std::int32_t room = target.Kind == 14 ? target.Element : f_WARaumSetOfLetter(source.LetterIndex);
    TE2BVar* rec = set_record('1', room);
    if (!rec) return;
    // Into another room the letter is put in front, so "BC" with source A becomes "ABC". On the
    // whole drawing the text of its present room is replaced by the letter alone.
    if (target.Kind == 14) rec->Text = letter(source) + rec->Text;
    else rec->Text = letter(source);
    P_SetWARaumLetters(room, true);
    // With -1 there is no element to go to, so an open room page is only refreshed.
    P_AfterAssignmentChange('1', room, -1);
}

void P_DetachElement(const TGrafImage& picture)
{
    if (f_IsSingleWerz()) return;
    char code = 0;
    const std::int32_t set = set_of_picture(picture, code);
    TE2BVar* rec = set_record(code, set);
    if (!rec) return;
    // The set keeps only this letter: detaching B from "ABC" leaves "B". The letters that shared
    // it are then in the hands of P_NormalizeE2BList.
    rec->Text = letter(picture);
    P_AfterAssignmentChange(code, set, picture.LetterIndex);
}

void P_AfterAssignmentChange(char pageCode, std::int32_t set, std::int32_t element)
{
    const std::int32_t page = list_page(pageCode);
    // Comes first, so that the room count and the refreshed pages below are taken from the
    // normalised list.
    P_NormalizeE2BList(page, set);
    P_InvalidateResults();
    P_UpdateHauptButtons(3);
    P_UpdateHauptButtons(4);
    const std::int32_t rooms = f_WARaumCount();
    // The selection may not exceed the number of rooms: with 2 rooms left, a code of 3 becomes 2.
    if (rooms < EDaten.LvbAuswahl.Code) EDaten.LvbAuswahl.Code = rooms;
    // A re-assignment is an edit of the project like any other.
    P_SetModified(true);
    ProjectAutoSaved = false;
    TvxForm* e2b = FormTable[fkE2B];
    if (e2b && e2b->Visible() && e2b->PageNo == page) {
        if (element < 0) {
            P_RefreshPage(false, {});
        } else {
            // P_GotoPage may change the current page, so the page the user was on is noted first
            // and reopened afterwards. 0 means there was no current form, and then nothing is
            // reopened.
            const std::uint8_t before = CurrentForm ? CurrentForm->PageNo : 0;
            P_GotoPage(static_cast<std::uint8_t>(page), false, false, {}, 0, element);
            if (before != 0 && before != page) P_GotoPage(before, false, false, {}, 0, element);
        }
    }
    TvxForm* dat0 = FormTable[fkDat0];
    if (dat0 && dat0->Visible() && dat0->PageNo == page_id::CombustionAirOverview) P_RefreshPage(false, {});
    P_UpdateGrafForm();
    // Open result windows would still show the results invalidated above, so they are closed.
    for (int k : {fkErg1, fkErg0})
        if (TvxForm* f = FormTable[k]; f && f->Visible()) f->Close();
}
