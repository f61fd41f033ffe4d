/*
 * Serves the chimney pages with selection lists, catalogue filter codes, info texts and answer
 * switches. Input comes from the shared records EDaten and CommonData0, and the height lists and
 * the favourites check work on the shared AwWorkList, so a list has to be used before the next one
 * is filled. The filter and text functions write into a string of the caller; the filters also
 * return whether there is a value to filter by. Functions that change an answer store it first and
 * then call P_RefreshPage or P_InputChanged.
 */
#include "chimney/pages/page_services.h"

#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/product_rules.h"
#include "core/environment/folders.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "platform/regional/regional.h"
#include "shell/editions/editions.h"
#include "shell/project/current_items.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/meld_types.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/user_lists.h"
#include "ui/page_switch.h"

#include <cstdio>

namespace {

// The texts of the chimney page services, by their number in the text table.
namespace chimney_services_text {
constexpr int Length = 998;           // Length
constexpr int Favourites = 1171;      // Favourites
constexpr int ExtensionPiece = 2525;  // Extension piece | Extension pieces
constexpr int Height = 2668;          // Height
constexpr int OutletRidgeArea = 2765; // Outlet in the ridge area
} // namespace chimney_services_text

// The selection lists the services fill.
namespace chimney_services_list {
// the makers of the product catalogue
constexpr std::int32_t Makers = 100000;
} // namespace chimney_services_list

// The messages the chimney page services show.
namespace chimney_services_message {
// "The outlet in the ridge area requires the installation room to take its combustion air through an
// adjoining room. Set the room's supply air accordingly?"
constexpr std::int64_t RidgeAreaNeedsAdjoiningRoomAir = 10400;
// "Your list of favourites holds no entries of your own yet. Choose a product and add it with the
// favourites button."
constexpr std::int64_t NoFavouritesYet = 20160;
} // namespace chimney_services_message

// Guards the text functions below, which index AKManE and AKGeoE with the item number.
bool valid_item(int a) { return vx::flue_items::in_table(a); }

// Builds one semicolon-separated list row: the height as a plain value, then as text with two
// decimals, padded to eight characters, and its unit. An undefined height shows as 0.00, while the
// value field still gets the undefined number.
std::string height_line(double h)
{
    char formatted[64];
    std::snprintf(formatted, sizeof formatted, "%8.2f", f_IsUndefined(h) ? 0.0 : h);
    // Both columns are written with the program's decimal separator.
    for (char* c = formatted; *c; ++c)
        if (*c == '.') *c = vx::decimal_separator();
    return f_RealToStr(h) + ";;00;;;;" + formatted + ";" + "m" + ";;;" + ";;;;;;";
}

// Heights mueL + d for d from `start` while d < 5 m; steps of `fine` below
// `coarseFrom`, then 0.1 m.
void fill_heights(double start, double fine, double coarseFrom)
{
    AwWorkList.clear();
    const double L = EDaten.KonzepE.MuendungE.mueL.Value;
    for (double d = start; f_RealLT(d, 5.0);) {
        // The step is added before the row is written, so the start value itself never appears and
        // the last row is the first one to reach 5 m. The step depends on d before the addition.
        d += f_RealLT(d, coarseFrom) ? fine : 0.1;
        // Without a known mueL the list keeps its number of rows, but each of them is undefined.
        AwWorkList.push_back(height_line(f_IsUndefined(L) ? Undefiniert : L + d));
    }
}

// On Cancel the condition is answered the other way.
template <class Answer>
void ask_air_supply(Answer& condition, std::int32_t askedCode, std::int32_t cancelCode)
{
    // The question comes up only while no Lvb entry is assigned and there is exactly one WARaum;
    // otherwise the answer stands as given.
    if (condition.Code == askedCode && !f_AnyLvbEntryAssigned() && f_WARaumCount() == 1) {
        if (f_MeldOKCancel(mkAttention, f_Text2(st[chimney_services_text::OutletRidgeArea]),
                           chimney_services_message::RidgeAreaNeedsAdjoiningRoomAir))
            EDaten.LvbE[1].RaumE[1].RZulArtE.Code = 2;
        else
            condition.Code = cancelCode;
    }
    // Runs even when no question was asked, because the answer itself has changed.
    P_InputChanged();
}

} // namespace

void P_LoadUserSchList(bool message, bool withNone, bool withOther)
{
    if (!f_LoadChoiceFile(f_UserPath("User_SCH.csv"), false, withNone, withOther)) return;
    // Up to three rows count as a list without own entries.
    if (message && AwWorkList.size() <= 3) P_SetMeldById(mkAttention, f_Text1(st[chimney_services_text::Favourites]),
                                                         chimney_services_message::NoFavouritesYet);
}

void P_LoadUserSchListFull() { P_LoadUserSchList(true, true, true); }
void P_LoadUserSchListPlain() { P_LoadUserSchList(false, false, false); }
void P_ListType100000() { P_FillWorkingList({chimney_services_list::Makers}, "", "", false); }

// Offsets run 0.00, 0.01 and so on to 0.20, then 0.30, 0.40 up to 5 m, apart from rounding.
void P_FillS0List() { fill_heights(-0.01, 0.01, 0.2); }
// Starting one step below zero makes 0.0 the first offset; all steps are 0.1 m.
void P_FillS12List() { fill_heights(-0.1, 0.1, 0.0); }

bool f_ItemAirFilter(std::string& out)
{
    P_ItemAirCode(CurrentAKItem, out);
    // The prefix goes on before the test for empty, so code 4 always yields a filter.
    if (EDaten.KonzepE.LageVerlauf.Code == 4) out = "D" + out;
    return !out.empty();
}

// Picks the letter from the decimal digits of the code. With 8001, part 1 finds a zero hundreds
// digit and takes J from the units digit, while part 2 takes C from the thousands digit; 8100
// gives E for either part.
bool f_KategorieFilterLetter(std::int32_t code, int part, std::string& out)
{
    const std::int32_t u = code % 10;
    const std::int32_t h = code / 100 % 10;
    const std::int32_t t = code / 1000 % 10;
    out = "X";
    if (part == 2 || h != 0) {
        switch (t) {
        case 1: out = "J"; break;
        case 2: out = "B"; break;
        case 6: case 7: out = h > 0 ? "F" : "A"; break;
        case 8: out = h > 0 ? "E" : "C"; break;
        default: out = "+ABC"; break;
        }
    } else if (part == 1) {
        if (u == 1) out = "J";
        else if (u == 2) out = "B";
    }
    // X means that no digit decided, and it stays without the edition's suffix.
    if (out != "X" && f_EditionWosk()) out += f_WoskInterface10() ? "8" : "9";
    return true;
}

bool f_ItemAirDigit(std::string& out)
{
    const std::int32_t c = EDaten.KonzepE.Luftfuehrung.Code;
    // Code 26 gives a digit only if the current item's set has section 1.
    if (c == 26 && !f_SManSetHasSection1(CurrentAKItem)) out.clear();
    else out = c == 21 || c == 26 ? "2" : "1";
    return !out.empty();
}

bool f_LageVerlaufLetter(std::string& out)
{
    switch (EDaten.KonzepE.LageVerlauf.Code) {
    case 1: out = "I"; break;
    case 2: out = "A"; break;
    case 3: out = "F"; break;
    // Code 4 has no letter here; f_ItemAirFilter handles it with its D prefix.
    default: out.clear(); break;
    }
    return !out.empty();
}

void P_AKManProductText(int a, int part, const std::string& caption, std::string& out, const std::string& letters)
{
    // Cleared before caption and letters are read, so neither may be the same string as out.
    out.clear();
    if (!valid_item(a)) return;
    const std::string start =
        a == 33 ? f_Text2(st[chimney_services_text::ExtensionPiece]) : f_SchSectionTitle(letters, 0, "");
    // The kind of section is named only where two sections need telling apart; any other part
    // number gives the short form.
    if (f_AKManSectionCount(a) == 2 && (part == 1 || part == 2))
        out = f_JoinTexts({start, " - ", f_VerKindText(a, part, false), " - ", f_Text2(caption)});
    else
        out = f_JoinTexts({start, " - ", f_Text2(caption)});
}

void P_ChimneyProductInfoText(int a, std::string& out)
{
    out.clear();
    if (!valid_item(a)) return;
    const TAKManE& p = EDaten.AKManE[a];
    TAuswahl kategorie;
    P_CopyAKKategorie(p.Kategorie, kategorie);
    const std::string lines[] = {
        f_AuswahlText(kategorie, {f_AwlId8014()}),
        f_JoinPlain({p.Hersteller.Text, " ", p.Typ.Text}, false),
        f_ProductSectionText(0, f_AKManFlueSection(a), a),
        f_DesignationAllNorms(a),
    };
    // Empty lines are dropped, and each remaining one ends with a line break, the last included.
    for (const std::string& line : lines)
        if (!line.empty()) out += line + "\r\n";
}

void P_ChimneyGeoInfoText(int a, std::string& out)
{
    out.clear();
    if (!valid_item(a)) return;
    const TAKGeoE& g = EDaten.AKGeoE[a];
    out = f_Text1(st[chimney_services_text::Height]) + " " + f_FmtValueRecUnit(g.H) + "\r\n" + f_Text1(st[chimney_services_text::Length]) + " " +
          f_FmtValueRecUnit(g.L) + "\r\n";
    const std::string fittings = f_PartListExt(g.Wid, 4, f_AwlId8630(), true, 4, 1, g.Wid, 8, f_AwlId8632(), 8, 5);
    // The list function reports missing fittings as a text, so that text is compared to leave the
    // line out.
    if (fittings != f_TextNotStated()) out += fittings + "\r\n";
}

void P_ToggleAlterSystemKlass()
{
    TAuswahl& s = CommonData0.AlterSystemKlass[2];
    // Swaps 0 and 1, unlike the two switches below, whose 3 - Code swaps 1 and 2.
    s.Code = 1 - s.Code;
    P_RefreshPage(0, 0);
}

void P_ToggleAlterSObfLenAnt()
{
    CommonData0.AlterSObfLenAnt.Code = 3 - CommonData0.AlterSObfLenAnt.Code;
    P_RefreshPage(0, 0);
}

void P_ToggleAlterSVObfLenAnt()
{
    CommonData0.AlterSVObfLenAnt.Code = 3 - CommonData0.AlterSVObfLenAnt.Code;
    P_RefreshPage(0, 0);
}

void P_ToggleMuendEntryMode()
{
    TAuswahl& mode = CommonData0.StaubereichEingabe;
    // Any code other than 1 becomes 1, so an unset answer also ends up valid. With code 2,
    // P_MuendSketch2 can label s0, s1 and s2 on the panel.
    mode.Code = mode.Code == 1 ? 2 : 1;
    P_RefreshPage(0, 0);
}

void P_AskAirSupplyForVbr() { ask_air_supply(EDaten.KonzepE.MuendungE.M_First_VBR, 2, 1); }
// mueVbr is coded the other way round from M_First_VBR: here 1 raises the question and Cancel sets
// 2.
void P_AskAirSupplyForVbr2() { ask_air_supply(EDaten.KonzepE.MuendungE.mueVbr, 1, 2); }
