#pragma once
// Test and benchmark aid: random but plausible everyday installations,
// designed through the pages (PageJourney) as a user designs them, checked
// and computed with F8, each sorted into the class of its outcome.
//
//   vx::test::PageJourney j(prog);
//   std::mt19937 rng(seed);
//   const vx::test::TSweepInstallation s = vx::test::draw_installation(rng);
//   vx::test::design(j, s, rng);
//   const vx::test::TSweepOutcome o = vx::test::check_and_compute(j);
//   ... vx::test::check_and_compute(j, true) also prints the proof's heat-
//   generator sections and compares them with the pages.
//
// The choices: one to three heat generators of the generic catalogue, of
// mixed kinds on one chimney (condensing boilers together or alone), now
// and then turned to an output of the user's own; the chimney a plastic
// liner in an existing shaft, a concentric air-flue system or a stainless
// pipe for condensing boilers, an insulated stainless chimney, a ceramic or
// a masonry one, or a product of the user's own (the category, the maker
// "Generic" and a type from its list, the diameter typed over) for the
// others; a condensing boiler alone often room-sealed with
// its air from the annular gap; heights 4-25 m, the diameter around what
// the outputs need, the run of the chimney and the site drawn as well.
#include "calc/record/calc_data.h"
#include "calc/run/compute_all.h"
#include "calc/predicates/system_predicates.h"
#include "calc/run/run_reasons.h"
#include "calc/topology/letter_sets.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/text/text_helpers.h"
#include "core/records/working_records.h"
#include "pages/check_list.h"
#include "pages/pages_service.h"
#include "platform/printing/printer.h"
#include "platform/printing/recording_printer.h"
#include "print/engine/print_state.h"
#include "print/print_service.h"
#include "printout/printout_service.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"

#include "support/heater_value_faults.h"
#include "support/page_journey.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace vx::test {

struct TSweepHeater {
    std::int32_t Category = 0;
    std::int32_t Type = 0;
    double OutputShare = 1; // of the catalogue's output, as the user types it
};

struct TSweepInstallation {
    std::vector<TSweepHeater> Heaters;
    bool RoomSealed = false;
    std::int32_t Run = 1;             // inside, on the outer wall, partly inside
    std::int32_t ChimneyCategory = 0; // the product category of the chimney
    std::int32_t ChimneyType = 0;     // the catalogue type, 0 the user's own product
    int OwnType = 0;                  // the own product: index into the generic maker's type list
    int Diameter = 0;                 // mm
    int ShaftSide = 0;                // mm, the existing shaft around a liner (0 none)
    double Height = 0;                // m, of the whole chimney
    double ConnectorLength = 0;       // m
    int Place = 0;                    // index into the site row's entries

    std::string describe() const
    {
        std::string s;
        for (const TSweepHeater& h : Heaters)
            s += std::to_string(h.Category) + "/" + std::to_string(h.Type) +
                 (h.OutputShare < 1 ? " at " + std::to_string(static_cast<int>(h.OutputShare * 100)) + " %" : "") + ", ";
        s += (RoomSealed ? "room-sealed, " : "") + std::string("run ") + std::to_string(Run) + ", chimney " +
             std::to_string(ChimneyCategory) + "/" + std::to_string(ChimneyType) + " " + std::to_string(Diameter) +
             " mm" + (ShaftSide ? " in a shaft of " + std::to_string(ShaftSide) + " mm" : "") + ", " +
             decimal_text(Height) + " m, connectors " + decimal_text(ConnectorLength) + " m, place " +
             std::to_string(Place);
        return s;
    }
};

namespace sweep_detail {
struct TKind {
    std::int32_t Category;
    std::vector<std::int32_t> Types;
    bool PositivePressure;
};
inline const std::vector<TKind>& kinds()
{
    static const std::vector<TKind> k = {
        {10, {1, 2, 3, 4}, false},        {20, {1, 2, 3, 4}, false}, {20, {11, 12, 13, 14}, true},
        {40, {1, 2, 3, 4}, false},        {50, {1, 2, 3, 4}, false}, {51, {1, 2, 3, 4}, false},
        {57, {1, 2, 3}, false},           {59, {1, 2, 3, 4}, false}, {60, {1, 2, 3, 4}, true},
        {70, {1, 2, 3, 4}, true},
    };
    return k;
}
template <class T> const T& any(std::mt19937& rng, const std::vector<T>& v)
{
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng)];
}
inline double uniform(std::mt19937& rng, double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
inline bool chance(std::mt19937& rng, double p) { return uniform(rng, 0, 1) < p; }
// The catalogue outputs (kW) are not known before the choice: a rough
// figure per kind for the diameter.
inline double typical_output(std::int32_t category)
{
    switch (category) {
    case 51: case 57: return 8;
    case 20: return 50;
    default: return 22;
    }
}
} // namespace sweep_detail

inline TSweepInstallation draw_installation(std::mt19937& rng)
{
    using namespace sweep_detail;
    TSweepInstallation s;
    const double n = uniform(rng, 0, 1);
    const int heaters = n < 0.6 ? 1 : n < 0.9 ? 2 : 3;
    // Condensing boilers share a flue only with their own kind.
    const bool positive = chance(rng, heaters == 1 ? 0.4 : 0.2);
    std::vector<TKind> offered;
    for (const TKind& k : kinds())
        if (k.PositivePressure == positive) offered.push_back(k);
    double output = 0;
    for (int h = 0; h < heaters; ++h) {
        const TKind& k = any(rng, offered);
        TSweepHeater x{k.Category, any(rng, k.Types), 1};
        if (chance(rng, 0.25)) x.OutputShare = std::round(uniform(rng, 0.7, 0.95) * 20) / 20;
        output += typical_output(k.Category) * x.OutputShare;
        s.Heaters.push_back(x);
    }
    const double run = uniform(rng, 0, 1);
    s.Run = run < 0.7 ? 1 : run < 0.9 ? 2 : 3;
    if (positive) {
        const int choice = std::uniform_int_distribution<int>(0, 2)(rng);
        if (choice == 0) {
            s.ChimneyCategory = 36001; // plastic liner in an existing shaft
            s.ChimneyType = 5;
            s.Diameter = any(rng, std::vector<int>{80, 100, 110, 125});
            s.ShaftSide = s.Diameter + any(rng, std::vector<int>{60, 80, 100, 120, 150});
        } else if (choice == 1) {
            s.ChimneyCategory = 31001; // concentric air-flue system
            s.ChimneyType = any(rng, std::vector<int>{6, 7, 8});
            s.Diameter = s.ChimneyType == 6 ? 60 : s.ChimneyType == 7 ? 80 : 110;
        } else {
            s.ChimneyCategory = 30001; // stainless pipe under positive pressure
            s.ChimneyType = 1;
            s.Diameter = any(rng, std::vector<int>{80, 100, 130, 150});
        }
        s.RoomSealed = heaters == 1 && choice < 2 && chance(rng, 0.6);
    } else {
        const int choice = std::uniform_int_distribution<int>(0, 3)(rng);
        s.ChimneyCategory = choice == 0 ? 30002 : choice == 1 ? 38000 : choice == 2 ? 36000 : 30002;
        s.ChimneyType = choice == 0 ? 2 : choice == 1 ? 3 : choice == 2 ? 4 : 0; // 0: the user's own
        const double needed = 40 * std::sqrt(output);
        const std::vector<int> sizes{100, 110, 130, 150, 160, 180, 200, 220, 250};
        int best = sizes.front();
        for (int d : sizes)
            if (std::fabs(d - needed) < std::fabs(best - needed)) best = d;
        s.Diameter = best + any(rng, std::vector<int>{-20, 0, 0, 20});
        if (s.ChimneyType == 0) s.OwnType = std::uniform_int_distribution<int>(0, 1000)(rng);
    }
    s.Height = std::round(uniform(rng, 4, 25) * 2) / 2;
    s.ConnectorLength = std::round(uniform(rng, 0.5, 2.5) * 10) / 10;
    s.Place = std::uniform_int_distribution<int>(0, 1000)(rng);
    return s;
}

// Every installation room's supply-air opening chosen on its air-network
// page, as a user does when the input check asks for it under positive
// pressure.
inline void give_rooms_supply_air(PageJourney& j)
{
    for (int u = 1; u <= f_WARaumCount(); ++u) {
        j.open(page_id::AirNetwork, u);
        TvxForm* f = f_PageHostForm(page_id::AirNetwork);
        for (int i = 1; f && i <= f->Rows.Used; ++i)
            for (int a = 1; a <= 30; ++a)
                if (f->Rows[i].RowVisible && f->Rows[i].ValueRec == TValueRec(&EDaten.LvbE[a].RaumE[1].RZulArtE))
                    j.pick(&f->Rows[i], 2);
    }
}

// The installation entered page by page.
inline void design(PageJourney& j, const TSweepInstallation& s)
{
    j.new_project();
    TKonzepE& k = EDaten.KonzepE;
    const int heaters = static_cast<int>(s.Heaters.size());
    j.open(page_id::Concept);
    if (heaters > 1) j.pick(page_id::Concept, &k.xAnzE, heaters);
    j.pick(page_id::Concept, &k.LageVerlauf, s.Run);
    if (s.RoomSealed) {
        j.pick(page_id::Concept, &k.Luftversorgung, 2);
        j.pick(page_id::Concept, &k.Luftfuehrung, 21);
    }
    for (int w = 1; w <= heaters; ++w) {
        const TSweepHeater& h = s.Heaters[static_cast<std::size_t>(w - 1)];
        j.open(page_id::Heater, w);
        j.pick(j.row_by_id(page_id::Heater, 6010), h.Category);
        j.pick(j.row_by_id(page_id::Heater, 6020), 5);
        j.pick(j.row_by_id(page_id::Heater, 6030), h.Type);
        if (h.OutputShare < 1) {
            TWerzE& e = EDaten.WerzE[f_WerzSetOfLetter(w)];
            j.open(page_id::HeaterData, w);
            j.type(page_id::HeaterData, &e.QN[2], decimal_text(std::round(e.QN[2].Value * h.OutputShare * 10) / 10));
        }
        // Room-sealed with the air from the annular gap, the appliance has
        // its air connection; where the catalogue line gives no size of it,
        // the check asks for one and the user types it from the appliance's
        // sheet: a concentric spigot 70 mm wider than the flue outlet. The
        // sections taken from the catalogue automatically are turned off
        // first, as the check's line leads there.
        TWerzE& e = EDaten.WerzE[f_WerzSetOfLetter(w)];
        if (s.RoomSealed && e.WLAVorh.Code == 2 && !(e.QS[2].QX.Value > 0.01) && e.QS[1].QX.Value > 0) {
            j.open(page_id::HeaterAuxiliary, w);
            if (e.QSAuto.Code == 2) j.pick(page_id::HeaterAuxiliary, &e.QSAuto, 1);
            j.type(page_id::HeaterAuxiliary, &e.QS[2].QX, decimal_text(e.QS[1].QX.Value * 1000 + 70));
        }
    }
    for (int v = 1; v <= f_VerbSectionCount(0); ++v) {
        // The connecting piece as wide as the outlet of its heat generator,
        // as the user reads it on the boiler's sheet.
        const int w = std::min(v, heaters);
        const double outlet = EDaten.WerzE[f_WerzSetOfLetter(w)].QS[1].QX.Value;
        j.open(page_id::ConnectorProduct, v);
        if (outlet > 0) j.type(j.row_by_id(page_id::ConnectorProduct, 8210), decimal_text(outlet * 1000));
        j.open(page_id::ConnectorGeometry, v);
        j.type(j.row_by_id(page_id::ConnectorGeometry, 8705), decimal_text(s.ConnectorLength));
    }
    j.open(page_id::ChimneyProduct, 1);
    j.pick(j.row_by_id(page_id::ChimneyProduct, 8014), s.ChimneyCategory);
    // An own product is entered as the refusal of a typeless one says: the
    // maker "Generic" and one of the types its list offers for the
    // category, the diameter typed over.
    j.pick(j.row_by_id(page_id::ChimneyProduct, 8020), 5);
    if (s.ChimneyType > 0) {
        j.pick(j.row_by_id(page_id::ChimneyProduct, 8050), s.ChimneyType);
    } else {
        const std::vector<double> types = j.entries(j.row_by_id(page_id::ChimneyProduct, 8050));
        if (!types.empty())
            j.pick(j.row_by_id(page_id::ChimneyProduct, 8050), types[static_cast<std::size_t>(s.OwnType) % types.size()]);
    }
    j.type(j.row_by_id(page_id::ChimneyProduct, 8210), std::to_string(s.Diameter));
    if (s.ShaftSide > 0) j.type(j.row_by_id(page_id::ChimneyProduct, 8210, 2), std::to_string(s.ShaftSide));
    // Below every inlet but the lowest one metre of chimney, the rest above.
    const int sections = f_SchoSectionCount();
    for (int c = 1; c <= sections; ++c) {
        j.open(page_id::ChimneyGeometry, c);
        const double h = c < sections ? 1.0 : s.Height - (sections - 1);
        j.type(j.row_by_id(page_id::ChimneyGeometry, 8700), decimal_text(h));
    }
    // Under positive pressure with the air from the room, the choice of the
    // appliance gave its installation room the supply-air opening.
    j.open(page_id::Site);
    TMV* place = j.row(page_id::Site, &CommonData0.GeoOrt);
    const std::vector<double> places = j.entries(place);
    if (!places.empty()) j.pick(j.row(page_id::Site, &CommonData0.GeoOrt), places[static_cast<std::size_t>(s.Place) % places.size()]);
}

// The outcome classes. The sweep fails on the last four.
enum class TSweepClass : int {
    Refused = 0,           // the check names what to change, each finding with its field
    Computed,              // valid results
    InvalidWithReason,     // no valid result, the reasons name the input to change
    RefusedWithoutField,   // a finding of the check leads to no field
    InvalidWithoutReason,  // the check passed, the run has no valid result and says not why
    ReasonNamesNothing,    // the run's reason names no input a user can change
    BrokenInvariant,       // values that do not add up
    Count
};
inline const char* sweep_class_name(TSweepClass c)
{
    static const char* const names[] = {"refused by the check", "computed", "not valid, reasons named",
                                        "refused without a field", "not valid without a reason",
                                        "reason names nothing to change", "values that do not add up"};
    return names[static_cast<int>(c)];
}
inline bool sweep_fault(TSweepClass c) { return c >= TSweepClass::RefusedWithoutField && c < TSweepClass::Count; }

struct TSweepOutcome {
    TSweepClass Class = TSweepClass::Computed;
    std::string What;
    int ProofValues = 0; // values of the printed proof compared with the pages
};

// The values of the heat generators as their pages show them, before the
// run: the run must take the same.
struct THeaterShown {
    double QF, mW, mVbrLuft, TW, Co2W;
};
inline std::vector<THeaterShown> heaters_shown()
{
    std::vector<THeaterShown> out;
    for (int w = 1; w <= f_WerzCount(); ++w) {
        const TWerzE& e = EDaten.WerzE[f_WerzSetOfLetter(w)];
        out.push_back({e.QF[2].Value, e.mW[2].Value, e.mVbrLuft[2].Value, e.TW[2].Value, e.Co2W[2].Value});
    }
    return out;
}

// A number as a page or the proof shows it ("9,68", "1.234,5 g/s"), with
// half a step of its last digit; undefined when the text holds none.
struct TShownNumber {
    double Value = Undefiniert;
    double HalfStep = 0;
};
inline TShownNumber shown_number(const std::string& text)
{
    std::string digits;
    int decimals = -1;
    for (char c : f_StripMarkup(text)) {
        if (c == ' ' && !digits.empty()) break;
        if (c == '.') continue; // a thousands separator
        if (c == ',') {
            digits += '.';
            decimals = 0;
        } else if ((c >= '0' && c <= '9') || (c == '-' && digits.empty())) {
            digits += c;
            if (decimals >= 0 && c != '-') ++decimals;
        } else if (!digits.empty()) {
            break;
        }
    }
    TShownNumber n;
    if (digits.empty() || digits == "-") return n;
    n.Value = std::strtod(digits.c_str(), nullptr);
    n.HalfStep = 0.5 * std::pow(10.0, -std::max(decimals, 0));
    return n;
}

// The rows of a heat generator's data page the proof prints too, as the
// page shows them (nominal load): heat output, heat input, efficiency,
// flue-gas mass flow.
struct THeaterPageTexts {
    std::string QN, QF, Eta, mW;
};
inline std::vector<THeaterPageTexts> heater_page_texts(PageJourney& j)
{
    std::vector<THeaterPageTexts> out;
    for (int w = 1; w <= f_WerzCount(); ++w) {
        j.open(page_id::HeaterData, w);
        TWerzE& e = EDaten.WerzE[f_WerzSetOfLetter(w)];
        // A row the page does not show (a value of another sizing) is
        // not compared.
        const auto text = [](TValueRec rec) {
            TvxForm* f = f_PageHostForm(page_id::HeaterData);
            for (int i = 1; f && f->PageNo == page_id::HeaterData && i <= f->Rows.Used; ++i)
                if (f->Rows[i].RowVisible && f->Rows[i].ValueRec == rec) return f->Rows[i].Text;
            return std::string();
        };
        out.push_back({text(&e.QN[2]), text(&e.QF[2]), text(&e.Eta[2]), text(&e.mW[2])});
    }
    return out;
}

// The heat-generator sections of the proof, printed as the printout prints
// them on a recording printer, and read back: for each heat generator the
// texts of each printed row by its label.
inline std::vector<std::map<std::string, std::vector<std::string>>> printed_heater_rows()
{
    vx::printing::TRecordingPrinter printer;
    printer.Queues = {"Proof"};
    vx::printing::set_printer(&printer);
    const TUserCfg settings = UserCfg;
    UserCfg.xAktDrucker.Code = 101;
    UserCfg.DruDIN.Code = 2;
    UserCfg.DispPrintSeiten.Code = 1;
    UserCfg.DispPrintDialog.Code = 1;
    std::vector<std::map<std::string, std::vector<std::string>>> out;
    for (int w = 1; w <= f_WerzCount(); ++w) {
        printer.Calls.clear();
        DruCtrl = TDruCtrl{};
        int y = 0;
        if (f_StartPrintJob(2, y, "Proof", false, 10)) {
            P_PrintHeaterSection(f_WerzSetOfLetter(w), y, true);
            P_FinishPrintJob();
        }
        std::map<int, std::vector<std::string>> lines;
        for (const vx::printing::TPrintCall& c : printer.Calls)
            if (c.What == "Text") lines[c.Sheet * 100000 + c.Y].push_back(c.Text);
        std::map<std::string, std::vector<std::string>> rows;
        for (const auto& [at, texts] : lines)
            if (!texts.empty()) rows.emplace(f_StripMarkup(texts.front()), texts);
        out.push_back(std::move(rows));
    }
    UserCfg = settings;
    DruCtrl = TDruCtrl{};
    vx::printing::set_printer(nullptr);
    return out;
}

// Every value the proof prints otherwise than the page showed it: flue-gas
// mass flow and heat input as printed, the efficiency as the proof gives
// it (output over heat input) against the page's efficiency.
inline std::string proof_differences(const std::vector<THeaterPageTexts>& page, int& compared)
{
    std::string out;
    const std::vector<std::map<std::string, std::vector<std::string>>> proof = printed_heater_rows();
    for (std::size_t w = 0; w < page.size() && w < proof.size(); ++w) {
        const auto printed = [&](std::int32_t label) -> TShownNumber {
            const auto row = proof[w].find(f_StripMarkup(f_Text1(st[label])));
            return row == proof[w].end() || row->second.size() < 2 ? TShownNumber{} : shown_number(row->second[1]);
        };
        const std::string who = "heat generator " + std::to_string(w + 1) + ": ";
        const auto compare = [&](const char* what, const std::string& pageText, const TShownNumber& p) {
            const TShownNumber s = shown_number(pageText);
            if (f_IsUndefined(s.Value)) return;
            if (f_IsUndefined(p.Value)) {
                out += who + what + " not printed; ";
                return;
            }
            ++compared;
            if (std::fabs(s.Value - p.Value) > s.HalfStep + p.HalfStep + 1e-9)
                out += who + what + " " + pageText + " on the page, " + vx::test::decimal_text(p.Value) +
                       " in the proof; ";
        };
        const TShownNumber qf = printed(852), qn = printed(1748);
        compare("flue-gas mass flow", page[w].mW, printed(49));
        compare("heat input", page[w].QF, qf);
        if (!f_IsUndefined(qf.Value) && !f_IsUndefined(qn.Value) && qf.Value > 0) {
            // The efficiency the proof's two rounded values give, with the
            // spread their rounding allows.
            TShownNumber eta;
            eta.Value = 100 * qn.Value / qf.Value;
            eta.HalfStep = eta.Value * (qn.HalfStep / qn.Value + qf.HalfStep / qf.Value);
            compare("efficiency", page[w].Eta, eta);
        }
    }
    return out;
}

// F8 on the designed installation, and the class of what it gave; with
// proof, a valid result's proof is printed and compared with the pages.
inline TSweepOutcome check_and_compute(PageJourney& j, bool proof = false)
{
    // Every heater page visited once more, as the user checks his input:
    // the page completes what the catalogue leaves open.
    const std::vector<THeaterPageTexts> pageTexts = heater_page_texts(j);
    const std::vector<THeaterShown> shown = heaters_shown();
    j.compute();
    TSweepOutcome o;
    if (!j.Faults.empty()) {
        o.Class = TSweepClass::BrokenInvariant;
        o.What = "journey: " + j.Faults.front();
        j.Faults.clear();
        return o;
    }
    std::string broken;
    for (int w = 1; w <= f_WerzCount(); ++w)
        for (const std::string& f : heater_value_faults(f_WerzSetOfLetter(w))) broken += f + "; ";
    const std::vector<THeaterShown> run = heaters_shown();
    for (std::size_t w = 0; w < run.size() && w < shown.size(); ++w) {
        const auto differ = [](double a, double b) { return std::fabs(a - b) > 1e-9 * std::max(1.0, std::fabs(a)); };
        const THeaterShown& a = shown[w];
        const THeaterShown& b = run[w];
        if (differ(a.QF, b.QF) || differ(a.mW, b.mW) || differ(a.mVbrLuft, b.mVbrLuft) || differ(a.TW, b.TW) ||
            differ(a.Co2W, b.Co2W))
            broken += "heat generator " + std::to_string(w + 1) + ": the page shows " + std::to_string(a.mW * 1000) +
                      " g/s, the run takes " + std::to_string(b.mW * 1000) + " g/s; ";
    }
    // The reasons of a run without results are errors of the check list
    // too; the input check's own errors are the others.
    const auto run_reason_line = [](const std::string& l) {
        const std::int32_t m = f_StrToIntDef(f_SemiField(l, 19), 0); // the explanation's id
        return (m > vx::kMsgCaseNoValidValue && m <= vx::kMsgCaseBalanceOpen + 1) || m == vx::kMsgCaseAirGapChoked + 1 ||
               m == vx::kMsgCaseRestingOpen + 1 || m == vx::kMsgCaseNoBuoyancy + 1;
    };
    std::int32_t inputErrors = 0;
    for (const std::string& l : CheckList)
        if (f_StrToIntDef(f_SemiField(l, 1), 0) / 100000 == 3 && !run_reason_line(l)) ++inputErrors;
    if (inputErrors > 0) {
        o.Class = TSweepClass::Refused;
        for (const std::string& l : CheckList) {
            if (f_StrToIntDef(f_SemiField(l, 1), 0) / 100000 != 3) continue;
            if (f_StrToIntDef(f_SemiField(l, 12), 0) <= 0) {
                o.Class = TSweepClass::RefusedWithoutField;
                o.What = l;
                break;
            }
            if (o.What.empty()) o.What = f_SemiField(l, 8);
        }
    } else if (!ResultsValid) {
        // Every shown case without a valid result names the input to
        // change, with its page; the check lists each as a finding.
        const std::vector<vx::TRunReason> reasons = vx::invalid_run_reasons();
        o.What = vx::invalid_run_reason();
        for (const vx::TRunReason& r : reasons) o.What += " | " + vx::run_reason_text(r);
        if (reasons.empty()) o.Class = TSweepClass::InvalidWithoutReason;
        else o.Class = TSweepClass::InvalidWithReason;
        for (const vx::TRunReason& r : reasons)
            if (r.Page == 0 || r.Record == nullptr) o.Class = TSweepClass::ReasonNamesNothing;
        if (ErrorCount < static_cast<std::int32_t>(reasons.size())) o.Class = TSweepClass::ReasonNamesNothing;
    } else {
        o.Class = TSweepClass::Computed;
        if (proof) broken += proof_differences(pageTexts, o.ProofValues);
    }
    if (!broken.empty()) {
        o.Class = TSweepClass::BrokenInvariant;
        o.What = broken;
    }
    return o;
}

} // namespace vx::test
