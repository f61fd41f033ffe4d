/*
 * Writes the values of a computed case as text lines into the detail list of that case.
 * P_WriteDetailProtocol sets DetailCase and then runs the block writers in a fixed order; they
 * read the case's record in BDaten and pass their lines through P_AddDetailLine, which formats
 * them and appends them to DetailLists[DetailCase]. The current titles in gDetail are shared state
 * too: a level 3 title is built from the level 2 title written before it. Error lines take another
 * way, straight into list 1 and in debug mode only.
 */
#include "calc/detail/detail_protocol.h"

#include "calc/context/engine_context.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/run/section_thermal.h"
#include "calc/symbols/formula_symbols.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "modules/modules_service.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/lists/picture_keys.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>

namespace {

// Error lines of one calculation: far more than any run writes.
constexpr std::size_t kMaxErrorLines = 10000;

// Passed on as a single field that already holds its separators, since the tab stops belong to one
// format line.
constexpr const char* kTabs = "TAB80;105;130;155";
// The literal is split because a hex escape takes in as many hex digits as follow: written in one
// piece, the C would be read as part of the character code. The other units need no split, as K is
// not a hex digit.
constexpr const char* kCelsius = "\xB0" "C";
constexpr const char* kDensity = "kg/m\xB3";
constexpr const char* kArea = "cm\xB2";
constexpr const char* kHeatTransfer = "W/m\xB2K";
constexpr const char* kResistance = "m\xB2K/W";

// Bit 0 of the test flags alone decides: 3 switches the mode on, 2 does not.
bool debug_mode() { return (vx::gEngineContext.testFlags() & 1) != 0; }

using vx::text1;

std::string symbol(int id)
{
    // Id 0 stands for a value without a symbol. The text then stays empty but still fills its
    // field, so unit and value keep their columns.
    std::string text;
    if (id != 0) P_FormulaSymbol(id, 1, text);
    return text;
}

// Scaled values keep the undefined value.
double scaled(double x, double factor) { return f_IsUndefined(x) ? x : x * factor; }
double celsius(double kelvin) { return f_IsUndefined(kelvin) ? kelvin : kelvin - vx::kCelsiusZero; }
// One undefined factor makes the product undefined; multiplying the marker like a number would
// give a plausible-looking but meaningless pressure.
double product(double a, double b) { return f_IsUndefined(a) || f_IsUndefined(b) ? Undefiniert : a * b; }

// caption;symbol;unit;value
void value_line(int level, int decimals, const std::string& caption, int symbolId, const std::string& unit,
                double value)
{
    P_AddDetailLine({caption, symbol(symbolId), unit, value}, decimals, level);
}

void tab_line() { P_AddDetailLine({kTabs}, 0, 0); }

std::string title_shown(const std::string& text)
{
    // The case number is added just for display. The title functions store the text without it, so
    // a level 3 title that joins a stored one does not show the prefix twice.
    if (!debug_mode()) return text;
    return text1(401) + " " + std::to_string(DetailCase) + " - " + text;
}

void framed(const std::string& frame, const std::string& text, int level, int frames)
{
    for (int i = 0; i < frames; ++i) P_AddDetailLine({frame}, 0, level);
    P_AddDetailLine({text}, 0, level);
    for (int i = 0; i < frames; ++i) P_AddDetailLine({frame}, 0, level);
}

std::string item_label(int n)
{
    std::string label;
    P_DetailItemLabel(n, label);
    return label;
}

// Set numbers index EDaten.WerzE, so they are tested here before any access to it.
bool valid_set(int k) { return k >= 1 && k <= 30; }

// The geometry lines of an item record (flue or air side).
void geometry_lines(const TItemB& it)
{
    // Records hold m and m2, the lines show mm and cm2: an area of 0.0314 m2 is written as 314
    // cm2, a diameter of 0.2 m as 200 mm.
    value_line(0, 1, text1(1453), 1060, kArea, scaled(it.A, 1e4));
    value_line(0, 1, text1(1454), 21010, "mm", scaled(it.U, 1000));
    value_line(0, 1, text1(1211), 4020, "mm", scaled(it.Dh, 1000));
    value_line(2, 1, text1(894), 25010, "", it.FormFaktor);
}

// Level 9 puts this line out of sight below detail setting 19, except in debug mode.
void passes_line(const TItemB& it) { P_AddDetailLine({text1(244), "", "", it.QForm}, 0, 9); }

// The flow lines of an air section; V_m only where asked.
// The friction and fitting terms of a section's resistance, each with its
// safety coefficient: inlet, length and branch of the friction and of the
// velocity change.
void friction_and_fitting_terms(const TBA& x)
{
    value_line(1, 2, text1(2652), 16024, "Pa", product(x.SEGStutzen, x.PStutzen));
    value_line(1, 2, text1(2652), 16023, "Pa", product(x.SE, x.PReib));
    value_line(1, 2, text1(2652), 16025, "Pa", product(x.SEGAbzw, x.PAbzw));
    value_line(1, 2, text1(657), 16043, "Pa", product(x.SEGEin, x.PGEin));
    value_line(1, 2, text1(657), 16044, "Pa", product(x.SEG, x.PG));
    value_line(1, 2, text1(657), 16045, "Pa", product(x.SEGAus, x.PGAus));
}

// The index v selects the variant of the case (0 or 1) in the arrays that hold both; fields
// without the index, such as m, R and Re, have one value per section.
void air_flow_lines(const TBA& l, int v, bool volumeFlow)
{
    value_line(0, 1, text1(1550), 13010, "g/s", scaled(l.m, 1000));
    if (volumeFlow) {
        // Mass flow over mean density, times 3600 for the hour: 0.02 kg/s at 1.2 kg/m3 gives 60
        // m3/h. An undefined input or a density of zero gives the undefined value instead of a
        // division by zero.
        const double vm = f_IsUndefined(l.m) || f_IsUndefined(l.rhoM[v]) || l.rhoM[v] == 0
                              ? Undefiniert
                              : 3600 * l.m / l.rhoM[v];
        value_line(1, 1, text1(1537), 22010, "m\xB3/h", vm);
    }
    value_line(2, 3, text1(996), 23010, "m/s", l.wE[v]);
    value_line(0, 3, text1(1642), 23050, "m/s", l.wM[v]);
    value_line(2, 3, text1(995), 23020, "m/s", l.wA[v]);
    value_line(2, 1, text1(2372), 20010, kCelsius, celsius(l.TE[v]));
    value_line(0, 1, text1(1643), 20080, kCelsius, celsius(l.TM[v]));
    value_line(2, 1, text1(2371), 20020, kCelsius, celsius(l.TA[v]));
    value_line(2, 3, text1(611), 18040, kDensity, l.rhoE[v]);
    value_line(1, 3, text1(1641), 18070, kDensity, l.rhoM[v]);
    value_line(2, 3, text1(610), 18050, kDensity, l.rhoA[v]);
    value_line(2, 1, text1(955), 18030, "J/kgK", l.R);
    value_line(2, 1, text1(2112), 18020, "", l.Re);
    value_line(2, 4, text1(2116), 16160, "", l.psi);
}

// Roughness, length, height and coefficients of an air section.
void air_resistance_lines(const TItemB& it, const TAbschnittB& ab, const TBA& l)
{
    value_line(0, 1, text1(2028), 18010, "mm", scaled(it.r, 1000));
    value_line(0, 3, text1(2668), 8010, "m", ab.H);
    value_line(0, 3, text1(998), 12010, "m", ab.L);
    value_line(2, 2, text1(1519), 26040, "", l.ZetaStutzen);
    value_line(2, 2, text1(1514), 26050, "", l.ZetaAbzw);
    value_line(2, 2, text1(806), 26030, "", l.ZetaSumme);
    value_line(0, 2, text1(2655), 0, "", ab.ZetaZus);
}

const TItemB& air_item(const TBer& ber, int s, int fallback)
{
    // The section names its own item. An index outside 0..185 is replaced by the caller's item,
    // itself clamped: with Item at -1 and a fallback of 40, ItemL[40] is used.
    const int a = ber.LAbschnitt[s].Item;
    return ber.ItemL[a >= 0 && a <= 185 ? a : std::clamp(fallback, 0, 185)];
}

void outer_wall_lines(const TBer& ber, int a, int v)
{
    // Wall values are stored per item, not per section, hence the index a. The one exception below
    // is Tuo, which comes from the item record itself.
    const TItemWandB& w = ber.ItemWand[a];
    P_AddDetailTitle3(text1(2621), 0);
    value_line(1, 1, text1(1212), 4010, "mm", scaled(w.DhaW, 1000));
    value_line(1, 2, text1(2574), 23040, kResistance, w.RLambdaGes);
    value_line(1, 3, text1(2573), 11020, kHeatTransfer, w.kOb[v]);
    value_line(0, 1, text1(63), 20090, kCelsius, celsius(w.TOb[v]));
    value_line(1, 2, text1(2588), 1100, kHeatTransfer, w.alphaA);
    value_line(0, 1, text1(2444), 20160, kCelsius, celsius(ber.Item[a].Tuo));
    value_line(0, 1, text1(1270), 20040, kCelsius, celsius(w.TiOb[v]));
    value_line(0, 1, text1(2355), 20120, kCelsius, celsius(w.TP));
}

void flue_section_lines(const TBer& ber, int a, int s, int v)
{
    const TItemB& it = ber.Item[a];
    const TAbschnittB& ab = ber.Abschnitt[s];
    const TBA& x = ber.A[s];
    geometry_lines(it);
    value_line(0, 1, text1(2028), 18010, "mm", scaled(it.r, 1000));
    value_line(0, 3, text1(2668), 8010, "m", ab.H);
    value_line(0, 3, text1(998), 12010, "m", ab.L);
    value_line(0, 2, text1(2655), 0, "", ab.ZetaZus);
    // Shares are stored as fractions, so 0.25 appears as 25 %. Zones 1 and 2 are written; zone 3
    // gets no line of its own.
    value_line(0, 1, text1(230), 0, "%", scaled(ab.FZone[1], 100));
    value_line(0, 1, text1(231), 0, "%", scaled(ab.FZone[2], 100));

    P_AddDetailTitle3(text1(68), 0);
    value_line(0, 1, text1(49), 13010, "g/s", scaled(x.m, 1000));
    value_line(0, 1, text1(547), 3120, "%", scaled(x.CO2, 100));
    value_line(0, 1, text1(1148), 8030, "%", scaled(x.H2O, 100));
    value_line(2, 3, text1(42), 23010, "m/s", x.wE[v]);
    value_line(0, 3, text1(1639), 23050, "m/s", x.wM[v]);
    value_line(2, 3, text1(41), 23020, "m/s", x.wA[v]);
    value_line(2, 1, text1(65), 20010, kCelsius, celsius(x.TE[v]));
    value_line(0, 1, text1(1640), 20080, kCelsius, celsius(x.TM[v]));
    value_line(2, 1, text1(64), 20020, kCelsius, celsius(x.TA[v]));
    value_line(2, 3, text1(611), 18040, kDensity, x.rhoE[v]);
    value_line(1, 3, text1(1641), 18070, kDensity, x.rhoM[v]);
    value_line(2, 3, text1(610), 18050, kDensity, x.rhoA[v]);
    value_line(2, 1, text1(955), 18030, "J/kgK", x.R);
    value_line(2, 1, text1(2275), 3030, "J/kgK", x.cp[v]);
    value_line(2, 4, text1(1950), 16150, "", x.Pr);
    value_line(2, 1, text1(2112), 18020, "", x.Re);
    value_line(2, 4, text1(2116), 16160, "", x.psi);
    value_line(2, 2, text1(1822), 14010, "", x.Nu);

    P_AddDetailRule(0);
    value_line(2, 2, text1(2589), 1110, kHeatTransfer, x.alphaI);
    value_line(2, 2, text1(2588), 1090, kHeatTransfer, x.alphaA);
    value_line(0, 2, text1(2574), 23030, kResistance, x.RLambda);
    value_line(2, 3, text1(2573), 11010, kHeatTransfer, x.k[v]);
    value_line(2, 3, text1(70), 1080, "", x.KK[v]);
    value_line(1, 1, text1(2452), 20130, kCelsius, celsius(ber.TuD));
    value_line(1, 1, text1(2451), 20170, kCelsius, celsius(x.Tu));
    value_line(2, 2, text1(2433), 26020, "", x.ZetaAbzw);
    value_line(1, 2, text1(806), 26030, "", x.ZetaSumme);

    // The terms of the section's resistance P_R, each with its safety
    // coefficient.
    P_AddDetailTitle3(text1(675), 0);
    value_line(0, 2, text1(2124), 16060, "Pa", x.PH);
    friction_and_fitting_terms(x);
    value_line(1, 2, text1(2652), 16026, "Pa", product(x.SE, x.PZeta));
    value_line(1, 2, text1(2652), 16027, "Pa", product(x.SE, x.PUebergang));
    // PWerzZubehoer and ZubehoerP are written as they stand, without a factor, unlike the products
    // above them.
    value_line(1, 2, text1(2121), 16028, "Pa", x.PWerzZubehoer);
    value_line(1, 2, text1(55), 16029, "Pa", ab.ZubehoerP);
    value_line(0, 2, text1(2653), 16140, "Pa", x.PR);
    value_line(1, 2, text1(1796), 16030, "Pa", x.PNetto);
    value_line(0, 2, text1(395), 16190, "Pa", x.PZ);
    value_line(0, 2, text1(775), 16240, "Pa", x.PZe);
}

} // namespace

// Setting 10 is the lowest that shows level 0 lines, so below it writing a protocol would be
// wasted work.
bool f_DetailValuesOn() { return UserCfg.DetailStufe.Code >= 10; }

bool f_DetailLineShown(const std::string& line, int setting, bool debug)
{
    if (debug) return true;
    // A line of level 3 needs a setting of at least 13, one of level 9 needs 19. An empty line has
    // no level character; it gets -1 and stays hidden outside debug mode.
    const int level = line.empty() ? -1 : f_DigitValue(line[0]);
    return level >= 0 && setting >= 10 + level;
}

void P_AddDetailLine(const std::vector<TDetailValue>& values, int decimals, int level, const std::string& filter)
{
    // The level has to fit one character because readers take the first character of a line as its
    // level, so values outside 0..9 are clamped.
    std::string line(1, f_DigitChar(std::clamp(level, 0, 9)));
    const bool debug = debug_mode();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The filter lists the 1-based numbers of the fields to keep. A field left out loses its
        // separator as well, so later fields move left: "134" turns four fields into three. An
        // empty filter keeps them all.
        if (!filter.empty() && filter.find(f_DigitChar(static_cast<int>(i) + 1)) == std::string::npos) continue;
        if (debug) decimals += 2;
        const TDetailValue& x = values[i];
        std::string text;
        switch (x.kind) {
        case TDetailValue::Kind::Integer:
        case TDetailValue::Kind::Integer64: text = std::to_string(x.integer); break;
        case TDetailValue::Kind::Boolean: text = x.integer != 0 ? "T" : "F"; break;
        case TDetailValue::Kind::Real: text = f_RealToStr(f_RoundDecimals(decimals, x.real)); break;
        case TDetailValue::Kind::Character:
        case TDetailValue::Kind::Text: text = x.text; break;
        }
        line += f_Text1(text);
        // Each field is closed with a separator, and the trailing ones are cut off again below.
        // Empty fields at the end therefore vanish, while empty ones in the middle keep their
        // place. The size test there protects the level character.
        line += ';';
    }
    while (line.size() > 1 && line.back() == ';') line.pop_back();
    // Tested before DetailLists is indexed. A DetailCase outside 0..123 thus works as a switch
    // that silently discards lines.
    if (DetailCase < 0 || DetailCase > 123) return;
    vx::TDetailList& list = DetailLists[DetailCase];
    // Repeats of the last line are dropped once the list holds two lines, so adjacent blocks that
    // both end and begin with the same rule or tab line do not double it. The level character
    // takes part in the comparison.
    if (list.size() >= 2 && list.back() == line) return;
    list.push_back(std::move(line));
}

void P_AddDetailRule(int level) { P_AddDetailLine({"-"}, 0, level); }

void P_AddDetailTitle1(const std::string& text, int level)
{
    vx::gDetail.Titles[0] = text;
    framed("*", vx::cp_upper(title_shown(text)), level, 2);
}

void P_AddDetailTitle2(const std::string& text, int level)
{
    // Stored for the level 3 titles that follow, so it has to be written before them; otherwise
    // they would carry the name of the previous block.
    vx::gDetail.Titles[1] = text;
    framed("=", vx::cp_upper(title_shown(text)), level, 1);
}

void P_AddDetailTitle3(const std::string& text, int level)
{
    const std::string joined = f_JoinTexts({vx::gDetail.Titles[1], " - ", text});
    // Keeps the joined text, without the debug prefix and, unlike levels 1 and 2, shown without
    // conversion to capitals.
    vx::gDetail.Titles[2] = joined;
    framed("-", title_shown(joined), level, 1);
}

void P_DetailItemLabel(int n, std::string& out)
{
    // Numbers up to 9 stand alone. From 10 on, the one-character form from f_DigitChar comes first
    // and the decimal number follows in brackets, so 12 ends in " (12)".
    out = n <= 9 ? std::to_string(n) : std::string(1, f_DigitChar(n)) + " (" + std::to_string(n) + ")";
}

void P_DetailCaseVariantSuffix(bool flag, std::string& out) { out = flag ? "(mB)" : "(oB)"; }

void P_DetailCaseTitle(int a, std::string& out)
{
    if (f_IsEFBCalc()) {
        // Here the case number is a set of four bits, each choosing one part of the title. Case 5
        // has bits 1 and 4 set and takes texts 658, 2642, 1882 and 1811.
        out = f_JoinTexts({text1((a & 8) != 0 ? 2373 : 658), " - ", text1((a & 1) != 0 ? 2642 : 2643), " - ",
                           text1((a & 2) != 0 ? 1629 : 1882), " - ", (a & 4) != 0 ? text1(1811) : std::string()});
        return;
    }
    // Cases 0 to 3 have fixed titles and do not follow the pattern of four used from case 4 on;
    // case 3 has none.
    switch (a) {
    case 0: out = f_JoinTexts({text1(2373), " - ", text1(182)}); return;
    case 1: out = f_JoinTexts({text1(658), " - ", text1(185)}); return;
    case 2: out = f_JoinTexts({text1(658), " - ", text1(182)}); return;
    case 3: out.clear(); return;
    default: break;
    }
    static constexpr int kByKind[] = {1820, 1818, 179, 178};
    // From case 4 on, the remainder by 4 picks the text and the quotient fills its placeholder:
    // case 14 takes text 179 with 3 put in for %%. Adding 4 before the second remainder keeps the
    // index in range for a negative number.
    out = text1(kByKind[((a % 4) + 4) % 4]);
    vx::replace_all(out, "%%", std::string(1, f_DigitChar(a / 4)));
}

void P_WriteDetailProtocol(int a)
{
    if (!f_DetailValuesOn() || f_TessmarApplicable()) return;
    // Must come before the first line is written, because the writers take their case from this
    // global and not from a parameter. Nothing is emptied here: a second call for the same case
    // appends to its list.
    DetailCase = a;
    tab_line();
    std::string title, suffix;
    P_DetailCaseTitle(a, title);
    P_DetailCaseVariantSuffix(f_CaseIsMBVariant(a) != 0, suffix);
    P_AddDetailTitle1(title + " " + suffix, 0);
    P_DetailAmbientAir();
    P_DetailHeaterInlets();
    P_DetailSectionsHeat();
    P_DetailAirDucts();
    P_DetailStabiliserCoeffs();
}

void P_DetailAmbientAir()
{
    // The writers can be called on their own, so each checks the global before using it as an
    // index into the case records.
    if (DetailCase < 0 || DetailCase > 123) return;
    const TBer& ber = BDaten.Ber[DetailCase];
    const int v = f_CaseIsMBVariant(DetailCase);
    P_AddDetailTitle2(text1(1135), 0);
    value_line(0, 0, text1(981), 8040, "m", ber.HGeo);
    value_line(0, 1, text1(956), 18080, "J/kgK", vx::kRDryAir);
    value_line(0, 1, text1(2247), 19020, "", ber.SE);
    value_line(0, 1, text1(322), 20070, kCelsius, celsius(ber.TL[v]));
    value_line(0, 0, text1(321), 16090, "Pa", ber.pL[v]);
    value_line(1, 3, text1(320), 18060, kDensity, ber.rhoL[v]);
    value_line(1, 1, text1(2448), 20130, kCelsius, celsius(ber.TuD));
    value_line(1, 1, text1(2445), 20140, kCelsius, celsius(ber.TuZone[1]));
    value_line(1, 1, text1(2446), 20150, kCelsius, celsius(ber.TuZone[2]));
    value_line(1, 1, text1(2447), 20180, kCelsius, celsius(ber.TuZone[3]));
}

void P_DetailHeaterInlets()
{
    tab_line();
    if (DetailCase < 0 || DetailCase > 123) return;
    const int c = DetailCase;
    const TBer& ber = BDaten.Ber[c];
    const bool multi = !f_IsEFBCalc();
    const int n = std::clamp<int>(f_WerzCount(), 0, 30);
    for (int w = 1; w <= n; ++w) {
        if (!f_WerzIsConnected(w)) continue;
        // Two numberings meet here: w is the heat generator and indexes the computed inlets and
        // results, k is its product set and indexes the input data. Mixing them up would show the
        // values of another appliance.
        const int k = f_WerzSetOfLetter(w);
        // Any load index other than 1 is read as 2, so q stays within the two entries per value.
        const int q = f_CaseLoadIndex(c, w) == 1 ? 1 : 2;
        const TInletB& in = ber.Inlet[w];
        const TWerzErgB& erg = ber.WerzErg[w];
        P_AddDetailTitle2(text1(2644) + " " + item_label(w), 0);

        if (multi && valid_set(k)) {
            const TKennlinie& kl = EDaten.WerzE[k].Kennlinie;
            P_AddDetailRule(0);
            const std::string kind = f_Text1(f_WerzKindCaption(k)), caption = f_Text1(f_WerzCaption(k));
            // The first field is left empty on purpose to keep the captions above their number
            // columns; only empty fields at the end of a line are cut.
            P_AddDetailLine({"", kind, kind, caption, caption}, 0, 0);
            P_AddDetailLine({text1(1344), text1(1243), text1(333), text1(1243), text1(333)}, 0, 0);
            P_AddDetailRule(0);
            // Five b rows and then three y rows. Each puts the pair with first index 2 before the
            // pair with index 1, in step with the two captions of the heading; changing the order
            // in one place means changing it in the other.
            for (int i = 0; i <= 4; ++i)
                P_AddDetailLine({text1(1909) + " b" + std::to_string(i), kl.bi(2, i).Value, kl.ba(2, i).Value,
                                 kl.bi(1, i).Value, kl.ba(1, i).Value},
                                1, 0);
            for (int i = 0; i <= 2; ++i)
                P_AddDetailLine({st[1909] + " y" + std::to_string(i), kl.yi(2, i).Value, kl.ya(2, i).Value,
                                 kl.yi(1, i).Value, kl.ya(1, i).Value},
                                1, 0);
        }

        P_AddDetailTitle3(text1(1757), 0);
        value_line(0, 1, text1(49), 13010, "g/s", scaled(in.mW[q], 1000));
        value_line(0, 1, text1(2496), 13015, "g/s",
                   valid_set(k) ? scaled(EDaten.WerzE[k].mVbrLuft[q].Value, 1000) : Undefiniert);
        value_line(0, 1, text1(547), 3120, "%", scaled(in.CO2W[q], 100));
        value_line(0, 1, text1(63), 20190, kCelsius, celsius(in.TW[q]));
        // The sign decides caption and symbol, and the number is shown as an amount: -12 Pa
        // appears as 12 under text 1569, while +12 Pa appears as 12 under text 1796.
        if (in.PW[q] < 0)
            value_line(0, 1, text1(1569), 16172, "Pa", -in.PW[q]);
        else
            value_line(0, 1, text1(1796), 16170, "Pa", in.PW[q]);
        value_line(3, 1, text1(1161), 8050, "Pa", in.RW[q]);

        if (multi) {
            P_AddDetailTitle3(text1(2354), 0);
            const double nominal = ber.MWerzNenn[w], actual = ber.MWerzTat[w];
            // A computed flow of 0.012 kg/s against a nominal 0.010 gives 1.200. The negated
            // comparison also catches a nominal value that is not a number, which a test for <= 0
            // would let through.
            const double ratio =
                f_IsUndefined(nominal) || f_IsUndefined(actual) || !(nominal > 0) ? Undefiniert : actual / nominal;
            value_line(0, 3, text1(1553), 17030, "", ratio);
            value_line(0, 1, text1(49), 13050, "g/s", scaled(actual, 1000));
            value_line(0, 1, text1(547), 3020, "%", scaled(erg.CO2, 100));
            value_line(0, 1, text1(63), 20200, kCelsius, celsius(erg.TW));
            value_line(0, 1, text1(1796), 16180, "Pa", erg.PW);
        }

        P_AddDetailTitle3(valid_set(k) ? f_Text1(f_WerzCaptionByKind2(k)) : std::string(), 2);
        value_line(2, 1, text1(1453), 1060, kArea, scaled(in.AStutzen, 1e4));
        value_line(3, 1, text1(891), 1070, kArea, scaled(in.AErsterAbschnitt, 1e4));
        value_line(3, 2, text1(2433), 26020, "", in.ZetaStutzen);
        value_line(3, 2, text1(2652), 16080, "Pa", erg.PStutzen);
        value_line(3, 1, text1(2247), 19040, "", erg.SE);
        value_line(3, 2, text1(683), 16050, "Pa", erg.PGEin);

        P_AddDetailTitle3(text1(1517), 2);
        value_line(2, 1, text1(1453), 1060, kArea, scaled(in.ALuftStutzen, 1e4));
        value_line(3, 1, text1(891), 1070, kArea, scaled(in.AErsterLuftAbschnitt, 1e4));
        value_line(3, 2, text1(2433), 26020, "", in.ZetaLuftStutzen);

        P_AddDetailRule(0);
        value_line(0, 2, text1(1798), 16015, "Pa", erg.ZuluftBedarf);

        if (!multi) {
            // The cast picks the integer form of the field, so the room number is written without
            // decimals.
            P_AddDetailLine({text1(283), "", "", static_cast<int>(f_WARaumOfLetter(w))}, 0, 3);
            value_line(0, 1, text1(2478), 16015, "Pa", ber.ItemErg[result_index::SupplyAirPressure][1]);
            value_line(0, 1, text1(2475), 16100, "Pa", ber.ItemErg[result_index::RoomPressure][1]);
        }
    }
}

void P_DetailStabiliserCoeffs()
{
    tab_line();
    if (DetailCase < 0 || DetailCase > 123) return;
    const TBer& ber = BDaten.Ber[DetailCase];
    // The tab line above is already in the list at this point, so a case without a stabiliser
    // still gets that line but no title or values.
    if (ber.MitNL == 0 || !f_NLVOnConnectedPath()) return;
    const TNLB& nl = ber.NL;
    P_AddDetailTitle2(text1(1742), 0);
    // The characteristic P = a0 + a1 m + a2 m^2 with the set pressure as a0.
    value_line(0, 1, text1(1910), 1010, "Pa", nl.P_NL);
    // Both coefficients apply to a flow in kg/s, while the flow lines below show g/s: a displayed
    // 5 g/s enters the characteristic as 0.005.
    value_line(0, 1, text1(1910), 1020, "Pa(s/kg)", nl.a1);
    value_line(0, 1, text1(1910), 1030, "Pa(s/kg)\xB2", nl.a2);
    value_line(0, 1, text1(1743), 13020, "g/s", scaled(nl.mNLIter, 1000));
    value_line(0, 1, text1(1797), 16130, "Pa", nl.PBedarf);
    value_line(9, 1, "", 13030, "g/s", scaled(nl.mAnkunft, 1000));
    value_line(0, 1, text1(1798), 16110, "Pa", nl.PRaum);
    value_line(9, 1, "NLV.PZ", 16190, "Pa", nl.PZ);
    value_line(9, 1, "NLV.PZe", 16240, "Pa", nl.PZe);
    value_line(9, 1, "SchoGes.PZ", 16190, "Pa", ber.PZ);
    value_line(9, 1, "SchoGes.PZe", 16240, "Pa", ber.PZe);
    value_line(2, 2, text1(2649), 26010, "", nl.ZetaMisch);
    value_line(2, 1, text1(2248), 19030, "", nl.SE);
    value_line(2, 2, text1(687), 16010, "Pa", nl.PMisch);
}

void P_DetailSectionsHeat()
{
    if (DetailCase < 0 || DetailCase > 123) return;
    const int c = DetailCase;
    const TBer& ber = BDaten.Ber[c];
    const int v = f_CaseIsMBVariant(c);
    const bool allC10 = f_AllWerzC10BW();
    // Connecting pieces come before chimneys, whatever their item numbers; a single pass over the
    // items would put the chimneys, with their lower numbers, first.
    for (const char kind : {'V', 'S'}) {
        for (int a = 0; a <= 95; ++a) {
            const TAKItemSection& sec = AKItemSections[a];
            if (sec.Art != kind || !f_AKItemPresent(a)) continue;
            const int count = std::clamp(sec.Anzahl, 0, 10);
            const bool chimney = kind == 'S';
            // With allC10 set, the section lines of connecting pieces are left out, but their
            // outer wall lines further down are still written.
            if (chimney || !allC10) {
                const std::string caption = f_Text1(chimney ? f_CapFlueVertical(2) : f_CapConnector());
                // Connecting pieces start at item 34 and are counted from 1 in the titles, so item
                // 34 is shown as 1. Chimney items keep their number.
                const int n = chimney ? a : a - 33;
                for (int l = 1; l <= count; ++l) {
                    const int s = sec.Nr[l];
                    // Sections without a flue gas flow have no meaningful velocities or pressures
                    // and are passed over. The range test comes first, since s indexes the section
                    // arrays.
                    if (s < 0 || s > 950 || !f_RealGT(ber.A[s].m, 0.0)) continue;
                    std::string title = f_CaptionSection(caption, item_label(n));
                    if (count > 1) title += " / " + std::to_string(l);
                    P_AddDetailTitle2(title, 0);
                    passes_line(ber.Item[a]);
                    flue_section_lines(ber, a, s, v);
                    // Air paths 1 and 2 each have a heading of their own; other codes give 0 and
                    // no air block.
                    const int airText = sec.LuftWeg == 1 ? 2115 : sec.LuftWeg == 2 ? 1524 : 0;
                    if (airText != 0) {
                        P_AddDetailTitle3(text1(airText), 0);
                        P_DetailSection(v, kind, c, a, s);
                    }
                }
            }
            // Outside the section loop because the wall values belong to the item as a whole;
            // inside it they would be repeated for each section.
            outer_wall_lines(ber, a, v);
        }
    }
}

// Values are read from case c, but the lines go to the list of DetailCase, so a caller has to keep
// the two the same. Without an air flow in the section nothing is written.
void P_DetailSection(int v, char kind, int c, int a, int s)
{
    if (c < 0 || c > 123 || s < 0 || s > 950 || a < 0 || a > 185) return;
    const TBer& ber = BDaten.Ber[c];
    const TBA& l = ber.L[s];
    if (!f_RealGT(l.m, 0.0)) return;
    const TAbschnittB& ab = ber.LAbschnitt[s];
    const TItemB& it = air_item(ber, s, a);
    if (kind != 'L') {
        const int gap = AKItemSections[a].SpaltArt;
        P_AddDetailLine({text1(377), text1(gap == 1 ? 1018 : gap == 2 ? 974 : 1526)}, 1, 0);
    }
    passes_line(it);
    geometry_lines(it);
    // Geometry is known for any item, but flow and pressure values are written just for items on
    // the air path of a heat generator whose section was computed. The rest ends after the
    // geometry.
    if (!f_ItemOnAirPath(kind, a) || !vx::section_computed(s)) return;
    air_resistance_lines(it, ab, l);
    P_AddDetailRule(0);
    air_flow_lines(l, v, true);
    P_AddDetailRule(0);
    value_line(1, 2, text1(2124), 16060, "Pa", l.PH);
    friction_and_fitting_terms(l);
    value_line(1, 1, text1(2653), 16140, "Pa", l.PR);
    value_line(0, 1, text1(1796), 16030, "Pa", l.PNetto);
    value_line(9, 1, text1(2337), 19070, "Pa", l.PZ);
}

void P_DetailAirDucts()
{
    if (DetailCase < 0 || DetailCase > 123) return;
    const auto& k = EDaten.KonzepE;
    // Written just for supply code 2 together with layout code 23 or 24; the other combinations
    // leave the list untouched.
    if (k.Luftversorgung.Code != 2 || (k.Luftfuehrung.Code != 23 && k.Luftfuehrung.Code != 24)) return;
    const int c = DetailCase;
    const TBer& ber = BDaten.Ber[c];
    const int v = f_CaseIsMBVariant(c);
    const int rooms = std::clamp<int>(f_WARaumCount(), 0, 30);
    for (int r = 1; r <= rooms; ++r) {
        const int ducts = std::clamp(EDaten.LvbE[r].LKSubAbs[3].Code, 0, 3);
        for (int j = 1; j <= ducts; ++j) {
            // A room's ducts follow its base number directly: with a base of 500, duct 2 is
            // section 502.
            const int s = LvbSectionBase[r] + j;
            if (s < 0 || s > 950) continue;
            const TAbschnittB& ab = ber.LAbschnitt[s];
            const int a = std::clamp(ab.Item, 0, 185);
            const TBA& l = ber.L[s];
            const TItemB& it = ber.ItemL[a];
            std::string title = f_CaptionSection(text1(2495), std::to_string(j));
            if (AKItemSections[a].Anzahl > 1) title += " / " + std::to_string(AKItemSections[a].Anzahl);
            P_AddDetailTitle2(title, 0);
            passes_line(it);
            geometry_lines(it);
            air_resistance_lines(it, ab, l);
            P_AddDetailRule(0);
            air_flow_lines(l, v, false);
            P_AddDetailRule(0);
            // Here the safety coefficient has its own line and the terms below are written without
            // it, unlike in friction_and_fitting_terms, where each is already multiplied. They
            // also use symbol ids of their own, so the two blocks must not be exchanged.
            value_line(0, 1, text1(2247), 19020, "", l.SE);
            value_line(1, 1, text1(2124), 16060, "Pa", l.PH);
            value_line(1, 1, text1(2652), 16021, "Pa", l.PStutzen);
            value_line(1, 1, text1(2652), 16020, "Pa", l.PReib);
            value_line(1, 1, text1(2652), 16022, "Pa", l.PAbzw);
            value_line(1, 1, text1(657), 16041, "Pa", l.PGEin);
            value_line(1, 1, text1(657), 16040, "Pa", l.PG);
            value_line(1, 1, text1(657), 16042, "Pa", l.PGAus);
            value_line(1, 1, text1(2653), 16140, "Pa", l.PR);
            value_line(0, 1, text1(1796), 16030, "Pa", l.PNetto);
            value_line(9, 1, text1(2337), 19070, "Pa", l.PZ);
        }
    }
}

bool f_ItemOnAirPath(char kind, int item)
{
    const int n = std::clamp<int>(f_WerzCount(), 0, 30);
    for (int w = 1; w <= n; ++w) {
        const TWerzPathHalf& p = WerzPaths[w].Luft;
        for (int i = 1; i <= 136; ++i) {
            // An entry with both number and kind zero ends the path. Both are tested because 0 is
            // a possible item number, and a test of the number alone could stop the search too
            // early.
            if (p.Items[i] == 0 && p.Arten[i] == 0) break;
            if (p.Arten[i] == kind && p.Items[i] == item) return true;
        }
    }
    return false;
}

void P_AddDetailError(const std::string& text, std::int32_t n)
{
    if (!debug_mode()) return;
    P_AddDetailErrorFields({text, " A.", std::to_string(n)});
}

void P_AddDetailErrorFields(const std::vector<std::string>& texts)
{
    if (!debug_mode()) return;
    // Errors are gathered in list 1 whichever case is being written, so they share it with that
    // case's own lines and are kept even when DetailCase is out of range.
    vx::TDetailList& list = DetailLists[1];
    // Counts every line in the list, not just errors. Further ones are dropped without a sign,
    // which stops an error repeated in an iteration from filling the memory.
    if (list.size() >= kMaxErrorLines) return;
    std::string line = "0";
    // The line is put together directly instead of through P_AddDetailLine, so repeated errors are
    // all kept and empty fields at the end keep their separators.
    for (std::size_t i = 0; i < texts.size(); ++i) line += (i == 0 ? "" : ";") + texts[i];
    list.push_back(std::move(line));
}
