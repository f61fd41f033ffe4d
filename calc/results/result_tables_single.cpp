#include "calc/results/result_tables_single.h"

#include "calc/context/engine_context.h"
#include "calc/geometry/item_lengths.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/results/heater_actual_values.h"
#include "calc/results/result_rows.h"
#include "calc/symbols/formula_symbols.h"
#include "calc/topology/installation_topology.h"
#include "chimney/chimney_service.h"
#include "core/ids/list_numbers.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "modules/modules_service.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/mode_texts.h"
#include "texts/format/value_format.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kSection1 = 1;         // AK item of chimney section 1
constexpr int kConnectingPiece1 = 34; // AK item of connecting piece 1
// The label column's heading of the main table (text 364) and of the
// detail table (text 449).
constexpr int kMainTableLabels = 364;
constexpr int kDetailTableLabels = 449;

std::string symbol(int id, int part = 0)
{
    std::string s;
    P_FormulaSymbol(id, part, s);
    return s;
}
double celsius(double kelvin) { return f_IsUndefined(kelvin) ? Undefiniert : kelvin - vx::kCelsiusZero; }
double round1(double x) { return f_IsUndefined(x) ? x : f_RoundDecimals(1, x); }

// "[@F+]" before a text that names no term and has one part: what
// f_BoldStartText makes of it, without forming it anew.
void append_bold_start(std::string& out, const std::string& text)
{
    if (text.find('|') == std::string::npos && text.find("((") == std::string::npos) {
        out += "[@F+]";
        out += text;
    } else {
        out += f_BoldStartText(text);
    }
}

// One result type's pair of cases and the tables of the type. A table is
// written over the lines the list held from the last run, so that a line
// keeps its storage from run to run; the lines it no longer needs go when
// the table ends.
class TableWriter {
public:
    TableWriter(int t, int firstActive, vx::TModeHintsOnce& hints)
        : t_(t), cN_(f_CaseFromTypeLoad(t, 2)), cM_(f_CaseFromTypeLoad(t, 1)), first_(t == firstActive),
          two_(f_CalcMinLoadCases()), h_(vx::gEngineContext.lineHeight()), hints_(hints)
    {
    }

    // The next line of the table, empty.
    std::string& next() { return vx::next_result_line(*list_, n_); }
    void line(std::string_view s) { next() += s; }
    // Vertical space of h / d pixels.
    void space(int d)
    {
        std::string& s = next();
        s += "Y;";
        char buf[12];
        s.append(buf, std::to_chars(buf, buf + sizeof buf, h_ / d).ptr);
    }
    void tabs() { line(two_ ? "$Tab0|37.5|50|75" : "$Tab0|37.5|50"); }
    // An export heading with the load columns of the run.
    void export_heading(std::string_view head)
    {
        std::string& s = next();
        s += head;
        if (two_) {
            s += ";;$Teillast";
            vx::replace_all(s, "$Nennlast", "$Vollast");
        }
    }
    void column_heading(int first)
    {
        std::string& s = next();
        s += "KL0;";
        append_bold_start(s, st[first]);
        s += ";;";
        s += text(896);
        s += ';';
        s += text(731);
        s += ';';
        append_bold_start(s, f_WerzKindCaption(-1));
        if (two_) {
            s += ";;";
            append_bold_start(s, f_WerzCaption(-1));
        }
    }

    // Text n of the text table as vx::text gives it: as it stands when it
    // names no term.
    std::string_view text(int n)
    {
        const std::string& s = st[n];
        if (s.find("((") == std::string::npos) return s;
        label_ = vx::text(n);
        return label_;
    }
    std::string_view symbol(int id)
    {
        symbol_.clear();
        vx::append_formula_symbol(id, 0, symbol_);
        return symbol_;
    }

    std::array<double, 2> item(int k, int a) const { return {ber(cM_).ItemErg[k][a], ber(cN_).ItemErg[k][a]}; }
    std::array<double, 2> item_celsius(int k, int a) const
    {
        const auto v = item(k, a);
        return {celsius(v[0]), celsius(v[1])};
    }
    std::array<int, 2> note(int k, int a) const { return {ber(cM_).ItemNote[k][a], ber(cN_).ItemNote[k][a]}; }
    template <typename F>
    std::array<double, 2> both(F f) const
    {
        return {f(ber(cM_)), f(ber(cN_))};
    }

    // A graded condition row into row; the grades count for the type.
    void graded_row(std::string& row, std::string_view label, std::string_view sym, std::string_view unit,
                    const std::array<double, 2>& values, const std::array<int, 2>& grades)
    {
        P_ResultValueRowMulti(label, sym, unit, row, ResultGrades[t_], two_, grades, values);
    }
    // A graded condition row and its export copy under the key.
    void condition(std::string_view label, std::string_view sym, std::string_view unit,
                   const std::array<double, 2>& values, const std::array<int, 2>& grades, std::string_view key)
    {
        const std::size_t row = n_;
        graded_row(next(), label, sym, unit, values, grades);
        keyed_copy(row, key);
    }
    void value(std::string_view label, std::string_view sym, std::string_view unit,
               const std::array<double, 2>& values, std::string_view key)
    {
        const std::size_t row = n_;
        P_ResultValueRow(label, sym, unit, next(), two_, values);
        keyed_copy(row, key);
    }
    // The row of evaluated value v at item a as its quantity's row gives it
    // (result_index::kResultQuantities): caption, symbol, unit and key, a
    // temperature shown in degrees Celsius; a graded value with its grades.
    void quantity(int v, int a)
    {
        const result_index::TResultQuantity& q = result_index::quantity(v);
        const bool celsius = std::string_view(q.Unit) == result_index::kDegreesCelsius;
        value(text(q.Caption), symbol(q.Symbol), q.Unit, celsius ? item_celsius(v, a) : item(v, a), q.Key);
    }
    // A graded row of condition g at item a shows the nominal load's grade
    // when it has one, and then the minimal load's when that has one.
    void shown(int g, int a, const std::array<int, 2>& grades) const
    {
        if (grades[1] == 0) return;
        vx::note_shown_grade(t_, cN_, g, a, grades[1]);
        if (two_ && grades[0] != 0) vx::note_shown_grade(t_, cM_, g, a, grades[0]);
    }
    void quantity_condition(int v, int a)
    {
        const result_index::TResultQuantity& q = result_index::quantity(v);
        condition(text(q.Caption), symbol(q.Symbol), q.Unit, item(v, a), note(q.Grade, a), q.Key);
        shown(q.Grade, a, note(q.Grade, a));
    }
    // The same with the symbol that the pressure regime gives.
    void quantity_condition(int v, int a, std::string_view regimeSymbol)
    {
        const result_index::TResultQuantity& q = result_index::quantity(v);
        condition(text(q.Caption), regimeSymbol, q.Unit, item(v, a), note(q.Grade, a), q.Key);
        shown(q.Grade, a, note(q.Grade, a));
    }

    // The rows with a caption of their own (result_index::result_row): the
    // value of their quantity, in its unit, at the row's item.
    int item_of(const result_index::TResultRow& r) const
    {
        switch (r.Item) {
        case result_index::TRowItem::FirstSection: return kSection1;
        case result_index::TRowItem::ConnectingPiece: return kConnectingPiece1;
        case result_index::TRowItem::SectionBelowTop: return f_SchoSectionBelowTop();
        case result_index::TRowItem::TopSection: return f_TopSchoSection();
        }
        return kSection1;
    }
    std::string_view caption(const result_index::TResultRow& r) { return r.Caption > 0 ? text(r.Caption) : r.Text; }
    std::array<double, 2> row_values(const result_index::TResultRow& r) const
    {
        const bool celsius = std::string_view(result_index::quantity(r.Value).Unit) == result_index::kDegreesCelsius;
        // A condition in kelvin is a difference: shown as it is.
        const bool difference = result_index::grade_of_value(r.Value) >= 0;
        return celsius && !difference ? item_celsius(r.Value, item_of(r)) : item(r.Value, item_of(r));
    }
    std::array<int, 2> row_grades(const result_index::TResultRow& r) const
    {
        return note(result_index::grade_of_value(r.Value), item_of(r));
    }
    void row(const result_index::TResultRow& r)
    {
        const result_index::TResultQuantity& q = result_index::quantity(r.Value);
        if (q.Grade >= 0) {
            condition(caption(r), symbol(r.Symbol), q.Unit, row_values(r), row_grades(r), r.Key);
            shown(q.Grade, item_of(r), row_grades(r));
        } else
            value(caption(r), symbol(r.Symbol), q.Unit, row_values(r), r.Key);
    }

    // The export copy of line i as the next line: "key;line".
    void keyed_copy(std::size_t i, std::string_view key)
    {
        std::string& s = next();
        s += key;
        s += ';';
        s += (*list_)[i];
    }

    // After a failed temperature condition of the first active type: icing
    // at a limit temperature of 0 degrees Celsius or below, else moisture.
    void temperature_flags(int a) const
    {
        if (!first_) return;
        const auto g = note(grade_index::TemperatureCondition, a);
        if (!(g[1] < 0 || (two_ && g[0] < 0))) return;
        if (f_RealLE(ber(cN_).ItemErg[result_index::LimitTemperature][a], vx::kCelsiusZero))
            BDaten.IcingFlag = 1;
        else
            BDaten.MoistureFlag = 1;
    }

    void main_table();
    void detail_table();
    void summary() const;

private:
    static const TBer& ber(int c) { return std::as_const(BDaten.Ber)[c]; }
    void begin(vx::TResultList& list)
    {
        list_ = &list;
        n_ = 0;
    }
    // The lines written so far are the whole list.
    void cut() { list_->resize(n_); }
    void additional_block();

    int t_, cN_, cM_;
    bool first_; // the first active type
    bool two_;
    int h_;
    vx::TModeHintsOnce& hints_;
    vx::TResultList* list_ = nullptr;
    std::size_t n_ = 0;
    std::string label_, symbol_;
    // The supply-air condition's row: graded in the main table, shown in
    // the additional block.
    std::string heldBack_;
};

void TableWriter::main_table()
{
    const int iTop = f_TopSchoSection(), iBelow = f_SchoSectionBelowTop();
    begin(ResultLists[t_][0]);
    line("$Beg2");
    tabs();
    line("$Lin1");
    column_heading(kMainTableLabels);
    export_heading("$Bedingung;K;;;$Einheit;$FormelzeichenAbk;$Nennlast");
    line("$");

    P_PressureCaption3(symbol_);
    quantity_condition(result_index::PressureCondition, kSection1, symbol_);
    if (f_PosPressureNormSeries2()) {
        space(2);
        quantity_condition(result_index::PressureReserve, kSection1);
        if (f_HasVerbst()) row(result_index::result_row::PressureReserveAtConnectingPiece);
    }
    heldBack_.clear();
    if (f_NegativePressureSystem()) {
        if (vx::gEngineContext.supplyAirCondition()) {
            quantity_condition(result_index::DraughtOverSupplyAirPressure, kSection1);
            // Shown only in the additional block, but graded here.
            const result_index::TResultRow& apart = result_index::result_row::DraughtOverRoomPressureShownApart;
            graded_row(heldBack_, caption(apart), symbol(apart.Symbol), result_index::quantity(apart.Value).Unit,
                       row_values(apart), row_grades(apart));
            shown(result_index::quantity(apart.Value).Grade, item_of(apart), row_grades(apart));
        } else {
            quantity_condition(result_index::DraughtOverRoomPressure, kSection1);
        }
    }
    space(4);
    if (f_ColdLengthRuleOK(cN_)) {
        quantity_condition(result_index::TemperatureCondition, iTop);
        temperature_flags(iTop);
    }
    if (iBelow >= 0 && (f_ColdLengthRuleShown(cM_) || f_ColdLengthRuleShown(cN_))) {
        row(result_index::result_row::TemperatureConditionBelowTop);
        temperature_flags(iBelow);
    }
    space(2);
    if (f_NegPressureNormOK())
        quantity_condition(result_index::DraughtOverMinimum, kSection1);
    if (f_NormSeries1Chosen2())
        quantity_condition(result_index::VelocityCondition, iTop);
    if (f_NormSeries1Chosen())
        condition(text(314), symbol(19060), "", both([](const TBer& b) { return b.EvalSDiff; }),
                  {ber(cM_).EvalSNote, ber(cN_).EvalSNote}, "$AusreichendeSchlankheitAbk");
    if (f_NormIndustrialSeries2())
        condition(text(311), symbol(23130), "m/s", both([](const TBer& b) { return b.EvalWAbDiff; }),
                  {ber(cM_).EvalWAbNote, ber(cN_).EvalWAbNote}, "$AusreichendeAbstroemgeschwindigkeitAbk");
    line("$Lin0");
    line("$");
    line("$End");

    if (f_NotNormSeries1() || f_ShowWerzActualValuesEFB()) additional_block();

    line("$Lin0");
    line("$");
    vx::result_status_lines(t_, true, n_, hints_);
    line("$");
    line("$End");
    cut();
}

void TableWriter::additional_block()
{
    const int iTop = f_TopSchoSection();
    line("$Beg2");
    line("$Zusatzinformation;H");
    line("$");
    line("$Lin1");
    space(1);
    std::string& caption = next();
    caption += "G;";
    append_bold_start(caption, st[2785]);
    if (f_NegativePressureSystem() && vx::gEngineContext.supplyAirCondition()) {
        space(4);
        line(heldBack_);
        std::string& copy = next();
        copy += st[2785];
        copy += ';';
        copy += heldBack_;
    }
    export_heading("$Abgasanlage;K;;;$Einheit;$FormelzeichenAbk;$Nennlast");
    if (f_NotNormSeries1()) {
        space(4);
        std::string& group = next();
        group += "G;";
        group += text(33);
        quantity(result_index::MeanVelocity, iTop);
    }
    line("U");
    if (f_ShowWerzActualValuesEFB()) {
        const bool pos = f_WerzActualValuesPos();
        if (pos || f_WerzActualValuesNeg()) export_heading("$Feuerstaette;K;;;$Einheit;$FormelzeichenAbk;$Nennlast");
        space(4);
        std::string& group = next();
        group += "G;";
        group += text(2644);
        const TWerzE& w = EDaten.WerzE[1];
        // The outlet pressure the run read, without its sign.
        value(f_SignCaption(w.PW[2].Value, 0), symbol(pos ? 16172 : 16170), "Pa",
              {std::fabs(w.PW[1].Value), std::fabs(w.PW[2].Value)}, "$Foerderdruck");
        label_ = f_ActualDraughtCaption(1, pos);
        value(label_, symbol(pos ? 16173 : 16171), "Pa",
              {f_HeaterActualPressure(cM_, 1), f_HeaterActualPressure(cN_, 2)}, "$TatsaechlicherFoerderdruck");
    }
    line("V");
}

void TableWriter::detail_table()
{
    const int iTop = f_TopSchoSection(), iBelow = f_SchoSectionBelowTop();
    begin(ResultLists[t_][1]);
    line("$Beg2");
    tabs();
    line("$Detailergebnis;H");
    line("$");
    line("$Lin1");
    column_heading(kDetailTableLabels);
    export_heading("$Bezeichnung;K;;;$Einheit;$FormelzeichenAbk;$Nennlast");

    P_PressureCaption1(symbol_);
    value(f_PressureText1(0), symbol_, "Pa", item(result_index::Draught, kSection1), f_PressureKey1());
    P_PressureCaption2(symbol_);
    value(f_PressureText2(0), symbol_, "Pa", item(result_index::RequiredDraught, kSection1), f_PressureKey2());
    if (f_PosPressureNormSeries2()) {
        space(2);
        quantity(result_index::MaxPermittedPressure, kSection1);
        space(4);
        if (f_HasVerbst()) {
            quantity(result_index::ConnectorPressure, kConnectingPiece1);
            quantity(result_index::MaxPermittedPressure, kConnectingPiece1);
        }
        space(4);
    }
    if (f_NegativePressureSystem() && vx::gEngineContext.supplyAirCondition())
        quantity(result_index::SupplyAirPressure, kSection1);
    if (f_NegativePressureSystem())
        quantity(result_index::RoomPressure, kSection1);
    if (f_NegPressureNormOK())
        value(text(1605), symbol(16250), "Pa", both([](const TBer& b) { return b.EvalPZmin; }),
              "$MinimalerUnterdruck");
    space(4);
    quantity(result_index::FlueGasTemperatureTop, iTop);
    if (iBelow >= 0 && (f_ColdLengthRuleShown(cM_) || f_ColdLengthRuleShown(cN_)))
        row(result_index::result_row::InnerWallTemperatureBelowTop);
    quantity(result_index::InnerWallTemperatureTop, iTop);
    quantity(result_index::LimitTemperature, iTop);
    quantity(result_index::DewPoint, iTop);
    space(4);
    if (f_NormSeries1Chosen2()) {
        quantity(result_index::MeanVelocity, iTop);
        quantity(result_index::MinimumVelocity, iTop);
    }
    if (f_NormIndustrialSeries2()) {
        space(4);
        value(text(110), symbol(23110), "m/s", both([](const TBer& b) { return b.EvalWAb; }),
              "$AbstroemGeschwindigkeit");
        row(result_index::result_row::MinimumOutletVelocity);
    }
    if (f_NormSeries1Chosen()) {
        space(4);
        value(text(2167), "", "", both([](const TBer& b) { return b.EvalS; }), "$Schlankheit");
        value(text(1571), "", "", both([](const TBer& b) { return b.EvalSmax; }), "$MaximaleSchlankheit");
    }
    space(2);
    space(4);
    value(text(1799), symbol(16015), "Pa", both([](const TBer& b) { return round1(b.WerzErg[1].ZuluftBedarf); }),
          "$NotwendigerFoerderdruckZuluftAbk");
    line("$Lin0");
    line("$");
    line("$End");
    cut();
}

void TableWriter::summary() const
{
    TSummaryValues& s = BDaten.SummaryValues;
    const int iTop = f_TopSchoSection(), iBelow = f_SchoSectionBelowTop();
    s.Typ = t_;
    s.ZweiLasten = two_ ? 1 : 0;
    for (int e = two_ ? 0 : 1; e <= 1; ++e) {
        const TBer& b = ber(e == 1 ? cN_ : cM_);
        s.PZ[e] = b.ItemErg[result_index::Draught][kSection1];
        s.PZe[e] = b.ItemErg[result_index::RequiredDraught][kSection1];
        s.Tob[e] = celsius(b.ItemErg[result_index::FlueGasTemperatureTop][iTop]);
        s.Tiob[e] = celsius(b.ItemErg[result_index::InnerWallTemperatureTop][iTop]);
        if (iBelow >= 0) s.Tirb[e] = celsius(b.ItemErg[result_index::InnerWallTemperatureTop][iBelow]);
        s.Tg[e] = celsius(b.ItemErg[result_index::LimitTemperature][iTop]);
        s.Tp[e] = celsius(b.ItemErg[result_index::DewPoint][iTop]);
        s.Wm[e] = b.ItemErg[result_index::MeanVelocity][iTop];
        s.Zuluft[e] = round1(b.WerzErg[1].ZuluftBedarf);
    }
}

const std::vector<int> kEveryNoticeList{notice_list::All};
const std::vector<std::string> kNoNoticeArguments{""};

// A notice to every notice list; attention raises the notice flag.
void notice(std::int64_t number, bool attention, const std::vector<std::string>& args = kNoNoticeArguments)
{
    P_AddHinweis(number, kEveryNoticeList, args, attention, 0);
}

std::string draught_text(int c, int load) { return f_FmtValueUnit(14, 1, f_HeaterActualPressure(c, load)); }

void add_run_notices(int shaftType, vx::TModeHintsOnce& hints)
{
    if (f_IsLuftversorgung2()) notice(50878, false);
    if (f_WerzActualValuesPos()) {
        const std::string a = draught_text(0, 2);
        if (f_HeaterHasMinLoad(1))
            notice(92212, false, {a, draught_text(1, 1)});
        else
            notice(92210, false, {a});
    }
    if (!f_AnyWerzMinLoad())
        notice(92306, false);
    else if (CommonData3.BerAuchMinLast.Code == 1)
        notice(92307, false);
    if (f_NLVActive()) notice(92830, true, {f_FmtValueUnit(14, 1, f_NLVSetPressure(true))});
    // Tested with case 0, as the printout's own notice is.
    if (!f_ColdLengthRuleOK(0))
        notice(92320, true,
               {f_StripMarkup(symbol(20044, 1)), f_FmtValueUnit(1, 1, 5.0),
                f_Text1(st[2249]) + " " + f_ModeSelectionText() + " " + f_Text1(st[2344]) + " 6."});
    if (f_PosPressureNormSeries2()) notice(92390, true);
    switch (BDaten.AirFlowRangeState) {
    case 11:
    case 12:
    case 21:
    case 22: notice(92800 + BDaten.AirFlowRangeState, true); break;
    default: break;
    }
    P_ResultFanMessage();
    P_ResultSecondDeviceMessage();
    if (f_NormSeries1()) {
        if (!f_NegPressureNormOK()) notice(92310, true, {f_StripMarkup(symbol(16230, 1))});
        if (!f_NormSeries1Chosen2()) notice(92312, true, {f_StripMarkup(symbol(23060, 1))});
        if (!f_NormSeries1Chosen()) notice(92316, true, {f_StripMarkup(symbol(19060, 1))});
    }
    if (shaftType >= 0) P_AddHinweis(92360, {shaftType}, {""}, true, 0);
    if (!f_TessmarApplicable() && BDaten.AcidDewPointRaised > 0) notice(92700, true);
    if (f_UseEN133842Draft() && vx::result_tables_today() <= 20151231) notice(92720, true);
    for (const auto& hint : vx::result_mode_hints(hints)) notice(hint.Id, true, {hint.Value});
}

} // namespace

void P_WriteResultTablesSingle()
{
    // Every run shows its summaries at the nominal heat output first.
    vx::reset_summary_load();
    BDaten.SummaryValues = TSummaryValues{};
    // The tables of every type go, not only those written here: a
    // multi-inlet project computed before would leave its own behind. The
    // tables written here are written over their lines of the last run.
    std::uint64_t active = 0;
    for (int t = 0; t <= 3; ++t)
        if (f_ResultTypeActive(t)) active |= std::uint64_t{1} << t;
    vx::clear_result_tables(active);
    // Nothing the tables write changes the first active type or the mode
    // hints: both are asked once.
    const int firstActive = f_FirstActiveResultType();
    vx::TModeHintsOnce hints;
    int shaftType = -1;
    for (int t = 0; t <= 3; ++t) {
        if ((active >> t & 1) == 0) continue;
        if (f_CaseVorhSVariant(f_CaseFromTypeLoad(t, 2))) shaftType = t;
        TableWriter tables(t, firstActive, hints);
        tables.main_table();
        if (t == firstActive) tables.summary();
        tables.detail_table();
    }
    add_run_notices(shaftType, hints);
}

double f_HeaterActualPressure(int c, int load)
{
    // The clamped balance of a positive-pressure case is the fan's share the
    // flue system takes, counted as missing draught: at most 0.
    const double pushed = f_CaseValueA(c, false);
    if (!f_IsUndefined(pushed)) return f_WTPressureDrop(1, load) - pushed;
    const double drawn = f_CaseValueB(c, false);
    if (!f_IsUndefined(drawn)) return f_WTPressureDrop(1, load) + drawn;
    return Undefiniert;
}
