/*
 * Builds the buttons of the main window's tool bars from one table of numbered entries and keeps
 * them in step with the page on screen and the active input row. P_BuildHauptButtons walks the
 * numbers in order, asks P_ButtonDef what each one is now, and places the controls from left to
 * right. P_UpdateHauptButtons asks again for the buttons of one group and rewrites their
 * properties without moving them. Both passes share the running group and the group counts in
 * gMainButtons, so they reset these before asking. A click ends in a page change or in the action
 * dispatcher. P_CreateHauptButtons has to run first, because it sets the window without which
 * nothing is built.
 */
#include "shell/window/main_buttons.h"

#include "air/air_service.h"
#include "calc/physics/ambient_air.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_rows.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/chimney_service.h"
#include "core/files/project_state.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "exchange/exchange_service.h"
#include "modules/modules_service.h"
#include "pages/pages_service.h"
#include "platform/widgets/application.h"
#include "shell/window/actions.h"
#include "shell/editions/editions.h"
#include "shell/project/current_items.h"
#include "shell/window/main_menu.h"
#include "shell/window/main_window.h"
#include "shell/run/run_mode.h"
#include "shell/start/startup.h"
#include "texts/captions/composite_texts.h"
#include "texts/languages/languages.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/navigation.h"
#include "ui/page_history.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>

namespace {

// The texts used here, by their number in the text table.
namespace buttons_text {
constexpr int Address = 147;      // Address
constexpr int Information = 1681; // Information
constexpr int NoteFiles = 1789;   // Note files
constexpr int Section = 2645;     // Section
} // namespace buttons_text

using vx::gMainButtons;

using vx::text1;
using vx::text2;
const std::string kBreak = "\r\n";

// The state word of a row whose value the program set itself has bit 0.
bool set_by_program(const TMV* row) { return (row->State & 1) != 0; }

// The code of a selection row's record; 0 without one.
std::int32_t selection_code(const TMV* row)
{
    // The plain selection record is tried before the code record, so a row gives one code
    // whichever of the two it carries.
    if (const TAuswahl* a = row->ValueRec.auswahl()) return a->Code;
    if (const TAuswahlCode* c = row->ValueRec.code()) return c->Code;
    return 0;
}


// The approval-documents module applies (German and no customer edition, or
// an installation of the configured list).
bool biv_module_applies()
{
    const auto& list = gMainButtons.BivCustomers;
    return f_GermanNotOem() || std::find(list.begin(), list.end(), vx::gEdition.CustomerNo) != list.end();
}


void set_glyph(THauptButton& b, const std::string& name)
{
    // The name is kept even if no picture is found for it below. Callers compare names to decide
    // whether to load, so a missing picture is not looked up again at every refresh.
    b.GlyphName = name;
    if (name.empty()) {
        b.SetGlyph({});
        return;
    }
    // The library is asked with the name in upper case, while GlyphName keeps the spelling of the
    // table so that later comparisons match. A failed lookup clears the picture rather than
    // leaving the previous one on the button.
    if (!BitmapList || !BitmapList->f_SetGlyph(vx::cp1252_upper(name), b)) b.SetGlyph({});
}

// Changes a button's picture when its name differs from the present one. Slots run from 1 to 50;
// slot 0 stands for a button that the last build did not note, and it is ignored like an empty
// slot.
void set_glyph_if_new(int slot, const std::string& name)
{
    if (slot < 1 || slot > 50) return;
    THauptButton* b = gMainButtons.HauptButtons[slot].get();
    if (b && b->GlyphName != name) set_glyph(*b, name);
}

// The entries 60 and 61: open and save the data on screen.
void data_page_entry(int no, TMV* active, TButtonDef& d)
{
    const bool open = no == 60;
    d.Hint = text2(open ? 2362 : 2363);
    const std::int32_t page = f_CurrentPageNo();
    // An active note row wins over the data of the page: its open and save codes are set here and
    // the choice by page below is not reached.
    if (active && active->Kind == 'M') {
        d.Action = open ? 70 : 71;
        d.Visible = true;
        d.Hint = page == page_id::Support ? text2(1682) : text2(open ? 1791 : 1793);
        d.StatusText = page == page_id::Support ? text1(buttons_text::Information) : text1(buttons_text::NoteFiles);
        return;
    }
    switch (f_DataPageCode()) {
    case 24:
        // Without an active address there is nothing to read into or write from. The entry then
        // stays invisible, as the table starts it hidden.
        if (f_ActiveAddressNo() < 0) break;
        d.Action = open ? 58 : 59;
        d.Hint = text2(open ? 142 : 148);
        d.Visible = true;
        d.StatusText = text1(buttons_text::Address);
        break;
    case 61:
        d.Action = open ? 62 : 63;
        d.Hint = text2(open ? 2625 : 2628);
        d.Visible = true;
        d.StatusText = text1(buttons_text::Section);
        break;
    case 87:
        d.Action = open ? 64 : 65;
        d.Hint = open ? f_Text2(f_CapConnectorRead()) : f_Text2(f_CapConnectorSave());
        d.Visible = !open || f_HasVerbst();
        if (f_HasVerbst()) d.StatusText = f_Text1(f_CapConnectorShort());
        break;
    case 103:
        d.Action = open ? 66 : 67;
        d.Hint = open ? f_Text2(f_CapFlueRead()) : f_Text2(f_CapFlueSave());
        d.Visible = true;
        d.StatusText = f_Text1(f_CapFlueVertical(2));
        break;
    case 145:
        d.Action = open ? 68 : 69;
        d.Hint = text2(open ? 2136 : 2137);
        // Opening is offered in every edition, saving is left out in an OEM edition.
        d.Visible = open || !f_OemEdition();
        d.StatusText = "IVS";
        break;
    default: break;
    }
}

// Entry 71 (F2): the active row's list or sub-page.
void f2_entry(TMV* active, TButtonDef& d)
{
    d.Action = action_code::KeyF2;
    // A row whose value the program set gets no list or sub-page: the glyph stays empty, and the
    // glyph decides the visibility below.
    if (active && !set_by_program(active)) {
        switch (active->Kind) {
        case 'A':
        case 'D':
        case 'R': d.Glyph = "SB_F2Dropdown", d.Hint = text2(338); break;
        case 'B': d.Glyph = "SB_F2Button", d.Hint = text2(2153); break;
        case 'E':
        case 'F': d.Glyph = "SB_F2SubAbla", d.Hint = text2(2332); break;
        // This kind stays without the key even if it has a list callback, which the default case
        // would accept.
        case 'L': break;
        default:
            if (active->OnList != NoCallback) d.Glyph = "SB_F2SubAbla";
            break;
        }
        d.Hint += " (F2)";
    }
    // The table has no Shown rule for entry 71 and so begins with a visible button. This line
    // overrules that when none of the cases above chose a glyph.
    d.Visible = !d.Glyph.empty();
    d.ShowHint = d.Visible;
}

// Entry 72 (F3): the unit selector follows the active number row.
void f3_entry(TMV* active, TButtonDef& d)
{
    TEinheitComboBox* selector = gMainButtons.UnitSelector.get();
    if (active && active->Shown && active->Kind == 'R') {
        // Asking for entry 72 also writes the selector's text. The leading blank matches the lines
        // that P_FillUnitList adds. The unit is written even for a row whose unit cannot be
        // switched; the selector is then just not visible.
        if (selector) selector->SetText(" " + f_UnitName(active->Quantity, active->UnitIndex));
        d.Visible = f_UnitSwitchable(active);
    } else {
        if (selector) selector->SetText("");
        d.Visible = false;
    }
}

// Entry 73 (F4): the lock of the active row.
void f4_entry(TMV* active, TButtonDef& d)
{
    d.Hint = text2(345);
    if (active && active->State != 0) {
        static constexpr struct {
            int text;
            const char* glyph;
        } kLock[] = {{724, "SB_F4SperreAus"}, {344, "SB_F4SperreEin"}, {343, "SB_F4SperreAus"}, {1904, "SB_F4SperreEin"}};
        const int state = f_LockState(active->State);
        if (state >= 1 && state <= 4) {
            const auto& l = kLock[state - 1];
            d.Visible = true;
            d.Action = action_code::ToggleProgramMark;
            d.Glyph = l.glyph;
            active->Caption = text2(l.text) + " (F4)";
        }
    }
    d.ShowHint = d.Visible;
}

// Entry 76 (F5): the row's extra command, such as a filter.
void f5_entry(TMV* active, TButtonDef& d)
{
    d.Action = action_code::RowExtraCommand;
    if (active && active->OnExtra != NoCallback) {
        d.Glyph = active->ExtraGlyph;
        d.Hint = active->ExtraHint + " (F5)";
        d.Visible = true;
        const TFilter* filter = nullptr;
        int list = 0;
        // The kind of filter is recognised by comparing the row's hint with the table text. A row
        // has to take its ExtraHint from text 868 or 867 in the current language, or the button
        // shows the row's own glyph without the state of the filter.
        if (active->ExtraHint == text2(868)) {
            filter = &UserCfg.WerzFilter;
            list = 6032;
        } else if (active->ExtraHint == text2(867)) {
            const std::int32_t kind = f_AKItemKind2(CurrentAKItem);
            // The filters are indexed by kind, and kinds other than 1 and 2 have none here. The
            // pointer then stays null and the glyph and hint of the row are kept.
            if (kind >= 1 && kind <= 2) filter = &UserCfg.AKFilter[kind];
            list = 8052;
        }
        if (filter) {
            // The filter counts as off when both fields hold these codes. A change in either one
            // is enough to show the glyph for an active filter.
            const bool off = filter->Art.Code == -1 && filter->NurLieferbare.Code == 1;
            d.Glyph = off ? "SB_F5FilterAus" : "SB_F5FilterEin";
            // A second line of the hint names the chosen kind, read from the selection list that
            // belongs to the filter found above.
            d.Hint += kBreak + f_AuswahlText(filter->Art, {list});
        }
    }
    d.ShowHint = d.Visible;
}

// Entry 77 (F6), by the page on screen.
void f6_entry(TMV* active, TButtonDef& d)
{
    const std::int32_t page = f_CurrentPageNo();
    switch (page) {
    case page_id::AddressOverview:
        // The picture names are counted from one less than the code, so code 1 asks for number 0.
        d.Glyph = f_RotatePicName(CommonData0.BetreiberBez.Code - 1);
        d.Hint = text2(451);
        d.Action = action_code::NextAddressView;
        // The command is tied to the row under the cursor as well as to the page: another row on
        // the same page hides it.
        d.Visible = active && active->InfoIds[1] == 2052;
        break;
    case page_id::Heater:
        d.Glyph = "SB_Search";
        d.Hint = text2(2646);
        d.Page = page_id::HeaterProductSearch;
        // The button keeps this pointer and hands it to P_GotoPage when it is clicked, long after
        // this function has returned. It therefore points into the user configuration and must not
        // be given a local variable.
        d.PageArg = &UserCfg.WerzSuchFabrikat;
        d.Visible = !f_OemEdition();
        break;
    case page_id::MasonryHeaterFuel:
    case page_id::MasonryHeaterFireChamber:
    case page_id::MasonryHeaterPasses:
        d.Glyph = "SB_OptiGO";
        // The umlauts are written as single bytes of code page 1252. A hex escape takes in every
        // hex digit that follows it, so this spelling works because the next letters, r and g, are
        // not hex digits. Before a letter from a to f the literal would have to be split.
        d.Hint = page == page_id::MasonryHeaterFuel   ? "Abmessungen f\xFCr Grundofen vorschlagen."
                 : page == page_id::MasonryHeaterFireChamber ? "Abmessungen f\xFCr Grundofen-Feuerraum vorschlagen."
                              : "Abmessungen f\xFCr Heizgasz\xFCge vorschlagen.";
        d.Action = page == page_id::MasonryHeaterFuel          ? action_code::ProposeMasonryHeaterDimensions
                   : page == page_id::MasonryHeaterFireChamber ? action_code::ProposeFireChamber
                                                              : action_code::ProposeFluePasses;
        d.Visible = f_TrolGOAActive();
        break;
    case page_id::ChimneyProduct:
        d.Glyph = "SB_Search";
        d.Hint = text2(62);
        d.Page = page_id::ProductSearchResults;
        d.PageArg = &UserCfg.SchoSuchFabrikat;
        d.Visible = !f_OemEdition();
        break;
    case page_id::Results:
        d.Glyph = "SB_Details";
        d.Hint = text2(595);
        d.Page = page_id::ResultDimensions;
        d.Visible = f_IsEFBCalc();
        break;
    case page_id::CombustionAirOverview:
    case page_id::NetworkResultDetails: {
        const int lvb = f_CurrentLvb();
        // Glyph and hint both depend on the present view mode, so the button changes its look each
        // time the mode is switched and the bar refreshed.
        d.Glyph = LvbViewMode == 1 ? "SB_F6LvbDisp2" : "SB_F6LvbDisp1";
        d.Hint = LvbViewMode == 1 ? text2(f_LvbHasALD(lvb) ? 2752 : 2754) : text2(2486);
        d.Action = action_code::NetworkViewMode;
        d.Visible = f_IsLvbKategorie3(lvb);
        break;
    }
    case page_id::NetworkResults:
        d.Glyph = "SB_Details";
        d.Hint = text2(595);
        d.Page = page_id::NetworkResultDetails;
        // The details need a chosen entry as well: a choice below 100 keeps the button hidden.
        d.Visible = f_IsLvbKategorie3(f_CurrentLvb()) && LvbDetailChoice >= 100;
        break;
    default: break;
    }
    // The key is added after the switch, and just for pages that gave a hint. Otherwise a page
    // without an F6 command would be left with a hint of nothing but the key.
    if (!d.Hint.empty()) d.Hint += " (F6)";
    d.ShowHint = d.Visible;
}

// Entry 80 (F7).
void f7_entry(TButtonDef& d)
{
    const std::int32_t page = f_CurrentPageNo();
    // This test and the chain after it are separate questions. Where both apply, the later one
    // replaces glyph, hint and target.
    if (f_IsE2BPageOrChild(page)) {
        d.Glyph = "SB_F6E2BZuord";
        d.Hint = text2(2771) + " (F7)";
        d.Page = page_id::AssignmentButtons;
        d.Visible = true;
    }
    if ((page == page_id::Heater || page == page_id::MasonryHeaterFuel || page == page_id::MasonryHeaterFireChamber ||
         page == page_id::MasonryHeaterPasses) &&
        f_WerzIsGrundofen(CurrentWerz) && f_TrolGOAOffered()) {
        d.Glyph = f_TrolGOAActive() ? "SB_MessenAus" : "SB_Messen";
        d.Hint = text2(595) + " (F7)";
        // The page that the block above may have set has to go, since a click prefers a page to an
        // action and would not reach the proposals.
        d.Page = 0;
        d.Action = action_code::MasonryHeaterProposals;
        d.Visible = true;
    } else if (page == page_id::NetworkResults) {
        d.Glyph = "SB_Opti";
        d.Hint = text2(785) + " (F7)";
        d.Page = 0;
        d.Action = action_code::NetworkSizeOpenings;
        d.Visible = true;
    }
    d.ShowHint = d.Visible;
}

// Entry 82: the selection's "none" command, else the warning of the
// calculation mode.
void none_entry(TMV* active, TButtonDef& d)
{
    // The command is offered while it would change something: a selection that already holds -1
    // has nothing to clear, and a value set by the program is not the user's to clear. When it is
    // offered, the warning below has to wait.
    if (active && active->Kind == 'A' && active->OffersNone && selection_code(active) != -1 &&
        !set_by_program(active)) {
        d.Glyph = "SB_AuswLoe";
        d.Hint = text2(2620);
        d.Action = action_code::ChoiceToNone;
        d.Visible = true;
        return;
    }
    // Here the collected text just answers whether there are any hints. The button carries a fixed
    // hint, and its action is what leads to them.
    std::string hints;
    P_CollectModeHints(hints);
    if (!hints.empty()) {
        d.Glyph = "Warnung";
        d.Hint = text2(1771);
        d.Action = action_code::OperatingModeHints;
        d.Visible = true;
    }
}

// ---- the button table -------------------------------------------------------------

bool project_modified() { return ProjectModified; }
bool has_verbst() { return f_HasVerbst(); }
// The connector pages take their pieces only with connectors that are not
// all part of their heat generators.
bool connector_pieces() { return f_HasVerbst() && !f_AllWerzC10BW(); }
// The answer of the workflow step serves as the condition here, with false as its first argument.
// The step itself belongs to the action code that the table gives as ActionAlt.
bool can_go_back() { return P_WorkflowBack(false, 0); }
bool can_go_forward() { return P_WorkflowForward(false, 0); }
// The partner edition shows a gap where the others offer the flue check.
bool flue_check_present() { return f_EditionWosk() || !f_TessmarApplicable(); }
// In an OEM edition the button appears for the editions 100, 110 and 160. Used as a Present rule,
// a false answer takes the button's place away too, where a Shown rule would leave a gap.
bool optimisation_offered()
{
    return (!f_OemEdition() || f_Edition160() || f_Edition100() || f_Edition110()) && !f_TessmarApplicable();
}
bool simultan_available() { return f_SimultanAvailable(); }

// For rows that begin invisible and leave it to their Fill function to switch them on.
bool hidden(TMV*) { return false; }
bool check_air_shown(TMV*) { return !f_EditionWosk(); }
bool chimney_finder_shown(TMV*) { return f_GuideEntryShown(); }
bool automat_shown(TMV*) { return f_AutomatVersionOk(); }
bool info_shown(TMV*) { return f_InfoTextsAvailable(); }
bool history_back_shown(TMV*) { return f_HistoryBack(false); }
bool history_forward_shown(TMV*) { return f_HistoryForward(false); }
// Offered on the heater data page for a heater without a maker's type, and there just for one that
// is sized by one of the two quantities asked below.
bool heater_sizing_shown(TMV*)
{
    return f_CurrentPageNo() == page_id::HeaterData && !f_WerzHasMakerType(CurrentWerz) &&
           (f_WerzSizedByQN(CurrentWerz) || f_WerzSizedByQF(CurrentWerz));
}
// The command sets the choice to zero, so it is offered while the code is something else and the
// value does not come from the program.
bool other_choice_shown(TMV* active)
{
    return active && active->Kind == 'A' && active->OffersOther && selection_code(active) != 0 &&
           !set_by_program(active);
}
bool graphics_tree_shown(TMV*) { return CommonData0.DispGrafikTree.Code != 2; }

// The entries whose answer is more than the table gives.
void new_project_fill(int, TMV*, TButtonDef& d)
{
    // With a page filter active the button ends the filtered mode instead of starting a project.
    // The page has to be cleared below, because a click takes the page before the action.
    if (f_PageFilterMode() < 1) return; // the table's page 23
    d.Hint = "Wizard beenden";
    d.Page = 0;
    d.Action = action_code::StartPageAllPages;
}
void check_flue_fill(int, TMV*, TButtonDef& d)
{
    // The definition is emptied and becomes a plain gap of 25 pixels, the width of a button, so
    // that the entries to the right keep their positions. The reset also drops the group, which is
    // why it is set again.
    if (f_EditionWosk()) {
        d = TButtonDef{};
        d.Group = 3;
        d.Kind = 2;
        d.Advance = 25;
    }
}
void calc_glyph_fill(int, TMV*, TButtonDef& d) { d.Glyph = P_CalcGlyphName(); }
// Makes up for entry 32, which takes no place when it is not available: 25 for the button and 15
// for the gap, or 40 for the gap alone. Entry 39 stands at the same position either way.
void gap_after_search_fill(int, TMV*, TButtonDef& d) { d.Advance = f_SimultanAvailable() ? 15 : 40; }
// The count holds the entries of group 4 handled before this one, since P_ButtonDef counts an
// entry after its Fill has run. The two widths differ by 25, one button.
void gap_air_group_fill(int, TMV*, TButtonDef& d) { d.Advance = gMainButtons.GroupCount[4] > 9 ? 105 : 130; }
// The gap shrinks by one button width for each entry counted in group 6. The history buttons 67
// and 68 belong to that group too, so with 90 to 93 six are counted and the gap is 375 - 6 * 25 =
// 225.
void gap_graphics_group_fill(int, TMV*, TButtonDef& d) { d.Advance = 375 - 25 * gMainButtons.GroupCount[6]; }
void data_page_fill(int no, TMV* active, TButtonDef& d)
{
    data_page_entry(no, active, d);
    // The open and save buttons share one caption, which comes from entry 60.
    if (no == 61) d.StatusText.clear();
}
void f2_fill(int, TMV* active, TButtonDef& d) { f2_entry(active, d); }
void f3_fill(int, TMV* active, TButtonDef& d) { f3_entry(active, d); }
void f4_fill(int, TMV* active, TButtonDef& d) { f4_entry(active, d); }
void f5_fill(int, TMV* active, TButtonDef& d) { f5_entry(active, d); }
void f6_fill(int, TMV* active, TButtonDef& d) { f6_entry(active, d); }
void f7_fill(int, TMV*, TButtonDef& d) { f7_entry(d); }
void none_fill(int, TMV* active, TButtonDef& d) { none_entry(active, d); }
// The key row names F12 only where the key opens the guide.
void guide_key_fill(int, TMV*, TButtonDef& d)
{
    if (!f_GuideEntryShown()) d.StatusText.clear();
}

constexpr int kBesideE2B = -2; // X: right of the element-assignment form's width

// One table number of the button bar. A button (kind 1) is visible unless
// Shown says otherwise; Alt chooses the *Alt glyph, page and action; without
// Present only the group is set and the entry takes no place; Fill applies
// the entry's own rules last. The hint is text Hint, a break and text
// HintLine2, and the key in brackets ("^F8": the control key's name and F8).
struct TButtonRow {
    int No = 0;
    int Group = 0;
    // Kind 1 is a button and 4 the unit selector. Kinds 2 and 3 create no control and just move
    // the position on by Advance. An entry whose kind ends as 0 is skipped.
    int Kind = 1;
    const char* Glyph = "";
    // Without an alternative glyph the normal one stays, even when Alt applies.
    const char* GlyphAlt = nullptr;
    int Hint = 0;
    int HintLine2 = 0;
    const char* Key = nullptr;
    const char* HintLiteral = nullptr;
    // When Alt applies, PageAlt and ActionAlt replace the normal targets even if they are 0. A row
    // that wants the same command in both cases has to name it twice, as entry 2 does for saving.
    std::uint8_t Page = 0, PageAlt = 0;
    std::uint8_t Action = 0, ActionAlt = 0;
    int Advance = 25;
    // -1 lets the entry follow the one before it. A given position starts the running position
    // afresh for the entries after it as well.
    int X = -1;
    // 0 means that the entry writes to no status panel.
    int StatusPos = 0;
    int StatusText = 0; // text1 number
    const char* StatusLiteral = nullptr;
    // The group index is the entry's own number, so pressing one of these buttons does not release
    // another.
    bool Toggles = false; // a group index of its own: the button stays down
    bool (*Shown)(TMV*) = nullptr;
    bool (*Alt)() = nullptr;
    bool (*Present)() = nullptr;
    void (*Fill)(int, TMV*, TButtonDef&) = nullptr;
};

// The place on the bar follows from No, which the build loop counts up to 100, and not from the
// order of the rows. Each number may stand here once, as the search takes the first match. The
// fields of a row must be named in the order of their declaration. Rows with a page but no hint,
// such as 10, get the page's caption in P_ButtonDef.
constexpr TButtonRow kButtonRows[] = {
    {.No = 1, .Group = 1, .Glyph = "SB_Open", .Hint = 1972, .Action = action_code::OpenProject, .X = 22,
     .StatusPos = 101, .StatusText = 1967,
     .Toggles = true},
    {.No = 2, .Group = 1, .Glyph = "SB_SaveNoNeed", .GlyphAlt = "SB_Save", .Hint = 1973,
     .Action = action_code::SaveProject, .ActionAlt = action_code::SaveProject,
     .Toggles = true, .Alt = project_modified},
    {.No = 3, .Group = 1, .Glyph = "SB_Neu", .Hint = 1761, .Page = page_id::NewProject, .Fill = new_project_fill},
    {.No = 4, .Group = 1, .Kind = 3},
    {.No = 10, .Group = 3, .Glyph = "SB_Ab_Pro", .Page = page_id::AddressOverview, .StatusPos = 102, .StatusText = 33},
    {.No = 11, .Group = 3, .Glyph = "SB_Ab_Kon", .Page = page_id::Concept},
    {.No = 12, .Group = 3, .Glyph = "SB_Ab_Umg", .Page = page_id::Site},
    {.No = 14, .Group = 3, .Glyph = "SB_Ab_Wer", .Page = page_id::Heater},
    {.No = 15, .Group = 3, .Glyph = "SB_Ab_WAK_TRGI", .GlyphAlt = "SB_Ab_WAK", .PageAlt = page_id::Damper,
     .Alt = has_verbst},
    {.No = 16, .Group = 3, .Glyph = "SB_Ab_AR", .Page = page_id::AirNetwork},
    {.No = 17, .Group = 3, .Glyph = "SB_Ab_VerB_TRGI", .GlyphAlt = "SB_Ab_VerB",
     .PageAlt = page_id::ConnectorProduct, .Alt = connector_pieces},
    {.No = 18, .Group = 3, .Glyph = "SB_Ab_VerG_TRGI", .GlyphAlt = "SB_Ab_VerG",
     .PageAlt = page_id::ConnectorGeometry, .Alt = connector_pieces},
    {.No = 19, .Group = 3, .Glyph = "SB_Ab_SchB", .Page = page_id::ChimneyProduct},
    {.No = 20, .Group = 3, .Glyph = "SB_Ab_SchG", .Page = page_id::ChimneyGeometry},
    {.No = 21, .Group = 3, .Glyph = "SB_Ab_Kno_TRGI", .GlyphAlt = "SB_Ab_Kno", .PageAlt = page_id::Junction,
     .Alt = has_verbst},
    {.No = 22, .Group = 3, .Glyph = "SB_Ab_Verlauf", .Page = page_id::ChimneyCourse},
    {.No = 23, .Group = 3, .Glyph = "SB_Ab_LagMue", .Page = page_id::ChimneyFittings},
    {.No = 28, .Group = 3, .Glyph = "SB_Check", .Hint = 33, .HintLine2 = 541, .Key = "^F8",
     .Action = action_code::CheckAfreshAndCompute,
     .Present = flue_check_present, .Fill = check_flue_fill},
    {.No = 29, .Group = 3, .Hint = 33, .HintLine2 = 391, .Key = "F8", .Action = action_code::Calculate,
     .Fill = calc_glyph_fill},
    {.No = 31, .Group = 3, .Glyph = "SB_Opti", .Hint = 785, .Key = "F7", .Action = action_code::Optimise,
     .Present = optimisation_offered},
    {.No = 32, .Group = 3, .Glyph = "SB_Hminmax", .HintLiteral = "Minimale/Maximale wirksame Schornsteinh\xF6he",
     .Action = action_code::EffectiveHeightSearch, .Present = simultan_available},
    {.No = 38, .Group = 3, .Kind = 2, .Fill = gap_after_search_fill},
    {.No = 39, .Group = 3, .Glyph = "SB_WoFi", .Hint = 2675, .Key = "F12", .Page = page_id::TopicGuide,
     .StatusPos = 212,
     .StatusLiteral = "F12", .Shown = chimney_finder_shown, .Fill = guide_key_fill},
    {.No = 41, .Group = 4, .Glyph = "SB_Ab_Lvb", .Hint = 2492, .Page = page_id::CombustionAirOverview,
     .X = kBesideE2B, .StatusPos = 103,
     .StatusText = 2493},
    {.No = 43, .Group = 4, .Glyph = "SB_Check", .Hint = 2492, .HintLine2 = 541, .Key = "^F9",
     .Action = action_code::NetworkCheck,
     .Shown = check_air_shown},
    {.No = 44, .Group = 4, .Glyph = "SB_Calc", .Hint = 2492, .HintLine2 = 391, .Key = "F9",
     .Action = action_code::NetworkCompute},
    {.No = 46, .Group = 4, .Kind = 3},
    {.No = 47, .Group = 4, .Glyph = "SB_Ab_ObT", .Hint = 1839, .Page = page_id::SurfaceTemperature, .StatusPos = 104,
     .StatusText = 1840},
    {.No = 48, .Group = 4, .Glyph = "SB_Ab_RuB", .Hint = 2320, .Page = page_id::SootFireWallLayers, .StatusPos = 105,
     .StatusLiteral = "IVS"},
    // Where the outlet-height proof of the German rules does not apply (in
    // English, in an OEM edition) the outlet button leads to the outlet
    // position page, where the height above the ridge, the distance from
    // the roof and the roof pitch are entered for every language: a button
    // that did nothing left those values unfound.
    {.No = 49, .Group = 4, .Glyph = "SB_Ab_BIV_TRGI", .GlyphAlt = "SB_Ab_BIV", .Hint = 471,
     .Page = page_id::ChimneyFittings, .PageAlt = page_id::OutletPosition,
     .StatusPos = 106, .StatusText = 471, .Alt = biv_module_applies},
    {.No = 50, .Group = 4, .Kind = 2},
    {.No = 51, .Group = 4, .Glyph = "SB_Automat", .HintLiteral = "Automat", .Action = action_code::AutomationLoop,
     .Toggles = true,
     .Shown = automat_shown},
    {.No = 52, .Group = 4, .Kind = 2, .Fill = gap_air_group_fill},
    {.No = 53, .Group = 4, .Glyph = "SB_Bem", .Hint = 380, .Action = action_code::RemarksPane},
    {.No = 54, .Group = 4, .Glyph = "SB_Print", .Hint = 663, .Page = page_id::Print},
    {.No = 60, .Group = 5, .Glyph = "SB_Open", .X = 22, .StatusPos = 201, .Toggles = true, .Shown = hidden,
     .Fill = data_page_fill},
    {.No = 61, .Group = 5, .Glyph = "SB_Save", .Toggles = true, .Shown = hidden, .Fill = data_page_fill},
    {.No = 63, .Group = 5, .Kind = 2},
    {.No = 64, .Group = 5, .Kind = 3},
    {.No = 65, .Group = 5, .Glyph = "SB_GoPrevOff", .GlyphAlt = "SB_GoPrev", .Hint = 2770,
     .ActionAlt = action_code::WorkflowBack,
     .StatusPos = 202, .StatusText = 488, .Alt = can_go_back},
    {.No = 66, .Group = 5, .Glyph = "SB_GoNextOff", .GlyphAlt = "SB_GoNext", .Hint = 2769,
     .ActionAlt = action_code::WorkflowForward,
     .Alt = can_go_forward},
    {.No = 67, .Group = 6, .Glyph = "SB_WebPrev", .Hint = 2770, .Action = action_code::HistoryBack,
     .Shown = history_back_shown},
    {.No = 68, .Group = 6, .Glyph = "SB_WebNext", .Hint = 2769, .Action = action_code::HistoryForward,
     .Shown = history_forward_shown},
    {.No = 69, .Group = 5, .Kind = 3},
    {.No = 70, .Group = 5, .Glyph = "SB_F1Hilfe", .Hint = 1385, .Key = "F1", .Action = action_code::ContextHelp,
     .StatusPos = 203,
     .StatusLiteral = "F1", .Shown = info_shown},
    {.No = 71, .Group = 5, .Advance = 30, .StatusPos = 204, .StatusLiteral = "F2", .Fill = f2_fill},
    {.No = 72, .Group = 5, .Kind = 4, .Hint = 1548, .Key = "F3", .Advance = 70, .StatusPos = 205, .StatusLiteral = "F3",
     .Fill = f3_fill},
    {.No = 73, .Group = 5, .StatusPos = 206, .StatusLiteral = "F4", .Shown = hidden, .Fill = f4_fill},
    {.No = 74, .Group = 5, .Glyph = "SB_F4WerzAuto", .Hint = 177, .Key = "^F4",
     .Action = action_code::HeaterValuesSetByProgram,
     .Shown = heater_sizing_shown},
    {.No = 76, .Group = 5, .StatusPos = 207, .StatusLiteral = "F5", .Shown = hidden, .Fill = f5_fill},
    {.No = 77, .Group = 5, .StatusPos = 208, .StatusLiteral = "F6", .Shown = hidden, .Fill = f6_fill},
    {.No = 80, .Group = 5, .StatusPos = 209, .StatusLiteral = "F7", .Shown = hidden, .Fill = f7_fill},
    {.No = 81, .Group = 5, .Glyph = "SB_AuswAnd", .Hint = 901, .Action = action_code::ChoiceToZero, .StatusPos = 210,
     .Shown = other_choice_shown},
    {.No = 82, .Group = 5, .StatusPos = 211, .Shown = hidden, .Fill = none_fill},
    {.No = 83, .Group = 5, .Kind = 2, .Advance = 16},
    {.No = 90, .Group = 6, .Glyph = "SB_Hints", .Hint = 1183, .Action = action_code::GraphicsHints, .X = kBesideE2B,
     .Toggles = true,
     .Shown = graphics_tree_shown},
    {.No = 91, .Group = 6, .Glyph = "SB_Spiegel", .Hint = 1120, .Action = action_code::GraphicsMirror, .Toggles = true,
     .Shown = graphics_tree_shown},
    {.No = 92, .Group = 6, .Glyph = "SB_GrafMark", .Hint = 159, .Action = action_code::GraphicsMarkers, .Toggles = true,
     .Shown = graphics_tree_shown},
    {.No = 93, .Group = 6, .Glyph = "SB_GrafNum", .Hint = 1803, .Action = action_code::GraphicsNumbers,
     .Toggles = true},
    {.No = 94, .Group = 6, .Kind = 2, .Fill = gap_graphics_group_fill},
    {.No = 97, .Group = 6, .Glyph = "SB_GrafTree", .Hint = 159, .Action = action_code::GraphicsTree, .Toggles = true,
     .Shown = hidden},
    {.No = 98, .Group = 6, .Glyph = "SB_Align", .Hint = 828, .Action = action_code::ArrangeForms},
};

std::string row_hint(const TButtonRow& r)
{
    // A literal wins over a text number. It serves hints that are not in the text table and so
    // stay the same in every language.
    std::string hint = r.HintLiteral ? r.HintLiteral : r.Hint ? text2(r.Hint) : "";
    if (r.HintLine2) hint += kBreak + text2(r.HintLine2);
    // For entry 28 the key "^F8" becomes the control key's name from text 2323, a hyphen and "F8",
    // all in brackets. A key without the circumflex is taken as it stands.
    if (r.Key) hint += std::string(" (") + (r.Key[0] == '^' ? text2(2323) + "-" + (r.Key + 1) : r.Key) + ")";
    return hint;
}

// The answer of one table number before its closing rules.
void entry(int no, TMV* active, TButtonDef& d)
{
    const auto row = std::find_if(std::begin(kButtonRows), std::end(kButtonRows),
                                  [no](const TButtonRow& r) { return r.No == no; });
    // Many numbers up to 100 have no row. The definition then keeps its defaults and the running
    // group.
    if (row == std::end(kButtonRows)) return;
    const TButtonRow& r = *row;
    // The group is set before the Present test, so that numbers without a row further on still
    // fall into the right group when this entry is absent.
    d.Group = r.Group;
    if (r.Present && !r.Present()) return;
    d.Kind = r.Kind;
    d.Advance = r.Advance;
    d.Hint = row_hint(r);
    if (r.Kind == 1) {
        const bool alt = r.Alt && r.Alt();
        d.Glyph = alt && r.GlyphAlt ? r.GlyphAlt : r.Glyph;
        d.Page = alt ? r.PageAlt : r.Page;
        d.Action = alt ? r.ActionAlt : r.Action;
        d.Visible = r.Shown ? r.Shown(active) : true;
    }
    // The position depends on the width of the element-assignment form: at a width of 20 units it
    // is 12 * 20 + 10 = 250 pixels.
    if (r.X == kBesideE2B) d.X = 12 * vx::gForms.Metrics.E2BWidth + 10;
    else if (r.X != -1) d.X = r.X;
    d.StatusPos = r.StatusPos;
    if (r.StatusText) d.StatusText = text1(r.StatusText);
    else if (r.StatusLiteral) d.StatusText = r.StatusLiteral;
    // Runs after the fields of the row are in place, so that it can overrule any of them, kind and
    // visibility included.
    if (r.Fill) r.Fill(no, active, d);
    // Decided after Fill, which may have turned the button into something else.
    if (r.Toggles && d.Kind == 1) d.GroupIndex = no;
}

TMV* current_active() { return f_ActiveElement(); }

// Brings the caption of an entry to its status panel. The charset of the current language is set
// before the text, so that the panel draws it with the right characters. Entries without a panel
// are passed over.
void write_status(const TButtonDef& d)
{
    if (d.StatusPos == 0) return;
    if (auto* p = f_StatusPanel(d.StatusPos)) {
        vx::widgets::TFont f = p->Font();
        f.Charset = f_LanguageCharset();
        p->SetFont(f);
        p->SetCaption(d.StatusText);
    }
}

} // namespace

// Toggles the button if it has a group index, then starts its page or command. Active decides
// whether anything is started, not the enabled state, because the buttons of group 5 stay enabled
// throughout a refresh.
void THauptButton::Click()
{
    // The speed button's own part comes first, as the button goes up: a
    // button with a group index of its own toggles.
    if (GroupIndex != 0 && AllowAllUp) {
        Down = !Down;
        Invalidate();
    }
    if (Active) {
        // An open text editor is closed and the focus given back before the target runs, so that
        // the page or command does not start with the editor still on screen.
        if (TVCLForm* editor = vx::gEditor.VCLForm.get(); editor && editor->Visible()) editor->Close();
        Invalidate();
        P_RestoreFocus();
        // The page has precedence: an action beside a page would not be run. Definitions that
        // switch from a page to an action therefore have to clear the page.
        if (Page != 0)
            P_GotoPage(Page, false, false, PageArg);
        else if (Action != 0)
            P_AktiviereAktion(Action, true);
    }
    // This still works on the button after its command has run, so a command must not replace the
    // button objects on the way. P_BuildHauptButtons does that when creating is true; with false
    // it reuses them.
    TvxSpeedButton::Click();
}

void THauptButton::Paint(vx::widgets::TCanvas& canvas)
{
    if (Down) {
        // A pressed button shows a sunken frame around its glyph.
        canvas.PenColor = vx::widgets::rgb(128, 128, 128);
        canvas.FrameRect({0, 0, Width(), Height()});
    }
    TvxSpeedButton::Paint(canvas);
}

namespace vx {
// The state owns the buttons, the unit selector and the markers, so assigning a new one destroys
// them too. Pointers to buttons taken earlier are invalid afterwards.
void reset_main_buttons_state() { gMainButtons = TMainButtonsState{}; }
} // namespace vx

int f_LockState(std::int32_t state) { return f_RowLockState(state); }

std::string P_CalcGlyphName() { return f_TessmarLastApplicable() ? "SB_CalcTessmar" : "SB_Calc"; }

// Gives the current definition of one table number, including the page filter. It is not a pure
// query: it moves the running group on and counts the entry, so a pass has to reset both and ask
// in rising order.
TButtonDef P_ButtonDef(int no, TMV* active)
{
    TButtonDef d;
    d.Group = gMainButtons.PassGroup;
    entry(no, active, d);
    // The group is used as an index for the counts below, so anything outside 1 to 6 falls back to
    // the running group.
    if (d.Group < 1 || d.Group > 6) d.Group = gMainButtons.PassGroup;
    gMainButtons.PassGroup = d.Group;
    // 1. A page the page filter hides takes its entry with it.
    if (d.Page != 0 && !f_PageAllowedInMode1(d.Page)) {
        // Kind 0 makes the build skip the entry without leaving a gap, and makes a refresh hide
        // the button that is already there.
        d.Kind = 0;
        d.Page = 0;
    } else {
        // 2.-3.
        if (d.Hint.empty() && d.Page != 0) d.Hint = f_AblaCaption(d.Page);
        d.Hint = vx::trim_blanks(d.Hint);
        // Entries whose page is filtered out are not counted, and the gaps that are worked out
        // from the counts rely on this.
        ++gMainButtons.GroupCount[d.Group];
    }
    // 4.
    if (d.Action != 0 && !f_PageAllowedInMode1b(d.Action)) {
        // An entry filtered by its action has already been counted above, unlike one filtered by
        // its page.
        d.Kind = 0;
        d.Action = 0;
    }
    return d;
}

void P_CreateHauptButtons(vx::widgets::TControl& mainWindow)
{
    // Has to be set before the build, which returns at once without a window.
    gMainButtons.MainWindow = &mainWindow;
    P_BuildHauptButtons(true);
    using vx::widgets::TShape;
    for (auto* marker : {&gMainButtons.MarkerTop, &gMainButtons.MarkerLeft}) {
        *marker = std::make_unique<TShape>(&mainWindow);
        (*marker)->SetColor(vx::widgets::clWhite);
        (*marker)->PenColor = vx::widgets::rgb(255, 0, 0);
        (*marker)->PenVisible = true;
        (*marker)->SetVisible(false);
    }
    // The two bars are as long as a button is wide and high, 25 pixels, and together form a red
    // angle at its upper left corner.
    gMainButtons.MarkerTop->SetBounds(0, 0, 25, 2);
    gMainButtons.MarkerLeft->SetBounds(0, 0, 2, 25);
}

// Lays out both bars from scratch. With creating set, each button is made new; without it, the
// existing objects are reused in order of their slots and just missing ones are made. The unit
// selector is treated the same way.
void P_BuildHauptButtons(bool creating)
{
    if (f_AutomatNachSetupStarten()) return;
    auto& s = gMainButtons;
    if (!s.MainWindow) return;
    s.AutomatButton = 0;
    if (creating) s.ButtonCount = 0;
    int count = 0;
    // Both belong to a single pass. Counts left over from an earlier one would give wrong gap
    // widths.
    s.GroupCount = {};
    s.PassGroup = 1;
    const auto& m = vx::gForms.Metrics;
    TMV* active = current_active();
    int x = 0;
    for (int no = 1; no <= 100; ++no) {
        const TButtonDef d = P_ButtonDef(no, active);
        if (d.Kind == 0) continue;
        // Groups 1 to 4 stand on the tool bar, 5 and 6 on the workflow bar. The button is centred
        // in the height of the bar: a height of 31 leaves 3 pixels above it.
        const int top = (d.Group <= 4 ? m.ToolBarTop : m.WorkflowBarTop) + (m.BarHeight - 25) / 2;
        if (d.X >= 0) x = d.X;
        // There are slots for 50 buttons. A further one would not be created, but its Advance
        // would still move the position on.
        if (d.Kind == 1 && count < 50) {
            // Counted before use, so the first button gets slot 1 and 0 is free to mean that there
            // is no such button.
            ++count;
            auto& slot = s.HauptButtons[count];
            if (creating || !slot) slot = std::make_unique<THauptButton>(s.MainWindow);
            THauptButton& b = *slot;
            if (d.Action == action_code::AutomationLoop) s.AutomatButton = count;
            // The table number is what a refresh uses to ask for the definition again, since slot
            // and number differ as soon as a number has no button.
            b.TableNo = no;
            b.Group = d.Group;
            b.SetHint(d.Hint);
            b.Page = d.Page;
            b.PageArg = d.PageArg;
            b.Action = d.Action;
            b.SetBounds(x, top, 25, 25);
            b.Flat = true;
            b.Down = false;
            b.GroupIndex = d.GroupIndex;
            // Lets a pressed button with a group index of its own be released by a second click.
            b.AllowAllUp = true;
            set_glyph(b, d.Glyph);
            b.Active = d.Visible;
            b.SetEnabled(d.Visible);
            b.SetVisible(d.Visible);
            b.SetShowHint(d.ShowHint);
            // The slots of the buttons that show a result are remembered here, so that the refresh
            // can change their glyphs without searching.
            if (d.Action == action_code::Calculate) s.CalcButton = count;
            if (d.Action == action_code::NetworkCompute) s.LvbCalcButton = count;
            if (d.Page == page_id::SootFireWallLayers) s.IvsButton = count;
            if (d.Page == page_id::SurfaceTemperature) s.SurfaceButton = count;
            if (d.Page == page_id::OutletPosition) s.BivButton = count;
        } else if (d.Kind == 4) {
            if (creating || !s.UnitSelector) s.UnitSelector = std::make_unique<TEinheitComboBox>(s.MainWindow);
            TEinheitComboBox& u = *s.UnitSelector;
            u.Flat = true;
            vx::widgets::TFont f = u.Font();
            f.Size = 8;
            u.SetFont(f);
            // The box is as high as its font needs (never below 8 pixels);
            // its list lines are as high as the box.
            const int h = std::max(8, vx::widgets::text_height(f) + 6);
            u.SetBounds(x, top, 65, h);
            u.ItemHeight = h;
            u.SetColor(vx::gForms.Colours.FieldBack);
            u.SetShowHint(true);
            u.SetHint(d.Hint);
        }
        if (d.StatusPos != 0) {
            if (auto* p = f_StatusPanel(d.StatusPos)) {
                // The panel is put at the left edge of its entry, so this has to come before the
                // position moves on.
                p->SetLeft(x);
                p->SetCaption(d.StatusText);
            }
        }
        x += d.Advance;
    }
    // Comes after the loop, when every caption has been written and it is known which panels
    // stayed empty.
    P_HideEmptyStatusPanels();
    s.ButtonCount = count;
}

// Refreshes the buttons of one group in place: hint, target, visibility and glyph follow the
// current page and row, while position and size stay as they were built. Group 5 also brings the
// status texts, the unit selector and the result glyphs up to date.
void P_UpdateHauptButtons(int group)
{
    if (ProgramEnding) return;
    auto& s = gMainButtons;
    TMV* active = current_active();
    s.GroupCount = {};
    for (int i = 1; i <= 50; ++i) {
        THauptButton* b = s.HauptButtons[i].get();
        if (!b || b->Group != group) continue;
        // The pass goes through buttons and not through all numbers, so the running group is set
        // by hand before each question.
        s.PassGroup = b->Group;
        const TButtonDef d = P_ButtonDef(b->TableNo, active);
        if (d.Kind != 0) {
            b->SetHint(d.Hint);
            b->Page = d.Page;
            b->PageArg = d.PageArg;
            b->Action = d.Action;
            b->Active = d.Visible;
            vx::widgets::TFont f = b->Font();
            f.Charset = f_LanguageCharset();
            b->SetFont(f);
            b->SetVisible(d.Visible);
            // Buttons of group 5 stay enabled even while they are hidden. What stops their click
            // from doing anything is Active, set above.
            b->SetEnabled(group == 5 ? true : d.Visible);
            // Compared by name, so that an unchanged picture is not loaded again. A result glyph
            // differs from the table's glyph and is therefore replaced here.
            if (b->GlyphName != d.Glyph) set_glyph(*b, d.Glyph);
            if (d.Action == action_code::AutomationLoop) {
                // The button shows whether the automatic run is going on, whatever the click did
                // to its pressed state.
                b->Down = AutomatRunning != 0;
                b->Invalidate();
            }
            b->SetShowHint(d.ShowHint);
        } else {
            // The entry is filtered out at the moment. Clearing page and action as well keeps the
            // marker and f_HauptButtonByAction from finding the hidden button.
            b->SetVisible(false);
            b->SetEnabled(false);
            b->Action = 0;
            b->Page = 0;
        }
        if (d.StatusPos != 0)
            if (auto* p = f_StatusPanel(d.StatusPos)) p->SetCaption(d.StatusText);
    }
    if (group == 5) {
        // The unit selector, entry 72, is not among the buttons, so the loop above does not reach
        // it. Entries 70 and 71 are asked once more so that their panels also get the charset of
        // the language.
        for (int no = 70; no <= 72; ++no) {
            s.PassGroup = 5;
            const TButtonDef d = P_ButtonDef(no, active);
            if (no == 72 && s.UnitSelector) s.UnitSelector->SetVisible(d.Visible);
            write_status(d);
        }
    }
    P_HideEmptyStatusPanels();
    // The result glyphs are set in a pass over group 5, though their buttons belong to groups 3
    // and 4. A refresh of those groups puts the table's glyphs back, so group 5 has to be
    // refreshed after them for the results to show.
    if (group != 5) return;
    // The state glyphs.
    if (ResultsValid) {
        const int t = f_FirstActiveResultType();
        // The type is an index into the grades, so one outside 0 to 40 leaves the glyph alone.
        if (t >= 0 && t <= 40) {
            // The sign of the grade decides. A grade of 0 is neither good nor bad and leaves the
            // present glyph standing.
            if (ResultGrades[t] > 0) set_glyph_if_new(s.CalcButton, "SB_CalcOK");
            else if (ResultGrades[t] < 0) set_glyph_if_new(s.CalcButton, "SB_CalcNOK");
        }
    } else {
        set_glyph_if_new(s.CalcButton, P_CalcGlyphName());
    }
    const std::int32_t lvb = EDaten.LvbAuswahl.Code;
    const std::int32_t flag = f_WerzResultFlag(lvb);
    // Negative means failed, 0 not decided and positive passed. The soot-fire state below is read
    // in the same way.
    set_glyph_if_new(s.LvbCalcButton, flag < 0 ? "SB_CalcNOK" : flag == 0 ? "SB_Calc" : "SB_CalcOK");
    const std::int32_t ivs = f_IvsState(1);
    set_glyph_if_new(s.IvsButton, ivs < 0 ? "SB_Ab_RuBNOK" : ivs == 0 ? "SB_Ab_RuB" : "SB_Ab_RuBOK");
    set_glyph_if_new(s.SurfaceButton, "SB_Ab_ObT");
    set_glyph_if_new(s.BivButton, biv_module_applies() ? "SB_Ab_BIV" : "SB_Ab_BIV_TRGI");
}

// Finds the first button in slot order that runs the given action; it may be a hidden one. The
// result is null when no button has the code or the window does not exist yet.
THauptButton* f_HauptButtonByAction(std::uint8_t code)
{
    // Code 0 has to be refused, because buttons that lead to a page carry the action 0 and would
    // match.
    if (code == 0 || !f_MainFormExists() || !gMainButtons.MainWindow) return nullptr;
    for (int i = 1; i <= 50; ++i) {
        THauptButton* b = gMainButtons.HauptButtons[i].get();
        if (b && b->Action == code) return b;
    }
    return nullptr;
}

// ---- the unit selector -----------------------------------------------------------

namespace {
// The active input element when it is a shown number field; null otherwise.
TMV* unit_field()
{
    TMV* e = f_ActiveElement();
    return e && e->Shown && e->Kind == 'R' ? e : nullptr;
}
} // namespace

void TEinheitComboBox::DropDown()
{
    TComboBox::DropDown();
    // The list is filled when it is opened, so that it fits the row that is active at that moment.
    P_FillUnitList();
}

void TEinheitComboBox::Change()
{
    TComboBox::Change();
    // While the list is open, moving through its lines does not touch the value. A change is
    // applied once the list is closed.
    if (!DroppedDown()) P_ApplyUnitChoice();
}

void P_FillUnitList()
{
    TEinheitComboBox* u = gMainButtons.UnitSelector.get();
    TMV* e = unit_field();
    if (!u || !e) return;
    u->ClearItems();
    // One line per unit system, so that a line's position is its system.
    for (std::uint8_t system = 1; system <= 4; ++system) {
        // A system without a name for this quantity still gets an empty line, or the lines after
        // it would stand for the wrong system.
        const std::string name = f_UnitName(e->Quantity, system);
        u->AddItem(name.empty() ? name : " " + name);
    }
    u->SetItemIndex(e->UnitIndex - 1);
}

// Carries the chosen line over to the active number row. It does nothing without a selector,
// without a shown number field or when no line is selected.
void P_ApplyUnitChoice()
{
    TEinheitComboBox* u = gMainButtons.UnitSelector.get();
    TMV* e = unit_field();
    if (!u || !e || u->ItemIndex() < 0) return;
    P_SetUnitIndex(e, static_cast<std::uint8_t>(u->ItemIndex() + 1));
    if (CurrentForm && CurrentForm->Visible()) P_ActivateElement(CurrentForm, e);
}

// Moves the red angle to the button that leads to the given page. It is hidden when the page is 0
// or no visible button leads there, for instance because the page filter took it away.
void P_PlaceButtonMarker(std::int32_t page)
{
    auto& s = gMainButtons;
    if (!s.MarkerTop || !s.MarkerLeft) return;
    const THauptButton* target = nullptr;
    // Page 0 must not be searched for, since the buttons that run an action have it. The loop ends
    // at the first match, so the lowest slot wins.
    for (int i = 1; i <= 50 && page != 0 && !target; ++i) {
        const THauptButton* b = s.HauptButtons[i].get();
        if (b && b->Page == page && b->Visible()) target = b;
    }
    if (!target) {
        s.MarkerTop->SetVisible(false);
        s.MarkerLeft->SetVisible(false);
        return;
    }
    for (auto* marker : {s.MarkerTop.get(), s.MarkerLeft.get()}) {
        // One pixel outside the corner: for a button at 72, 5 both bars start at 71, 4.
        marker->SetLeft(target->Left() - 1);
        marker->SetTop(target->Top() - 1);
        marker->SetVisible(true);
    }
}
