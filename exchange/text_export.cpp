/*
 * Turns the working project in EDaten and the grade of a run into lines of keys and values and
 * writes them as the text export. P_Export is the way in: it hands over to the Wosk export when
 * that interface is on, otherwise it takes the target from f_TextExportPath and joins the lines of
 * f_TextExportLines. That function passes one TExportWriter through the section and block helpers,
 * whose order of calls is the order of the lines. The writer settles once whether the lines are
 * padded into columns with comments or kept as bare keys and values. Building the lines is not a
 * pure read, because align_construction_size may change the project's construction size.
 */
#include "exchange/text_export.h"

#include "calc/geometry/item_lengths.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/base/cp1252.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/environment/protocol.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/units/units.h"
#include "exchange/job_keys.h"
#include "exchange/partner_interface.h"
#include "exchange/wosk_exchange.h"
#include "platform/regional/regional.h"
#include "platform/system/files.h"
#include "shell/editions/editions.h"
#include "shell/run/run_mode.h"
#include "shell/users/users.h"
#include "texts/captions/designations.h"
#include "texts/captions/product_texts.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"

#include <algorithm>
#include <string_view>

using namespace vx::literals;

namespace {

constexpr int kNoticeLeftOut = 92360;

// Returns a string of its own, so that callers can append to the key, as concept_block does with
// the entry number.
std::string key(TJobKey k) { return std::string(f_JobKeyForms(k).Short); }

// Builds the lines of one export.
class TExportWriter {
  public:
    explicit TExportWriter(bool formatted) : Formatted(formatted) {}
    std::vector<std::string> Lines;
    // Fixed for the whole export, so lines of both forms do not mix except where text_line asks
    // for it.
    const bool Formatted;

    void blank() { Lines.emplace_back(); }
    // An empty line in the formatted form only.
    void gap()
    {
        if (Formatted) blank();
    }
    // Goes past f_ExpLine, so the line looks the same in both forms; section heads and notices use
    // it.
    void raw(const std::string& line) { Lines.push_back(line); }
    void int_line(const std::string& k, std::int32_t v, const std::string& text = {})
    {
        // An unset -1 shows as "-" here, while sel_line and code_line leave the value empty for
        // the same code.
        Lines.push_back(f_ExpLine(k, v == -1 ? "-" : std::to_string(v), text, Formatted));
    }
    void text_line(const std::string& k, const std::string& v, const std::string& comment)
    {
        // A comment of exactly "-" puts this one line into the bare form even in a formatted
        // export, which also drops the comment.
        Lines.push_back(f_ExpLine(k, v, comment, Formatted && comment != "-"));
    }
    void sel_line(const std::string& k, const TAuswahl& a)
    {
        // Works on a copy because P_NormalizeText changes its argument in place and the project's
        // own text must stay as it is.
        std::string text = a.Text;
        P_NormalizeText(text, 1);
        Lines.push_back(f_ExpLine(k, a.Code == -1 ? std::string() : std::to_string(a.Code), text, Formatted));
    }
    void code_line(const std::string& k, const TAuswahlCode& c)
    {
        Lines.push_back(f_ExpLine(k, c.Code == -1 ? std::string() : std::to_string(c.Code), "", Formatted));
    }
    // The unit travels as the comment, so the bare form carries the number without it. The decimal
    // sign is the one f_TextExportLines fixes for the length of the export.
    void real_line(const std::string& k, const std::string& unit, double x)
    {
        Lines.push_back(f_ExpLine(k, f_RealToStr(x), unit, Formatted));
    }
    void plain_line(const std::string& k, const std::string& v)
    {
        if (!Formatted) {
            Lines.push_back(P_ExpKeyValue(k, v));
            return;
        }
        // The empty bar makes padded put a blank where f_ExpLine has "|", so the columns still
        // line up.
        Lines.push_back(padded(k, v, "", ""));
    }
    // Pads the key to 10 and the value to 20 characters, which puts the bar in column 35 and the
    // comment in column 37. A longer key or value is not cut but pushes the rest to the right. The
    // widths count bytes, which equal characters as long as the texts are in the single-byte code
    // page.
    static std::string padded(const std::string& k, const std::string& v, const std::string& bar,
                              const std::string& comment)
    {
        std::string out = k;
        if (out.size() < 10) out.resize(10, ' ');
        out += " = ";
        std::string value = v;
        if (value.size() < 20) value.resize(20, ' ');
        out += value;
        out += ' ';
        out += bar.empty() ? std::string(" ") : bar;
        out += ' ';
        out += comment;
        return out;
    }
};

// Letters of the single-byte code page in lower case.
std::string lower_case(std::string s)
{
    for (char& c : s) {
        // Where char is signed, letters from 0xC0 up would be negative and miss the range tests
        // without this cast.
        const auto u = static_cast<unsigned char>(c);
        // Capitals and small letters lie 32 apart, so 0xC4 becomes 0xE4. 0xD7 is the
        // multiplication sign in the middle of the capitals and must not turn into the division
        // sign 0xF7.
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) c = static_cast<char>(u + 32);
    }
    return s;
}

// An undefined value passes through untouched, since arithmetic on it could make it look like a
// real number. Otherwise 0.15 m with factor 1000 gives 150 mm.
double scaled(double x, double f) { return f_IsUndefined(x) ? x : x * f; }
double shifted(double x, double d) { return f_IsUndefined(x) ? x : x + d; }

std::string section(TJobSection s)
{
    // Both language forms are handed on; f_ExpSectionLang picks one by the edition.
    const auto& f = f_JobSectionForms(s);
    return f_ExpSectionLang(std::string(f.English), std::string(f.German));
}

// Count, kind and angle of a fitting row joined by "/".
std::string fitting_text(const TWidE& w)
{
    // The angle counts for special kinds only; the others get a fixed "0" so that the text keeps
    // its three parts. Two fittings of an ordinary kind 5 give "2/5/0".
    const std::string angle = f_IsSpecialFittingKind(w.Art.Code) ? f_RealToStr(w.Win.Value) : "0";
    return std::to_string(w.Anz.Code) + "/" + std::to_string(w.Art.Code) + "/" + angle;
}

// Shapes described by one dimension; cross_section leaves the second value empty for them but
// still writes its key.
bool one_dimension(std::int32_t shape) { return shape == 1 || shape == 3 || shape == 9; }

void cross_section(TExportWriter& w, const TQuerschnittE& q)
{
    w.int_line(key(TJobKey::CrossSection), q.QForm.Code, f_SectionShapeCaption(q.QForm.Code));
    w.real_line(key(TJobKey::D1), "mm", scaled(q.QX.Value, 1000));
    if (one_dimension(q.QForm.Code))
        w.text_line(key(TJobKey::D2), "", "");
    else
        w.real_line(key(TJobKey::D2), "mm", scaled(q.QY.Value, 1000));
}

void program_section(TExportWriter& w)
{
    w.raw(section(TJobSection::Program));
    w.gap();
    w.plain_line(key(TJobKey::Name), f_ProgramTitle(0));
    w.plain_line(key(TJobKey::Version), ProgramVersion + "." + ProgramBuild);
    std::string maker;
    // The blank goes in only between parts that have text, so a missing town leaves no double
    // blank.
    for (const std::string* part : {&vx::gEdition.MakerCompany, &vx::gEdition.MakerTown, &vx::gEdition.MakerCountry}) {
        if (part->empty()) continue;
        if (!maker.empty()) maker += ' ';
        maker += *part;
    }
    w.plain_line(key(TJobKey::Manufacturer), maker);
    w.plain_line(key(TJobKey::Path), lower_case(ProgramFolder));
    std::string user = UserName.empty() ? std::string() : UserName + " ";
    user += std::string("(") + f_DigitChar(UserNo) + ")";
    w.plain_line(key(TJobKey::User), user);
}

// Needs a in 1..4: it picks the title by a - 1 and reaches the section by counting on from
// Address1, so the four address sections must stay consecutive in TJobSection.
void address_section(TExportWriter& w, int a)
{
    static const char8_t* const kTitles[] = {u8"*** ADRESSAT", u8"*** BETREIBER", u8"*** ZUST\u00C4NDIGER BSM",
                                             u8"*** AUSF\u00DCHRENDE FIRMA"};
    const auto& item = EDaten.AdrE.SubAdresse[a].Item;
    w.gap();
    w.raw(section(static_cast<TJobSection>(static_cast<int>(TJobSection::Address1) + a - 1)));
    w.gap();
    const std::u8string_view title = kTitles[a - 1];
    w.text_line(key(TJobKey::Name1), item[1].Text, vx::utf8_to_cp1252(std::string(title.begin(), title.end())));
    w.plain_line(key(TJobKey::Name2), item[2].Text);
    w.plain_line(key(TJobKey::Name3), item[3].Text);
    w.plain_line(key(TJobKey::Address), item[4].Text);
    const std::string& town = item[5].Text;
    // Splits at the first blank: "12345 Bad Ort" gives the code "12345" and the city "Bad Ort".
    // Without a blank the whole text goes to the code and the city stays empty.
    const auto blank = town.find(' ');
    w.plain_line(key(TJobKey::ZipCode), blank == std::string::npos ? town : town.substr(0, blank));
    w.plain_line(key(TJobKey::City), blank == std::string::npos ? std::string() : town.substr(blank + 1));
    w.plain_line(key(TJobKey::Phone), item[11].Text);
    w.plain_line(key(TJobKey::Fax), item[12].Text);
    w.plain_line(key(TJobKey::EMail), item[15].Text);
    w.plain_line(key(TJobKey::Internet), item[16].Text);
}

// The construction height is at least the chimney's total height; the
// length follows it.
void align_construction_size()
{
    const double h = f_SchoTotalHeightExt(0);
    const double l = f_SchoTotalLengthExt(0);
    double& height = EDaten.SBauhoehe.Value;
    // The small tolerance keeps a mere rounding difference from rewriting the project's height.
    if (!f_IsUndefined(height) && !f_IsUndefined(h) && height < h - 1e-9) height = h;
    // The length gets the same surplus over the chimney as the height: with height 10, chimney
    // height 8 and chimney length 9 it becomes 11. If the height was just raised to the chimney's,
    // the length equals the chimney length. Any undefined value leaves the length alone.
    if (!f_IsUndefined(height) && !f_IsUndefined(h) && !f_IsUndefined(l)) EDaten.SBaulaenge.Value = height - h + l;
}

void concept_block(TExportWriter& w)
{
    const auto& k = EDaten.KonzepE;
    w.int_line(key(TJobKey::Conception), 1, "*** KONZEPTION DER ABGASANLAGE");
    const std::int32_t n = k.xAnzE.Code;
    // Bounds the loops to the entry records; the count itself is written unclamped, so an unset -1
    // shows as "-" and no entry lines follow.
    const int levels = std::clamp(n, 0, 30);
    auto suffixed = [](TJobKey kk, int i) { return key(kk) + f_DigitChar(i); };
    if (ExportParam <= 0) {
        w.int_line(key(TJobKey::Entries), n);
        // The code packs two numbers, and this form writes just the lower two digits: 203 gives 3.
        for (int i = 1; i <= levels; ++i) w.int_line(suffixed(TJobKey::HeatersAtEntry, i), k.AnzWiE[i].Code % 100);
    } else {
        w.int_line(key(TJobKey::EntriesExport), n);
        for (int i = 1; i <= levels; ++i) w.int_line(suffixed(TJobKey::AppAtEntry, i), k.AnzWiE[i].Code % 100);
        // The hundreds are the second packed number: 203 gives 2 here and 3 in the line above. An
        // unset -1 divides to 0 and so appears as "0", while its remainder stays -1 and appears as
        // "-".
        for (int i = 1; i <= levels; ++i) w.int_line(suffixed(TJobKey::CascadeAtEntry, i), k.AnzWiE[i].Code / 100);
        for (int i = 1; i <= levels; ++i) w.int_line(suffixed(TJobKey::SubAbsConnAtEntry, i), k.VerbSubAbs[i].Code);
        w.int_line(key(TJobKey::SubAbsChim), k.SchoSubAbs.Code);
    }
    if (f_NotOemEdition2()) w.sel_line(key(TJobKey::HouseIndustry), k.HausIndustrie);
    w.sel_line(key(TJobKey::ChimneyPosition), k.LageVerlauf);
    w.sel_line(key(TJobKey::AirSupply), k.Luftversorgung);
    w.sel_line(key(TJobKey::AirSupplyMethod), k.Luftfuehrung);
    w.real_line(key(TJobKey::HGeo), "m", CommonData0.HGeo.Value);
    w.real_line(key(TJobKey::GeoHeight), "m", CommonData0.HGeo.Value);
    w.real_line(key(TJobKey::GeoLocation), "", CommonData0.GeoOrt.Code);
    w.real_line(key(TJobKey::SE), "", EDaten.UmgE.SE.Value);
    w.real_line(key(TJobKey::SH), "", EDaten.UmgE.SH.Value);
    w.real_line(key(TJobKey::Ground), "", EDaten.SFundamentE.Code);
    // Must run before the two size lines below, which read the values it may have corrected.
    align_construction_size();
    w.real_line(key(TJobKey::TotalHeight), "mm", scaled(EDaten.SBauhoehe.Value, 1000));
    w.real_line(key(TJobKey::TotalLength), "mm", scaled(EDaten.SBaulaenge.Value, 1000));
}

void heater_block(TExportWriter& w, int p)
{
    const std::string& letters = EDaten.E2B.WerzES[p].Text;
    // The first letter of group p names the heater set whose data stands for the whole group. With
    // no letters, or a set outside 1..30, p itself is used, which the caller keeps within that
    // range.
    int r = letters.empty() ? p : f_WerzSetOfLetter(f_DigitValue(letters.front()));
    if (r < 1 || r > 30) r = p;
    const TWerzE& h = EDaten.WerzE[r];
    w.gap();
    w.text_line(key(TJobKey::Heater), f_ExpNumbersList(letters), u8"*** FEUERST\u00C4TTE"_cp);
    w.sel_line(key(TJobKey::Category), h.Kategorie);
    // Heater makers are written 2000 higher and product makers, in product_block, 1000 higher:
    // code 15 becomes 2015 here and 1015 there.
    w.int_line(key(TJobKey::ManufacturerNo), h.Hersteller.Code + 2000, h.Hersteller.Text);
    w.sel_line(key(TJobKey::ModelNo), h.Typ);
    w.sel_line(key(TJobKey::Fuel), h.Brennstoff);
    // With an automatic cross-section neither the connection size nor its resistance is exported.
    if (!f_WerzQSAuto(r)) {
        cross_section(w, h.QS[1]);
        w.text_line(key(TJobKey::Resistance), fitting_text(h.UeWid), f_AuswahlText(h.UeWid.Art, {f_AwlId8634A()}));
    }
    // Index 1 is part load and 2 full load; a heater whose first index is 2 gets the full-load
    // block alone.
    for (int j = f_FirstLoadIndex(r); j <= 2; ++j) {
        w.int_line(key(TJobKey::HiLoFire), j, j == 1 ? "*** TEILLAST" : "*** VOLLAST");
        w.real_line(key(TJobKey::QN), "kW", h.QN[j].Value);
        w.real_line(key(TJobKey::QF), "kW", h.QF[j].Value);
        // The records hold fractions, kg/s and kelvin, so this and the next two lines convert:
        // 0.12 becomes 12 %, 0.015 kg/s becomes 15 g/s, and the temperature is shifted to Celsius.
        w.real_line(key(TJobKey::CO2), "%", scaled(h.Co2W[j].Value, 100));
        w.real_line(key(TJobKey::MW), "g/s", scaled(h.mW[j].Value, 1000));
        w.real_line(key(TJobKey::TW), u8"\u00B0C"_cp, shifted(h.TW[j].Value, -vx::kCelsiusZero));
        w.real_line(key(TJobKey::PW), "Pa", h.PW[j].Value);
    }
}

void room_block(TExportWriter& w, int k)
{
    const TLvbE& net = EDaten.LvbE[k];
    const TRaumE& room = net.RaumE[1];
    w.gap();
    w.text_line(key(TJobKey::InstallationRoom), std::string(1, f_DigitChar(k)), "*** AUFSTELLRAUM");
    w.text_line(key(TJobKey::AppsInThisRoom), f_ExpNumbersList(EDaten.E2B.WARaumES[k].Text), "");
    w.sel_line(key(TJobKey::CombustionAir), room.RZulArtE);
    w.sel_line(key(TJobKey::ExtractAir), room.RAblArtE);
    w.code_line(key(TJobKey::CalculatePB), net.MitPLBer);
    // The opening is written only when this calculation code is 2; the area goes from square
    // metres to square centimetres, 0.015 becoming 150.
    if (net.MitPLBer.Code == 2)
        w.real_line(key(TJobKey::Opening), u8"cm\u00B2"_cp, scaled(room.RLOeffE[1].QS.QA.Value, 10000));
}

// Serves connectors and chimneys alike; a is the index into AKManE, and blockKey decides whether
// the chimney-only lines at the end are added.
void product_block(TExportWriter& w, TJobKey blockKey, int a, const std::string& letters, const std::string& title)
{
    const TAKManE& m = EDaten.AKManE[a];
    const int s1 = f_AKManFlueSection(a);
    const int s2 = f_AKManOuterSection(a);
    const int c = f_AKManSectionCount(a);
    w.gap();
    w.text_line(key(blockKey), f_ExpNumbersList(letters), title);
    // Only the last four digits of the category are exported, so 20015 gives 15; the text is
    // passed on unchanged.
    w.int_line(key(TJobKey::Category), m.Kategorie.Code % 10000, m.Kategorie.Text);
    w.int_line(key(TJobKey::ManufacturerNo), m.Hersteller.Code + 1000, m.Hersteller.Text);
    w.sel_line(key(TJobKey::ModelNo), m.Typ);
    w.real_line(key(TJobKey::TemperatureClass), u8"\u00B0C"_cp, shifted(m.Tmax.Value, -vx::kCelsiusZero));
    // In the four class lines the class text takes the place of the unit. The formatted form shows
    // it beside the code, the bare form writes the code alone.
    w.real_line(key(TJobKey::PressureClass), f_PressureClassText(m.NPH.Code), m.NPH.Code);
    w.real_line(key(TJobKey::CondensClass), f_CondensClassText(m.FU.Code), m.FU.Code);
    w.real_line(key(TJobKey::CorrosionClass), f_CorrosionClassText(m.Korr.Code), m.Korr.Code);
    w.real_line(key(TJobKey::SootburnClass), f_SootFireClassText(m.RussB.Code), m.RussB.Code);
    // Walks from the flue section to the outer section, held within the two cross-sections 1 and
    // 2. The layer line appears only for products of two sections, where it tells which one the
    // following lines belong to.
    for (int i = std::max(s1, 1); i <= std::min(s2, 2); ++i) {
        if (c == 2)
            w.int_line(key(TJobKey::Layer), i, i == 1 ? "*** INNENSCHALE/ABGASROHR" : "*** AUSSENSCHALE/SCHACHT");
        cross_section(w, m.QS[i]);
        w.sel_line(key(TJobKey::Material), m.Schicht(i, 1).Mat);
    }
    if (blockKey == TJobKey::ChimneyStructure) {
        if (c == 2) w.sel_line(key(TJobKey::Gap), m.RiSpaMatE);
        w.gap();
        std::string designation;
        f_Designation(a, designation);
        w.text_line(key(TJobKey::SystemClass), designation, "");
        w.text_line(key(TJobKey::PlantClass), f_DesignationAllNorms(a), "");
    }
}

void geometry_block(TExportWriter& w, TJobKey blockKey, int a, const std::string& letters, const std::string& title)
{
    const TAKGeoE& g = EDaten.AKGeoE[a];
    w.gap();
    w.text_line(key(blockKey), f_ExpNumbersList(letters), title);
    w.real_line(key(TJobKey::H), "mm", scaled(g.H.Value, 1000));
    w.real_line(key(TJobKey::L), "mm", scaled(g.L.Value, 1000));
    // Rows with a count of zero or an unset count are skipped. Each remaining row gets its own
    // line, so the same key can occur several times in a block.
    for (int j = 1; j <= 9; ++j)
        if (g.Wid[j].Anz.Code > 0) w.text_line(key(TJobKey::Resistance), fitting_text(g.Wid[j]), g.Wid[j].Art.Text);
}

void node_block(TExportWriter& w, int k)
{
    const TKnoE& node = EDaten.KnoE[k];
    w.gap();
    w.text_line(key(TJobKey::Node), f_ExpNumbersList(EDaten.E2B.KnoES[k].Text), u8"*** KNOTEN (EINM\u00DCNDUNG)"_cp);
    // As in geometry_block, a fitting without a positive count gives no line at all.
    if (node.Wid.Anz.Code > 0)
        w.text_line(key(TJobKey::Resistance), fitting_text(node.Wid), f_AuswahlText(node.Wid.Art, {f_AwlId8636(k)}));
}

// The notice number to leave out of the export, or 0 when the user's setting asks for no
// exclusion.
std::int32_t excluded_notice() { return UserCfg.DruErgAuchVorhS.Code == 1 ? kNoticeLeftOut : 0; }

void notices(TExportWriter& w)
{
    if (f_AnyHinweis()) {
        w.gap();
        w.raw("[Hinweise]");
        w.gap();
        std::string text = f_HinweisExportText(excluded_notice());
        std::size_t from = 0;
        // Cuts the text into lines at each line feed and drops a carriage return before it. Empty
        // lines inside the text are kept, but the empty rest after a final line feed is not:
        // "A\r\n\r\nB\r\n" gives "A", an empty line and "B".
        while (from <= text.size()) {
            auto end = text.find('\n', from);
            std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() || end != std::string::npos) w.raw(line);
            if (end == std::string::npos) break;
            from = end + 1;
        }
        // Written in the bare form too, unlike the gaps above.
        w.blank();
    }
    // The hints below go out as text names rather than wording, and they do not depend on whether
    // any notice was found above.
    if (f_PrintHintExpert()) w.raw("$T_Hinweis_GutachterModus_Titel;$T_Hinweis_GutachterModus");
    if (f_PrintHintMoisture()) {
        w.raw(f_AnyWerzPelletKategorie()
                  ? "$T_Hinweis_DurchfeuchtungPellets_Titel; $T_Hinweis_DurchfeuchtungPellets"
                  : "$T_Hinweis_Durchfeuchtung_Titel; $T_Hinweis_Durchfeuchtung");
    }
    if (f_PrintHintIcing()) w.raw("$T_Hinweis_Vereisung_Titel; $T_Hinweis_Vereisung");
}

} // namespace

bool f_TextExportWanted()
{
    // Apart from the Wosk interface these conditions match those under which f_TextExportPath
    // returns a path; a new export trigger has to be added in both places.
    return f_WoskInterface() || ExportParam > 0 || UserCfg.DoExport.Code == 2 || InterfaceMode != 0;
}

std::string f_TextExportPath()
{
    static constexpr const char* kName = "vbx_export.txt";
    // The export parameter wins over the other two triggers and leads to the user's own folder
    // instead of the common one.
    if (ExportParam > 0) return f_UserPath(kName);
    if (UserCfg.DoExport.Code == 2 || InterfaceMode != 0) return f_CommonUserPath(kName);
    // An empty path tells P_Export that there is nothing to write, which it counts as success.
    return {};
}

bool f_ExpFormatted() { return UserCfg.DoExportFormatiert.Code == 2; }

std::string f_ExpLine(const std::string& key, const std::string& value, const std::string& comment, bool formatted)
{
    // The bare form has no place for the comment, so whatever callers pass there, units included,
    // is dropped.
    if (!formatted) return P_ExpKeyValue(key, value);
    return TExportWriter::padded(key, value, "|", comment);
}

std::string f_ExpSectionLang(const std::string& english, const std::string& german)
{
    // English is chosen only when the international flag is set and the edition is not Wosk; in
    // all other cases the heads are German.
    return !vx::gEdition.IntlEditionFlag || f_EditionWosk() ? german : english;
}

std::string f_PressureClassText(std::int32_t code)
{
    switch (code) {
    case 10: return "N1 (Unterdruck)";
    case 11: return "N2 (Unterdruck)";
    case 20: return u8"P1 (\u00DCberdruck bis 200 Pa)"_cp;
    case 21: return u8"P2 (\u00DCberdruck bis 200 Pa)"_cp;
    case 30: return "H1 (Hochdruck bis 5000 Pa)";
    case 31: return "H2 (Hochdruck bis 5000 Pa)";
    // Unset and unknown codes end here, as in the other class texts, so the comment column is
    // filled for any code.
    default: return "K. A.";
    }
}

std::string f_CondensClassText(std::int32_t code)
{
    return code == 1 ? "D (Trocken)" : code == 2 ? "W (Feucht)" : "K. A.";
}

std::string f_CorrosionClassText(std::int32_t code)
{
    switch (code) {
    case 1: return "1 (Gas)";
    case 2: return u8"2 (Gas und \u00D6l)"_cp;
    case 3: return "3 (Alle Brennstoffe)";
    default: return "K. A.";
    }
}

std::string f_SootFireClassText(std::int32_t code)
{
    if (code == 1) return u8"O (Nicht ru\u00DFbrandbest\u00E4ndig)"_cp;
    if (code == 3) return u8"S/G (Ru\u00DFbrandbest\u00E4ndig)"_cp;
    return "K. A.";
}

// Turns each character into its number and joins them with "/", so three characters give three
// numbers and two slashes; an empty string stays empty.
std::string f_ExpNumbersList(const std::string& letters)
{
    std::string out;
    for (const char c : letters) {
        if (!out.empty()) out += '/';
        out += std::to_string(f_DigitValue(c));
    }
    return out;
}

// Builds the export in memory without touching a file; grade affects only the result line near the
// end.
std::vector<std::string> f_TextExportLines(std::int32_t grade)
{
    // The export keeps its "," whatever the reader's convention.
    const vx::FixedDecimalSeparator fixedFormat(',');
    TExportWriter w(f_ExpFormatted());
    const auto& e2b = EDaten.E2B;
    program_section(w);
    for (int a = 1; a <= 4; ++a) address_section(w, a);
    w.gap();
    w.raw(section(TJobSection::Chimney));
    w.gap();
    concept_block(w);
    // The counts come from the project, so each loop is clamped to the range its records are
    // indexed with; a negative count simply writes no block.
    for (int p = 1; p <= std::clamp(e2b.WerzEN, 0, 30); ++p) heater_block(w, p);
    for (int k = 1; k <= std::clamp(e2b.WARaumEN, 0, 30); ++k) room_block(w, k);
    const std::string connector = u8"*** VERBINDUNGSST\u00DCCK"_cp;
    const std::string chimney = "*** SCHORNSTEIN";
    const std::string extension = u8"*** SCHORNSTEIN-VERL\u00C4NGERUNG"_cp;
    const bool hasExtension = EDaten.KonzepE.Verlaengerung.Code == 2;
    if (f_HasVerbst()) {
        // Connector records follow the 33 chimney places in the same arrays, so connector 1 is at
        // index 34.
        for (int s = 1; s <= std::clamp(e2b.VManEN, 0, 62); ++s)
            product_block(w, TJobKey::ConnectorStructure, s + 33, e2b.VManES[s].Text, connector);
        for (int s = 1; s <= std::clamp(e2b.VGeoEN, 0, 62); ++s)
            geometry_block(w, TJobKey::ConnectorGeometry, s + 33, e2b.VGeoES[s].Text, connector);
    }
    for (int s = 1; s <= std::clamp(e2b.SManEN, 0, 33); ++s)
        product_block(w, TJobKey::ChimneyStructure, s, e2b.SManES[s].Text, chimney);
    // The extension has the fixed index 33, and its product block takes its letters from the
    // geometry list, not from SManES as the loop above does.
    if (hasExtension) product_block(w, TJobKey::ChimneyStructure, 33, e2b.SGeoES[33].Text, extension);
    for (int s = 1; s <= std::clamp(e2b.SGeoEN, 0, 33); ++s)
        geometry_block(w, TJobKey::ChimneyGeometry, s, e2b.SGeoES[s].Text, chimney);
    if (hasExtension) geometry_block(w, TJobKey::ChimneyGeometry, 33, e2b.SGeoES[33].Text, extension);
    for (int k = 1; k <= std::clamp(e2b.KnoEN, 0, 60); ++k) node_block(w, k);
    w.gap();
    w.raw(section(TJobSection::Result));
    w.gap();
    // Only the sign of the grade is exported: a grade of 4 is written as "1", the same as a grade
    // of 1.
    if (grade < 0)
        w.text_line(key(TJobKey::Result), "-1", "Ergebnis negativ");
    else if (grade == 0)
        w.text_line(key(TJobKey::Result), "0", "Ergebnis fehlt / ev. Fehler");
    else
        w.text_line(key(TJobKey::Result), "1", "Ergebnis positiv");
    notices(w);
    w.blank();
    // A member of a local object is not moved on return by itself; the explicit move avoids
    // copying all the lines, and w is not used afterwards.
    return std::move(w.Lines);
}

bool P_Export(std::int32_t grade)
{
    // The Wosk export replaces the text export entirely, and its result is returned as it is.
    if (f_WoskInterface()) return f_ExportWosk(grade);
    const std::string path = f_TextExportPath();
    if (path.empty()) return true;
    std::string bytes;
    // Every line, the last one included, ends in CR LF. The whole text is put together first so
    // that the file is written in a single call.
    for (const std::string& line : f_TextExportLines(grade)) {
        bytes += line;
        bytes += "\r\n";
    }
    if (vx::sys::write_file_atomic(path, bytes)) return true;
    // A failed write is noted in the protocol and reported to the caller as false.
    P_DebugMessage(1, "Procedure U_Start.P_Export", "Fehler beim Schreiben der Exportdatei");
    return false;
}
