/*
 * Answers which air ways a room uses and turns the records in EDaten into short texts for the
 * network pages. The way questions go through small helpers that check the indices first and
 * answer -1 for a bad one, so such a room simply matches no way. The callbacks react to edits by
 * dropping stored results, relabelling or redrawing. The summaries build on the questions:
 * P_LvbSummary finds the network of its argument and joins in the texts of the window and opening
 * summaries, while P_LvbRoomResultLine puts the area text of f_LvbSupplyAreaText into a template.
 */
#include "air/network_queries.h"

#include "air/air_side_services.h"
#include "air/network_model.h"
#include "air/openings_ducts.h"
#include "calc/context/engine_context.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/context/core_context.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "texts/captions/room_texts.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <algorithm>

namespace {

// Tested ahead of the record access in the helpers below, so the arrays are not indexed outside
// their ranges.
bool valid(int a, int r) { return a >= 1 && a <= 30 && r >= 1 && r <= 9; }

// The way digit of a code; the sign stays, so -1 gives -1.
int supply_digit(int a, int r) { return valid(a, r) ? EDaten.LvbE[a].RaumE[r].RZulArtE.Code % 10 : -1; }
// Hands back the whole code, not the digit, because 13 and 23 have to be told apart. The -1 for
// bad indices survives % 10 as -1.
int exhaust_code(int a, int r) { return valid(a, r) ? EDaten.LvbE[a].RaumE[r].RAblArtE.Code : -1; }

} // namespace

bool f_RaumHasFenster(int a, int r)
{
    // A network of category 2 answers no, whatever its window field holds.
    return valid(a, r) && !f_IsLvbKategorie2(a) && EDaten.LvbE[a].RaumE[r].xRFenVorhE.Code == 2;
}

bool f_LvbHasALD(int a) { return f_LvbRALDVorh(a); }

bool f_RaumZulKind2(int a, int r) { return supply_digit(a, r) == 2; }
bool f_RaumZulKind3(int a, int r) { return supply_digit(a, r) == 3; }
bool f_RaumZulKind4(int a, int r) { return supply_digit(a, r) == 4; }
bool f_RaumAblKind2(int a, int r) { return exhaust_code(a, r) % 10 == 2; }
bool f_RaumAblKind4(int a, int r) { return exhaust_code(a, r) % 10 == 4; }
bool f_RaumAblKind13(int a, int r) { return exhaust_code(a, r) == 13; }
bool f_RaumAblKind23(int a, int r) { return exhaust_code(a, r) == 23; }

bool f_RaumHasZulDevice(int a, int r)
{
    return f_RaumZulKind2(a, r) || f_RaumZulKind3(a, r) || f_RaumZulKind4(a, r);
}

bool f_RaumHasAblDevice(int a, int r)
{
    // Way 3 counts here only as the full codes 13 and 23; a bare 3 answers false, whereas the
    // supply side accepts a code by its last digit.
    return f_RaumAblKind2(a, r) || f_RaumAblKind13(a, r) || f_RaumAblKind23(a, r) || f_RaumAblKind4(a, r);
}

bool f_IsRoomAirIndependent() { return EDaten.KonzepE.Luftversorgung.Code == 2; }

bool f_IsAirViaLvbDucts()
{
    const std::int32_t c = EDaten.KonzepE.Luftfuehrung.Code;
    // Codes 23 and 24 mean nothing unless the supply is room-air independent, so a value left in
    // the field is ignored otherwise.
    return f_IsRoomAirIndependent() && (c == 23 || c == 24);
}

bool f_LvbRoom1HasAirWay(int a)
{
    // Only an opening or a duct counts; a supply fan, way 4, answers false.
    return !f_IsRoomAirIndependent() && (f_RaumZulKind2(a, 1) || f_RaumZulKind3(a, 1));
}

bool f_LvbUsesDPLBasis(int a) { return !f_IsRoomAirIndependent() && !f_LvbPLBerActive(a); }

std::int32_t f_LvbDuctSectionCount(std::int32_t r)
{
    if (r < 1 || r > 30) return 0;
    // Here r is a network, not a room. The clamp reads -1 as 0 and 5 as 3, the number of section
    // records a duct has.
    return std::clamp(EDaten.LvbE[r].LKSubAbs[3].Code, 0, 3);
}

// ---- change callbacks ---------------------------------------------------------------------------

void P_LvbResultsChanged()
{
    vx::gCoreContext.clearResultFlags(vx::gEngineContext.currentLvb());
    vx::gCoreContext.clearModuleResults(true);
}

void P_WARaumLettersChanged()
{
    P_SetWARaumLetters(f_E2BCurrentSet(), true);
    P_LvbResultsChanged();
}

void P_LvbRoomNameChanged()
{
    P_FillLvbRoomLabels(vx::gEngineContext.currentLvb());
    P_LvbResultsChanged();
}

void P_ToggleAlterRaumBez()
{
    // Flips between 0 and 1; P_LvbSummary adds the value to 11040, so the room name is looked up
    // under 11040 or 11041.
    CommonData0.AlterRaumBez.Code = 1 - CommonData0.AlterRaumBez.Code;
    vx::gEngineContext.refreshPage();
}

// ---- summary texts ----------------------------------------------------------------------------

namespace {

// The user's language code of German.
constexpr int kGermanLanguage = 1;

// The item that follows another in a list joined by commas: English writes
// it in lower case ("Windows, air connections, opening to the outside"),
// German keeps the capital of its nouns, and a word whose second letter is
// a capital (an abbreviation) stays as it stands in every language.
std::string continued_item(const std::string& item)
{
    if (UserCfg.Sprache.Code == kGermanLanguage || item.size() < 2 || vx::cp_upper(item[1]) == item[1]) return item;
    return f_LowerFirst(item);
}

// The items joined by commas, the empty ones left out.
std::string comma_list(const std::vector<std::string>& items)
{
    // The comma goes in only once something stands before it, so empty items leave no stray
    // separator: "", "Windows", "Duct" becomes "Windows, duct" in English.
    std::vector<std::string> joined;
    for (const std::string& item : items) {
        if (item.empty()) continue;
        if (!joined.empty()) joined.push_back(", ");
        joined.push_back(joined.empty() ? item : continued_item(item));
    }
    return f_JoinTexts(joined);
}

} // namespace

void P_RaumFensterSummary(int a, std::string& out)
{
    out.clear();
    if (a < 1 || a > 30) return;
    const TRaumE& r = EDaten.LvbE[a].RaumE[1];
    out = comma_list({f_RaumHasFenster(a, 1) ? f_Text(st[833]) : std::string(),
                      f_LvbHasALD(a) ? f_Text(st[168]) : std::string(),
                      r.RZulArtE.Code != -1 ? f_AuswahlText(r.RZulArtE, {11110}) : std::string()});
    if (out.empty()) out = f_TextNotStated();
}

void P_LvbOpeningSummary(int a, std::string& out)
{
    out.clear();
    if (a >= 1 && a <= 30 && EDaten.LvbE[a].RaumE[1].RAblArtE.Code != -1)
        out = f_AuswahlText(EDaten.LvbE[a].RaumE[1].RAblArtE, {11140});
    else
        out = f_TextNotStated();
}

void P_LvbSummary(int a, std::string& out)
{
    out.clear();
    // The argument is not the network index: n is, and everything below uses n. Without a network
    // the text stays empty.
    const int n = f_WARaumRevIndex2(a);
    if (n < 1 || n > 30) return;
    const TLvbE& N = EDaten.LvbE[n];
    out = f_AuswahlText(N.LvbKategorie, {11010});
    if (f_LvbNutzEinhGiven(n)) {
        out += "\r\n" + f_AuswahlText(N.Nutzungseinheit, {11020});
        if (!N.Nutzer.Text.empty()) out += " (" + N.Nutzer.Text + ")";
        out += " " + f_AuswahlText(N.RaumE[1].RBezE, {11040 + CommonData0.AlterRaumBez.Code});
    }
    std::string part;
    // One buffer can serve both summaries because each clears it first.
    P_RaumFensterSummary(n, part);
    out = f_JoinTexts({out, "\r\n", f_Text(st[2751]), ": ", part});
    P_LvbOpeningSummary(n, part);
    out = f_JoinTexts({out, "\r\n", f_Text(st[72]), ": ", part});
}

std::string f_LvbSupplyAreaText(int a, int r)
{
    double A = Undefiniert;
    if (valid(a, r)) {
        const int way = supply_digit(a, r);
        if (way == 2) {
            TQuerschnittE& q = EDaten.LvbE[a].RaumE[r].RLOeffE[1].QS;
            A = f_EffFromGrossArea(q.Gitter.Code == 2, q.GitterAnteil.Value, q.QA.Value);
        } else if (way == 3) {
            // This is more than a lookup: the duct calculation refreshes lengths and fitting
            // values in the project record and writes the duct's result records.
            A = f_LKanEffEquivArea(vx::lvb_duct(a, 1), 2, f_LvbDPLBasis(a));
        }
    }
    return f_IsUndefined(A) ? std::string() : f_FmtValueUnit(2, 2, f_RoundDecimals(5, A));
}

void P_LvbRoomResultLine(int a, int r, std::string& out)
{
    const std::string value = f_LvbSupplyAreaText(a, r);
    out = f_JoinTexts({f_Text(st[766]), " ", f_LowerFirst(f_Text(st[767]))});
    // The search resumes behind the inserted value, so the loop ends whatever the value contains;
    // an empty value just removes the marks.
    for (std::size_t p = out.find("%%"); p != std::string::npos; p = out.find("%%", p + value.size()))
        out.replace(p, 2, value);
}

