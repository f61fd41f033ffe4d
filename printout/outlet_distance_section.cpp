/*
 * Prints the proof of the outlet distances from the record EDaten.KonzepE.BImSchVE, by the 2010 or
 * the 2021 rules. P_PrintBImSchVSection chooses the branch; the 2021 branch prints a summary and
 * then, if the record asks for it, a detail part. The outcomes come from stored flags and rule
 * functions, and the code here words them as questions and answers. Each part runs the passes that
 * f_BlockPass admits and moves y on. The section functions set no tab stops of their own and place
 * paragraphs and pictures by DruCtrl.TabStopsMm as they find it.
 */
#include "printout/outlet_distance_section.h"

#include "chimney/pages/outlet_pages.h"
#include "chimney/outlet_2021.h"
#include "chimney/outlet_rules.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/printer_selection.h"
#include "print/engine/rich_pages.h"
#include "print/engine/titles.h"
#include "printout/header_sections.h"
#include "printout/masonry_heater_section.h"
#include "printout/section_rows.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <string>

using vx::printout::report_line;
using vx::printout::row;

namespace {

// Returns a reference into the project data, not a copy, so the rows show the record as it stands
// at the moment of printing.
TBImschV& rec() { return EDaten.KonzepE.BImSchVE; }

using vx::print_text1;

// "text ? yes" / "text ? no".
// The check as a question and its answer: "at least 40 cm? No".
std::string check_value(const std::string& text, const TAuswahlCode& field)
{
    // Blanks are trimmed first so that the question mark follows the last word directly.
    return vx::trim_blanks(text) + "? " + f_YesNoText(field.Code);
}

// The roof pitch as the roof-pitch lists give it: both rules read the code
// modulo 1000, and a project from a job or an older file may hold it without
// the lists' thousand.
TAuswahl listed_pitch(const TAuswahl& pitch)
{
    // The change is made to a copy, so the project keeps its code. A code of 25 becomes 1025,
    // while 1025 and negative codes stay as they are.
    TAuswahl p = pitch;
    if (p.Code >= 0 && p.Code < 1000) p.Code += 1000;
    return p;
}

// A distance in metres, joined to its unit as every value of the proof is.
std::string distance_value(const TZahl& d) { return f_FmtValueUnit(vx::qLengthM, 1, d.Value); }

// The row's paragraph: report output a row with an empty label, canvas
// output a paragraph at the given indent.
void text_block(int& y, const std::string& text, int pass, double indentMm)
{
    if (f_IsReportOutput(0)) {
        P_PrintLine(y, "<<<1>>>");
        row(y, "", text);
    } else {
        P_PrintParagraph(y, text, pass, indentMm);
    }
}

std::string pitch_label(std::int32_t code)
{
    // Code 1000 is the one pitch that gets no "(a)" after its label. The comparison needs the code
    // with its thousand.
    std::string label = print_text1(553);
    if (code != 1000) label += " (a)";
    return label;
}

void data_rows(int& y)
{
    P_PrintTrolSelectionRow(y, print_text1(517), rec().Brennstoffgruppe, "", {17002}, true, false);
    P_PrintTrolValueRow(y, print_text1(1748), rec().QNGesamt, true, "", false);
    P_PrintTrolValueRow(y, print_text1(852), rec().QFGesamt, true, "", false);
    report_line(y, "<<<0_1>>>");
    P_PrintHalfLines(y, 1);
}

// The verdict row or paragraph with its pictogram.
void verdict(int& y, int pass, bool met, const std::string& text)
{
    // The start position is kept because the paragraph moves y on; the pictogram is then placed by
    // the first line of the text, not below it.
    const int y0 = y;
    const std::string picture = met ? "ErgOK" : "ErgNOK";
    if (f_IsReportOutput(0)) {
        P_PrintLine(y, "<<<1>>>");
        // In a report the pictogram travels inside the row's text, as a "<<<BildK>>>" part after a
        // semicolon, and only when the layout has PictoInTitel at code 2. Other output draws it in
        // every case.
        if (f_PrintLayout().PictoInTitel.Code == 2)
            row(y, "", text + ";<<<BildK>>>;" + picture);
        else
            row(y, "", text);
        P_PrintLine(y, "<<<0>>>");
        return;
    }
    P_PrintParagraph(y, text, pass, DruCtrl.TabStopsMm[1]);
    double x = DruCtrl.TabStopsMm[1] - 2;
    f_PrintPicto(y0, x, picture, 7, true, true, 2);
}

void illustrations(int& y, double height1, double height2)
{
    if (UserCfg.DruGrafik.Code != 2) return;
    std::string first, second;
    P_BImSchVPicture(1, first);
    P_BImSchVPicture(2, second);
    if (f_IsReportOutput(0)) {
        P_PrintLine(y, "<<<2>>>");
        row(y, "<<<BildBS_L>>>;" + first, "<<<BildBS_R>>>;" + second);
        P_PrintLine(y, "<<<0>>>");
        return;
    }
    // The two pictures get positions of their own, y1 and y2, so that they stand side by side.
    // Afterwards y goes to the lower of the two ends: with ends at 300 and 420 printing continues
    // at 420. Without fuel group 1 the second picture is not drawn and the first alone decides.
    const int y0 = y;
    int y1 = y0 + f_MmToPixY(2, 20);
    double x = DruCtrl.TabStopsMm[0] + 5;
    f_PrintPicture(y1, x, first, height1);
    int bottom = y1;
    if (f_IsFuelGroup1()) {
        int y2 = y0;
        x += 5;
        f_PrintPicture(y2, x, second, height2);
        bottom = std::max(bottom, y2);
    }
    y = bottom;
}

// S(t, d, name): the text with "%% m" replaced by the name when d is
// undefined, otherwise with "%%" replaced by d.
std::string s_text(int t, double d, const std::string& name)
{
    // The name replaces the unit as well: "%% m" becomes "At" and not "At m". A number replaces
    // only the "%%" and leaves its unit standing.
    std::string text = st[t];
    if (f_IsUndefined(d))
        vx::replace_first(text, "%% m", name);
    else
        vx::replace_first(text, "%%", f_RealToStr(d));
    return text;
}

// Wording for an Af that has no number: the name "Af" takes the place of the first value and its
// unit, and 0.4 is filled in as the second.
std::string g_text()
{
    std::string text = st[1130];
    vx::replace_first(text, "%%1 m", "Af");
    vx::replace_first(text, "%%2", f_RealToStr(0.4));
    return text;
}

// Three cases: an undefined Af gives the wording with the name, an Af below 0.4 gives text 1130
// with both numbers, and from 0.4 on text 1126 names Af alone. So 0.3 is printed together with
// 0.4, while 0.5 is printed by itself.
std::string f_text(double Af)
{
    if (f_IsUndefined(Af)) return g_text();
    if (f_RealLT(Af, 0.4)) {
        std::string text = st[1130];
        vx::replace_first(text, "%%1", f_RealToStr(Af));
        vx::replace_first(text, "%%2", f_RealToStr(0.4));
        return text;
    }
    std::string text = st[1126];
    vx::replace_first(text, "%%", f_RealToStr(Af));
    return text;
}

// Pitch codes below 1020 take text 1199, those from 1020 on text 1198. The h2 label of the detail
// part changes at the same code.
std::string h1_label(std::int32_t pitchCode)
{
    return print_text1(pitchCode < 1020 ? 1199 : 1198) + " (h1)";
}

// The distance row of a method: 1 At, 2 Af, 3 A, other h1.
void distance_row(int& y, char which)
{
    const TBImschV& r = rec();
    // Callers pass the letters t, f, A and h; h has no case of its own and reaches the h1 row
    // through the default.
    switch (which) {
    case 't': row(y, print_text1(109) + " (At)", distance_value(r.At_Abstand)); break;
    case 'f': row(y, f_JoinTexts({print_text1(107), " ", "(Af)"}), distance_value(r.Af_Abstand)); break;
    case 'A': row(y, f_JoinTexts({print_text1(966), " ", "(A)"}), distance_value(r.A_Abstand)); break;
    default: row(y, h1_label(r.DachneigungKalk.Code), distance_value(r.h1_Abstand)); break;
    }
}

void level1(int& y, bool withTitle, const std::string& title, bool picto)
{
    // The test sits here so that callers can ask for each title without checking withTitle
    // themselves.
    if (!withTitle) return;
    if (picto)
        P_PrintTitle1(y, title, {"SB_Ab_BIV"});
    else
        P_PrintTitle1(y, title, {});
}

std::string title2021(int last) { return f_JoinTexts({print_text1(468), " ", print_text1(469), " - ", print_text1(last)}); }

void print_2021_summary(int& y, bool withTitle)
{
    const TBImschV& r = rec();
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        level1(y, withTitle, title2021(101), true);
        data_rows(y);
        // Outside this case there are no distances to prove: the height text takes the place of
        // all further rows, and the pass ends here with neither verdict nor pictures.
        if (!f_OutletCaseB()) {
            text_block(y, P_FormatHeight(r.QFGesamt.Value), pass, 0);
            P_PrintBlankLines(y, 1);
            continue;
        }
        P_PrintTrolSelectionRow(y, pitch_label(r.DachneigungKalk.Code), listed_pitch(r.Dachneigung), "", {17025}, true,
                                false);
        report_line(y, "<<<0_1>>>");
        P_PrintHalfLines(y, 1);
        row(y, f_JoinTexts({print_text1(107), " ", "(Af)"}), check_value(st[885], r.AF_FirstnahOK));
        row(y, f_JoinTexts({print_text1(f_RoofClassAtLeast2() == 2 ? 1199 : 1198), " ", "(h1)"}),
            check_value(P_OutletHeightTextCm(), r.H_UeFirstOK));
        if (f_OutletCaseC()) row(y, f_JoinTexts({print_text1(554), " ", "(a)"}), check_value(st[863], r.a_DachKleiner20));
        // The rule text can hold two parts, "explanation;question". f_CutToken takes the first
        // part off rest and leaves the question there, so the separator has to be looked for
        // before the cut. Without a separator the whole text is the explanation, and rest is
        // emptied so that it is not printed a second time as the question. If both parts are
        // blank, the row and the paragraph are left out.
        std::string rest = P_RadiusRule2021();
        const bool hasSeparator = rest.find(';') != std::string::npos;
        // The explanation stands as a sentence of its own.
        std::string paragraph = f_UpperFirst(hasSeparator ? f_CutToken(rest, ";") : rest);
        if (!hasSeparator) rest.clear();
        if (!vx::trim_blanks(paragraph).empty() || !vx::trim_blanks(rest).empty()) {
            row(y, f_JoinTexts({print_text1(1195), " ", "(hF)"}), check_value(rest, r.H_UeFensterOk));
            if (f_IsReportOutput(0)) {
                text_block(y, paragraph, pass, 0);
            } else {
                P_PrintHalfLines(y, 1);
                P_PrintParagraph(y, paragraph, pass, DruCtrl.TabStopsMm[1]);
            }
        }
        P_PrintHalfLines(y, 1);
        verdict(y, pass, f_OutletRules2021Met(), P_Rules2021ResultText());
        illustrations(y, 37, 80);
        P_PrintBlankLines(y, 1);
    }
}

void print_2021_detail(int& y, bool withTitle)
{
    const TBImschV& r = rec();
    // Both fields have to be at code 2 for the detail part; otherwise the summary stands alone.
    if (r.DeteilUber.Code != 2 || r.MitDeteilDrucken.Code != 2) return;
    const std::int32_t method = r.calAuswahl2021.Code;
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        // The strings are declared inside the pass and start empty. P_BImSchV2021CheckTexts fills
        // just those its method needs, and the rows below print the same selection.
        std::string atText, afText, h1Text;
        P_BImSchV2021CheckTexts(method, r.BauseitigeWerte.Code, r.A_Abstand.Value, r.At_Abstand.Value,
                                r.Af_Abstand.Value, r.h1_Abstand.Value, atText, afText, h1Text);
        level1(y, withTitle, title2021(979), false);
        row(y, print_text1(336), f_AuswahlText(r.calAuswahl2021, {17050}));
        P_PrintBlankLines(y, 1);
        P_PrintTrolSelectionRow(y, pitch_label(r.DachneigungKalk.Code), listed_pitch(r.Dachneigung), "", {17025}, true,
                                true);
        // This row shows the distance the calculation starts from; the check rows further down
        // deal with the distances that follow from it.
        distance_row(y, method == 1 ? 't' : method == 2 ? 'f' : method == 3 ? 'A' : 'h');
        report_line(y, "<<<0_1>>>");
        P_PrintHalfLines(y, 1);
        if (UserCfg.DruGrafik.Code == 2) {
            // The frame line is issued in two ways, as markup lines through report_line and as a
            // rule from the first to the sixth tab stop. It is called before and after the
            // picture, so the picture stands between two lines.
            const auto rule = [&] {
                for (const char* line : {"<<<1>>>", "<<<Line>>>", "<<<0>>>"}) report_line(y, line);
                P_PrintRule(y, DruCtrl.TabStopsMm[0], DruCtrl.TabStopsMm[5]);
            };
            rule();
            std::string name;
            P_BImSchV2021CalcName(r.DachneigungKalk.Code, name);
            double x = DruCtrl.TabStopsMm[1] + 5;
            f_PrintPicture(y, x, name, 37);
            rule();
            report_line(y, "<<<0_1>>>");
            P_PrintHalfLines(y, 1);
        }
        level1(y, withTitle, title2021(1125), false);
        report_line(y, "<<<0_1>>>");
        P_PrintHalfLines(y, 1);
        const std::string afLabel = f_JoinTexts({print_text1(107), " ", "(Af)"});
        const std::string atLabel = print_text1(109) + " (At)";
        const std::string h1Label = h1_label(r.DachneigungKalk.Code);
        const auto check_row = [&](char which) {
            switch (which) {
            case 'f': row(y, afLabel, check_value(afText, r.Af_AbstandOK)); break;
            case 't': row(y, atLabel, check_value(atText, r.At_AbstandOK)); break;
            default: row(y, h1Label, check_value(h1Text, r.h1_AbstandOK)); break;
            }
        };
        // The chosen distance itself is not checked, only the others. Methods 1 and 3 start from
        // At or A and check Af and h1, method 2 starts from Af and checks At and h1, and the
        // remaining case starts from h1 and checks Af and At.
        if (method == 1 || method == 3) {
            check_row('f');
            check_row('h');
        } else if (method == 2) {
            check_row('t');
            check_row('h');
        } else {
            check_row('f');
            check_row('t');
        }
        report_line(y, "<<<0_1>>>");
        P_PrintHalfLines(y, 1);
        // The distances and heights that follow belong to own values, code 2. Without them the
        // pass ends here, after the check rows.
        if (r.BauseitigeWerte.Code != 2) continue;
        level1(y, withTitle, title2021(2777), false);
        report_line(y, "<<<0_1>>>");
        P_PrintHalfLines(y, 1);
        // Each letter stands for one call of distance_row, in print order: method 1 prints Af and
        // h1, method 3 prints Af, At and h1. A new letter here needs a case there, or it prints
        // h1.
        const char* rows = method == 1 ? "fh" : method == 2 ? "th" : method == 3 ? "fth" : "ft";
        for (const char* p = rows; *p; ++p) distance_row(y, *p);
        report_line(y, "<<<0_1>>>");
        P_PrintHalfLines(y, 1);
        level1(y, withTitle, title2021(396), false);
        P_PrintHalfLines(y, 1);
        row(y, print_text1(r.DachneigungKalk.Code < 1020 ? 1204 : 1203) + " (h2)", distance_value(r.h2_UnterhalbFW));
        row(y, print_text1(2183) + " (h)", distance_value(r.h_SchornsteinHW));
    }
}

} // namespace

// These are the same stops as in P_SetTrolTabStops, because this part prints with the same row
// family and its columns should line up.
void P_SetBImSchVTabStops() { P_SetTabStops({0, 75, 100, 125, 150, 170}); }

void P_PrintBImSchVPartTitle(int& y, bool blankLinesFirst)
{
    if (f_OutputKind() == 0) return;
    const TBImschV& r = rec();
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_SetBImSchVTabStops();
        if (blankLinesFirst) P_PrintBlankLines(y, 2);
        // Title 466 needs three things together: the 2010 rules, fuel group code 2 and a QFGesamt
        // of at least 1000. A value of 1200 under these rules gets it, 900 gets title 468.
        const bool large = r.BImSchV_2010.Code == 2 && r.Brennstoffgruppe.Code == 2 && f_RealGE(r.QFGesamt.Value, 1000);
        P_PrintTitle0(y, st[large ? 466 : 468], {});
        P_PrintProjectFileRow(y);
        P_PrintDateRow(y);
        P_PrintClerkRow(y);
        P_PrintHalfLines(y, 1);
        P_SetDefaultTabStops();
    }
}

void P_PrintBImSchVSection(int& y, bool withTitle)
{
    // Without an active proof nothing is printed. Code 2 leads to the 2010 rules, and any other
    // code to those of 2021.
    if (!f_BImSchVProofActive()) return;
    if (rec().BImSchV_2010.Code == 2)
        P_PrintBImSchV2010Distances(y, withTitle);
    else
        P_PrintBImSchV2021Distances(y, withTitle);
}

void P_PrintBImSchV2010Distances(int& y, bool withTitle)
{
    // The test is repeated here because this function can also be called directly, without passing
    // through P_PrintBImSchVSection.
    if (f_OutputKind() == 0 || !f_BImSchVProofActive()) return;
    const TBImschV& r = rec();
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        // The same limit of 1000 decides here as in the part title, so the two have to be changed
        // together.
        if (r.Brennstoffgruppe.Code == 2 && f_RealGE(r.QFGesamt.Value, 1000))
            level1(y, withTitle, f_JoinTexts({print_text1(466), " - ", print_text1(1908)}), true);
        else
            level1(y, withTitle, f_JoinTexts({print_text1(468), " ", print_text1(470), " - ", print_text1(101)}), true);
        data_rows(y);
        // If none of the old cases applies, the height text replaces the distance rows and the
        // verdict.
        if (!f_AnyOldOutletCase()) {
            text_block(y, P_FormatHeight(r.QFGesamt.Value), pass, 0);
            P_PrintBlankLines(y, 1);
            continue;
        }
        P_PrintTrolSelectionRow(y, pitch_label(r.Dachneigung.Code), listed_pitch(r.Dachneigung), "", {17023}, true,
                                false);
        if (f_OutletCaseE()) row(y, f_JoinTexts({P_RoofClassText(), " ", "(B)"}), f_FmtValueRecUnit(r.Giebelbreite));
        report_line(y, "<<<0_1>>>");
        P_PrintHalfLines(y, 1);
        // The row has a blank as its value and serves as a heading for the questions below.
        row(y, st[915], " ");
        report_line(y, "<<<0>>>");
        P_PrintQuarterLines(y, 1);
        // The cases are tested one by one and do not exclude each other, so a roof can get several
        // of these rows. Each row pairs its question with its own stored flag.
        if (f_OutletCaseA())
            row(y, f_JoinTexts({P_RoofClassText2(), " ", "(h)"}),
                check_value(f_LowerFirst(P_OutletHeightText()), r.H_UeFirstOK));
        if (f_OutletCaseD())
            row(y, f_JoinTexts({print_text1(104), " ", "(d)"}),
                check_value(f_RoofClass() >= 3 ? P_Text230m() : P_Text1mB(), r.D_ZuDachOk));
        if (f_OutletCaseF())
            row(y, f_JoinTexts({print_text1(1201), " ", "(H)"}), check_value(f_LowerFirst(P_Text10m()), r.H_UeGelaendeOk));
        // The window row and its message belong to fuel group 1. The message takes its distance
        // from P_DistanceValueText, which fills the first "%%".
        if (f_IsFuelGroup1()) {
            row(y, f_JoinTexts({print_text1(1195), " ", "(hF)"}), check_value(f_LowerFirst(P_Text1m()), r.H_UeFensterOk));
            P_PrintQuarterLines(y, 1);
            std::string message = f_MeldText(43021);
            vx::replace_first(message, "%%", P_DistanceValueText());
            text_block(y, message, pass, DruCtrl.TabStopsMm[1]);
        }
        P_PrintHalfLines(y, 1);
        verdict(y, pass, f_OldOutletRulesMet(), P_OldRulesResultText());
        illustrations(y, 25, 90);
        P_PrintBlankLines(y, 1);
    }
}

void P_PrintBImSchV2021Distances(int& y, bool withTitle)
{
    if (f_OutputKind() == 0 || !f_BImSchVProofActive()) return;
    // The summary comes first and moves y on. The detail function tests for itself whether it is
    // wanted, so it is called in every case.
    print_2021_summary(y, withTitle);
    print_2021_detail(y, withTitle);
}

// Words the required distances for the check rows. Strings that a method does not need are left as
// they were handed in, so the caller passes them empty.
void P_BImSchV2021CheckTexts(std::int32_t method, std::int32_t ownValues, double A, double At, double Af, double h1,
                             std::string& atRowText, std::string& afRowText, std::string& h1RowText)
{
    // A quarter of A serves in place of At, rounded to two decimals: 1.55 gives 0.3875 and so
    // 0.39. An undefined A stays undefined, and s_text then prints the name.
    const double a4 = f_IsUndefined(A) ? Undefiniert : f_RoundDecimals(2, A / 4);
    // With code 1 the texts rest on the chosen distance alone. An Af that was not entered appears
    // by name through g_text, while the branch for own values below puts its number in through
    // f_text.
    if (ownValues == 1) {
        switch (method) {
        case 1:
            afRowText = s_text(1366, At, "At");
            h1RowText = g_text();
            break;
        case 2:
            atRowText = s_text(1126, Af, "Af");
            h1RowText = f_text(Af);
            break;
        case 3:
            afRowText = s_text(1366, a4, "At");
            h1RowText = g_text();
            break;
        default:
            afRowText = s_text(1366, h1, "h1");
            atRowText = s_text(1126, h1, "h1");
            break;
        }
        return;
    }
    switch (method) {
    case 1:
        afRowText = s_text(1366, At, "At");
        h1RowText = f_text(Af);
        break;
    case 2:
        afRowText = s_text(1366, At, "At");
        // The At row of this method shows the At text of the other cases.
        atRowText = s_text(1366, At, "At");
        h1RowText = f_text(Af);
        break;
    case 3: {
        std::string text = st[1366];
        // An entered At goes before the quarter of A. With At 0.5 and A 1.55 the text shows 0.5,
        // without At it shows 0.39, and with neither it shows the name At.
        if (!f_IsUndefined(At))
            vx::replace_first(text, "%%", f_RealToStr(At));
        else if (!f_IsUndefined(A))
            vx::replace_first(text, "%%", f_RealToStr(a4));
        else
            vx::replace_first(text, "%% m", "At");
        afRowText = text;
        h1RowText = f_text(Af);
        break;
    }
    // Starting from h1, both rows depend on h1 alone, so own values change nothing and the texts
    // equal those of the branch above.
    default:
        afRowText = s_text(1366, h1, "h1");
        atRowText = s_text(1126, h1, "h1");
        break;
    }
}
