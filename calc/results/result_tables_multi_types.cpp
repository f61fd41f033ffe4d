// The tables of the result types 1..15 of a multiple-occupancy run and the
// notices of the run; the continuation of the overview writer.
#include "calc/record/result_index.h"
#include "calc/results/result_tables_multi.h"

#include "calc/context/engine_context.h"
#include "calc/geometry/item_lengths.h"
#include "calc/predicates/expert_opinion_texts.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_rows.h"
#include "calc/symbols/formula_symbols.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "chimney/chimney_service.h"
#include "core/ids/list_numbers.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "modules/modules_service.h"
#include "texts/captions/mode_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using vx::text;
std::string bold(const std::string& s) { return f_BoldStartText(s); }
// The number is put through f_DigitChar and not printed in decimal, so the label stays one
// character wide even for numbers above 9.
std::string letter(int i) { return std::string(1, f_DigitChar(i)); }
std::string sym(int id, int part = 0)
{
    std::string s;
    P_FormulaSymbol(id, part, s);
    return s;
}
std::string unit(const std::string& u) { return f_EncloseText(u, "(", ")"); }
// The heading of the backflow tables' column that says whether a heat
// generator has a fan.
constexpr std::int64_t kFanHeading = 96800;
// The message text with its first occurrence of each mark replaced in turn.
std::string msg_with(std::int64_t n, const std::vector<std::pair<std::string, std::string>>& marks)
{
    // The pairs are worked off in order on the text as already changed. Listing the same mark
    // twice therefore fills its first and then its second occurrence: with "%%" given two times,
    // the first pair takes the first "%%" and the second pair the next one. This holds only while
    // an inserted text contains no such mark itself.
    std::string t = f_MeldText(n);
    for (const auto& [mark, with] : marks) vx::replace_first(t, mark, with);
    return t;
}
std::string heater_label(int k) { return f_SectionRangeTitle(k, f_PathEntryNode(k)); }
std::string max_pressure_text() { return f_FmtValueUnit(14, 1, f_GutachterMaxPressure()); }
void notice(std::int64_t number, const std::vector<int>& lists, const std::vector<std::string>& args, bool flag)
{
    P_AddHinweis(number, lists, args, flag, 0);
}

// The mass-flow tables in the order they are written.
constexpr int kMassFlowTypes[] = {result_type::MassFlowAll, result_type::MassFlowAllMinimalLoad,
                                  result_type::MassFlowOneAlone, result_type::MassFlowOneAloneMinimalLoad,
                                  result_type::MassFlowOneBackflow};

using vx::mass_flow_case;

// Builds the line list of one result type after another. Each table method first sets type_, and
// from then on line() appends to that type's list and grade() names that type's grade, so nothing
// may be written before type_ is set. Most rows follow one path: find the load case to show, write
// the words of an uncomputed case or have the row formatted from the values in BDaten, then append
// it, often with a second copy under an export key. The class only appends and never empties a
// list.
class TypeWriter {
public:
    // The three strings are kept as references, so the writer must not outlive the caller's
    // arguments. The line height is read once here and used for the spacing of all tables.
    TypeWriter(const std::string& heaters, const std::string& sections, const std::string& strands)
        : heaters_(heaters), sections_(sections), strands_(strands), h_(vx::gEngineContext.lineHeight())
    {
    }

    // The mass-flow, temperature and negative-pressure methods are called unconditionally because
    // they write an explaining line when their type is inactive. The remaining methods have no
    // such branch, so their types are tested here and an inactive one leaves no lines.
    void write_all()
    {
        for (int t : kMassFlowTypes) mass_flow(t);
        temperature();
        negative_pressure();
        if (f_ResultTypeActive(result_type::VelocityCondition)) velocity();
        if (f_ResultTypeActive(result_type::Slenderness)) slenderness();
        if (f_ResultTypeActive(result_type::OutletVelocity)) outlet_velocity();
        // Type and slot belong together: the first backflow table reads slot 0 of the backflow
        // values, the second slot 1. backflow() does not check the pairing.
        if (f_ResultTypeActive(result_type::Backflow)) backflow(result_type::Backflow, 0);
        if (f_ResultTypeActive(result_type::BackflowSecond)) backflow(result_type::BackflowSecond, 1);
        if (f_ResultTypeActive(result_type::OperatingPressure)) operating_pressure();
    }

private:
    void title(const std::string& label, const std::string& t)
    {
        line("T;" + bold(label) + ";;" + t);
        line("N");
        line("Z;" + std::to_string(9 * h_));
    }
    // Opens a block that end() must close, so a method that returns early after this call has to
    // call end() first. The tab stops are the same as those of the mass-flow tables, which write
    // their own opening lines.
    void begin(const std::string& key)
    {
        line("$Beg2");
        line("$Tab0|33.3|50|66.7|83.3");
        line(key + ";H");
        line("$");
        line("$Lin1");
    }
    void end()
    {
        line("$Lin0");
        line("$");
        line("$End");
    }
    // The heading goes out twice, once as the shown line and once behind its export key, in the
    // same pattern as keyed_row.
    void heading(const std::string& exportKey, const std::string& h)
    {
        line(h);
        line(exportKey + ";" + h);
    }
    void keyed_row(const std::string& key, const std::string& row)
    {
        line(row);
        line(key + ";" + row);
    }
    // Index 0 is the only list of the type that this writer fills.
    void line(const std::string& s) { ResultLists[type_][0].push_back(s); }
    // The row of a case without a result: the words where the values stand
    // and the failing mark, so that no number of a state the installation
    // never reaches is read as a result.
    void not_computed_row(const std::string& label, bool show, const std::string& key, const std::string& third = {})
    {
        std::string row;
        // The words take the first value column and the second stays blank. The third is free for
        // a fact that is known without a calculation, which the backflow table uses for its fan
        // answer.
        P_ResultTextRow(label, show, {vx::not_computed_words(), "", third}, row, grade(), -1);
        // An empty key means that the table has no export copies, as with the backflow and
        // operating-pressure rows.
        if (key.empty())
            line(row);
        else
            keyed_row(key, row);
    }
    // Handed out by reference so that the row functions can work on the grade of the table being
    // written. It follows type_, so a stale type_ would grade the wrong table.
    int& grade() { return ResultGrades[type_]; }

    void mass_flow(int t)
    {
        type_ = t;
        const bool one = f_IsSingleWerz();
        // The letters follow the order of kMassFlowTypes. They appear in the key line, the title
        // and the inactive message, and add_notices refers to the tables by the same letters, so a
        // change here has to be made there too.
        const char* suffix = t == result_type::MassFlowAll                   ? "(a)"
                             : t == result_type::MassFlowAllMinimalLoad    ? "(b)"
                             : t == result_type::MassFlowOneAlone          ? "(c)"
                             : t == result_type::MassFlowOneAloneMinimalLoad ? "(d)"
                                                                      : "(e)";
        int titleMsg = 0;
        // Stays 0 where an inactive table has no message: for MassFlowAll, for MassFlowOneAlone
        // with several heat generators, and for the backflow mass flow with a single one.
        int inactiveMsg = 0;
        switch (t) {
        case result_type::MassFlowAll: titleMsg = one ? 40603 : 40602; break;
        case result_type::MassFlowAllMinimalLoad:
            titleMsg = one ? 40605 : 40604;
            inactiveMsg = one ? 40652 : 40650;
            break;
        case result_type::MassFlowOneAlone: titleMsg = 40606; inactiveMsg = one ? 40660 : 0; break;
        case result_type::MassFlowOneAloneMinimalLoad: titleMsg = 40608; inactiveMsg = one ? 40660 : 40650; break;
        // The default stands for MassFlowOneBackflow, the one entry of kMassFlowTypes without a
        // label of its own here.
        default: titleMsg = 40609; inactiveMsg = one ? 0 : 40670; break;
        }
        line("$Beg2");
        line("$Tab0|33.3|50|66.7|83.3");
        // The detail heading stands above the first mass-flow table only, so MassFlowAll has to
        // remain the first entry of kMassFlowTypes.
        if (t == result_type::MassFlowAll) {
            line("$Detailergebnis;H");
            line("$");
        }
        line(f_JoinTexts({"$DruckbedingungSing", " ", suffix}) + ";H");
        line("$");
        line("$Lin1");
        line("T;" + f_JoinTexts({bold(text(660)), " ", suffix}) + ";;" + f_MeldText(titleMsg));
        line("N");
        line("Z;" + std::to_string(9 * h_));
        if (f_ResultTypeActive(t)) {
            heading("$Abgasmassenstrom " + unit("g/s"), "KL1;" + text(49) + " " + unit("g/s") + ";;" + sym(13050) +
                                                            ";" + sym(13040) + ";" + sym(13060));
            // Rows run from the highest heat generator number down to 1, and the backflow and
            // operating-pressure tables keep the same order.
            for (int k = f_WerzCount(); k >= 1; --k) {
                const TBer& b = std::as_const(BDaten.Ber)[mass_flow_case(t, k)];
                // Tested for each heat generator, because in three of the five tables every k has
                // a case of its own and one may lack a result while the next has one.
                if (vx::case_not_computed(mass_flow_case(t, k))) {
                    not_computed_row(f_JoinTexts({text(2644), " ", letter(k)}), f_WerzIsConnected(k),
                                     f_JoinTexts({"$Feuerstaette", " ", letter(k)}));
                    continue;
                }
                std::string row;
                // The stored mass flows are in kg/s and the heading promises g/s, hence the
                // factor: 0.0125 becomes 12.5. The difference is scaled as well, so that it still
                // matches the two values beside it. The grade is taken as stored and is not worked
                // out again from the scaled numbers.
                P_ResultValueRowList(f_JoinTexts({text(2644), " ", letter(k)}), f_WerzIsConnected(k),
                                     {b.MWerzTat[k] * 1000, b.MWerzNenn[k] * 1000, b.MWerzDiff[k] * 1000}, row,
                                     grade(), b.MWerzNote[k]);
                keyed_row(f_JoinTexts({"$Feuerstaette", " ", letter(k)}), row);
            }
        } else {
            // A table without a message of its own names none.
            std::string m = inactiveMsg > 0 ? f_MeldText(inactiveMsg) : std::string{};
            vx::replace_first(m, "%%", suffix);
            line("T;;;" + m);
            if (inactiveMsg > 0) line("$T_" + std::to_string(inactiveMsg));
        }
        end();
    }

    // Label and export key of the chimney-section letter c.
    static std::pair<std::string, std::string> section_label(char c)
    {
        // Value 33 is set apart from the numbered sections: it gets a caption and a key without a
        // letter. Any other value gets the section caption and key followed by its letter.
        const std::string l(1, c);
        if (f_DigitValue(c) == 33) return {text(2525), "$Verlaengerung"};
        return {f_JoinTexts({text(94), " ", l}), f_JoinTexts({"$AbschnittSing", " ", l})};
    }

    // Per chimney section the evaluated values a and b (less offset) and the
    // condition value d with its grade.
    void section_rows(int c, const std::string& filter, int a, int b, int d, int offset)
    {
        // The grade belongs to the condition value d, so its index is derived from d and callers
        // cannot pass a pair that does not match.
        const int gradeIndex = result_index::grade_of_value(d);
        // Walks the section letters backwards, so the last letter of the string gives the first
        // row.
        for (auto it = sections_.rbegin(); it != sections_.rend(); ++it) {
            // An empty filter lets every section through. Otherwise only sections whose letter
            // occurs in the filter, in either case, get a row.
            if (!filter.empty() && vx::find_nocase(filter, std::string(1, *it)) == std::string::npos) continue;
            const int i = f_DigitValue(*it);
            // The case is chosen for each section separately, so neighbouring rows of one table
            // can come from different load cases. Values, grade and the uncomputed test must all
            // use this same case.
            const int shownCase = f_ItemConditionCase(i, gradeIndex, c);
            const TBer& ber = std::as_const(BDaten.Ber)[shownCase];
            const auto [label, key] = section_label(*it);
            if (vx::case_not_computed(shownCase)) {
                not_computed_row(label, true, key);
                continue;
            }
            std::string row;
            // A section without a positive mean velocity carries no flow in this case. Its row is
            // still written, with the flag telling the formatter so, but its grade is not recorded
            // as a shown one.
            const bool flows = ber.ItemErg[result_index::MeanVelocity][i] > 0;
            // The offset is taken from a and b but not from d, because a difference does not
            // change with the zero point. With offset 273, values of 333 and 318 and a difference
            // of 15 are shown as 60, 45 and 15.
            P_ResultValueRowList(label, flows,
                                 {ber.ItemErg[a][i] - offset, ber.ItemErg[b][i] - offset, ber.ItemErg[d][i]}, row,
                                 grade(), ber.ItemNote[gradeIndex][i]);
            if (flows) vx::note_shown_grade(type_, shownCase, gradeIndex, i, ber.ItemNote[gradeIndex][i]);
            keyed_row(key, row);
        }
    }

    void temperature()
    {
        type_ = result_type::TemperatureCondition;
        const int n = f_WetOperation(0) ? 40614 : 40612;
        title(text(2373), msg_with(n, {{"%%", sym(20042, 1)}, {"%%", sym(20030, 1)}}));
        begin("$Temperaturbedingung");
        if (f_ResultTypeActive(result_type::TemperatureCondition)) {
            // The literal is split after the escape because a hex escape takes in every hex digit
            // that follows, and C is one: written together it would be read as \xB0C instead of
            // the degree sign and a letter.
            heading("$Temperatur " + unit("\xB0" "C"), "KL1;" + text(429) + " " + unit("\xB0" "C") + ";;" +
                                                          sym(20042) + ";" + sym(20030) + ";" + sym(20044));
            // Limit and wall temperatures in degrees Celsius, their difference in K.
            section_rows(0, vx::gResultTables.TemperatureFilter, result_index::InnerWallTemperatureTop,
                         result_index::LimitTemperature, result_index::TemperatureCondition, 273);
        } else {
            // With the temperature table inactive, the text of the cold length rule takes the
            // place of the rows.
            std::string t;
            P_ColdLengthRuleText(t);
            line("T;;;" + t);
        }
        end();
    }

    // The counterpart of section_rows for a single item. The caller supplies label and key because
    // the items here can also be connecting pieces, which section_label does not cover.
    void pressure_row(int i, const std::string& label, const std::string& key)
    {
        const int g = grade_index::DraughtOverRoomPressure;
        const int shownCase = f_ItemConditionCase(i, g, 1);
        const TBer& ber = std::as_const(BDaten.Ber)[shownCase];
        if (vx::case_not_computed(shownCase)) {
            not_computed_row(label, true, key);
            return;
        }
        std::string row;
        const bool flows = ber.ItemErg[result_index::MeanVelocity][i] > 0;
        P_ResultValueRowList(label, flows,
                             {ber.ItemErg[result_index::Draught][i], ber.ItemErg[result_index::RoomPressure][i],
                              ber.ItemErg[result_index::DraughtOverRoomPressure][i]},
                             row, grade(), ber.ItemNote[g][i]);
        // Recorded with the case actually shown, and only for an item with flow, as in
        // section_rows.
        if (flows) vx::note_shown_grade(type_, shownCase, g, i, ber.ItemNote[g][i]);
        keyed_row(key, row);
    }

    void negative_pressure()
    {
        type_ = result_type::InletNegativePressure;
        title(text(2470), f_MeldText(f_StrandCount() == 1 ? 40630 : 40632));
        begin("$UnterdruckAnDenAbgaseinfuehrungen");
        if (f_ResultTypeActive(result_type::InletNegativePressure)) {
            heading("$Unterdruck " + unit("Pa"), "KL1;" + text(2470) + " " + unit("Pa") + ";;" + sym(16190) + ";" +
                                                     sym(16100) + ";" + sym(16210));
            const bool everyFlueItem = vx::gEngineContext.supplyAirCondition();
            for (const int i : vx::inlet_pressure_items()) {
                // Items above 33 are connecting pieces and are lettered from 1 again: item 34
                // becomes letter(1), item 35 letter(2). Lower items are chimney sections and use
                // their number directly.
                if (everyFlueItem && i > 33) {
                    const std::string l = letter(i - 33);
                    pressure_row(i, f_CaptionSection(text(2488), l), f_JoinTexts({"$AbschnittSing", " ", l}));
                } else if (everyFlueItem) {
                    const std::string l = letter(i);
                    pressure_row(i, f_CaptionSection(text(33), l), "$AbschnittSing " + l);
                } else {
                    const std::string l = letter(i);
                    pressure_row(i, f_JoinTexts({text(94), " ", l}), f_JoinTexts({"$AbschnittSing", " ", l}));
                }
            }
        } else {
            // An inactive table gives one of two reasons, depending on whether a heat generator
            // works with positive pressure. The number is also written as a "$T_" line, so that
            // the export can name the message.
            const int n = f_AnyHeaterPositivePressure() ? 92340 : 92342;
            line("T;;;" + f_MeldText(n));
            line("$T_" + std::to_string(n));
        }
        end();
    }

    void velocity()
    {
        type_ = result_type::VelocityCondition;
        title(text(40), msg_with(40616, {{"%%", sym(23050, 1)}, {"%%", sym(23070, 1)}}));
        begin("$Abgasgeschwindigkeit");
        heading("$Abgasgeschwindigkeit " + unit("m/s"),
                "KL1;" + text(40) + " " + unit("m/s") + ";;" + sym(23050) + ";" + sym(23070) + ";" + sym(23060));
        // The empty filter brings in every section, and the offset is 0 because velocities need no
        // shift of the zero point.
        section_rows(1, "", result_index::MeanVelocity, result_index::MinimumVelocity, result_index::VelocityCondition, 0);
        end();
    }

    void slenderness()
    {
        type_ = result_type::Slenderness;
        // Slenderness is held once per case and not per section, so the table has a single row,
        // taken from case 1.
        const TBer& b = std::as_const(BDaten.Ber)[1];
        title(text(2167), msg_with(40640, {{"%%", sym(19010, 1)}, {"%%", sym(19050, 1)}}));
        begin("$Schlankheit");
        heading("$Schlankheit", "KL1;" + text(2167) + ";;" + sym(19010) + ";" + sym(19050) + ";" + sym(19060));
        if (vx::case_not_computed(1)) {
            not_computed_row(f_Text(f_CapFlueVertical(2)), true, "$NO");
            // The block is already open here and has to be closed before leaving.
            end();
            return;
        }
        std::string row;
        P_ResultValueRowList(f_Text(f_CapFlueVertical(2)), true, {b.EvalS, b.EvalSmax, b.EvalSDiff}, row, grade(),
                             b.EvalSNote);
        keyed_row("$NO", row);
        end();
    }

    void outlet_velocity()
    {
        type_ = result_type::OutletVelocity;
        int n = -1;
        // The call returns the case to show and also sets n, the number of the title message. The
        // title can therefore only be written after it, and a negative case has to be dealt with
        // first.
        const int c = f_MultiCaseWithMinValue(n);
        if (c < 0) {
            // No case to show: the title and the label line only.
            line("T;" + bold(text(110)) + ";;");
            line("G;" + text(110));
            return;
        }
        const TBer& b = std::as_const(BDaten.Ber)[c];
        // The marks are numbered here, so each symbol reaches its own place whatever order the
        // message text puts them in. The plain "%%" of the other titles depends on that order.
        title(text(110), msg_with(n, {{"%%1", sym(23110, 1)}, {"%%2", sym(23120, 1)}}));
        begin("$AbstroemGeschwindigkeit");
        line("KL1;" + text(110) + ";;" + sym(23110) + ";" + sym(23120) + ";" + sym(23130));
        if (vx::case_not_computed(c)) {
            not_computed_row("", true, "$NO");
            end();
            return;
        }
        std::string row;
        P_ResultValueRowList("", true, {b.EvalWAb, b.EvalWAbMin, b.EvalWAbDiff}, row, grade(), b.EvalWAbNote);
        keyed_row("$NO", row);
        end();
    }

    void backflow(int t, int s)
    {
        type_ = t;
        // The answer covers all heat generators together. It changes the label of the first table,
        // the message of both tables and the symbol over the pressure column.
        const bool c10 = f_AllWerzC10BW();
        const std::string label = t == result_type::Backflow ? (c10 ? text(188) : text(2120)) : text(189);
        const int message = t == result_type::Backflow ? (c10 ? 40671 : 40670) : (c10 ? 40675 : 40674);
        title(label, f_MeldText(message));
        // Each heading stands over its own column, so that a row reads as
        // one statement: the pressure, whether the permitted positive
        // pressure is kept (a fan appliance, or a room-sealed condensing
        // appliance within its 25 Pa, may stand against positive pressure),
        // whether it has a backflow preventer (its own fan with the
        // preventer, or a backflow device built in), and the grade under
        // "OK?".
        line("KL1;;;" + sym(c10 ? 16200 : 16210) + " " + unit("Pa") + ";" + f_Text1(f_TextQuestion(text(2122))) +
             ";" + f_MeldText(kFanHeading) + ";" + f_Text1(f_TextQuestion(text(1886))));
        for (int k = f_WerzCount(); k >= 1; --k) {
            const std::string fanText = BDaten.MitGeblaese[k] ? f_TextYes() : f_TextNo();
            // The case of k at rest (slot 0) or at minimal load (slot 1)
            // while the others fire.
            if (vx::case_not_computed(4 * k + 2 + s)) {
                not_computed_row(heater_label(k), f_WerzIsConnected(k), "", fanText);
                continue;
            }
            // The rounding serves the display only. The verdict below uses the stored grade, so a
            // value rounded to 0 cannot change the answer.
            const double v = f_RoundDecimals(2, BDaten.Rueckstrom(k, s));
            const int note = BDaten.RueckstromNote(k, s);
            // The answer to the heading's question is the grade's.
            const std::string verdict = note < 0 ? f_TextNo() : f_TextYes();
            std::string row;
            P_ResultTextRow(heater_label(k), f_WerzIsConnected(k), {f_RealToStr(v), verdict, fanText}, row, grade(), note);
            line(row);
        }
    }

    void operating_pressure()
    {
        type_ = result_type::OperatingPressure;
        std::string choice;
        P_GutachterMaxPressureText(choice);
        // Both marks are the same, so the order counts: the first takes the permitted pressure,
        // the second the text of the choice made for it.
        title(text(432), msg_with(40680, {{"%%", max_pressure_text()}, {"%%", choice}}));
        line("KL1;;;" + sym(16211) + " " + unit("Pa") + ";;");
        // Slot 2 is read from case 1, every heat generator at nominal load.
        const bool notComputed = vx::case_not_computed(1);
        for (int k = f_WerzCount(); k >= 1; --k) {
            if (notComputed) {
                not_computed_row(heater_label(k), f_WerzIsConnected(k), "");
                continue;
            }
            const double p = BDaten.BetrDruck(k, 2);
            std::string verdict;
            // Negative numbers mean positive pressure here. With p = -10 and a reserve of 5 the
            // row says positive pressure, with p = -10 and a reserve of -2 it says the limit is
            // exceeded, and with p = 0 or 3 it says negative pressure.
            if (p < 0) {
                if (BDaten.BetrReserve(k, 2) < 0) {
                    // The limit text continues a sentence begun by another text, so its first
                    // letter is lowered before the permitted pressure is put in.
                    std::string limit = f_LowerFirst(text(1127));
                    vx::replace_first(limit, "%%", max_pressure_text());
                    verdict = f_TextExclaim(f_JoinTexts({text(2425), " ", limit}));
                } else {
                    // Positive pressure within the permitted maximum: a
                    // state, not a failure, so no exclamation beside the
                    // passing grade.
                    verdict = text(2424);
                }
            } else {
                verdict = text(2470);
            }
            std::string row;
            // The mark comes from the stored grade and the words from the sign and the reserve, so
            // a change to one rule has to be carried over to the other.
            P_ResultTextRow(heater_label(k), f_WerzIsConnected(k), {f_RealToStr(p), verdict, ""}, row, grade(),
                            BDaten.BetrNote(k, 2));
            line(row);
        }
    }

    const std::string& heaters_;
    const std::string& sections_;
    const std::string& strands_;
    int h_;
    int type_ = result_type::MassFlowAll;
};

// The letters of the heat generators for which the test holds, compressed.
template <typename Test> std::string heater_letters(Test test)
{
    // Letters are collected in rising order, so that neighbouring numbers stand side by side
    // before runs are compressed. No match gives an empty string, which callers use to leave the
    // notice out; a length of 1 selects the wording for one heat generator.
    std::string s;
    for (int k = 1; k <= f_WerzCount(); ++k)
        if (test(k)) s += f_DigitChar(k);
    return f_CompressCodeRuns(s);
}

void add_notices()
{
    if (f_IsLuftversorgung2()) notice(50878, {notice_list::All}, {""}, false);
    // The two notices exclude each other: the first applies when no heat generator has a minimal
    // load, the second is considered only when one has. Both name tables (b) and (d), the two at
    // minimal load.
    if (!f_AnyWerzMinLoad())
        notice(92308, {result_type::Overview}, {"(b)", "(d)"}, false);
    else if (CommonData3.BerAuchMinLast.Code == 1)
        notice(92309, {result_type::Overview}, {"(b)", "(d)"}, false);
    for (int t : kMassFlowTypes) {
        if (!f_ResultTypeActive(t)) continue;
        std::string s;
        for (int k = 1; k <= f_WerzCount(); ++k) {
            // The table's case and the heat generator's own entry in it are both chosen by k. In
            // the first two tables the case is the same for every k and only the entry changes; in
            // the others both change.
            if (std::as_const(BDaten.Ber)[mass_flow_case(t, k)].WerzErg[k].ZugMangel) s += f_DigitChar(k);
        }
        // These letters are not compressed, so the length is the number of heat generators
        // affected. The notice goes to the list of the table concerned.
        if (!s.empty()) notice(s.size() == 1 ? 92351 : 92352, {t}, {s}, true);
    }
    if (f_NLVActive()) notice(92830, {notice_list::All}, {f_FmtValueUnit(14, 1, f_NLVSetPressure(true))}, true);
    // Raised only when the temperature table is absent and the rule that would excuse its absence
    // is not met. Case 0 is used for the test.
    if (!f_ResultTypeActive(result_type::TemperatureCondition) && !f_ColdLengthRuleOK(0)) {
        std::string s20044;
        P_FormulaSymbol(20044, 1, s20044);
        notice(92320, {result_type::Overview},
               {s20044, f_FmtValueUnit(1, 1, 5.0),
                f_JoinTexts({text(2249), " ", f_ModeSelectionText(), " ", text(2344), " ", "6."})},
               true);
    }
    if (f_NormSeries1()) {
        if (!f_ResultTypeActive(result_type::VelocityCondition))
            notice(92312, {result_type::Overview}, {f_StripMarkup(sym(23060, 1))}, false);
        if (!f_ResultTypeActive(result_type::Slenderness))
            notice(92316, {result_type::Overview}, {f_StripMarkup(sym(19060, 1))}, false);
    }
    if (f_MultiPosPressure()) {
        // The grades come from slot 0 when the first backflow table is active and from slot 1
        // otherwise. The notice is addressed to the lists of both tables.
        const int s = f_ResultTypeActive(result_type::Backflow) ? 0 : 1;
        const std::string l = heater_letters([s](int k) { return BDaten.RueckstromNote(k, s) < 0; });
        if (!l.empty())
            notice(l.size() == 1 ? 92410 : 92412, {result_type::Backflow, result_type::BackflowSecond}, {l}, true);
    }
    if (f_OperatingPressureCheck()) {
        // Reads slot 2, the same one that the operating-pressure table shows, so notice and row
        // marks rest on the same grades.
        const std::string l = heater_letters([](int k) { return BDaten.BetrNote(k, 2) < 0; });
        if (!l.empty())
            notice(l.size() == 1 ? 92430 : 92432, {result_type::OperatingPressure, notice_list::OperatingPressureSecond},
                   {l, max_pressure_text(), ""}, true);
    }
    if (f_ConnectedWerzCount() < f_WerzCount()) {
        const std::string l = heater_letters([](int k) { return !f_WerzIsConnected(k); });
        notice(l.size() == 1 ? 92450 : 92452, {notice_list::All}, {l}, true);
    }
    P_ResultFanMessage();
    P_ResultSecondDeviceMessage();
    if (!f_TessmarApplicable() && BDaten.AcidDewPointRaised > 0) notice(92700, {notice_list::All}, {""}, true);
    if (f_UseEN133842Draft() && vx::result_tables_today() <= 20151231) notice(92720, {notice_list::All}, {""}, true);
    for (const auto& hint : vx::result_mode_hints()) notice(hint.Id, {notice_list::All}, {hint.Value}, true);
}

} // namespace

// Maps a mass-flow table and heat generator k to a load case. Cases 1 and 2 are shared by all heat
// generators and ignore k; from 4 on, each has four in a row. For k = 2 the three tables of its
// own read 8, 9 and 11, while 10 is left to the backflow table. Since k starts at 1, these never
// meet cases 1 and 2.
int vx::mass_flow_case(int t, int k)
{
    switch (t) {
    case result_type::MassFlowAll: return 1;
    case result_type::MassFlowAllMinimalLoad: return 2;
    case result_type::MassFlowOneAlone: return 4 * k;
    case result_type::MassFlowOneAloneMinimalLoad: return 4 * k + 1;
    default: return 4 * k + 3;
    }
}

void P_WriteResultTypeTablesMulti(const std::string& heaters, const std::string& sections, const std::string& strands)
{
    // The writer is a temporary that lives for this statement only, which keeps its references to
    // the arguments valid.
    TypeWriter(heaters, sections, strands).write_all();
    add_notices();
}
