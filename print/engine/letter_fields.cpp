/*
 * Fills a letter, held as a rich-text document, with the data of the current project. The search
 * runs over the document's flat text: at a marker it matches a name from a table, reads index and
 * suffix behind it, asks a value function for the text and writes that over the field. A value
 * function that returns nothing leaves the letter as it stands, while an empty string removes the
 * field. Values come from shared records such as EDaten, RuBE and UserCfg; a page break field may
 * also clear a flag in SkipNextPageBreak. The two entry points at the end apply this to the
 * document in PrintBuffer.
 */
#include "print/engine/letter_fields.h"

#include "air/network_model.h"
#include "calc/geometry/item_lengths.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/materials.h"
#include "calc/walls/wall_resistance.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "modules/soot_fire/soot_fire_state.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/rich_text.h"
#include "shell/shell_service.h"
#include "texts/captions/composite_texts.h"
#include "texts/captions/designations.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/mode_texts.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/room_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/editor/editor_pane.h"
#include "ui/editor/text_editor.h"

#include <optional>
#include <vector>

namespace rt = vx::rt;

namespace {

using vx::print::upper_latin1;
using Value = std::optional<std::string>;

using vx::text1;
std::string not_applicable() { return text1(1779); }
std::string not_given() { return text1(1327); }
// Blanks alone count as empty, and any other text comes back trimmed.
std::string not_given_if_empty(const std::string& s)
{
    const std::string t = vx::trim_blanks(s);
    return t.empty() ? not_given() : t;
}
std::string in_list(const TAuswahl& value, std::int32_t list) { return f_AuswahlText(value, {list}); }
std::string metres(double value) { return f_FmtValueUnit(1, 1, value); }
std::string millimetres(double value) { return f_FmtValueUnit(1, 3, value); }

// The rows of the field table in search order.
enum class Row : std::uint8_t {
    PageBreak, Werz, Section, OuterShell, AirNetwork, Recipient, Addressee, Site, Sweep, SweepOffice, Firm,
    FreeFlue, Date, PlaceDate, Salutation, Occupancy, Norm, FlueKind, Position, Operation, AirSupply, Remarks,
    ProjectCaption, Clerk, Appointment
};
// Aliases lists the accepted names, separated by ";". Indexed permits one index character directly
// after the name, WithSuffix a run that begins with "-". With a flag off, such characters are not
// part of the field and stay in the letter behind the value.
struct FieldRow {
    Row Kind;
    const char* Aliases;
    bool Indexed;
    bool WithSuffix;
};
// Names match as mere beginnings and the first one that yields a value wins, so a longer alias
// must precede its own beginning: BEARB ahead of BEARBEITER would leave "EITER" in the letter.
// BVBEZ also begins with BV of the Site row, but that row gives no value without a suffix, so the
// search goes on to ProjectCaption.
constexpr FieldRow kRows[] = {
    {Row::PageBreak, "NEUESEITE;NS", false, true},
    {Row::Werz, "W", true, true},
    {Row::Section, "S", true, true},
    {Row::OuterShell, "VS", true, true},
    {Row::AirNetwork, "AR", true, true},
    {Row::Recipient, "EMPF\xC4NGER;EMPF", false, true},
    {Row::Addressee, "ADRESSAT;ADR", false, true},
    {Row::Site, "BETREIBER;BETR;BAUVORHABEN;BV;PROJEKT;PRO", false, true},
    {Row::Sweep, "BSM", false, true},
    {Row::SweepOffice, "BBS", false, true},
    {Row::Firm, "FIRMA", false, true},
    {Row::FreeFlue, "IVS", false, true},
    {Row::Date, "DATUM", false, false},
    {Row::PlaceDate, "ORTDATUM", false, false},
    {Row::Salutation, "ANREDE", false, false},
    {Row::Occupancy, "BELEGUNG", false, false},
    {Row::Norm, "NORM", false, false},
    {Row::FlueKind, "ABGASANLAGE", false, false},
    {Row::Position, "LAGEVERLAUF", false, false},
    {Row::Operation, "BETRIEBSWEISE", false, false},
    {Row::AirSupply, "LUFTVERSORGUNG", false, false},
    {Row::Remarks, "BEMERKUNGEN", false, false},
    {Row::ProjectCaption, "BVBEZ", false, false},
    {Row::Clerk, "BEARBEITER;BEARB", false, false},
    {Row::Appointment, "TERMIN", false, false},
};

// An empty string or a trailing ";" yields an empty alias. The field table must not hold one,
// because matches_at accepts an empty word at any position.
std::vector<std::string> split_aliases(const std::string& aliases)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t semi = aliases.find(';', from);
        out.push_back(aliases.substr(from, semi == std::string::npos ? std::string::npos : semi - from));
        if (semi == std::string::npos) return out;
        from = semi + 1;
    }
}

// ---- reading a field ---------------------------------------------------------

bool matches_at(const std::u32string& text, std::size_t at, const std::u32string& word)
{
    // The length check keeps the loop inside the text; a name cut off by the end of the letter is
    // no match.
    if (at + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (upper_latin1(text[at + i]) != upper_latin1(word[i])) return false;
    return true;
}

// The index character's value (1..10), 0 for any other character.
int index_value(char32_t c)
{
    if (c >= U'1' && c <= U'9') return static_cast<int>(c - U'0');
    if (c == U'a' || c == U'A') return 10;
    return 0;
}

bool is_suffix_char(char32_t c)
{
    // The "-" is accepted inside the run too, so a hyphenated word directly behind a field is
    // drawn into its suffix: "W1-TYP-X" gives "-TYP-X", which matches no alias, and the field
    // stays unfilled.
    const char32_t u = upper_latin1(c);
    return u == U'-' || (u >= U'A' && u <= U'Z') || (u >= U'0' && u <= U'9') || u == 0xC4 || u == 0xD6 || u == 0xDC;
}

// Index is 1 when the letter gives none, and HasIndex tells "S" from "S1". Heater and air fields
// simply use Index, so no index means the first; the section fields look at HasIndex, because
// there a missing index has a meaning of its own.
struct Field {
    std::size_t End = 0; // position after the field
    int Index = 1;
    bool HasIndex = false;
    std::string Suffix; // upper case with its "-", CP1252; empty when none
};

// Reads index and suffix after the name ending at p.
Field read_tail(const std::u32string& text, std::size_t p, bool indexed, bool withSuffix)
{
    Field f;
    // Just one character is taken as index, which is why 10 is written as "A". In "W12-TYP" the
    // index is 1 and the "2" then stands where the "-" should be, so no suffix is read and the
    // field is left alone.
    if (indexed && p < text.size() && index_value(text[p]) > 0) {
        f.Index = index_value(text[p]);
        f.HasIndex = true;
        ++p;
    }
    if (withSuffix && p < text.size() && text[p] == U'-') {
        std::u32string run;
        while (p < text.size() && is_suffix_char(text[p])) run += upper_latin1(text[p++]);
        // The aliases are CP1252 literals, so the suffix must be in the same encoding before
        // f_MatchAlias can compare its umlauts.
        f.Suffix = vx::rt::to_cp1252(run);
    }
    f.End = p;
    return f;
}

// Suffixes are compared whole, unlike the field names, so "-Q" does not catch "-Q2" and the order
// of the tests is free in that respect.
bool suffix_is(const Field& f, const char* aliases) { return !f.Suffix.empty() && f_MatchAlias(f.Suffix, aliases); }

// ---- values ------------------------------------------------------------------

Value address_item(int address, const Field& f)
{
    static const std::pair<const char*, int> kItems[] = {
        {"-FIRMA", 1}, {"-NAME", 2}, {"-ZUSATZ", 3}, {"-STRASSE;-STR", 4}, {"-ORT", 5},
        {"-TELEFON;-TEL", 11}, {"-TELEFAX;-FAX", 12}, {"-EMAIL;-MAIL", 15},
    };
    // An address number outside 1..4 falls back to address 1. This concerns the recipient, whose
    // number comes from the user settings; the other rows pass constants.
    if (address < 1 || address > 4) address = 1;
    for (const auto& [aliases, item] : kItems)
        if (suffix_is(f, aliases)) return EDaten.AdrE.SubAdresse[address].Item[item].Text;
    return std::nullopt;
}

Value werz_value(const Field& f)
{
    // Without a suffix an ordinary word that begins with W behind a marker is no field and stays
    // as written.
    if (f.Suffix.empty()) return std::nullopt;
    // This test comes before the suffix is looked at. With two heaters, "W3-TYP" becomes text
    // 1779, and so does "W3" with a suffix that no alias knows.
    if (f.Index > f_WerzCount()) return not_applicable();
    const int s = f_WerzSetOfLetter(f.Index);
    // f_WerzSetOfLetter turns the letter's running number into the record number; the range check
    // must precede the access to WerzE.
    if (s < 1 || s > 30) return not_applicable();
    const TWerzE& w = EDaten.WerzE[s];
    if (suffix_is(f, "-KATEGORIE;-KAT")) return in_list(w.Kategorie, f_AwlIdWerzCategory());
    if (suffix_is(f, "-HERSTELLER;-HERST")) return w.Hersteller.Text;
    if (suffix_is(f, "-TYP;-FABRIKAT")) return w.Typ.Text;
    // Size and fireplace opening exclude each other: an open fireplace shows text 1779 for its
    // size, and any other heater shows it for the opening.
    if (suffix_is(f, "-QN;-NWL;-NENNW\xC4RMELEISTUNG;-W\xC4RMELEISTUNG;-NENNLEISTUNG;-LEISTUNG"))
        return f_WerzIsOpenFireplace(s) ? not_applicable() : f_WerzSizeText(s);
    // The literal is split after \xD6 because a hex escape takes all hex digits that follow, and
    // the F's of the word would be read as part of it.
    if (suffix_is(f, "-FEUERRAUM\xD6" "FFNUNG;-FEUERRAUM;-AF"))
        return f_WerzIsOpenFireplace(s) ? f_WerzConnectionText(s) : not_applicable();
    if (suffix_is(f, "-NWLMAX")) return f_WerzSizedByQN(s) ? f_FmtValueRecUnit(w.QN[2]) : not_given();
    // Two kinds of absence are kept apart: a heater not sized by QN gives the "not given" text,
    // one without a minimum load the "not applicable" text.
    if (suffix_is(f, "-NWLMIN")) {
        if (!f_WerzSizedByQN(s)) return not_given();
        return f_HeaterHasMinLoad(s) ? f_FmtValueRecUnit(w.QN[1]) : not_applicable();
    }
    if (suffix_is(f, "-BRENNSTOFF;-BST")) return in_list(w.Brennstoff, 6050);
    if (suffix_is(f, "-ABGASTEMPERATUR;-TEMPERATUR;-TW")) return f_WerzValuePairB(s);
    // The empty string removes the field from the letter, whereas nullopt would leave its name
    // standing.
    if (suffix_is(f, "-ZULASSUNGEN;-ZULASSUNG")) return std::string();
    return std::nullopt;
}

// Except for the length, these lists serve both section_value and free_flue_value, so a spelling
// added here is accepted for both kinds of field.
const char* const kMaterialAliases = "-MATERIAL;-MAT;-INNENWANDMATERIAL;-INNENWANDMAT;-INNENWAND";
const char* const kHeightAliases = "-WIRKSAMEH\xD6HE;-H\xD6HE;-H";
const char* const kLengthAliases = "-GESTRECKTEL\xC4NGE;-L\xC4NGE;-L";
const char* const kTemperatureAliases = "-MAXIMALTEMPERATUR;-MAXIMALTEMP;-TEMPERATUR;-MAXTEMP;-TEMP";
const char* const kPressureAliases = "-MAXDRUCK;-DRUCK;-NPH";

// The wall's thermal resistance of product a as the three WDW suffixes
// show it; empty when the suffix is none of them.
Value wall_value(const Field& f, int a, bool outerShell)
{
    const bool asClass = suffix_is(f, "-WDWKLASSE") || suffix_is(f, "-WDWGRUPPE");
    // The empty result tells section_value to go on with its other suffixes, so it must be
    // returned before any wall data is computed.
    if (!asClass && !suffix_is(f, "-WDW")) return std::nullopt;
    // For the S row the second argument of P_AKManWallData is false in one case: a ventilated
    // product whose section count is not 1. The VS row passes true for both flags, whatever the
    // product.
    const bool ventilated = f_RiSpaVentilated(EDaten.AKManE[a].RiSpaMatE.Code);
    double R = 0, Dh = 0, Dh1 = 0, Dh2 = 0;
    if (outerShell)
        P_AKManWallData(a, true, R, Dh, Dh1, Dh2, true);
    else
        P_AKManWallData(a, f_AKManSectionCount(a) == 1 || !ventilated, R, Dh, Dh1, Dh2, ventilated);
    if (asClass) {
        std::string text;
        return f_ResistanceClassText(2, text, R);
    }
    // An undefined R bypasses the rounding and reaches the formatter unchanged.
    return f_FmtValueUnit(16, 1, f_IsUndefined(R) ? R : f_RoundDecimals(3, R));
}

std::string layer_material(int a, int section)
{
    // Callers pass the flue or outer section number as they get it; anything but 1 or 2 is
    // answered with a text before Schicht is accessed.
    if (section < 1 || section > 2) return not_applicable();
    return in_list(EDaten.AKManE[a].Schicht(section, 1).Mat, 8512);
}

Value section_value(const Field& f, bool outerShell)
{
    if (f.Suffix.empty()) return std::nullopt;
    const int count = f_SchoSectionCount();
    // Only an index written in the letter can be too high. The default chosen below stays within
    // the list or is caught by the range checks on the record numbers.
    if (f.HasIndex && f.Index > count) return not_applicable();
    const bool mouth = suffix_is(f, "-EINM\xDCNDUNG;-EINM\xDCND");
    // Without an index the mouth is taken from section 1 and everything else from the last
    // section. With three sections, "S-TYP" reads section 3, "S-EINMÜNDUNG" section 1, "S2-TYP"
    // section 2, and "S4-TYP" becomes text 1779.
    const int c = f.HasIndex ? f.Index : mouth ? 1 : count;
    const int a = f_SManSetOfLetter(c);
    const int g = f_SGeoSetOfLetter(c);
    // The mouth is handled ahead of the product check because it needs only its own record, whose
    // number has a different range.
    if (mouth) {
        const int k = f_KnoSetOfLetter(c);
        if (k < 1 || k > 60) return not_applicable();
        return f_WidthText(EDaten.KnoE[k].Wid, f_AwlId8636(-1));
    }
    // Product number 0 passes here, unlike the heater and mouth numbers, which must be at least 1.
    if (a < 0 || a > 95) return not_applicable();
    const TAKManE& m = EDaten.AKManE[a];
    const int n = f_AKManSectionCount(a);
    const int flue = f_AKManFlueSection(a);
    const int outer = f_AKManOuterSection(a);
    // Geometry and product numbers are looked up separately, so a section can have a usable
    // product without usable geometry. Only height and length depend on this flag; they then show
    // Undefiniert as the formatter renders it.
    const bool geoValid = vx::flue_items::in_table(g);
    // With an index this is the height of that section, without one the sum over the whole list:
    // "S2-H" against "S-H". The length below works the same way.
    if (suffix_is(f, kHeightAliases))
        return metres(f.HasIndex ? (geoValid ? EDaten.AKGeoE[g].H.Value : Undefiniert) : f_SchoListHeightSum());
    if (suffix_is(f, kLengthAliases))
        return metres(f.HasIndex ? (geoValid ? EDaten.AKGeoE[g].L.Value : Undefiniert) : f_SchoListLengthSum());
    if (Value v = wall_value(f, a, outerShell)) return v;
    // The VS row must leave here, because "-Q" and the material aliases mean the outer section for
    // it and the flue section for the S row below. Suffixes known only to the S row leave a VS
    // field unfilled.
    if (outerShell) {
        if (suffix_is(f, "-Q")) return f_ProductSectionText(2, outer, a);
        if (suffix_is(f, kMaterialAliases)) return layer_material(a, outer);
        return std::nullopt;
    }
    // A product with two sections counts as a lined one; the same test decides whether the "-Q2"
    // and "-MATERIAL2" fields have a value.
    if (suffix_is(f, "-SANIERUNG;-QUERSCHNITTSVERMINDERUNG;-QV")) return n == 2 ? f_TextYes() : f_TextNo();
    if (suffix_is(f, "-KATEGORIE;-KAT")) {
        TAuswahl category;
        P_CopyAKKategorie(m.Kategorie, category);
        return in_list(category, f_AwlId8014());
    }
    if (suffix_is(f, "-HERSTELLER;-HERST")) return m.Hersteller.Text;
    if (suffix_is(f, "-TYP;-FABRIKAT")) return m.Typ.Text;
    if (suffix_is(f, "-Q;-Q1")) return f_ProductSectionText(2, flue, a);
    if (suffix_is(f, "-Q2")) return n == 2 ? f_ProductSectionText(2, outer, a) : not_applicable();
    if (suffix_is(f, "-MATERIAL2;-MAT2;-INNENWANDMATERIAL2;-INNENWANDMAT2;-INNENWAND2"))
        return n == 2 ? layer_material(a, outer) : not_applicable();
    if (suffix_is(f, "-BESTELLNUMMER;-BESTELLNR")) return m.QS[1].BestellNummer.Text;
    if (suffix_is(f, "-FU")) return f_MoistureClassText(m.FU.Code);
    if (suffix_is(f, kTemperatureAliases)) return f_FmtValueRecUnit(m.Tmax);
    if (suffix_is(f, "-RUSSBRAND;-RUB")) return f_BoolCaption(m.RussB.Code);
    if (suffix_is(f, kPressureAliases)) return in_list(m.NPH, 8130);
    if (suffix_is(f, "-BRENNSTOFFE;-BRENNSTOFF;-BST")) return in_list(m.Korr, 8170);
    if (suffix_is(f, "-ZULASSUNGEN;-ZULASSUNG")) return f_TextBeforeBracket(m.Zulassungen.Text, "", "");
    if (suffix_is(f, "-KLASSIFIZIERUNG;-KLASSIFIZ")) {
        if (f_HasDesignation(a)) return f_DesignationAllNorms(a);
        std::string text;
        return f_Designation(a, text);
    }
    if (suffix_is(f, kMaterialAliases)) return layer_material(a, flue);
    return std::nullopt;
}

Value air_value(const Field& f)
{
    if (f.Suffix.empty()) return std::nullopt;
    const int r = f.Index;
    // A missing index means set 1, and the room details are taken from room 1 of the set.
    const TLvbE& lvb = EDaten.LvbE[r];
    const TRaumE& room = lvb.RaumE[1];
    if (suffix_is(f, "-BEZEICHNUNG;-BEZ")) {
        std::string s = in_list(lvb.LvbKategorie, 11010);
        if (f_LvbNutzEinhGiven(r)) {
            // The bracket behind the category names the room. Code 1 gets a fixed text, and only
            // if f_IsLvbKategorie1 holds; code -1 means nothing chosen and adds no bracket. Other
            // codes are looked up in a list whose number is computed: an AlterRaumBez code of 1
            // selects list 11041.
            const std::int32_t code = room.RBezE.Code;
            if (code == 1) {
                if (f_IsLvbKategorie1(r)) s += " (" + f_LowerFirst(text1(192)) + ")";
            } else if (code != -1) {
                s += " (" + f_AuswahlText(room.RBezE, {11040 + CommonData0.AlterRaumBez.Code}) + ")";
            }
        }
        return s;
    }
    if (suffix_is(f, "-NUTZUNGSEINHEIT;-NUTZEINH")) {
        // Either condition suffices for the "not given" text, so a unit code of -1 is never looked
        // up in the list.
        if (!f_LvbNutzEinhGiven(r) || lvb.Nutzungseinheit.Code == -1) return not_given();
        std::string s = in_list(lvb.Nutzungseinheit, 11020);
        if (!lvb.Nutzer.Text.empty()) s += " (" + text1(1826) + ": " + lvb.Nutzer.Text + ")";
        return s;
    }
    // A volume of 0 counts as not entered; the opening areas below treat 0 in the same way.
    if (suffix_is(f, "-VOLUMEN;-VOL;-RAUMINHALT"))
        return room.RVolE.Value > 0 ? f_FmtValueRecUnit(room.RVolE) : not_given();
    if (suffix_is(f, "-ZULUFTART;-ZULUFT"))
        return room.RZulArtE.Code == -1 ? not_applicable() : in_list(room.RZulArtE, 11110);
    if (suffix_is(f, "-ZULUFTQUERSCHNITT;-ZULUFTQ"))
        return f_OpeningValue(1, r, 1, 1) <= 0 ? not_given() : f_OpeningText(1, r, 1, true, 1);
    if (suffix_is(f, "-ABLUFTART;-ABLUFT"))
        return room.RAblArtE.Code == -1 ? not_applicable() : in_list(room.RAblArtE, 11140);
    if (suffix_is(f, "-ABLUFTQUERSCHNITT;-ABLUFTQ"))
        return f_OpeningValue(2, r, 1, 1) <= 0 ? not_given() : f_OpeningText(2, r, 1, true, 1);
    return std::nullopt;
}

Value free_flue_value(const Field& f)
{
    // No test for a missing suffix is needed, since suffix_is then fails for each line and the
    // function ends with nullopt.
    if (suffix_is(f, "-AUFTRAGNUMMER")) return RuBE.IVSAuftragnummer.Text;
    if (suffix_is(f, "-AUFTRAGGEBER")) return RuBE.IVSAuftraggeber.Text;
    if (suffix_is(f, "-PRODUKT")) return RuBE.IVSProdukt.Text;
    if (suffix_is(f, kHeightAliases)) return millimetres(RuBE.IVSBauhoehe.Value);
    if (suffix_is(f, "-DURCHMESSER;-DM")) return millimetres(RuBE.DurchmesserE.Value);
    if (suffix_is(f, kTemperatureAliases)) return IvsClassText;
    if (suffix_is(f, kPressureAliases)) return IvsPressureText;
    if (suffix_is(f, "-DW")) return IvsLinerText;
    if (suffix_is(f, "-CHEM")) return IvsChemText.substr(0, 1);
    // IvsChemText packs two values: its first character is the "-CHEM" value, and what lies
    // between the first and last character is the duration. "ABCDE" gives "A" and "BCD"; a text of
    // two characters or fewer has no duration, and the size test keeps the subtraction from
    // wrapping.
    if (suffix_is(f, "-DAUER")) return IvsChemText.size() > 2 ? IvsChemText.substr(1, IvsChemText.size() - 2) : "";
    if (suffix_is(f, kMaterialAliases)) return IvsMaterialText;
    if (suffix_is(f, "-RUSSBRAND;-RUB")) return IvsSootText;
    if (suffix_is(f, "-KLASSIFIZIERUNG;-KLASSIFIZ")) return IvsDesignation;
    return std::nullopt;
}

// The page the job is on: counted pages in the count pass, drawn pages else.
int current_page() { return f_OutputKind() == 1 ? DruCtrl.PageCount : DruCtrl.PageNo; }

std::string page_break_value(const Field& f, int y, int pass)
{
    const int top = current_page() <= 1 ? DruCtrl.FirstPageTopY : DruCtrl.PageTopY;
    // At the top of a page a break would only produce an empty page, so the field is removed. A
    // pending skip flag is not used up in this case.
    if (y <= top) return {};
    // Each flag suppresses one break and is then cleared. Passes 1 and 2 have a flag each, so
    // using one up leaves the other pending, and testing pass first keeps the index within these
    // two.
    if ((pass == 1 || pass == 2) && SkipNextPageBreak[pass]) {
        SkipNextPageBreak[pass] = false;
        return {};
    }
    // Only the exact suffix "-0" selects the first form; a missing or different suffix gives
    // "\PAGEBREAK1".
    return f.Suffix == "-0" ? "\\PAGEBREAK0" : "\\PAGEBREAK1";
}

std::string remarks_text()
{
    const TEditor* pane = f_PaneOfIndex(1);
    if (!pane) return {};
    std::string s;
    // The separator is added only once s holds something, so leading empty lines vanish while
    // inner ones survive: "", "A", "", "B" becomes A, an empty line, B.
    for (const std::string& line : pane->PlainLines()) s += (s.empty() ? "" : "\r\n") + line;
    s = vx::trim_blanks(s);
    // Blanks and line ends can alternate at both ends, so each turn removes one line end and trims
    // again. A turn that finds neither returns, and as the other turns shorten the text, the loop
    // ends.
    while (true) {
        if (s.rfind("\r\n", 0) == 0)
            s = vx::trim_blanks(s.substr(2));
        else if (s.size() >= 2 && s.compare(s.size() - 2, 2, "\r\n") == 0)
            s = vx::trim_blanks(s.substr(0, s.size() - 2));
        else
            return s;
    }
}

Value field_value(const FieldRow& row, const Field& f, int y, int pass)
{
    const TAdrE& adr = EDaten.AdrE;
    // Sweep and SweepOffice are two names for address 3. Only the page break row uses y and pass;
    // the other rows give the same value wherever the letter stands.
    switch (row.Kind) {
    case Row::PageBreak: return page_break_value(f, y, pass);
    case Row::Werz: return werz_value(f);
    case Row::Section: return section_value(f, false);
    case Row::OuterShell: return section_value(f, true);
    case Row::AirNetwork: return air_value(f);
    case Row::Recipient: return address_item(UserCfg.AusdruckEmpfaenger.Code, f);
    case Row::Addressee: return address_item(1, f);
    case Row::Site: return address_item(2, f);
    case Row::Sweep:
    case Row::SweepOffice: return address_item(3, f);
    case Row::Firm: return address_item(4, f);
    case Row::FreeFlue: return free_flue_value(f);
    case Row::Date: return adr.Tagesdatum.Text;
    case Row::PlaceDate: return f_JoinTexts({vx::trim_blanks(UserCfg.DatumZusatz.Text), " ", adr.Tagesdatum.Text});
    case Row::Salutation: {
        const std::string s = vx::trim_blanks(adr.SubAdresse[1].Item[9].Text);
        return s.empty() ? text1(2224) : s;
    }
    case Row::Occupancy: return text1(f_IsSingleWerz() ? 722 : 1582);
    case Row::Norm: return f_ModeSelectionText();
    case Row::FlueKind: return f_ProductKindCaption();
    case Row::Position: return in_list(EDaten.KonzepE.LageVerlauf, 4050);
    case Row::Operation: return f_SystemTypeText();
    case Row::AirSupply: return in_list(EDaten.KonzepE.Luftversorgung, 4120);
    case Row::Remarks: return remarks_text();
    case Row::ProjectCaption: return f_AdrKindCaption(1);
    case Row::Clerk: return not_given_if_empty(adr.Sachbearbeiter.Text);
    case Row::Appointment: return not_given_if_empty(adr.Termin[1].Text);
    }
    return std::nullopt;
}

void set_blue(rt::Document& document, rt::CharFormat& format)
{
    format.Color = vx::rt::color_index(document, 0, 0, 255);
}

// ---- check fields --------------------------------------------------------------

struct CheckValue {
    bool Ticked = false;
    std::string Caption;
    bool NotApplicable = false; // the field becomes text 1779
};

// An empty result leaves the brackets and the name in the letter, as with the text fields.
std::optional<CheckValue> check_value(char32_t name, const Field& f)
{
    switch (name) {
    case U'K':
        // This and the next field ask the same question with opposite sign, so exactly one of the
        // two boxes is ticked.
        if (suffix_is(f, "-\xDC" "BERDRUCK")) return CheckValue{f_PositivePressureOperation(-1), text1(2424)};
        if (suffix_is(f, "-UNTERDRUCK")) return CheckValue{!f_PositivePressureOperation(-1), text1(2470)};
        if (suffix_is(f, "-RAUMLUFTUNABH\xC4NGIG"))
            return CheckValue{EDaten.KonzepE.Luftversorgung.Code == 2, text1(2066)};
        return std::nullopt;
    case U'W':
        if (!suffix_is(f, "-OFFENERKAMIN")) return std::nullopt;
        if (f.Index > f_WerzCount()) return CheckValue{false, {}, true};
        return CheckValue{f_WerzIsOpenFireplace(f_WerzSetOfLetter(f.Index)), text1(1870)};
    case U'S': {
        // The suffix is settled before the index is checked, so an unknown suffix leaves the text
        // alone even when the index is too high. The text fields of the S row do it the other way
        // round.
        const bool solid = suffix_is(f, "-SCHORNSTEIN");
        const bool pipe = suffix_is(f, "-ABGASLEITUNG");
        const bool wet = suffix_is(f, "-FEUCHTEUNEMPFINDLICH;-FU");
        if (!solid && !pipe && !wet) return std::nullopt;
        const int count = f_SchoSectionCount();
        if (f.HasIndex && f.Index > count) return CheckValue{false, {}, true};
        // As for the text fields, a missing index selects the last section.
        const int a = f_SManSetOfLetter(f.HasIndex ? f.Index : count);
        if (solid) return CheckValue{f_AKManAnySolidFuel(a), f_TextPart(f_CapFlueVertical(3), 1, true)};
        if (pipe) return CheckValue{f_AKManNoSolidFuel(a), text1(48)};
        return CheckValue{f_WetOperation(-1), text1(847)};
    }
    // Plain brackets followed by a blank become an empty box, to be ticked by hand; the caption is
    // whatever the letter says behind them.
    case U' ': return CheckValue{false, {}};
    default: return std::nullopt;
    }
}

} // namespace

bool f_MatchAlias(const std::string& word, const std::string& aliases)
{
    const std::string w = vx::cp_upper(word);
    for (const std::string& alias : split_aliases(aliases))
        if (vx::cp_upper(alias) == w) return true;
    return false;
}

std::u32string P_CheckBoxText(bool ticked, const std::string& caption)
{
    // The box must stay the first character, because fill_letter_checks gives the box font to
    // exactly that one.
    std::u32string s(1, ticked ? vx::print::kBoxTicked : vx::print::kBoxEmpty);
    s += U' ';
    s += vx::rt::from_cp1252(caption);
    return s;
}

namespace vx::print {

void fill_letter_fields(rt::Document& document, int y, int pass)
{
    // The whole document is searched once for ">" and then once for "<", which differs only in
    // writing the value with a small first letter.
    for (const char32_t marker : {U'>', U'<'}) {
        std::u32string text = flat_text(document);
        std::size_t from = 0;
        while (true) {
            const std::size_t d = text.find(marker, from);
            if (d == std::u32string::npos) break;
            // Starting one past the marker guarantees progress when no name matches there.
            from = d + 1;
            bool replaced = false;
            for (const FieldRow& row : kRows) {
                for (const std::string& alias : split_aliases(row.Aliases)) {
                    if (!matches_at(text, d + 1, rt::from_cp1252(alias))) continue;
                    // alias.size() counts bytes, which equals the number of characters in the flat
                    // text because the aliases are single-byte CP1252.
                    const Field f = read_tail(text, d + 1 + alias.size(), row.Indexed, row.WithSuffix);
                    Value value = field_value(row, f, y, pass);
                    // A matching name without a value does not end the search; a later alias or
                    // row may fit the same text, as BVBEZ does after BV.
                    if (!value) continue;
                    if (marker == U'<') *value = f_LowerFirst(*value);
                    // The project caption keeps the format of the field it replaces, while the
                    // other values are turned blue.
                    const bool plain = row.Kind == Row::ProjectCaption;
                    const std::size_t n =
                        replace_range(document, d, f.End, rt::from_cp1252(*value), [&document, plain](rt::CharFormat& c) {
                            if (!plain) set_blue(document, c);
                        });
                    // Resume after the value: what it holds is never a field.
                    from = d + n;
                    // The replacement shifts what follows: a field of 6 characters replaced by a
                    // value of 10 moves the rest by 4. Searching the old text would give wrong
                    // positions for the next replace_range.
                    text = flat_text(document);
                    replaced = true;
                    break;
                }
                if (replaced) break;
            }
        }
    }
}

void fill_letter_checks(rt::Document& document)
{
    std::u32string text = flat_text(document);
    std::size_t from = 0;
    // The flag says whether an index character may follow the name. The blank stands for brackets
    // without a name and is also the only entry read without a suffix.
    static const std::pair<char32_t, bool> kNames[] = {{U'K', false}, {U'W', true}, {U'S', true},
                                                        {U'V', true}, {U'A', false}, {U' ', false}};
    while (true) {
        const std::size_t d = text.find(U"[]", from);
        if (d == std::u32string::npos) return;
        from = d + 1;
        for (const auto& [name, indexed] : kNames) {
            // VS and AR are read but never filled.
            const std::u32string word = name == U'V' ? U"VS" : name == U'A' ? U"AR" : std::u32string(1, name);
            if (!matches_at(text, d + 2, word)) continue;
            const Field f = read_tail(text, d + 2 + word.size(), indexed, name != U' ');
            const std::optional<CheckValue> v = name == U'V' || name == U'A' ? std::nullopt : check_value(name, f);
            if (!v) continue;
            const std::u32string value = v->NotApplicable ? rt::from_cp1252(not_applicable())
                                                           : P_CheckBoxText(v->Ticked, v->Caption);
            const std::size_t n =
                replace_range(document, d, f.End, value, [&document](rt::CharFormat& c) { set_blue(document, c); });
            // Only the box character gets the symbol font and the larger size; the caption keeps
            // the font of the field. Text 1779 has no box, so it must not be formatted this way.
            if (!v->NotApplicable)
                format_range(document, d, d + 1, [&document](rt::CharFormat& c) {
                    c.Font = rt::font_index(document, rt::from_cp1252(kCheckBoxFont));
                    c.Size = 28;
                    set_blue(document, c);
                });
            from = d + n;
            text = flat_text(document);
            break;
        }
    }
}

} // namespace vx::print

namespace {
template <typename F>
void edit_print_buffer(F&& change)
{
    // The change is made on a local document and put back as a whole. PrintBuffer must exist by
    // then, as it is used without a test.
    rt::Document document = PrintBuffer->Document();
    change(document);
    PrintBuffer->ReplaceDocument(std::move(document));
    // Clearing the undo list after the exchange means the filled letter cannot be turned back into
    // its field names by undo.
    PrintBuffer->ClearUndo();
}
} // namespace

void P_FillLetterFields(int y, int pass)
{
    edit_print_buffer([y, pass](rt::Document& d) { vx::print::fill_letter_fields(d, y, pass); });
}

// Both numbers go unused, since no check field depends on the position or the pass.
void P_FillLetterChecks(int, int)
{
    edit_print_buffer([](rt::Document& d) { vx::print::fill_letter_checks(d); });
}
