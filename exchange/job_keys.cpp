/*
 * Holds the vocabulary of the job files and the comparisons that recognise it. Each key has an
 * English, a short German and a long German spelling, and each section heading an English and a
 * German one. The enum values serve directly as row numbers: the lookups by TJobKey and
 * TJobSection index the tables, and f_FindJobKey turns a row number back into a TJobKey. A new key
 * or section therefore needs its enum value and its row at the same place. The tables are constant
 * and nothing here keeps state, so the functions can be called in any order.
 */
#include "exchange/job_keys.h"

#include "core/text/text_case.h"
#include "core/text/text_helpers.h"

#include <array>

namespace {

using K = TJobKeyForms;

// One row per TJobKey, in its order.
constexpr std::array<TJobKeyForms, kJobKeyCount> kKeys{{
    K{"AUTO", "AUTO", "Automat"},
    K{"PHP", "PHP", "PHP"},
    K{"Engine", "ENGINE", "Engine"},
    K{"WEBAUTO", "WEBAUTO", "WebAutomat"},
    K{"AUTOPRINT", "AUTODRUCKEN", "AutomatDrucken"},
    K{"WEBAUTOPRINT", "WEBAUTODRUCKEN", "WebAutomatDrucken"},
    K{"AUTOSAVE", "AUTOSPEICHERN", "AutomatSpeichern"},
    K{"WEBAUTOSAVE", "WEBAUTOSPEICHERN", "WebAutomatSpeichern"},
    K{"AUTOCHECKONLY", "AUTONURCHECK", "AutomatNurCheck"},
    K{"WEBAUTOCHECKONLY", "WEBAUTONURCHECK", "WebAutomatNurCheck"},
    K{"VBXFUNC1", "VBXFUNC1", "VbxFunc1"},
    K{"VBXLNG", "VBXLNG", "VbxLng"},
    K{"NAME", "NAME", "Name"},
    K{"VERSION", "VER", "Version"},
    K{"PATH", "PFAD", "Pfad"},
    K{"IDENTIFICATION", "ID", "Identifizierung"},
    K{"Project", "PROJBEZ", "ProjektBez"},
    K{"User", "USER", "User"},
    K{"Official", "BEARB", "Bearbeiter"},
    K{"Date", "DATUM", "Datum"},
    K{"NEW", "NEU", "ProjektNeu"},
    K{"READ", "LESEN", "ProjektLesen"},
    K{"OPEN", "OEFFNEN", "ProjektOeffnen"},
    K{"LOAD", "LADEN", "ProjektLaden"},
    K{"READX", "LESENX", "ProjektLesenX"},
    K{"OPENX", "OEFFNENX", "ProjektOeffnenX"},
    K{"LOADX", "LADENX", "ProjektLadenX"},
    K{"SAVE", "SPEICHERN", "ProjektSpeichern"},
    K{"Name1", "NAME1", "Name1"},
    K{"Name2", "NAME2", "Name2"},
    K{"Name3", "NAME3", "Name3"},
    K{"Name4", "ZUS", "Zusatz"},
    K{"Address", "STR", "Strasse"},
    K{"ZipCode", "PLZ", "PLZ"},
    K{"City", "ORT", "Ort"},
    K{"Phone", "TEL", "Telefon"},
    K{"Fax", "FAX", "Telefax"},
    K{"EMail", "EMAIL", "eMail"},
    K{"Internet", "INTERNET", "Internet"},
    K{"DOptimize", "DOPTI", "DurchmesserOptimieren"},
    K{"DOptimizeMax", "DOPTIMIN", "DurchmesserOptimierenMin"},
    K{"DOptimizeMin", "DOPTIMAX", "DurchmesserOptimierenMax"},
    K{"HOptimize", "HOPTI", "HoeheOptimieren"},
    K{"HOptimizeMax", "HOPTIMIN", "HoeheOptimierenMin"},
    K{"HOptimizeMin", "HOPTIMAX", "HoeheOptimierenMax"},
    K{"Environment", "UMG", "Umgebung"},
    K{"Conception", "KON", "Konzeption"},
    K{"Heater", "FEU", "Feuerstaette"},
    K{"HiLoFire", "LAST", "Last"},
    K{"InstallationRoom", "AR", "Aufstellraum"},
    K{"ConnectorStructure", "VBAU", "VBauart"},
    K{"ChimneyStructure", "SBAU", "SBauart"},
    K{"Layer", "SCHALE", "Schale"},
    K{"ConnectorGeometry", "VGEO", "VGeometrie"},
    K{"ChimneyGeometry", "SGEO", "SGeometrie"},
    K{"Outlet", "SMUENDUNG", "SMuendung"},
    K{"Parts", "SVERLAUF", "SVerlauf"},
    K{"PartsV", "VVERLAUF", "VVerlauf"},
    K{"Node", "KNO", "Knoten"},
    K{"Entries", "BEL", "Belegungen"},
    K{"HeatersAtEntry", "FAB", "FeuAnBel"},
    K{"ChimneyPosition", "LAGE", "Lage"},
    K{"ChimneyPosition", "LAGEVERLAUF", "LageVerlauf"},
    K{"HouseIndustry", "HAUSINDU", "HausIndustrie"},
    K{"PressureMode", "BETRWP", "BetriebsweiseP"},
    K{"CondensMode", "BETRWW", "BetriebsweiseW"},
    K{"AirSupply", "LUFTV", "Luftversorgung"},
    K{"AirSupplyMethod", "LUFTZ", "Luftzufuhr"},
    K{"ENTRIES", "E", "Ebenen"},
    K{"APPATENTRY", "FEU_E", "FeuInEbene"},
    K{"CASCADEATENTRY", "KAS_E", "KaskadeInEbene"},
    K{"SUBABSCONNATENTRY", "ABSVERB_E", "AbsVerbInEbene"},
    K{"SUBABSCHIM", "ABSSCHO", "AbsScho"},
    K{"GEONATION", "GEOLAND", "GeodaetischesLand"},
    K{"GEOLOCTION", "GEOORT", "GeodaetischerOrt"},
    K{"HGEO", "HGEO", "GeodaetischeHoehe"},
    K{"GEOHEIGHT", "GEOH", "GeodaetischeHoehe"},
    K{"REGION", "REGION", "Region"},
    K{"SE", "SE", "Sicherheitszahl"},
    K{"SH", "SH", "Korrekturfaktor"},
    K{"GROUND", "FUND", "Fundament"},
    K{"TOTALHEIGHT", "HGES", "Bauhoehe"},
    K{"TOTALLENGTH", "LGES", "Baulaenge"},
    K{"Category", "KAT", "Kategorie"},
    K{"ManufacturerNo", "HERNR", "HerstellerNr"},
    K{"Manufacturer", "HER", "Hersteller"},
    K{"ModelNo", "TYPNR", "TypNr"},
    K{"Model", "TYP", "Typ"},
    K{"FUEL", "BST", "Brennstoff"},
    K{"Fan", "GEBL", "Geblaese"},
    K{"ControlledFan", "GEBLG", "Geregelt"},
    K{"HeaterData", "FDETAIL", "FDetailwerte"},
    K{"QN", "QN", "Nennwaermeleistung"},
    K{"QF", "QF", "Feuerungswaermeleistung"},
    K{"CO2", "CO2W", "CO2Gehalt"},
    K{"MW", "MW", "Abgasmassenstrom"},
    K{"TW", "TW", "Abgastemperatur"},
    K{"PW", "PW", "Zugbedarf"},
    K{"HGV", "HGV", "Heizgasverlust"},
    K{"VbrLuft", "VbrLuft", "Verbrennungsluftbedarf"},
    K{"mVbrLuft", "mVbrLuft", "Verbrennungsluftmassenstrom"},
    K{"RSSManufacturer", "RSSHER", "RSSHersteller"},
    K{"RSSModel", "RSSTYP", "RSSTyp"},
    K{"RSS", "RSS", "Rueckstromsicherung"},
    K{"CrossSectionAuto", "QAUTO", "QAuto"},
    K{"CrossSection", "QFORM", "QForm"},
    K{"CrossSectionCount", "QZUG", "QZug"},
    K{"D1", "QX", "Durchmesser1"},
    K{"D2", "QY", "Durchmesser2"},
    K{"AirAvailable", "LVorh", "LVorhanden"},
    K{"AirPosition", "LLage", "LLage"},
    K{"AirCrossSection", "LQFORM", "LQForm"},
    K{"AirD1", "LQX", "LDurchmesser1"},
    K{"AirD2", "LQY", "LDurchmesser2"},
    K{"WithLoFire", "QNMINANG", "TeillastAngegeben"},
    K{"CombustionAir", "ZUL", "Zuluft"},
    K{"ExtractAir", "ABL", "Abluft"},
    K{"CALCULATEPB", "PBBER", "PBBerechnung"},
    K{"OPENING", "ZULOEFF", "Zuluftoeffnung"},
    K{"APPSINTHISROOM", "FEUIMAR", "FeuerstaettenImAufstellraum"},
    K{"Wall", "MART", "MantelArt"},
    K{"MATERIAL", "MAT", "Material"},
    K{"Thickness", "D", "Dicke"},
    K{"ThermalResist", "WDW", "WDW"},
    K{"ThermalConduct", "WLZ", "WLZ"},
    K{"Rugosity", "RAU", "Rauigkeit"},
    K{"TemperatureClass", "TEMPKL", "TemperaturKlasse"},
    K{"PressureClass", "DRUCKKL", "DruckKlasse"},
    K{"CondensClass", "KONDKL", "KondensatKlasse"},
    K{"CorrosionClass", "KORRKL", "KorrosionsKlasse"},
    K{"SootburnClass", "RUSSKL", "RussbrandKlasse"},
    K{"OPMODE", "Bw", "Betriebsweise"},
    K{"OPMODELIST", "BwListe", "Betriebsweisenliste"},
    K{"DIAMETERLIST", "DListe", "Durchmesserliste"},
    K{"THICKNESSLIST", "DiListe", "Dickenliste"},
    K{"THERMALRESLIST", "WdwListe", "WdwListe"},
    K{"RUGOSITYLIST", "RauListe", "Rauigkeitenliste"},
    K{"GAP", "RISPA", "Ringspalt"},
    K{"H", "H", "H"},
    K{"L", "L", "L"},
    K{"Abgas", "ABGAS", "AbgasL"},
    K{"RESISTANCE", "WID", "Widerstand"},
    K{"ConnPartOut", "VANTFREI", "VAnteilFrei"},
    K{"ConnPartCold", "VANTKALT", "VAnteilKalt"},
    K{"ConnPartWarm", "VANTWARM", "VAnteilWarm"},
    K{"ChimPartOutside", "SANTFREI", "SAnteilFrei"},
    K{"ChimPartCold", "SANTKALT", "SAnteilKalt"},
    K{"ChimPartWarm", "SANTWARM", "SAnteilWarm"},
    K{"ChimOutletResistance", "SMUEWID", "SMuendungWiderstand"},
    K{"ChimOutletPressure", "SMUESTAUBEREICH", "SMuendungStaubereich"},
    K{"ChimOutletRegion", "SMUEREGION", "SMuendungRegion"},
    K{"SchoHausKontakt", "SHKONTAKT", "SHausKontakt"},
    K{"HoeheUeberSchacht", "HUEBERSCHACHT", "HUSchacht"},
    K{"LaengeUeberDachKante", "LUEBERDACHKANTE", "LUDachKante"},
    K{"ThermalResistClass", "WDWKL", "WDWKlasse"},
    K{"VerificationClass", "VERIKL", "VerifikationsKlasse"},
    K{"RESULT", "ERG", "Ergebnis"},
    K{"CERT", "ZERT", "Zertifikat"},
    K{"CLASS", "KLASS", "Klassifizierung"},
    K{"SYSTEMCLASS", "SYSKLASS", "Systemklass"},
    K{"PLANTCLASS", "ANLKLASS", "Anlagenklass"},
    K{"STANDARD", "NORM", "Norm"},
    K{"DISTANCE", "ABST", "Abstand"},
}};

// One row per TJobSection value, in its order, because f_JobSectionForms uses the value as the
// index. The brackets are part of the text: thanks to the closing one, f_SectionIs does not take a
// line beginning "[Address12]" for "[Address1]".
constexpr std::array<TJobSectionForms, kJobSectionCount> kSections{{
    {"[Program]", "[Programm]"},
    {"[Licence]", "[Lizenz]"},
    {"[Project]", "[Projekt]"},
    {"[Address1]", "[Adresse1]"},
    {"[Address2]", "[Adresse2]"},
    {"[Address3]", "[Adresse3]"},
    {"[Address4]", "[Adresse4]"},
    {"[Chimney]", "[Abgasanlage]"},
    {"[ClassSystem]", "[SystemKlassifizierung]"},
    {"[ClassPlant]", "[AnlageKlassifizierung]"},
    {"[Result]", "[Ergebnis]"},
}};

// Compares whole texts without regard to case by folding both sides byte by byte in code page
// 1252. "pfad" equals "PFAD", but "PFAD " with a trailing blank does not, so blanks must be gone
// before a key gets here.
bool same_upper(std::string_view a, std::string_view b)
{
    // Besides rejecting unequal lengths early, this keeps b[i] in range, since the loop below
    // counts only to the size of a.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (vx::cp1252_upper(a[i]) != vx::cp1252_upper(b[i])) return false;
    return true;
}

} // namespace

// The reference points into the constant table and stays valid for the whole run. The index is
// checked by at(), so a value beyond the table throws std::out_of_range instead of reading foreign
// memory.
const TJobKeyForms& f_JobKeyForms(TJobKey key) { return kKeys.at(static_cast<std::size_t>(key)); }
const TJobSectionForms& f_JobSectionForms(TJobSection section)
{
    return kSections.at(static_cast<std::size_t>(section));
}

// Tests a key against the first spellings of a row; high is the index of the last one allowed. 0
// admits only English, 1 adds the short form, 2 or more admits all three, and a negative value
// matches nothing. For the row PATH, PFAD, Pfad the key "pfad" fails with high 0 and matches with
// high 1.
bool f_KeyIs(std::string_view key, const TJobKeyForms& forms, int high)
{
    // The order of this array gives high its meaning, and f_LineStartsWithKey builds the same one;
    // both must change together.
    const std::string_view all[3] = {forms.English, forms.Short, forms.Long};
    // The second condition keeps the index inside the three spellings when high is larger than 2.
    for (int i = 0; i <= high && i < 3; ++i)
        if (same_upper(key, all[i])) return true;
    return false;
}

// Searches a line for the spellings of a row, with high limiting them as in f_KeyIs. The result is
// the position reported by f_PosNoCase, or 0 when no admitted spelling is found.
int f_LineStartsWithKey(std::string_view line, const TJobKeyForms& forms, int high)
{
    const std::string_view all[3] = {forms.English, forms.Short, forms.Long};
    for (int i = 0; i <= high && i < 3; ++i) {
        // The position is handed on as it is, without a test that it is 1. The first spelling with
        // a hit decides, in the order English, short, long, even if a later spelling would occur
        // further left in the line.
        const int p = f_PosNoCase(all[i], line);
        if (p > 0) return p;
    }
    return 0;
}

// Compares only the beginning of the line, so text after the closing bracket does no harm:
// "[projekt] abc" matches "[Projekt]". A blank before the opening bracket prevents the match,
// because nothing is trimmed here.
bool f_SectionIs(std::string_view line, const TJobSectionForms& forms)
{
    // The length test comes first so that a line shorter than the heading is passed over without
    // cutting or comparing it.
    for (std::string_view head : {forms.English, forms.German})
        if (line.size() >= head.size() && same_upper(line.substr(0, head.size()), head)) return true;
    return false;
}

// Walks the table from the top and returns the first row that f_KeyIs accepts with its default
// limit. Order matters where rows share a spelling: "ChimneyPosition" stands in the rows LAGE and
// LAGEVERLAUF, and the search yields the earlier one, LAGE.
TJobKey f_FindJobKey(std::string_view key)
{
    for (int i = 0; i < kJobKeyCount; ++i)
        if (f_KeyIs(key, kKeys[static_cast<std::size_t>(i)])) return static_cast<TJobKey>(i);
    // Count_ means that no row matched. Callers have to test for it before they use the result as
    // a key.
    return TJobKey::Count_;
}

// Joins key and value to one line of the form key=value, adding no blanks, quotes or line end:
// "HGES" and "8.5" give "HGES=8.5". An empty value still leaves the equals sign, as in "HGES=".
std::string P_ExpKeyValue(std::string_view key, std::string_view value)
{
    std::string s(key);
    s += '=';
    s += value;
    return s;
}
