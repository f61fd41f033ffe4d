/*
 * Runs the combustion-air proof for one network or for all networks due and turns the evaluated
 * results into semicolon-separated table lines. Both calculation entry points check the input
 * first, then evaluate, then build a summary table and nine group tables for each of two rows, and
 * set the network's result flag last. Row 1 is the combustion air in kW, row 2 the duct supply in
 * m³/h. The table builders only read grades and amounts from BDaten.LvbB, so they need an
 * evaluation to have run before them. A grade below zero means short, above zero covered, and zero
 * means nothing to prove.
 */
#include "air/pages/network_tables.h"

#include "air/network_evaluation.h"
#include "air/network_model.h"
#include "air/room_graph.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/symbols/formula_symbols.h"
#include "calc/topology/installation_topology.h"
#include "core/ids/page_ids.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "pages/check_list.h"
#include "pages/network_check.h"
#include "pages/result_invalidation.h"
#include "texts/captions/room_texts.h"
#include "texts/format/value_format.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/progress.h"

#include <string>

namespace {

// The texts of the page, by their number in the text table.
namespace network_table_text {
constexpr int AirBalance = 156;                // Air balance
constexpr int OutsideAirInlet = 166;           // Outside-air inlet|Outside-air inlets
constexpr int Demand = 361;                    // Demand
constexpr int AnnularGap = 377;                // Annular gap
constexpr int AirSupply = 829;                 // Air supply
constexpr int Whole = 988;                     // whole
constexpr int CombustionAirDuct = 2209;        // Combustion-air duct
constexpr int CombustionAirSupply = 2492;      // Combustion-air supply
constexpr int CombustionAirSupplyProof = 2497; // Combustion-air supply proof
constexpr int FromRooms = 2514;                // From rooms
constexpr int Supply = 2516;                   // Supply
constexpr int HeatGenerators = 2641;           // Heat generators
constexpr int AirSufficientForAll = 2204;      // Combustion air sufficient for all appliances
constexpr int AirSufficient = 2205;            // Combustion air sufficient
constexpr int AirNotSufficientForAll = 2206;   // Combustion air not sufficient for all appliances
constexpr int AirNotSufficient = 2207;         // Combustion air not sufficient
constexpr int SupplyEnsuredForAll = 2210;      // Supply of all rooms ensured
constexpr int SupplyEnsured = 2211;            // Supply ensured
constexpr int SupplyNotEnsuredForAll = 2212;   // Supply not ensured for all rooms
constexpr int SupplyNotEnsured = 2213;         // Supply not ensured
constexpr int CombustionAir = 2203;            // Combustion air
constexpr int Appliance = 971;                 // Appliance
constexpr int AnnularGapDemand = 2115;         // Annular gap
constexpr int AirDemand = 2775;                // Air demand
} // namespace network_table_text

// The messages of the page.
namespace network_table_message {
constexpr std::int64_t NoAirThroughOpenings = 90001; // No fireplace needs combustion air through minimum openings.
constexpr std::int64_t NoAirNeeded = 90002;          // No fireplace needs combustion air.
constexpr std::int64_t SupplyShort = 90511;          // The supply of %%1 does not cover the need of %%2.
constexpr std::int64_t SupplyCovers = 90513;         // The supply of %%1 covers the need of %%2.
constexpr std::int64_t CheckListQuestion = 10100;    // The input of the installation room is incomplete or faulty. Show...
// The first of the verdicts: + 30 per network category, + 10 per kind, + 1 short, + 3 covered.
constexpr std::int64_t SupplyVerdicts = 90300;
constexpr std::int64_t ApplianceVerdicts = 90400; // as above, per count of appliances
constexpr std::int64_t SupplyAgainstNeed = 90507;    // Supply %%1 against need %%2.
constexpr std::int64_t SupplyCoversNeed = 90508;     // Supply %%1 covers the need %%2.
constexpr std::int64_t SupplyShortOf = 90509;        // The supply of %%1 does not cover the need of %%2.
constexpr std::int64_t SupplyCoversNeedOf = 90510;   // The supply of %%1 covers the need of %%2.
} // namespace network_table_message

constexpr int kNetworkPage = page_id::CombustionAirOverview;
constexpr int kCheckPage = page_id::NetworkCheck;
constexpr int kProgressKind = 7;

using vx::text;
// The network's replacements are made on the raw table entry before f_Text turns it into the final
// wording.
std::string category_text(int n, int a) { return f_Text(f_LvbReplaceText(st[n], a)); }

// A network category outside 1..3 reads as category 1.
int verdict_category(int c) { return c >= 1 && c <= 3 ? c : 1; }

double round2(double x) { return f_RoundDecimals(2, x); }
// A stored kW value as row i shows it.
double shown_rounded(int i, double kW) { return i == 2 ? round2(round2(kW) * 1.6) : round2(kW); }

// Replaces one occurrence at most and leaves a text without the marker as it is. The group table
// relies on this when it offers more markers than a message may hold.
void replace_first(std::string& s, const std::string& what, const std::string& by)
{
    const auto p = s.find(what);
    if (p != std::string::npos) s.replace(p, what.size(), by);
}

// Rebuilds the summary and all 18 group tables of network a. Call it after P_LvbEvaluate, because
// the tables take their grades and amounts from the evaluated record.
void write_network_tables(int a)
{
    P_LvbSummaryTable(a);
    for (int j = 1; j <= 9; ++j) P_LvbGroupTable(a, 1, j);
    for (int j = 1; j <= 9; ++j) P_LvbGroupTable(a, 2, j);
}

// Condenses the two row grades into one flag: grades 1 and 0 give 1, grades 1 and -1 give -1. If
// both are 0 the flag stays 0, which the calculation functions read as not yet computed, so such a
// network is evaluated again on the next call.
void set_result_flag(int a)
{
    const TLvbB& B = BDaten.LvbB[a];
    if (B.RowResult[1] == 0 && B.RowResult[2] == 0)
        WerzResultFlags[a] = 0;
    else
        WerzResultFlags[a] = B.RowResult[1] >= 0 && B.RowResult[2] >= 0 ? 1 : -1;
}

// The check found errors: on OK the check page opens with its errors shown
// and its warnings hidden.
void show_check_errors()
{
    // Declining leaves the page and both display settings as they were.
    if (!f_MeldOKCancel(3, text(network_table_text::CombustionAirSupplyProof), network_table_message::CheckListQuestion))
        return;
    CheckShowErrors.Code = 2;
    CheckShowWarnings.Code = 1;
    P_GotoPage(kCheckPage, false, false, nullptr, 1);
}

} // namespace

// Finds the message number by adding offsets to the base: category 2, kind 1 and a negative grade
// give 90300 + 30 + 10 + 1 = 90341. A kind outside 1..3 adds nothing. Grade 0 has no verdict and
// leaves the output empty.
void P_LvbSupplyVerdictText(int category, int kind, int grade, std::string& out)
{
    out.clear();
    if (grade == 0) return;
    int m = network_table_message::SupplyVerdicts + 30 * (verdict_category(category) - 1);
    if (kind >= 1 && kind <= 3) m += 10 * kind;
    m += grade < 0 ? 1 : 3;
    out = f_MeldText(m);
}

// Works like the supply verdict, but the middle offset tells one appliance from any other count,
// so a count of 0 also takes the plural text. Category 3 with two appliances and a positive grade
// gives 90400 + 60 + 20 + 3 = 90483.
void P_LvbApplianceVerdictText(int category, int count, int grade, std::string& out)
{
    out.clear();
    if (grade == 0) return;
    int m = network_table_message::ApplianceVerdicts + 30 * (verdict_category(category) - 1);
    m += count == 1 ? 10 : 20;
    m += grade < 0 ? 1 : 3;
    out = f_MeldText(m);
}

// Writes a heading and a verdict line for each of the two rows. The old lines are cleared first,
// so a repeated run replaces the table instead of extending it; an invalid network number leaves
// everything untouched.
void P_LvbSummaryTable(int a)
{
    if (!valid_network(a)) return;
    auto& list = LvbResultLists[a](0, 1);
    list.clear();
    const TLvbB& B = BDaten.LvbB[a];
    const int c = EDaten.LvbE[a].LvbKategorie.Code;
    std::string T1, T2;
    P_LvbSupplyVerdictText(c, B.VolumeCodeAll, B.RowResult[1], T1);
    T1 = f_LvbReplaceText(T1, a);
    P_LvbApplianceVerdictText(c, f_LvbApplianceCount(a, ""), B.RowResult[2], T2);

    for (int i = 1; i <= 2; ++i) {
        list.push_back("N;;;[@F+]" + (i == 1 ? category_text(network_table_text::CombustionAir, a)
                                             : text(network_table_text::CombustionAirDuct)));
        // With exactly one evaluated group the wording without "all" is chosen, otherwise the one
        // that speaks for all appliances or rooms.
        const bool single = f_LvbRowGroupsEvaluated(a, i) == 1;
        const int r = B.RowResult[i];
        std::string grade, verdict;
        if (r != 0) {
            grade = r > 0 ? "+1" : "-1";
            namespace t = network_table_text;
            const int lead = i == 1 ? (r > 0 ? (single ? t::AirSufficient : t::AirSufficientForAll)
                                             : (single ? t::AirNotSufficient : t::AirNotSufficientForAll))
                                    : (r > 0 ? (single ? t::SupplyEnsured : t::SupplyEnsuredForAll)
                                             : (single ? t::SupplyNotEnsured : t::SupplyNotEnsuredForAll));
            verdict = f_JoinTexts({i == 1 ? category_text(lead, a) : text(lead), " ", i == 1 ? T1 : T2});
        } else {
            // A row without a grade keeps its grade cell empty and says that no combustion air is
            // needed, so it reads neither as passed nor as failed.
            verdict = i == 1 ? f_LvbReplaceText(f_MeldText(network_table_message::NoAirThroughOpenings), a)
                             : f_MeldText(network_table_message::NoAirNeeded);
        }
        list.push_back("T;;" + grade + ";" + verdict);
        if (i == 1) list.push_back("Y;" + std::to_string(f_LineHeight()));
    }
}

// Builds the balance of group j in row i: a header, the supply rows, the demand rows, the totals
// and the verdict. Supply stands in the first value column and demand in the second. A group with
// grade 0 gets a single message and no balance.
void P_LvbGroupTable(int a, int i, int j)
{
    if (!valid_network(a) || i < 1 || i > 2 || j < 1 || j > 9) return;
    auto& list = LvbResultLists[a](i, j);
    list.clear();
    const TLvbB& B = BDaten.LvbB[a];
    const int grade = B.GroupResult(i, j);
    if (grade == 0) {
        list.push_back("T;;;" + (i == 1 ? f_LvbReplaceText(f_MeldText(network_table_message::NoAirThroughOpenings), a)
                                        : f_MeldText(network_table_message::NoAirNeeded)));
        return;
    }

    std::string symSupply, symDemand;
    P_FormulaSymbol(i == 1 ? 17020 : 17025, 0, symSupply);
    P_FormulaSymbol(i == 1 ? 17010 : 17015, 0, symDemand);
    list.push_back("KL0;" +
                   f_BoldStartText(text(i == 1 ? network_table_text::AirBalance : network_table_text::CombustionAirSupply)) +
                   ";;;" + f_BoldStartText(symSupply) + ";" +
                   f_BoldStartText(symDemand));

    const std::string unit = f_EncloseText(i == 1 ? "kW" : "m\xB3/h", "(", ")");
    // Holds the caption for the next row. The row helpers capture it by reference and clear it
    // after use, so "Supply" or "Demand" appears only on the first row of its block.
    std::string section;
    auto value = [&](double kW) { return f_FmtFloat(shown_rounded(i, kW)); };
    auto supply_row = [&](const std::string& label, double kW) {
        list.push_back("G;" + section + ";;" + label + ";" + value(kW));
        section.clear();
    };
    // The additional semicolon leaves the supply column empty and moves the value into the demand
    // column.
    auto demand_row = [&](const std::string& label, double kW) {
        list.push_back("G;" + section + ";;" + label + ";;" + value(kW));
        section.clear();
    };

    section = text(network_table_text::Supply) + " " + unit;
    const auto& S = B.Supply(i, j);
    const auto& SC = B.SupplyCount(i, j);
    const auto& DC = B.DemandCount(i, j);
    // Room air and outside-air inlets are left out for networks where f_IsLvbKategorie2 holds.
    // Otherwise row 1 lists the room air even when it is zero, while row 2 lists an item only if
    // its count is above zero.
    if (!f_IsLvbKategorie2(a)) {
        if (i == 1 || SC[1] > 0)
            supply_row(text(i == 1 ? network_table_text::FromRooms : network_table_text::AirSupply), S[1]);
        if (f_LvbRALDVorh(a) && (i == 1 || SC[5] > 0)) supply_row(f_Text1(st[network_table_text::OutsideAirInlet]),
            S[5]);
    }
    if (i == 1) {
        // Row 1 merges items 2 to 4 into one annular-gap line, whereas row 2 lists them
        // separately.
        if (SC[2] + SC[3] + SC[4] > 0) supply_row(text(network_table_text::AnnularGap), round2(S[2] + S[3] + S[4]));
    } else {
        // Both arrays are indexed directly by k; the two leading zeros are fillers, since the loop
        // starts at 2.
        static constexpr int kSingle[] = {0, 0, 1851, 1298, 971};
        static constexpr int kPlural[] = {0, 0, 1850, 1297, 970};
        for (int k = 2; k <= 4; ++k) {
            // For items 2 and 3 the demand count also decides whether the row appears and whether
            // its label is singular. With SC[2] = 0 and DC[2] = 1 the row is still shown, with the
            // singular label and the value S[2]. Item 4 counts supply only, as its demand has a
            // row of its own below.
            const int n = SC[k] + (k <= 3 ? DC[k] : 0);
            if (n > 0) supply_row(text(n == 1 ? kSingle[k] : kPlural[k]), S[k]);
        }
    }

    section = text(network_table_text::Demand) + " " + unit;
    demand_row(text(network_table_text::HeatGenerators), B.Need(i, j));
    if (i == 2) {
        // The positions in kItems and kLabels belong together; a new demand item needs an entry in
        // both and a higher loop limit.
        static constexpr int kItems[] = {4, 6, 7};
        static constexpr int kLabels[] = {network_table_text::Appliance, network_table_text::AnnularGapDemand,
                                          network_table_text::AirDemand};
        for (int n = 0; n < 3; ++n)
            if (DC[kItems[n]] > 0) demand_row(text(kLabels[n]), B.DemandW(i, j)[kItems[n]]);
    }

    // The totals are rounded from the stored element 0 and not added up from the rows shown, so
    // they can differ in the last digit. Two rows of 1.004 show 1.00 each, while a stored total of
    // 2.008 shows 2.01.
    const double Sv = shown_rounded(i, B.Supply(i, j)[0]);
    const double Dv = shown_rounded(i, B.DemandW(i, j)[0]);
    // The last cell carries the stored grade. Neither it nor the verdict below is derived again
    // from the rounded totals, so rounding cannot turn the result.
    list.push_back("N;;;" + text(network_table_text::Whole) + ";[@F+]" + f_FmtFloat(Sv) + ";[@F+]" + f_FmtFloat(Dv) + ";#" +
                   std::to_string(grade));

    std::string M;
    if (i == 2) {
        M = f_MeldText(grade < 0 ? network_table_message::SupplyShort : network_table_message::SupplyCovers);
        replace_first(M, "%%1", f_FmtValueUnit(6, 1, Sv));
        replace_first(M, "%%2", f_FmtValueUnit(6, 1, Dv));
    } else {
        // Selects between two pairs of messages. The sum is rounded before the comparison, so a
        // remainder such as 0.004 counts as zero and takes the second pair.
        const double x = round2(B.DemandW(1, j)[1] + B.DemandW(1, j)[5]);
        namespace m = network_table_message;
        M = f_MeldText(f_RealGT(x, 0.0) ? (grade < 0 ? m::SupplyAgainstNeed : m::SupplyCoversNeed)
                                        : (grade < 0 ? m::SupplyShortOf : m::SupplyCoversNeedOf));
        // All four markers are tried whichever message was chosen; those it does not contain have
        // no effect. Supply is formatted in two ways, for %%3 and for %%1.
        replace_first(M, "%%3", f_FmtValueUnit(42, 1, Sv));
        replace_first(M, "%%4", f_FmtValueUnit(11, 1, Dv));
        replace_first(M, "%%1", f_FmtValueUnit(11, 1, Sv));
        replace_first(M, "%%2", f_FmtValueUnit(11, 1, Dv));
    }

    std::string G = f_LvbRoomGroupTitle(a, i, j);
    // Row 2 breaks the line here, in the group title as well as in the verdict, where row 1 runs
    // on with a space.
    const std::string s = i == 1 ? " " : "\r\n";
    if (!G.empty()) {
        G = i == 1 ? f_JoinTexts({category_text(network_table_text::CombustionAir, a), s, f_TextFixed929(), " ", G, ": "})
                   : f_JoinTexts({text(network_table_text::CombustionAirDuct), " ", f_TextFixed929(), s, G, ": "});
    }
    namespace t = network_table_text;
    // The table covers a single group, so the wording without "all" is used. Grade 0 has already
    // returned, which means the other branch is always a shortfall.
    const int lead = grade > 0 ? (i == 1 ? t::AirSufficient : t::SupplyEnsured)
                               : (i == 1 ? t::AirNotSufficient : t::SupplyNotEnsured);
    const std::string V = f_JoinTexts({i == 1 ? category_text(lead, a) : text(lead), s, M});

    list.push_back("L1");
    if (!G.empty()) list.push_back("T;;;" + G);
    if (!V.empty()) list.push_back("T;;" + std::string(grade > 0 ? "1" : "-1") + ";" + V);
}

// Opens the overview page if needed, then computes network a unless its flag shows an existing
// result. Returns false for an invalid number or when the check counts errors, even if the user
// goes on to the check page.
bool f_LvbCalcOne(int a)
{
    if (!valid_network(a)) return false;
    // The overview stands on the first input page form; shown there, it is
    // not opened again (a second page switch would pull that form in front
    // of the result page the command opens next).
    TvxForm* first = FormTable[fkDat0];
    if (!first || !first->Visible() || f_FormPageNo(first) != kNetworkPage) P_GotoPage(kNetworkPage);
    // A set flag, 1 or -1, means the stored tables are kept. Changed input takes effect only after
    // the flag is back at 0.
    if (WerzResultFlags[a] != 0) return true;
    if (f_CheckLvb(a) > 0) {
        show_check_errors();
        return false;
    }
    // Shows warnings again, which show_check_errors switches off with the value 1.
    CheckShowWarnings.Code = 2;
    P_LvbEvaluate(a);
    write_network_tables(a);
    EDaten.LvbE[a].Vbrluftnachweis.Code = 2;
    set_result_flag(a);
    return true;
}

// Computes the requested networks that have no result yet, at most the first 30. Returns true when
// nothing is due or the whole run finished, and false after a check error, a refused progress
// start or a cancel.
bool f_LvbCalcAll()
{
    std::vector<int> due;
    for (int a = 1; a <= std::min<int>(f_WARaumCount(), 30); ++a)
        if (WerzResultFlags[a] == 0 && f_LvbNachweisRequested(a, false)) due.push_back(a);
    // All due networks are checked before the first is evaluated, so one faulty network stops the
    // run without leaving part of the others computed. Only the first faulty one is reported.
    for (int a : due) {
        if (f_CheckLvb(a) <= 0) continue;
        if (f_MeldOKCancel(3, text(network_table_text::CombustionAirSupplyProof), network_table_message::CheckListQuestion)) {
            CheckShowErrors.Code = 2;
            CheckShowWarnings.Code = 1;
            // Selects the faulty network before the check page is opened.
            EDaten.LvbAuswahl.Code = a;
            P_GotoPage(kCheckPage, false, false, nullptr, 1);
        }
        return false;
    }
    if (due.empty()) return true;
    // Four steps are announced per network, so three due networks make 12. This must match the
    // number of P_ProgressStep calls in the loop below.
    if (!f_ProgressStart(kProgressKind, 4 * static_cast<int>(due.size()), 0, true)) return false;
    for (int a : due) {
        // A network counts as computed only once all four steps ran.
        int steps = 0;
        // Cancelling is polled before each step. After a cancel the remaining steps and networks
        // are passed over, and the loop runs out without further work.
        if (!f_ProgressCancelled()) {
            P_LvbEvaluate(a);
            P_ProgressStep(1, true);
            ++steps;
        }
        if (!f_ProgressCancelled()) {
            P_LvbSummaryTable(a);
            P_ProgressStep(1, true);
            ++steps;
        }
        if (!f_ProgressCancelled()) {
            for (int j = 1; j <= 9; ++j) P_LvbGroupTable(a, 1, j);
            P_ProgressStep(1, true);
            ++steps;
        }
        if (!f_ProgressCancelled()) {
            for (int j = 1; j <= 9; ++j) P_LvbGroupTable(a, 2, j);
            P_ProgressStep(1, true);
            ++steps;
        }
        // A network interrupted partway keeps flag 0 and is due again on the next run, while those
        // finished before the cancel keep their results.
        if (steps == 4) set_result_flag(a);
    }
    // The run stays registered after a cancel until its owner ends it.
    const bool cancelled = f_ProgressCancelled();
    P_ProgressEnd(!cancelled, true);
    return !cancelled;
}
