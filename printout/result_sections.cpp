/*
 * Prints the results of a calculation: the result tables, the coefficients at shape changes, the
 * ceramic liner results, the notices, the warnings and the cases that were not computed. A section
 * returns at once when no output job runs or it has nothing to print. Otherwise it goes over its
 * block in two passes, and f_BlockPass decides whether a pass runs. The running position y is
 * handed through by reference, so each block starts where the last one ended. Tab stops are shared
 * print state: a table sets its own before its lines and puts the defaults back afterwards. The
 * warnings look into the notice lists so that they do not repeat what the notes say.
 */
#include "printout/result_sections.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_rows.h"
#include "calc/run/compute_all.h"
#include "calc/run/run_reasons.h"
#include "calc/topology/installation_topology.h"
#include "core/numbers/number_text.h"
#include "core/notices/notices.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "pages/check_list.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/rich_pages.h"
#include "print/engine/titles.h"
#include "print/results/printed_result_lines.h"
#include "printout/section_rows.h"
#include "texts/captions/mode_texts.h"
#include "texts/captions/product_texts.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <string_view>
#include <vector>

using vx::printout::report_line;
using vx::printout::row;
using vx::printout::tab_paragraph;

namespace {

// The operating-mode row of the first result list.
void operating_mode_row(int& y)
{
    // The first half is the selected entry of the operating mode; the second follows the current
    // case mode through f_WetOperation, so the two come from different data.
    const std::string mode = f_AuswahlText(EDaten.KonzepE.Betriebsweise, {4030});
    const std::string wet = f_WetOperation(f_NLCaseMode()) ? st[840] : st[2400];
    row(y, st[444], f_JoinTexts({mode, ", ", f_Text1(wet)}));
}

// Points into the global ResultLists, so the caller must not free it. An index outside 0 to 40
// gives null, which callers have to test. The second index picks the detail list (1) or the normal
// one (0).
const vx::TResultList* result_list(std::int32_t t, bool detail)
{
    if (t < 0 || t > 40) return nullptr;
    return &ResultLists[t][detail ? 1 : 0];
}

// "The results are not valid ...", "Case %%:" and "not computed".
// The notice on the results for an existing chimney (92360), left out of
// the notes when those results are not printed.
constexpr std::int32_t kExistingChimneyNotice = 92360;

constexpr std::int64_t kResultsNotValidMessage = 10200, kCaseMessage = 95639, kNotComputedMessage = 95649;

// Whether the notes of the printout print message n: some notice list holds
// it, not suppressed, and it is not the existing-chimney notice left out
// with the existing chimney's results.
bool printed_among_the_notes(std::int64_t n)
{
    // Zero marks an entry without a message. The excluded number is the one P_PrintNoticeLists
    // hands to f_AllHinweisText under the same setting, so both have to change together.
    if (n == 0 || (UserCfg.DruErgAuchVorhS.Code == 1 && n == kExistingChimneyNotice)) return false;
    // The slashes on both sides make the search match whole numbers: "/123/" is not found in
    // "/1234/".
    const std::string key = "/" + std::to_string(n) + "/";
    for (int i = 0; i <= 40; ++i) {
        const THinweis& list = HinweisListen[i];
        // Suppression counts for its own list alone; another list that holds the same number can
        // still print it.
        if (list.Suppressed.find(key) != std::string::npos) continue;
        // Entries are counted from 1, and the count is capped so that the loop stays within
        // kHinweisMax.
        for (int e = 1; e <= std::min(list.Count, kHinweisMax); ++e)
            if (list.Numbers[e] == n) return true;
    }
    return false;
}

// The change of shape a breeching makes, as the calculation records it: the
// form codes of the cross-sections before and after it, "1>>4". Printed as
// the two shapes in words, "von rund auf rechteckig"; a record that names no
// two shapes prints nothing, never its codes.
constexpr std::int64_t kShapeChangeMessage = 98900;

// For "1>>4" the mark is at position 1, so "1" lies before it and "4" starts two characters later.
// Both codes must turn into words, otherwise the result is empty and the caller prints the row
// without the shapes.
std::string shape_change_text(const std::string& codes)
{
    const std::size_t mark = codes.find(">>");
    if (mark == std::string::npos) return {};
    const auto shape = [](std::string_view digits) {
        std::int32_t code = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
        // The whole piece has to be a number: an empty piece fails in from_chars, and "4x" stops
        // before the end. Both give an empty word, which empties the whole text.
        if (error != std::errc{} || end != digits.data() + digits.size()) return std::string();
        return f_LowerFirst(f_ShapeText(code));
    };
    const std::string from = shape(std::string_view(codes).substr(0, mark));
    const std::string to = shape(std::string_view(codes).substr(mark + 2));
    if (from.empty() || to.empty()) return {};
    return f_MeldTextFilled(kShapeChangeMessage, {from, to});
}

} // namespace

void P_SetEfbResultTabStops() { P_SetTabStops({0, 53, 55, 79, 100, 115, 135, 150, 170}); }

// Type 0 gets a grid with one stop for each result column; the other types get a fixed set. The
// stops are on a scale where 170 is the full print width, so lengths in millimetres must be
// converted first.
void P_SetMfbResultTabStops(std::int32_t type, std::int32_t columns)
{
    // How far before the print width the result tables' rules end (mm).
    constexpr double kRuleShortMm = 7.0;
    constexpr int kStops = 32; // a label, its grade and thirty columns
    std::vector<double> stops(kStops, 0.0);
    if (type == 0) {
        // The columns share 115 units, with one share more for the closing stop. The cap keeps
        // tables of fewer than ten columns at the ten-column spacing of about 10.45. columns must
        // not be -1, which would divide by zero.
        double w = 115.0 / (columns + 1);
        if (w > 115.0 / 11) w = 115.0 / 11;
        // The rules under the grid end 7 mm before the print width; from
        // about sixteen columns on the spacing above would set the last
        // columns past their end (30 columns: 2 mm), so that their marks
        // stand outside the table. The columns are narrowed to end there.
        if (DruCtrl.PrintWidthMm > kRuleShortMm && columns > 0) {
            // With a print width of 170 mm the rule ends at 163. Thirty columns then get (163 -
            // 55) / 30 = 3.6 instead of 115 / 31 = 3.71, while fifteen keep their 7.19 because 7.2
            // would fit.
            const double ruleEnd = (DruCtrl.PrintWidthMm - kRuleShortMm) * 170.0 / DruCtrl.PrintWidthMm;
            w = std::min(w, (ruleEnd - 55.0) / columns);
        }
        stops[0] = 0;
        stops[1] = 53;
        int k = 1;
        double last = 55;
        // Column k takes stop k + 1, since stops 0 and 1 belong to the label and its grade. The
        // first column therefore stands at 55, and the bound on k + 1 keeps the writes inside the
        // vector.
        for (; k <= columns && k + 1 < kStops; ++k) {
            last = 55 + (k - 1) * w;
            stops[k + 1] = last;
        }
        // A closing stop after the last column. With thirty columns the last one already fills
        // index 31, so there is no room and it is left out.
        if (k + 1 < kStops) stops[k + 1] = last + w;
    } else {
        // For types 10 and 11 the stops after 55 are 74.2, 115, 146 and 170; for the others 79,
        // 103, 146 and 170.
        const double d = 24;
        if (type == 10 || type == 11)
            stops = {0, 53, 55, 55 + 0.8 * d, 55 + 2.5 * d, 170 - d, 170};
        else
            stops = {0, 53, 55, 55 + d, 55 + 2 * d, 170 - d, 170};
        // Brings the short list to the same length as the grid; the unused stops are 0 in both
        // branches.
        stops.resize(kStops, 0.0);
    }
    P_SetTabStops(stops);
}

void P_SetTessmarResultTabStops() { P_SetTabStops({0, 53, 55, 79, 103, 127, 151, 175}); }

// Up to 9 the plain number is enough. Above that the single character from f_DigitChar comes first
// and the number follows in brackets, so 12 ends in " (12)".
std::string f_SectionNumberText(std::int32_t n)
{
    if (n <= 9) return f_IntToStrOr(n, "-");
    return std::string(1, f_DigitChar(n)) + " (" + std::to_string(n) + ")";
}

void P_PrintResultTypeSection(int& y, std::int32_t t, bool detail, bool withTitle)
{
    if (f_OutputKind() == 0) return;
    // A detail list is taken only in the single-inlet method. In the other method the normal list
    // is printed even with detail set, though detail still leaves out the operating mode row
    // below.
    const vx::TResultList* list = result_list(t, detail && f_IsEFBCalc());
    if (list == nullptr) return;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        if (f_IsEFBCalc()) {
            if (withTitle)
                P_PrintTitle1(y, f_JoinTexts({st[779], " - ", f_CaseModeText(t)}),
                              {detail ? "SB_Details" : "SB_Calc"});
            if (t == 0 && !detail) {
                operating_mode_row(y);
                P_PrintHalfLines(y, 1);
            }
            P_SetEfbResultTabStops();
        } else {
            if (withTitle) {
                std::string title;
                // Type 0 prints its title directly, and types 2, 3, 4 and 15 draw only a rule
                // because they continue under the title of type 1. In these cases title stays
                // empty and the call after the chain is skipped.
                if (t == 0)
                    P_PrintTitle1(y, f_ResultKindText(0), {"SB_Calc"});
                else if (t == 1)
                    // The title of the pressure-condition tables (a) to (e)
                    // that follow: "Overview" there read as if the first of
                    // them were the results overview.
                    title = f_JoinTexts({st[593], " - ", st[660], " ", f_EncloseText(st[1551], "(", ")")});
                else if (t == 2 || t == 3 || t == 4 || t == 15)
                    P_PrintRule(y, 0, DruCtrl.PrintWidthMm - 7);
                else
                    title = f_JoinTexts({st[593], " - ", f_ResultKindText(t)});
                if (!title.empty()) P_PrintTitle1(y, title, {"SB_Details"});
            }
            if (t == 0 && !detail) {
                operating_mode_row(y);
                report_line(y, "<<<0_1>>>");
                P_PrintHalfLines(y, 1);
            }
            // The stops depend on ResultColumnCount, so it must already fit the list printed next.
            P_SetMfbResultTabStops(t, ResultColumnCount);
        }
        P_PrintResultLines(*list, y, pass, t);
        // Without this the table's stops would still apply to whatever is printed after it.
        P_SetDefaultTabStops();
        P_PrintBlankLines(y, 1);
    }
}

// Gathers the rows first and prints them afterwards. That way a kind without rows leaves no title
// behind, and both passes print the same rows.
void P_PrintItemKindResults(char kind, int& y)
{
    if (f_OutputKind() == 0) return;
    struct Entry {
        std::string Label;
        std::int32_t Kind;
        std::string Name;
        std::string Coefficient;
    };
    std::vector<Entry> entries;
    const int c = f_NLCaseMode();
    const TBer& ber = BDaten.Ber[c];
    for (std::int32_t i = 0; i <= 185; ++i) {
        const TAKItemSection& item = AKItemSections[i];
        if (item.Art != kind || !f_AKItemPresent(i)) continue;
        // Nr is read from slot 1 on and at most up to slot 10, even if the item states a larger
        // number.
        const int n = std::min<std::int32_t>(item.Anzahl, 10);
        for (int s = 1; s <= n; ++s) {
            const std::int32_t k = item.Nr[s];
            // Guards the index into ber.A; a number outside 0 to 950 is passed over.
            if (k < 0 || k > 950) continue;
            const TBA& r = ber.A[k];
            if (!f_RealGT(r.m, 0) || r.UebergangWid < 0) continue;
            const std::int32_t number = kind == 'S' ? f_AKItemToScho(i) : f_AKItemToVerb(i);
            if (number < 0) continue;
            std::string label = f_SectionNumberText(number);
            // The sub-number appears only when the item has several sections: item 3 with two of
            // them gives "3 / 1" and "3 / 2", with one just "3".
            if (n > 1) label += " / " + std::to_string(s);
            entries.push_back({label, r.Uebergang, shape_change_text(r.Text), f_FmtFloat(r.ZetaUebergang)});
        }
    }
    if (entries.empty()) return;
    const std::string caption = f_Text1(kind == 'S' ? f_CapFlueVertical(2) : f_CapConnector());
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_SetDefaultTabStops();
        P_PrintTitle1(y, f_JoinTexts({caption, " - ", st[2431]}), {"SB_Calc"});
        for (const Entry& e : entries) {
            row(y, st[94], e.Label);
            // The same test on Kind picks the list entry here and the word in the next row, so the
            // two must stay in step.
            const std::string standard = f_AuswahlText(CommonData3.StdWidHosenstueck, {e.Kind == 1 ? 8682 : 8683});
            row(y, st[1209],
                f_JoinTexts({e.Kind == 1 ? st[2327] : st[2328], " ", e.Name}) + " - " + standard);
            row(y, f_JoinTexts({st[2654], " ", f_EncloseText(st[2695], "(", ")")}), e.Coefficient);
        }
        P_SetDefaultTabStops();
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintTessmarResults(int& y, bool withTitle)
{
    if (f_OutputKind() == 0) return;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        if (withTitle) P_PrintTitle1(y, st[779], {"SB_Calc"});
        // The mode comes from the liner's own ModeLetter, not from the case mode that
        // operating_mode_row asks.
        row(y, st[444], TessmarObject.ModeLetter == 'W' ? st[840] : st[2400]);
        report_line(y, "<<<0_1>>>");
        P_PrintHalfLines(y, 1);
        P_TessmarResultLines();
        P_SetTessmarResultTabStops();
        P_PrintResultLines(vx::gCeramicLiner.TessmarResultList, y, pass, 999);
        P_SetDefaultTabStops();
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintIcingNotice(int& y)
{
    if (f_OutputKind() == 0 || !f_PrintHintIcing()) return;
    const std::string m = f_MeldText(40615);
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        // The report takes the heading and the text as two rows; the other output kinds take them
        // as tab paragraphs with their own markup.
        if (f_IsReportOutput(0)) {
            P_PrintRow1(y, "", "<<<Bold>>>" + f_Text1(st[224]) + ": ", 1, false);
            P_PrintRow1(y, "", m, 1, false);
        } else {
            vx::printout::tab_paragraph(y, "[@K+][@F+]" + f_Text1(st[224]) + ": ", pass);
            vx::printout::tab_paragraph(y, "[@K+]" + m, pass);
        }
    }
}

void P_PrintNoticeLists(int& y)
{
    if (f_OutputKind() == 0 || !f_AnyHinweis()) return;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        if (f_IsReportOutput(0)) {
            // Created anew in each pass. If it outlived the first pass, the second would find
            // every number already printed and write nothing.
            std::set<std::string> printed;
            bool first = true;
            for (int i = 0; i <= 40; ++i) {
                if (!f_HinweisListUsed(i)) continue;
                const THinweis& list = HinweisListen[i];
                const int n = std::min(list.Count, kHinweisMax);
                for (int e = 1; e <= n; ++e) {
                    const std::int64_t number = list.Numbers[e];
                    if (number == 0) continue;
                    const std::string key = "/" + std::to_string(number) + "/";
                    // The first list that holds a number without suppressing it wins, and its
                    // arguments are the ones printed. A suppressed entry is not recorded, so a
                    // later list can still bring it.
                    if (printed.count(key) > 0 || list.Suppressed.find(key) != std::string::npos) continue;
                    printed.insert(key);
                    std::string m = f_MeldText(number);
                    // Each field fills the first placeholder still left: "a %% b %%" with the
                    // fields 1 and 2 becomes "a 1 b 2".
                    for (const std::string& piece : vx::split_fields(list.Arguments[e])) vx::replace_first(m, "%%", piece);
                    // Tested before the heading is written, so an empty text neither uses up the
                    // heading nor leaves a blank entry.
                    if (vx::trim_text(m).empty()) continue;
                    if (first) {
                        P_PrintLine(y, "<<<2>>>");
                        P_PrintParagraph(y, "<<<Bold>>>[@F+]" + f_Text1(st[1184]) + "\t[@N]" + m, pass, 0);
                        first = false;
                    } else {
                        P_PrintParagraph(y, "\t[@N]" + m, pass, 0);
                    }
                    P_PrintLine(y, "<<<0>>>");
                }
            }
        } else {
            const int y0 = y;
            P_PrintLine(y, "[@F+]" + f_Text1(st[1184]) + "[@F-]");
            // Moves back to the height of the heading, so that the notices start beside it and not
            // below.
            y = y0;
            const std::int32_t excluded = UserCfg.DruErgAuchVorhS.Code == 1 ? kExistingChimneyNotice : 0;
            vx::printout::tab_paragraph(y, f_AllHinweisText(false, excluded), pass);
        }
        P_PrintBlankLines(y, 1);
    }
}

// Reads the findings from CheckList, whose lines are split into fields: 0 starts with the kind, 6
// and 7 hold the printed words, 16 an argument for the explanation and 18 the number of its
// message.
void P_PrintWarnings(int& y)
{
    if (f_OutputKind() == 0 || UserCfg.DruWarnungen.Code != 2 || WarningCount <= 0) return;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        const bool report = f_IsReportOutput(0);
        // Each finding once, and each explanation with the first finding
        // that has it: the chimney's soot-fire warning stands beside the
        // connecting piece's, and only the connecting piece's explains it.
        std::set<std::string> printed, explained;
        bool first = true;
        if (!report) {
            const int y0 = y;
            P_PrintLine(y, "[@F+]" + f_Text1(st[2603]) + "[@F-]");
            y = y0;
        }
        for (const std::string& line : CheckList) {
            std::vector<std::string> f = vx::split_fields(line);
            if (f.empty() || f[0].empty() || f[0][0] != '2') continue;
            // A short line is filled up with empty fields, because fields 16 and 18 are read below
            // without a further check.
            f.resize(std::max<std::size_t>(f.size(), 19));
            const std::string k = vx::trim_text(f[18]);
            if (!printed.insert(f[6] + ";" + f[7] + ";" + k).second) continue;
            // Recorded only for findings that got past the duplicate test. A second finding with
            // the same message number prints its own words without the explanation.
            const bool explainedBefore = !explained.insert(k).second;
            // Text that is not a number gives 0, and printed_among_the_notes answers false for
            // that.
            const std::int64_t explanation = std::atoll(k.c_str());
            std::string m = f_MeldText(explanation);
            vx::replace_first(m, "%%", f[16]);
            // The reader gets the words, not the message's number; a message
            // that only repeats the check's own text is not printed twice,
            // nor one that the notes print as a notice of their own (the
            // mixed-fan check adds its explanation to the notes).
            const std::string own = vx::trim_text(f[7]);
            // Avoids a double full stop: "Too small." is followed by a space, "Too small" by a
            // full stop and a space.
            const std::string stop = own.ends_with('.') ? " " : ". ";
            // The texts are compared in both directions and without regard to case, so the
            // explanation is dropped whether it is contained in the finding or contains it.
            const bool repeated = explainedBefore || vx::trim_text(m).empty() ||
                                  vx::find_nocase(own, vx::trim_text(m)) != std::string::npos ||
                                  vx::find_nocase(vx::trim_text(m), own) != std::string::npos ||
                                  printed_among_the_notes(explanation);
            const std::string e = repeated ? f_JoinTexts({f[6], " ", f[7]}) : f_JoinTexts({f[6], " ", f[7], stop, m});
            if (report) {
                // In the report the heading shares the paragraph of the first finding; later ones
                // begin with a tab to line up under its text.
                if (first) {
                    P_PrintLine(y, "<<<1>>>");
                    P_PrintParagraph(y, "<<<Bold>>>[@F+]" + f_Text1(st[2603]) + "\t[@N]" + e, pass, 0);
                } else {
                    P_PrintParagraph(y, "\t[@N]" + e, pass, 0);
                }
                P_PrintLine(y, "<<<0_1>>>");
            } else {
                vx::printout::tab_paragraph(y, e, pass);
                P_PrintHalfLines(y, 1);
            }
            first = false;
        }
        P_PrintBlankLines(y, 1);
    }
}

std::vector<std::string> vx::printout::not_computed_case_lines()
{
    std::vector<std::string> lines;
    if (ResultsValid) return lines;
    // The reasons the result page gives, each case once; a case not
    // computed for no reason of its own is named alone.
    std::vector<int> named;
    // These cases are remembered in named, so the loop below does not list them a second time.
    for (const vx::TRunReason& r : vx::invalid_run_reasons()) {
        lines.push_back(vx::run_reason_text(r));
        named.push_back(r.Case);
    }
    // The single-inlet method has no case above 15.
    const int last = f_IsEFBCalc() ? 15 : 123;
    for (int c = 0; c <= last; ++c) {
        if (!f_CaseActive(c) || std::find(named.begin(), named.end(), c) != named.end()) continue;
        const bool unbalanced = vx::gRun.Unbalanced[c] != 0;
        // A case goes unmentioned only if it is balanced, finite and computed. One that was
        // computed but is not finite still gets a line, for case 7 the case message filled with
        // "7" and then the not-computed message.
        if (!unbalanced && vx::gRun.NotFinite[c] == 0 && BDaten.Ber[c].Berechnet) continue;
        lines.push_back(unbalanced ? vx::unbalanced_case_text(c)
                                   : f_JoinTexts({f_MeldTextFilled(kCaseMessage, {std::to_string(c)}), " ",
                                                  f_MeldTextFilled(kNotComputedMessage, {})}));
    }
    return lines;
}

void vx::printout::print_not_computed_cases(int& y)
{
    if (f_OutputKind() == 0) return;
    const std::vector<std::string> lines = not_computed_case_lines();
    // The heading depends on the lines, so valid results, or invalid ones without a case to name,
    // print nothing at all.
    if (lines.empty()) return;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintParagraph(y, "[@F+]" + f_MeldTextFilled(kResultsNotValidMessage, {}) + "[@F-]", pass, 0);
        for (const std::string& l : lines) tab_paragraph(y, l, pass);
        P_PrintBlankLines(y, 1);
    }
}
