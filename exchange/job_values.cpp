/*
 * Takes the key and value pairs of a calculation job into the project's records. P_ParseJobValue
 * is the entry: it has the value checked, converts it once to a whole number and once to a number,
 * and hands it to the handler of the block in gAutomation.JobBlock. The handlers find their target
 * through further gAutomation fields (heater, load, layer, room or node number), so the reader
 * must set these before a key arrives. Heat generators and products exist as a working record and
 * a catalogue copy, and most of their keys write both. P_JobInstallationFollowsChosenTypes is the
 * closing step, for the heat generators that took a catalogue type.
 */
#include "exchange/job_values.h"
#include "core/records/flue_items.h"
#include "core/units/units.h"
#include "shell/editions/editions.h"

#include "calc/geometry/item_lengths.h"
#include "calc/outlet/outlet_zeta.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/wall_resistance.h"
#include "heaters/pages/flue_product_rows.h"
#include "chimney/air_gap_rules.h"
#include "chimney/air_routing.h"
#include "chimney/strand_letters.h"
#include "core/codes/codes.h"
#include "core/datafiles/scrambler.h"
#include "core/environment/protocol.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/automation.h"
#include "heaters/category_filter.h"
#include "heaters/heater_takeover.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/value_takeover.h"
#include "exchange/job_keys.h"
#include "exchange/job_lists.h"
#include "exchange/job_value_check.h"
#include "shell/project/current_items.h"
#include "shell/project/project_reset.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/page_switch.h"
#include "texts/lists/selection_lists.h"

#include <algorithm>
#include <cmath>

using vx::gAutomation;
using J = TJobKey;

namespace {

// The catalogue's list of makers (list 200000); a job gives a maker
// by its number in it plus 2000.
constexpr std::int32_t kMakerList = 200000;
constexpr std::int32_t kMakerNumberBase = 2000;
// The columns a catalogue line shows in its selection list; the values it
// hands over follow them.
constexpr int kCatalogueRowColumns = 10;

// State 0 goes with a value that was given. It must be set along with the number, since a field
// may still carry state 3, which this code uses for values left to be computed.
void set_zahl(TZahl& z, double x)
{
    z.Value = x;
    z.State = 0;
}
// List 0 stands for "no text" and gives an empty string. Callers pass it for the catalogue copy,
// whose selections keep only the code.
std::string list_text(int code, int list)
{
    if (list == 0) return {};
    TAuswahl a;
    a.Code = code;
    return f_AuswahlText(a, TAwlIds{list});
}
void set_auswahl(TAuswahl& a, int code, int list)
{
    a.Code = code;
    a.Text = list_text(code, list);
    a.State = 0;
}
// Free text has no list entry, so the code is reset to 0; otherwise the code of an earlier
// selection would stay beside a text that does not belong to it.
void set_auswahl_text(TAuswahl& a, const std::string& text)
{
    a.Code = 0;
    a.Text = text;
    a.State = 0;
}
// Only 2 is kept as 2; every other whole number, 0 included, becomes 1, so the field never holds a
// third code.
void set_janein(TAuswahlCode& c, int v)
{
    c.Code = v == 2 ? 2 : 1;
    c.State = 0;
}

bool is(const std::string& key, J row) { return f_KeyIs(key, row); }

// For a key whose index lies outside the tables: it is counted in the job's totals and logged, and
// nothing is written. Callers that return false after it report the key as not taken.
void beyond(const std::string& key, const std::string& value)
{
    ++gAutomation.IgnoredJobKeys;
    P_Log("Job: key beyond the installation's tables ignored: " + key + "=" + value);
}

// The parts of a resistance value, in the order they stand between "/".
enum class TPart : std::uint8_t { Count, Kind, Angle, Zeta };

// A compact item ("2K45": count, letters, value) or a short one: digits
// without "/" (fewer than four characters: no entry). Anything else is no
// item the list could mean.
bool compact_item_form(const std::string& item)
{
    auto digits = [](char c) { return c >= '0' && c <= '9'; };
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    std::size_t p = 0;
    // A short item passes only if it is digits throughout, such as "45", or empty. "2K4" stops at
    // the K and fails, although it looks compact, because P_ParseCodeList turns items under four
    // characters into "0/0/0".
    if (item.size() < 4) {
        while (p < item.size() && digits(item[p])) ++p;
        return p == item.size();
    }
    while (p < item.size() && digits(item[p])) ++p;
    while (p < item.size() && letter(item[p])) ++p;
    while (p < item.size() && digits(item[p])) ++p;
    // The three loops must reach the end of the item. "2K45" does so with 2, K and 45; "2K45x"
    // stops before the x and fails. Each group may be empty, so "1234" passes here too and is left
    // to the check of its count.
    return p == item.size();
}

// Every item of a resistance value is checked before any is taken: its
// count and kind are whole numbers, its angle a number of degrees; its
// resistance coefficient may stay empty or "?" (then it is computed).
bool resistance_taken(const std::string& key, const std::string& value, std::initializer_list<TPart> layout,
                      bool isList)
{
    // Works on a copy and writes no field. The callers split the value a second time once this
    // pass has accepted it, so a bad third item cannot leave the first two already stored.
    std::string list = value;
    while (!list.empty()) {
        std::string item;
        if (isList) {
            // The raw item is read from a second copy, since P_ParseCodeList cuts the item off the
            // list and rewrites it in the long form. After that the text the job really gave could
            // no longer be judged or named in a refusal.
            std::string ahead = list;
            const std::string raw = f_CutToken(ahead, ",");
            if (raw.find('/') == std::string::npos && !compact_item_form(raw))
                return vx::job_part_taken(key, raw, TJobValueKind::Number, vx::TRange::FittingAngle);
            P_ParseCodeList(list, "/", item);
        } else {
            // A value that is no list is one item as a whole: a comma does not split it, and no
            // compact form is expanded. The cleared list ends the loop after this pass.
            item = list;
            list.clear();
        }
        std::string rest = item;
        for (TPart part : layout) {
            // Parts missing at the end are not checked. "1/11" is checked for count and kind only,
            // and its angle and coefficient are left to the caller's defaults.
            if (rest.empty()) break;
            const std::string p = f_CutToken(rest, "/");
            bool ok = true;
            switch (part) {
            case TPart::Count: ok = vx::job_part_taken(key, p, TJobValueKind::Whole, {}, 0, 99); break;
            case TPart::Kind: ok = vx::job_part_taken(key, p, TJobValueKind::Whole, {}, 0, 999999999); break;
            case TPart::Angle: ok = vx::job_part_taken(key, p, TJobValueKind::Number, vx::TRange::FittingAngle); break;
            case TPart::Zeta:
                ok = p.empty() || p == "?" || vx::job_part_taken(key, p, TJobValueKind::Number, vx::TRange::FittingZeta);
                break;
            }
            if (!ok) return false;
        }
    }
    return true;
}

// Values of the concept block. Where a change has consequences, the old code is compared first and
// the follow-up routine runs only on a real change, so a job that repeats the present value does
// not trigger it.
bool concept_value(const std::string& key, const std::string& value, int iv)
{
    auto& k = EDaten.KonzepE;
    if (is(key, J::Entries)) {
        if (iv < 1 || iv > 30) return beyond(key, value), false;
        // The old count must be read before the new one is stored, because P_ChangeStrandCount is
        // given both.
        const int old = k.xAnzE.Code;
        if (iv != old) {
            k.xAnzE.Code = iv;
            k.xAnzE.State = 0;
            P_ChangeStrandCount(old, iv);
        }
        return true;
    }
    if (key.size() >= 4 && f_KeyIs(key.substr(0, key.size() - 1), J::HeatersAtEntry)) {
        // The last character of the key names the strand and the characters before it are the key
        // proper, so one key name serves all strands.
        const int strand = f_DigitValue(key.back());
        if (strand < 1 || strand > 30) return beyond(key, value), false;
        // The code holds the tens digit of the job's value as hundreds and the last digit as
        // units: 23 gives 3 + 200 = 203. Single digits from 2 to 9 get 100 added, so 2 gives 102,
        // but 1 gives 201, the same code as 21. Values from 100 up are taken as codes already.
        int code = iv;
        if (iv == 1) code = 201;
        else if (iv >= 2 && iv <= 9) code = iv + 100;
        else if (iv >= 10 && iv <= 99) code = iv % 10 + iv / 10 * 100;
        // Reached with an effect only for values below 1, as the lines above lift 1 to 99 to at
        // least 100. A 0 becomes 100.
        if (code < 100) code += code == 1 ? 200 : 100;
        const int old = k.AnzWiE[strand].Code;
        if (code != old) {
            k.AnzWiE[strand].Code = code;
            k.AnzWiE[strand].State = 0;
            P_ChangeStrandWerzCount(strand, old, code);
        }
        return true;
    }
    if (is(key, J::HouseIndustry)) {
        const bool changed = k.HausIndustrie.Code != iv;
        k.HausIndustrie.Code = iv;
        k.HausIndustrie.State = 0;
        // The defaults run after the new code is stored and only if it changed. Keys that set
        // single values affected by the defaults therefore belong after this one in the job.
        if (changed) P_DomesticDefaults();
        return true;
    }
    if (is(key, J::ChimneyPosition) || is(key, J::ChimneyPositionRun)) {
        const std::int32_t old = k.LageVerlauf.Code;
        k.LageVerlauf.Code = iv;
        k.LageVerlauf.State = 0;
        if (old != iv) {
            // As the run row of the concept page would: old and new run in
            // the edit values, then the run's change handler.
            EditOldCode = old;
            EditNewCode = iv;
            P_RunChanged();
        }
        return true;
    }
    if (is(key, J::AirSupply)) return k.Luftversorgung.Code = iv, k.Luftversorgung.State = 0, true;
    if (is(key, J::AirSupplyMethod)) return k.Luftfuehrung.Code = iv, k.Luftfuehrung.State = 0, true;
    return false;
}

// Values of the room block for room number JobRoomNo, 1 to 30. The number picks the entry of LvbE;
// the room itself is always the first of that entry.
bool room_value(const std::string& key, const std::string& value, int iv, double x)
{
    const int n = gAutomation.JobRoomNo;
    if (n < 1 || n > 30) return false;
    auto& lvb = EDaten.LvbE[n];
    auto& room = lvb.RaumE[1];
    if (is(key, J::CombustionAir)) return set_auswahl(room.RZulArtE, iv, 11110), true;
    if (is(key, J::ExtractAir)) return set_auswahl(room.RAblArtE, iv, 11140), true;
    if (is(key, J::CalculatePB)) return set_janein(lvb.MitPLBer, iv), true;
    if (is(key, J::Opening)) {
        // An opening is given by its area alone, so the fields around it are fixed to match: the
        // calculation flag goes to 2, whatever CalculatePB said before, and the count to 1. The
        // factor turns square centimetres into square metres: 150 is stored as 0.015.
        set_janein(lvb.MitPLBer, 2);
        auto& qs = room.RLOeffE[1].QS;
        qs.AlterXY.Code = 2;
        qs.QZ.Code = 1;
        set_zahl(qs.QSV, 1.0);
        qs.Gitter.Code = 1;
        set_zahl(qs.QA, x * 0.0001);
        return true;
    }
    (void)value;
    return false;
}

// Both records of heat generator n.
template <class F>
void both(int n, F f)
{
    // The flag tells the callback which record it has: true for the working record, false for the
    // catalogue copy. Callbacks use it to write list texts into the working record only.
    f(EDaten.WerzE[n], true);
    f(EDaten.WerzH[n], false);
}

void heater_auswahl(int n, TAuswahl TWerzE::*field, int code, int list)
{
    both(n, [&](TWerzE& w, bool working) { set_auswahl(w.*field, code, working ? list : 0); });
}

void heater_data(const std::string& value);

// Stores the heat generator's resistance in both records. There is one place for it, so with
// several items the last one with a kind above 0 stands, and the count is fixed at 1. "2K45"
// arrives as "2/11/45": kind 11, angle 45, and the coefficient left to be computed with state 3.
void heater_resistance(int n, std::string list)
{
    while (!list.empty()) {
        std::string item;
        P_ParseCodeList(list, "/", item);
        std::string rest = item;
        const std::string count = f_CutToken(rest, "/");
        const std::string kind = f_CutToken(rest, "/");
        const std::string angle = f_CutToken(rest, "/");
        const std::string zeta = rest;
        (void)count;
        const int art = f_JobInt(kind);
        // Items too short to mean anything come from P_ParseCodeList as "0/0/0"; their kind 0 is
        // skipped here and an earlier item keeps its place.
        if (art <= 0) continue;
        both(n, [&](TWerzE& w, bool working) {
            w.UeWid.Anz.Code = 1;
            w.UeWid.Art.Code = art;
            w.UeWid.Art.Text = working ? list_text(art, f_AwlId8634A()) : std::string();
            set_zahl(w.UeWid.Win, f_JobNumber(angle));
            if (f_IsUndefined(f_StrToReal(zeta))) w.UeWid.Zeta.State = 3;
            else set_zahl(w.UeWid.Zeta, f_StrToReal(zeta));
        });
    }
}

// The value is either a small code or a type number. 0 and 1 set only whether the device is
// present, apart from the heat generator; other numbers mark it as present and inside the heat
// generator.
void rss_value(int n, int v)
{
    TRSS& r = EDaten.RSSE[n];
    if (v == 0) {
        r.Vorh.Code = 1;
        r.ImWErz.Code = 2;
    } else if (v == 1) {
        r.Vorh.Code = 2;
        r.ImWErz.Code = 2;
    } else if (v == 2970101) {
        // This one type brings its own data, so no list is read for it. Its stored code is the
        // job's number plus the constant, 413035509, and the seven coefficients fill a[0] to a[6]
        // in this order.
        r.Typ.Code = v + 410065408;
        r.Vorh.Code = 2;
        r.ImWErz.Code = 1;
        r.AlterZetaDP.Code = 3;
        set_zahl(r.Zeta, 0);
        set_zahl(r.dP, 12);
        const double a[7] = {12.176, -442.8, 129600, -14230080, 844510924.8, -18369624268.8, 136440716820.48};
        for (int i = 0; i <= 6; ++i) set_zahl(r.a[i], a[i]);
    } else {
        r.Vorh.Code = 2;
        r.ImWErz.Code = 1;
    }
}

// The line of catalogue code `code` in the lists `ids`, parsed, and its
// fields from the 11th on (those a selection row hands over); false when no
// list holds the code.
bool catalogue_row(const TAwlIds& ids, std::int32_t code, TAuswRec& rec, std::string& fields)
{
    // The check for an empty list also protects ids.front() below. Codes of 0 or less never match,
    // which covers a maker number below its base.
    if (ids.empty() || code <= 0) return false;
    // The lines are loaded into the shared AwWorkList, so whatever it held before is gone after
    // this call, even when the code is not found.
    P_FillWorkingList(ids, "", "", true);
    for (const std::string& line : AwWorkList) {
        if (line.empty() || line[0] == '#') continue;
        P_ParseCatalogueLine(line, ids.front(), true, rec);
        if (f_IsUndefined(rec.Value) || rec.Value != static_cast<double>(code)) continue;
        fields = line;
        // Each call cuts one column off the front, so ten calls leave the text starting at the
        // eleventh field, the form in which the fields are spread into a record.
        for (int i = 1; i <= kCatalogueRowColumns; ++i) f_CutToken(fields, ";");
        return true;
    }
    return false;
}

// The page's routines a job runs, with heat generator n as the current one
// and without the message windows they open for a user at the page (a job
// is answered in its answer file; nobody is there to close them).
template <class F>
void as_on_page(int n, F routine)
{
    // The members copy the globals when held is created, which must be before the two assignments
    // below. The destructor puts them back on every way out, an exception from the routine
    // included.
    struct Held {
        int current = CurrentWerz;
        bool messages = MeldAllowed;
        ~Held()
        {
            CurrentWerz = current;
            MeldAllowed = messages;
        }
    } held;
    CurrentWerz = n;
    MeldAllowed = false;
    routine();
}

// The row published as the chosen one, as a selection list publishes the row
// the user picks, and the page's choice routine of heat generator n run on it.
void choose_row(int n, const TAuswRec& rec, const std::string& fields, void (*chosen)())
{
    // The choice routines take no arguments and work from these globals, so the whole row has to
    // be published before the routine runs. Texts counts from 1 and the columns from 0, hence the
    // shift.
    ChosenRowNumber = rec.Value;
    for (int c = 0; c <= 2; ++c) ChosenRowColumns[static_cast<std::size_t>(c)] = rec.Texts[c + 1];
    ChosenRowTags = rec.SourceTag;
    ChosenRowExtraInfo = rec.Remark;
    ChosenRowInfo = fields;
    as_on_page(n, chosen);
}

// A maker other than the heat generator's, chosen by a job: as on the
// heat-generator page, the old maker's type goes with it.
void heater_maker(int n, std::int32_t code)
{
    // The comparison has to come before the new maker is stored, or it would find both equal. If
    // the maker is unchanged its choice routine does not run, and a type chosen earlier is kept.
    const bool other = EDaten.WerzE[n].Hersteller.Code != code;
    heater_auswahl(n, &TWerzE::Hersteller, code, kMakerList);
    TAuswRec rec;
    std::string fields;
    if (other && catalogue_row({kMakerList}, code, rec, fields)) choose_row(n, rec, fields, P_WerzMakerChosen);
}

// A catalogue type chosen by a job: its line fills the catalogue copy, and
// the heat generator takes it over as the page's type row has it do (the
// sheet's values, the part load completed, the outlet), where only the
// type's number and name changed and the old sheet stayed; what the
// installation takes from the appliance follows at the end of the job. A
// type no list of the maker holds keeps its number only.
void heater_type(int n, const TAwlIds& ids, std::int32_t code)
{
    TAuswRec rec;
    std::string fields;
    if (!catalogue_row(ids, code, rec, fields)) return;
    // The table holds the targets of heat generator n, and the line is spread through it before
    // the type routine runs, since that routine takes the values over from the filled copy.
    AKFieldTable table;
    P_WerzFieldPtrs(n, table);
    // The heat-generator type lists are product lists.
    P_SpreadCatalogueLine(table, fields, true);
    choose_row(n, rec, fields, P_WerzTypeTakenOver);
    auto& chosen = gAutomation.JobTypesChosen;
    // A heat generator is noted once even if the job names a type twice, so the closing step runs
    // a single time for it.
    if (std::find(chosen.begin(), chosen.end(), n) == chosen.end()) chosen.push_back(n);
}

// Whether heat generator n is a catalogue appliance whose copy holds its
// sheet at load l. Its rows on the heat-generator pages edit the working
// record only: the copy keeps the sheet, and the values the program derives
// follow the typed ones over it (a new output scales the sheet's heat input
// and flue gas to it). A job's value then goes where the page puts it; the
// same value in both copies would make the sheet say what the job typed.
bool catalogue_sheet(int n, int l)
{
    return f_WerzHasMakerType(n) && f_RealGT(EDaten.WerzH[n].QN[l].Value, 0.0);
}

// Values of the heat generator JobHeaterNo, 1 to 30. The small functions at the top each store one
// kind of field and return true, so a key needs one line. The return value says whether the key
// belonged here, not whether its value was accepted.
bool heater_value(const std::string& key, const std::string& value, int iv, double x)
{
    const int n = gAutomation.JobHeaterNo;
    if (n < 1 || n > 30) return false;
    const int l = gAutomation.JobLoad;
    const bool loadOk = l == 1 || l == 2;
    // With a load other than 1 or 2 nothing is stored and the key counts as not taken. An
    // appliance with a catalogue sheet at this load gets the value in its working record only;
    // otherwise both records get it.
    auto perLoad = [&](Arr<TZahl, 1, 2> TWerzE::*field, double v) {
        if (!loadOk) return false;
        if (catalogue_sheet(n, l)) set_zahl((EDaten.WerzE[n].*field)[l], v);
        else both(n, [&](TWerzE& w, bool) { set_zahl((w.*field)[l], v); });
        return true;
    };
    auto janein = [&](TAuswahlCode TWerzE::*field) {
        both(n, [&](TWerzE& w, bool) { set_janein(w.*field, iv); });
        return true;
    };
    // Lengths arrive in millimetres and are stored in metres: 150 becomes 0.15. Index 1 of QS is
    // the flue gas cross-section, 2 the one for air.
    auto mm = [&](int qs, TZahl TQuerschnittE::*field) {
        both(n, [&](TWerzE& w, bool) { set_zahl(w.QS[qs].*field, x * 0.001); });
        return true;
    };
    auto form = [&](int qs) {
        both(n, [&](TWerzE& w, bool working) {
            w.QS[qs].QForm.Code = iv;
            w.QS[qs].QForm.Text = working ? list_text(iv, 200) : std::string();
            w.QS[qs].QForm.State = 0;
        });
        return true;
    };
    if (is(key, J::Category)) {
        // Category 58 is stored as 57. Both category fields are set, because the search for a
        // model number reads the pre-selected one.
        const int c = iv == 58 ? 57 : iv;
        heater_auswahl(n, &TWerzE::KategorieVorwahl, c, f_AwlIdWerzCategory());
        heater_auswahl(n, &TWerzE::Kategorie, c, f_AwlIdWerzCategory());
        return true;
    }
    // Number 2005 means maker 5 of the list. The key must stand before the model number, whose
    // search uses the maker stored here.
    if (is(key, J::ManufacturerNo)) return heater_maker(n, iv - kMakerNumberBase), true;
    if (is(key, J::Manufacturer)) {
        both(n, [&](TWerzE& w, bool) { w.Hersteller.Text = value, w.Hersteller.State = 0; });
        return true;
    }
    if (is(key, J::ModelNo)) {
        // The model's name comes from the catalogue types of the manufacturer
        // in the pre-selected category.
        TWerzE& w = EDaten.WerzE[n];
        // The search reads the maker and the pre-selected category as they stand now, so both keys
        // must come first in the job; a model number ahead of them is looked up in the lists of
        // the previous maker.
        std::string letters;
        Arr<std::int32_t, 1, 31> codes{};
        P_KategorieFilterCodes(std::to_string(w.Hersteller.Code), w.KategorieVorwahl.Code, letters, codes);
        TAwlIds ids;
        for (int i = 1; i <= 31; ++i)
            if (codes[i] != 0) ids.push_back(codes[i]);
        // The code is set before the text is asked for, since f_AuswahlText finds the text by the
        // code in the record. The finished selection is then copied whole, text included, and only
        // after that is the sheet taken over.
        w.Typ.Code = iv;
        w.Typ.Text = ids.empty() ? std::string() : f_AuswahlText(w.Typ, ids);
        w.Typ.State = 0;
        EDaten.WerzH[n].Typ = w.Typ;
        heater_type(n, ids, iv);
        return true;
    }
    if (is(key, J::Model)) {
        both(n, [&](TWerzE& w, bool) { w.Typ.Text = value, w.Typ.State = 0; });
        return true;
    }
    if (is(key, J::Fuel)) return heater_auswahl(n, &TWerzE::Brennstoff, iv, 6050), true;
    if (is(key, J::QN)) return perLoad(&TWerzE::QN, x);
    if (is(key, J::QF)) return perLoad(&TWerzE::QF, x);
    // Stored units differ from the job's: per cent becomes a fraction (9 gives 0.09), mass flow is
    // divided by 1000 (12 gives 0.012), and temperatures are moved from Celsius to kelvin. The
    // other values per load are stored as given.
    if (is(key, J::CO2)) return perLoad(&TWerzE::Co2W, x * 0.01);
    if (is(key, J::MW)) return perLoad(&TWerzE::mW, x * 0.001);
    if (is(key, J::TW)) return perLoad(&TWerzE::TW, x + vx::kCelsiusZero);
    if (is(key, J::PW)) return perLoad(&TWerzE::PW, x);
    if (is(key, J::HGV)) return perLoad(&TWerzE::HGV, x);
    if (is(key, J::VbrLuft)) return perLoad(&TWerzE::VbrLuft, x);
    if (is(key, J::MVbrLuft)) return perLoad(&TWerzE::mVbrLuft, x);
    if (is(key, J::Fan)) return janein(&TWerzE::MitGeblaese);
    if (is(key, J::ControlledFan)) return janein(&TWerzE::PWGeregelt);
    if (is(key, J::CrossSectionAuto)) return janein(&TWerzE::QSAuto);
    if (is(key, J::CrossSection)) return form(1);
    if (is(key, J::D1)) return mm(1, &TQuerschnittE::QX);
    if (is(key, J::D2)) return mm(1, &TQuerschnittE::QY);
    if (is(key, J::AirAvailable)) return janein(&TWerzE::WLAVorh);
    if (is(key, J::AirPosition)) return heater_auswahl(n, &TWerzE::WLALage, iv, 6810), true;
    if (is(key, J::AirCrossSection)) return form(2);
    if (is(key, J::AirD1)) return mm(2, &TQuerschnittE::QX);
    if (is(key, J::AirD2)) return mm(2, &TQuerschnittE::QY);
    if (is(key, J::HeaterData)) return heater_data(value), true;
    if (is(key, J::Resistance)) {
        // The key returns true even when an item was refused: the refusal is already recorded, and
        // false would make it look like an unknown key.
        if (resistance_taken(key, value, {TPart::Count, TPart::Kind, TPart::Angle, TPart::Zeta}, true))
            heater_resistance(n, value);
        return true;
    }
    if (is(key, J::RSSManufacturer)) return set_auswahl_text(EDaten.RSSE[n].Hersteller, value), true;
    if (is(key, J::RSSModel)) {
        EDaten.RSSE[n].Typ.Text = value;
        EDaten.RSSE[n].Typ.State = 0;
        return true;
    }
    if (is(key, J::RSS)) return rss_value(n, iv), true;
    return false;
}

// Takes a whole heat generator record from one value. Fields are known by their position alone and
// each goes back through P_ParseJobValue under a short key, so it gets the same check and
// conversion as a single key. This relies on JobBlock still being the heat generator block.
void heater_data(const std::string& value0)
{
    std::string value = value0;
    if (!value.empty() && value.front() == '"') value.erase(0, 1);
    if (!value.empty() && value.back() == '"') value.pop_back();
    P_UnscrambleText(value);
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Empty fields are kept, as dropping one would shift all that follow. The loop stops after 201
    // fields, which bounds the work on an overlong value.
    for (;;) {
        const std::size_t semi = value.find(';', start);
        fields.push_back(value.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
        if (fields.size() > 200) break;
    }
    std::size_t i = 0;
    // Past the end the reader yields empty strings, and put ignores those. A short record
    // therefore leaves the remaining values as they were instead of setting them to 0.
    auto next = [&]() { return i < fields.size() ? fields[i++] : std::string(); };
    auto left = [&]() { return i < fields.size(); };
    auto put = [&](const char* shortKey, const std::string& v) {
        if (!v.empty()) P_ParseJobValue(shortKey, v);
    };
    const int savedLoad = gAutomation.JobLoad;
    const int n = gAutomation.JobHeaterNo;
    // The fields come scrambled: an error names their key, never their value.
    struct Hidden {
        bool before = gAutomation.JobValuesHidden;
        Hidden() { gAutomation.JobValuesHidden = true; }
        ~Hidden() { gAutomation.JobValuesHidden = before; }
    } hidden;
    put("KAT", next());
    put("BST", next());
    std::string d = next();
    // An empty field, or one not found in "123", counts as "1", and with "1" the values of load 1
    // are not taken.
    if (d.empty() || std::string_view("123").find(d) == std::string_view::npos) d = "1";
    both(n, [&](TWerzE& w, bool) { w.QNminAngegeben.Code = f_JobInt(d); });
    static constexpr const char* kLoadKeys[] = {"QN", "QF", "CO2W", "MW", "TW", "PW", "HGV"};
    // Load 2 comes first in the record, then load 1. JobLoad is switched for each round because
    // the handler picks the load from it.
    for (int l : {2, 1}) {
        gAutomation.JobLoad = l;
        for (const char* k : kLoadKeys) {
            // The field is consumed even if it is not used. Skipping the read for load 1 would
            // hand its seven values to the keys that follow.
            const std::string f = next();
            if (l == 2 || d > "1") put(k, f);
        }
    }
    for (const char* k : {"GEBL", "GEBLG", "QAUTO", "QFORM", "QX", "QY"}) put(k, next());
    // One field stands for two keys. "-1" sets LVorh to 1 and LLage to 1; any other text sets
    // LVorh to 2 and is itself the position; an empty field changes neither.
    const std::string air = next();
    if (air == "-1") {
        put("LVorh", "1");
        put("LLage", "1");
    } else if (!air.empty()) {
        put("LVorh", "2");
        put("LLage", air);
    }
    for (const char* k : {"LQFORM", "LQX", "LQY"}) put(k, next());
    for (const char* k : {"VbrLuft", "mVbrLuft"}) {
        // These last fields may be absent; the loop ends when none are left.
        if (!left()) break;
        for (int l : {2, 1}) {
            gAutomation.JobLoad = l;
            const std::string f = next();
            if (l == 2 || d > "1") put(k, f);
        }
    }
    // The load the job had set is restored, so that keys after this one do not land in load 1, the
    // last one used above.
    gAutomation.JobLoad = savedLoad;
}

// The product item of the current structure or geometry block.
int structure_item(bool connecting, int number)
{
    // The result is an index into the product and geometry tables, or -1, on which the callers
    // give up. Chimney numbers run from 1 to 32 and the extension piece has the fixed item 33,
    // whatever number the block carries.
    if (connecting) {
        const int a = f_VerbToAKItem(number);
        return vx::flue_items::connector(a) ? a : -1;
    }
    if (gAutomation.JobExtensionPiece) return 33;
    return number >= 1 && number <= 32 ? number : -1;
}

template <class F>
void products(int i, F f)
{
    f(EDaten.AKManE[i], true);
    f(EDaten.AKManH[i], false);
}

void set_class(int i, J which, const std::string& text)
{
    products(i, [&](TAKManE& p, bool working) {
        // Only the working record shows the class's text of its list.
        const auto choose = [working](TAuswahl& a, int code, int list) { set_auswahl(a, code, working ? list : 0); };
        switch (which) {
        case J::TemperatureClass:
            // The first character is dropped and the rest read as degrees Celsius: "T400" gives
            // 400, stored in kelvin.
            set_zahl(p.Tmax, f_JobNumber(text.size() > 1 ? text.substr(1) : std::string()) + vx::kCelsiusZero);
            break;
        case J::PressureClass: choose(p.NPH, f_EnPressureClassCode(text), f_TextId8130()); break;
        case J::CondensClass: choose(p.FU, f_EnCondensateCode(text), f_TextId8152()); break;
        case J::CorrosionClass: choose(p.Korr, f_EnCorrosionCode(text), 8170); break;
        case J::SootburnClass: choose(p.RussB, f_EnSootFireCode(text), 8174); break;
        default: break;
        }
    });
}

// Values of a product, for connecting pieces or the chimney. Keys that concern the product as a
// whole come first; those after the layer check write to layer JobLayer and need it to be 1 or 2.
bool structure_value(const std::string& key, const std::string& value, int iv, double x, bool connecting)
{
    auto& s = gAutomation;
    const int i = structure_item(connecting, connecting ? s.JobConnStructNo : s.JobChimStructNo);
    if (i < 0) return false;
    const int k = s.JobLayer;
    const bool layerOk = k == 1 || k == 2;
    for (J list : {J::DiameterList, J::ThicknessList, J::ThermalResList, J::RugosityList}) {
        if (!is(key, list)) continue;
        const int kind = s.JobStructureKind;
        if (kind < 1 || kind > 3) return false;
        auto& target = list == J::DiameterList    ? JobDiameterList
                       : list == J::ThicknessList ? JobThicknessList
                       : list == J::ThermalResList ? JobThermalResList
                                                   : JobRugosityList;
        // The lists are kept as raw text per structure kind, 1 to 3, and are not tied to the item;
        // nothing is read out of them here.
        target[kind] = value;
        return true;
    }
    if (is(key, J::Category)) return products(i, [&](TAKManE& p, bool) { p.Kategorie.Code = iv, p.Kategorie.State = 0; }), true;
    // The export writes a product maker's number plus 1000.
    if (is(key, J::ManufacturerNo)) {
        // 1005 and 5 both mean maker 5, so numbers without the added 1000 are accepted as well.
        const int maker = iv >= 1000 ? iv - 1000 : iv;
        return products(i, [&](TAKManE& p, bool) { p.Hersteller.Code = maker, p.Hersteller.State = 0; }), true;
    }
    if (is(key, J::Manufacturer)) return products(i, [&](TAKManE& p, bool) { p.Hersteller.Text = value, p.Hersteller.State = 0; }), true;
    if (is(key, J::ModelNo)) return products(i, [&](TAKManE& p, bool) { p.Typ.Code = iv, p.Typ.State = 0; }), true;
    if (is(key, J::Model)) return products(i, [&](TAKManE& p, bool) { p.Typ.Text = value, p.Typ.State = 0; }), true;
    if (is(key, J::Gap)) {
        products(i, [&](TAKManE& p, bool) { p.RiSpaMatE.Code = iv, p.RiSpaMatE.State = 0; });
        // Runs after both records are written, because it derives the chimney's gap from them.
        P_SetChimneyGapFromProducts();
        return true;
    }
    for (J c : {J::TemperatureClass, J::PressureClass, J::CondensClass, J::CorrosionClass, J::SootburnClass})
        if (is(key, c)) return set_class(i, c, value), true;
    if (is(key, J::OpMode) || is(key, J::OpModeList)) {
        s.JobOpModeList[i] = value;
        std::string t = value;
        if (t.empty()) return true;
        // With the T in front the parts have fixed places. "400N1D3G" becomes "T400N1D3G" and
        // splits into T400, N1, D, 3 and G. A temperature below 100 needs its leading zero, as in
        // "T080", or the later classes shift. JobOpModeList keeps the text as given.
        if (t[0] != 'T' && t[0] != 't') t = "T" + t;
        auto part = [&](std::size_t from, std::size_t count) {
            return from < t.size() ? t.substr(from, count) : std::string();
        };
        set_class(i, J::TemperatureClass, part(0, 4));
        set_class(i, J::PressureClass, part(4, 2));
        set_class(i, J::CondensClass, part(6, 1));
        set_class(i, J::CorrosionClass, part(7, 1));
        set_class(i, J::SootburnClass, part(8, 1));
        return true;
    }
    if (!layerOk) return false;
    if (is(key, J::CrossSection)) {
        products(i, [&](TAKManE& p, bool working) {
            p.QS[k].QForm.Code = iv, p.QS[k].QForm.Text = working ? list_text(iv, 200) : "", p.QS[k].QForm.State = 0;
        });
        return true;
    }
    if (is(key, J::CrossSectionCount)) {
        // The form with the count is built from the cross-section already stored, so CrossSection
        // must come first. Count 2 on form 1 gives 20001; for counts other than 2 to 4 the plain
        // form is kept. The remainder strips a count the form may already carry.
        const int base = EDaten.AKManE[i].QS[k].QForm.Code % 10000;
        const int fx = (iv >= 2 && iv <= 4) ? iv * 10000 + base : base;
        products(i, [&](TAKManE& p, bool working) {
            p.QS[k].QZ.Code = iv, p.QS[k].QZ.State = 0;
            p.QS[k].QFormX.Code = fx, p.QS[k].QFormX.Text = working ? list_text(fx, 200) : "";
            p.QS[k].QFormX.State = 0;
        });
        return true;
    }
    if (is(key, J::D1)) return products(i, [&](TAKManE& p, bool) { set_zahl(p.QS[k].QX, x * 0.001); }), true;
    if (is(key, J::D2)) return products(i, [&](TAKManE& p, bool) { set_zahl(p.QS[k].QY, x * 0.001); }), true;
    if (is(key, J::Wall)) return products(i, [&](TAKManE& p, bool) { p.MArt[k].Code = iv, p.MArt[k].State = 0; }), true;
    if (is(key, J::Material)) {
        products(i, [&](TAKManE& p, bool) {
            p.Schicht(k, 1).Mat.Code = iv, p.Schicht(k, 1).Mat.State = 0;
            // A new material hands conductivity and roughness back to be determined by the
            // program, with state 3. A job that gives its own values must therefore name them
            // after the material.
            p.Schicht(k, 1).Wlz.State = 3;
            p.IWRauh[k].State = 3;
        });
        return true;
    }
    if (is(key, J::Thickness)) {
        products(i, [&](TAKManE& p, bool) {
            // The thickness goes to the first layer and to the wall as a whole, which for a job's
            // product are the same thing; both are needed to stay in step.
            set_zahl(p.Schicht(k, 1).Dicke, x * 0.001);
            set_zahl(p.Mantel[k].Dicke, x * 0.001);
        });
        return true;
    }
    if (is(key, J::ThermalResist)) {
        // Giving the resistance directly also switches the wall type to 2 and selects the matching
        // list code. The value is scaled by 0.01: 12 is stored as 0.12, and the code is looked up
        // from the scaled value.
        const int kind = f_AKItemKind(i);
        const int code = f_WdwCode(kind, x * 0.01);
        products(i, [&](TAKManE& p, bool working) {
            set_zahl(p.Mantel[k].Wdw, x * 0.01);
            p.MArt[k].Code = 2, p.MArt[k].State = 0;
            p.Mantel[k].Bez.Code = code;
            p.Mantel[k].Bez.Text = working ? list_text(code, f_TextId8510ByRuleB(kind)) : "";
            p.Mantel[k].Bez.State = 0;
        });
        return true;
    }
    if (is(key, J::ThermalConduct)) return products(i, [&](TAKManE& p, bool) { set_zahl(p.Schicht(k, 1).Wlz, x); }), true;
    if (is(key, J::Rugosity)) return products(i, [&](TAKManE& p, bool) { set_zahl(p.IWRauh[k], x * 0.001); }), true;
    return false;
}

bool geometry_value(const std::string& key, const std::string& value, double x, bool connecting)
{
    auto& s = gAutomation;
    const int i = structure_item(connecting, connecting ? s.JobConnGeoNo : s.JobChimGeoNo);
    if (i < 0) return false;
    TAKGeoE& g = EDaten.AKGeoE[i];
    if (is(key, J::H)) {
        double h = x;
        // A chimney height of 0 is replaced by 1 millimetre, stored as 0.001, unless the engine
        // mode is on. Connecting pieces may be level, so their 0 stays.
        if (!connecting && h == 0 && !JobEngineMode) h = 1;
        set_zahl(g.H, h * 0.001);
        // The height is kept three ways that must agree: -500 gives H -0.5, HX 0.5 and factor -1,
        // and a height of 0 gives factor 0.
        set_zahl(g.HX, std::fabs(g.H.Value));
        g.HXFak.Code = g.H.Value > 0 ? 1 : g.H.Value < 0 ? -1 : 0;
        g.HXFak.State = 0;
        return true;
    }
    if (is(key, J::L)) {
        double l = x;
        // Lengths of 0 or below become 1 millimetre; the engine mode lets an exact 0 through, but
        // not a negative length.
        if (l <= 0 && !(JobEngineMode && l == 0)) l = 1;
        set_zahl(g.L, l * 0.001);
        return true;
    }
    if (is(key, J::Abgas)) {
        g.HXFak.Code = x == 1 ? 1 : -1;
        g.HXFak.State = 0;
        // The direction is applied to the height already stored, so this key has to follow H.
        // After a height of 0.5, any value but 1 makes it -0.5; HX keeps the magnitude.
        set_zahl(g.H, g.HXFak.Code * g.H.Value);
        return true;
    }
    if (is(key, J::Resistance)) {
        // A part after the angle is not read; it is checked all the same.
        if (!resistance_taken(key, value, {TPart::Count, TPart::Kind, TPart::Angle, TPart::Zeta}, true)) return true;
        std::string list = value;
        while (!list.empty()) {
            std::string item;
            P_ParseCodeList(list, "/", item);
            std::string rest = item;
            const int count = f_JobInt(f_CutToken(rest, "/"));
            const int kind = f_JobInt(f_CutToken(rest, "/"));
            const double v = f_JobNumber(rest.substr(0, rest.find('/')));
            if (count <= 0 || kind <= 0) continue;
            // An item has nine resistance rows. The counter lives in gAutomation, so a second
            // resistance key adds to the rows of the first; items past the ninth are logged and
            // dropped, while the rest of the list is still read.
            if (s.JobResistanceNo >= 9) {
                beyond(key, item);
                continue;
            }
            const int r = ++s.JobResistanceNo;
            TWidE& w = g.Wid[r];
            w.Anz.Code = count, w.Anz.State = 0;
            // The kind is a code of the row's fitting list, its plural list for more than one.
            set_auswahl(w.Art, kind, f_WidRowCaptionId(r) + (count > 1 ? 1 : 0));
            set_zahl(w.Win, v);
            w.Zeta.State = 3;
        }
        return true;
    }
    return false;
}

// Shares of a run that lie outside, in the cold or in the warm, given in per cent and stored as
// fractions: 25 gives 0.25. Connecting pieces use the selected element, the chimney the project's
// own fields.
bool parts_value(const std::string& key, const std::string& value, double x, bool connecting)
{
    if (connecting) {
        if (!f_HasVerbst()) return false;
        const int item = f_VGeoSetOfLetter(SelectedElement);
        if (item < 34 || item > 95) return false;
        // A lasting side effect: the item found for the selected element becomes the current one,
        // even if none of the three keys matches.
        CurrentAKItem = item;
        const J keys[3] = {J::ConnPartOut, J::ConnPartCold, J::ConnPartWarm};
        for (int j = 0; j < 3; ++j)
            if (is(key, keys[j])) return set_zahl(EDaten.AKGeoE[item].AntFKW[j + 1], x * 0.01), true;
        return false;
    }
    const int lage = EDaten.KonzepE.LageVerlauf.Code;
    const bool partsOk = EDaten.SObfGanzFrei.Code != 2 && CommonData0.AlterSObfLenAnt.Code == 2;
    if (lage == 1 && partsOk) {
        const J keys[3] = {J::ChimPartOutside, J::ChimPartCold, J::ChimPartWarm};
        for (int j = 0; j < 3; ++j)
            if (is(key, keys[j])) return set_zahl(EDaten.SAntFKW[j + 1], x * 0.01), true;
    }
    if (lage == 2 && partsOk && is(key, J::LaengeUeberDachKante)) {
        // One percentage fills two shares that add up to 1: 30 gives 0.3 for the first and 0.7 for
        // the second.
        set_zahl(EDaten.SAntFKW[1], x * 0.01);
        set_zahl(EDaten.SAntFKW[2], (100 - x) * 0.01);
        return true;
    }
    if (is(key, J::HoeheUeberSchacht)) {
        // Where the value does not apply it is dropped, yet the key counts as taken, so it is not
        // reported as unknown.
        if (f_HueSApplies()) set_zahl(EDaten.HueS, x);
        return true;
    }
    if (is(key, J::SchoHausKontakt)) {
        // Text that is no whole number counts as 1. With chimney position 4 the field is left
        // alone.
        if (lage != 4) EDaten.SHausKontakt.Code = f_IsInteger(value) ? f_JobInt(value) : 1;
        return true;
    }
    return false;
}

bool node_value(const std::string& key, const std::string& value)
{
    const int n = gAutomation.JobNodeNo;
    if (n < 1 || n > 60 || !is(key, J::Resistance)) return false;
    // The first part is not read (a compact item puts a count there); it is
    // checked all the same.
    if (!resistance_taken(key, value, {TPart::Count, TPart::Kind, TPart::Angle, TPart::Angle, TPart::Zeta}, true))
        return true;
    std::string list = value;
    while (!list.empty()) {
        std::string item;
        P_ParseCodeList(list, "/", item);
        std::string rest = item;
        f_CutToken(rest, "/");
        const int kind = f_JobInt(f_CutToken(rest, "/"));
        const double v = f_JobNumber(f_CutToken(rest, "/"));
        const double v2 = f_JobNumber(f_CutToken(rest, "/"));
        const double zeta = f_JobNumber(rest);
        TWidE& w = EDaten.KnoE[n].Wid;
        // Kind 181 uses the second angle and the coefficient from the job. The other kinds use the
        // first angle and leave the coefficient to be computed. A node has one resistance, so the
        // last item with a valid kind stands.
        if (kind == 181) {
            w.Anz.Code = 1, w.Art.Code = 181, w.Art.Text.clear();
            set_zahl(w.Win, v2);
            set_zahl(w.Zeta, zeta);
        } else if (kind > 0) {
            w.Anz.Code = 1;
            w.Art.Code = kind, w.Art.Text = list_text(kind, 8636);
            set_zahl(w.Win, v);
            w.Zeta.State = 3;
        }
    }
    return true;
}

bool outlet_value(const std::string& key, const std::string& value, int iv)
{
    auto& m = EDaten.KonzepE.MuendungE;
    if (is(key, J::ChimOutletResistance)) {
        // The outlet has a single resistance without a count: the first part is already the kind,
        // and the value is not split at commas.
        if (!resistance_taken(key, value, {TPart::Kind, TPart::Angle, TPart::Zeta}, false)) return true;
        std::string rest = value;
        const int kind = f_JobInt(f_CutToken(rest, "/"));
        const double angle = f_JobNumber(f_CutToken(rest, "/"));
        TWidE& w = EDaten.KonzepE.MuendWid;
        w.Art.Code = kind, w.Art.State = 0;
        set_zahl(w.Win, angle);
        const double z = f_StrToReal(rest);
        // What is left after kind and angle is the coefficient. If it is missing or "?", it is
        // computed at once from the two, rather than marked for later as with the other
        // resistances.
        set_zahl(w.Zeta, f_IsUndefined(z) ? f_ZetaMuendung(kind, 0, angle) : z);
        return true;
    }
    if (is(key, J::ChimOutletPressure)) {
        // Only 2 sets all three of the first conditions; any other value sets just the height
        // condition and leaves D_GE_230 and W_GT_40 as they were. The three conditions below are
        // the same either way.
        if (iv == 2) {
            m.H_GE_40.Code = 1;
            m.D_GE_230.Code = 1;
            m.W_GT_40.Code = 2;
        } else {
            m.H_GE_40.Code = 2;
        }
        m.L_GT_15.Code = 2;
        m.HW_GT_10.Code = 1;
        m.BW_GT_30.Code = 1;
        return true;
    }
    if (is(key, J::ChimOutletRegion)) return set_auswahl(m.Region, iv, 4814), true;
    return false;
}

void operating_mode(TAuswahl& field, const std::string& value)
{
    // The state is set before the routine runs, and the code after it, so the job's choice stands
    // whatever the routine leaves in the field. Every value but "2" gives 1.
    field.State = 2;
    P_BetriebsweiseFixAuto();
    field.Code = value == "2" ? 2 : 1;
}

} // namespace

// Strict reading of a whole number: an optional sign, then digits only. "12.5", an empty text and
// a number out of range all give 0, so a caller cannot tell these from a real 0.
int f_JobInt(const std::string& value)
{
    std::size_t i = value.size() && (value[0] == '-' || value[0] == '+') ? 1 : 0;
    // Eleven characters are enough for a sign and ten digits. The limit also keeps std::stoll from
    // throwing on an overlong number, as the value then always fits a long long.
    if (i >= value.size() || value.size() > 11) return 0;
    for (std::size_t j = i; j < value.size(); ++j)
        if (value[j] < '0' || value[j] > '9') return 0;
    const long long v = std::stoll(value);
    return v > 2147483647LL || v < -2147483647LL ? 0 : static_cast<int>(v);
}

// Gives 0 for what is no finite number, so no undefined marker reaches a record. Where that
// difference matters, as with a coefficient that may be missing, the callers use f_StrToReal
// instead.
double f_JobNumber(const std::string& value)
{
    const double x = f_StrToReal(value);
    return f_IsUndefined(x) || !std::isfinite(x) ? 0.0 : x;
}

// Cuts the first item off the list, which is how the callers' loops come to an end, and returns it
// in the long form. An item that already holds the separator is returned unchanged; "2K45" becomes
// "2/11/45".
void P_ParseCodeList(std::string& list, const std::string& separator, std::string& out)
{
    out = f_CutToken(list, ",");
    if (out.find(separator) != std::string::npos) return;
    if (out.size() < 4) {
        // Kind 0 is the mark for "no entry", which the callers skip.
        out = "0/0/0";
        return;
    }
    std::size_t p = 0;
    std::string count, letters, number;
    while (p < out.size() && out[p] >= '0' && out[p] <= '9') count += out[p++];
    while (p < out.size() && !(out[p] >= '0' && out[p] <= '9')) letters += out[p++];
    while (p < out.size() && out[p] >= '0' && out[p] <= '9') number += out[p++];
    // Without a number the angle is 90, so "12KB" gives "12/11/90".
    if (number.empty()) number = "90";
    int kind = 56;
    // Only the first letter counts, in either case. Without letters the item is read as B, kind 2;
    // a letter other than B, K, S and T leaves kind 56.
    const char first = letters.empty() ? 'B' : letters[0];
    if (first == 'B' || first == 'b') kind = 2;
    else if (first == 'K' || first == 'k') kind = 11;
    else if (first == 'S' || first == 's') kind = 22;
    else if (first == 'T' || first == 't') kind = f_DefaultKnoCode();
    out = count + separator + std::to_string(kind) + separator + number;
}

bool P_ParseEnvironmentValue(const std::string& key, const std::string& value, int intValue, double number)
{
    if (is(key, J::HGeo) || is(key, J::GeoHeight)) return set_zahl(CommonData0.HGeo, number), true;
    if (is(key, J::GeoNation)) return set_auswahl_text(CommonData0.GeoNat, value), true;
    if (is(key, J::GeoLocation)) return set_auswahl_text(CommonData0.GeoOrt, value), true;
    // The same field is written by ChimOutletRegion in the outlet block, so the later of the two
    // keys in a job decides.
    if (is(key, J::Region)) return set_auswahl(EDaten.KonzepE.MuendungE.Region, intValue, 4814), true;
    if (is(key, J::SE)) return set_zahl(EDaten.UmgE.SE, number), true;
    if (is(key, J::SH)) return set_zahl(EDaten.UmgE.SH, number), true;
    return false;
}

// Returns true when the key was acted upon, which includes a refused value, and false for an empty
// value or a key its block does not know. Also called by heater_data for each field of a record,
// so it must stay usable from within itself.
bool P_ParseJobValue(const std::string& key, const std::string& value)
{
    if (value.empty()) return false;
    // A value that is no number or leaves its range is refused, not read as
    // 0 or taken as it stands: the key was acted upon, its field unchanged.
    if (!vx::job_value_taken(key, value, gAutomation.JobBlock)) return true;
    // Both readings are made for every key and each handler uses the one it needs. For a text such
    // as a maker's name both are 0, and the handler takes the text.
    const int iv = f_JobInt(value);
    const double x = f_JobNumber(value);
    bool done = false;
    switch (gAutomation.JobBlock) {
    case 0:
    case 31: done = P_ParseEnvironmentValue(key, value, iv, x); break;
    case 35: done = concept_value(key, value, iv); break;
    case 50: done = room_value(key, value, iv, x); break;
    case 61: done = heater_value(key, value, iv, x); break;
    case 87: done = structure_value(key, value, iv, x, true); break;
    case 103: done = structure_value(key, value, iv, x, false); break;
    case 95: done = geometry_value(key, value, x, true); break;
    case 113: done = geometry_value(key, value, x, false); break;
    case 99: done = parts_value(key, value, x, true); break;
    case 119: done = parts_value(key, value, x, false); break;
    case 101: done = node_value(key, value); break;
    case 117: done = outlet_value(key, value, iv); break;
    default: break;
    }
    // The two operating modes are looked at outside the switch, so they are accepted in whatever
    // block they stand.
    if (is(key, J::PressureMode)) {
        operating_mode(EDaten.KonzepE.Betriebsweise, value);
        done = true;
    } else if (is(key, J::CondensMode)) {
        operating_mode(EDaten.KonzepE.BetriebsweiseW, value);
        done = true;
    }
    return done;
}

// To be called when all keys are in, because the installation then follows the final values of the
// appliance. Each noted heat generator is made the current one for its turn; the list itself is
// not cleared here.
void P_JobInstallationFollowsChosenTypes()
{
    for (const std::int32_t n : gAutomation.JobTypesChosen) as_on_page(n, [n] { P_WerzTypeFollowed(n); });
}
