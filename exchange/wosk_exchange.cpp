#include "exchange/wosk_exchange.h"

#include "calc/geometry/item_lengths.h"
#include "calc/predicates/norm_options.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/topology/letter_sets.h"
#include "core/environment/protocol.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "exchange/partner_interface.h"
#include "platform/system/files.h"
#include "texts/captions/designations.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/product_texts.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr std::int64_t kMaxIniBytes = 4 * 1024 * 1024;

// The whole ini in memory: sections in file order, each with its lines.
struct TIniSection {
    std::string Head; // the line "[name]" as it stood; empty for lines before the first section
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Keys; // key, value; key empty: a line kept as it is
};

class TMemIni {
  public:
    void load(const std::string& text)
    {
        Sections.push_back({});
        std::size_t from = 0;
        while (from < text.size()) {
            auto end = text.find('\n', from);
            std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::string t = vx::trim_blanks(line);
            if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
                Sections.push_back({line, vx::trim_blanks(t.substr(1, t.size() - 2)), {}});
            } else if (const auto eq = line.find('='); eq != std::string::npos && !t.empty() && t[0] != ';') {
                Sections.back().Keys.emplace_back(vx::trim_blanks(line.substr(0, eq)), line.substr(eq + 1));
            } else if (!t.empty()) {
                Sections.back().Keys.emplace_back(std::string(), line);
            }
            if (end == std::string::npos) break;
            from = end + 1;
        }
    }
    TIniSection& section(const std::string& name)
    {
        for (TIniSection& s : Sections)
            if (!s.Head.empty() && vx::cp1252_upper(s.Name) == vx::cp1252_upper(name)) return s;
        Sections.push_back({"[" + name + "]", name, {}});
        return Sections.back();
    }
    void erase(const std::string& name) { section(name).Keys.clear(); }
    void write(const std::string& sectionName, const std::string& key, const std::string& value)
    {
        auto& keys = section(sectionName).Keys;
        for (auto& kv : keys)
            if (!kv.first.empty() && vx::cp1252_upper(kv.first) == vx::cp1252_upper(key)) {
                kv.second = value;
                return;
            }
        keys.emplace_back(key, value);
    }
    std::string text() const
    {
        std::string out;
        for (const TIniSection& s : Sections) {
            if (!s.Head.empty()) out += s.Head + "\r\n";
            for (const auto& [k, v] : s.Keys) out += (k.empty() ? v : k + "=" + v) + "\r\n";
        }
        return out;
    }
    std::vector<TIniSection> Sections;
};

std::string yes_no(bool b) { return b ? "Ja" : "Nein"; }

std::string grade_word(std::int32_t g) { return g < 0 ? "NEG" : g == 0 ? "ERROR" : "POS"; }

double qx(const TQuerschnittE& q) { return q.QX.Value; }

bool has_cascade()
{
    const auto& k = EDaten.KonzepE;
    const int levels = std::clamp(k.xAnzE.Code, 0, 30);
    for (int i = 1; i <= levels; ++i)
        if (k.AnzWiE[i].Code % 100 > 1) return true;
    return false;
}

std::string levels_text()
{
    const std::int32_t n = EDaten.KonzepE.xAnzE.Code;
    return n == -1 ? "-" : std::to_string(n);
}

std::string method()
{
    std::string hints;
    P_CollectModeHints(hints);
    return hints.empty() ? "Norm" : "Gutachten";
}

bool solid_fuel(std::int32_t code)
{
    for (const std::int32_t c : {50, 60, 70, 80, 81, 85, 86})
        if (code == c) return true;
    return false;
}

// The text after the first " - ".
std::string after_dash(const std::string& s)
{
    const auto p = s.find(" - ");
    return p == std::string::npos ? s : s.substr(p + 3);
}

std::string before_resistance(const std::string& s)
{
    for (const char* cut : {" (R", " (TR", " R", " TR"}) {
        const auto p = s.find(cut);
        if (p != std::string::npos) return s.substr(0, p);
    }
    return s;
}

int valid_item(int a, int lo, int hi) { return a >= lo && a <= hi ? a : -1; }

void write_sections(TMemIni& ini, std::int32_t grade)
{
    ini.write("Interface", "Aktiv", "Nein");

    ini.erase("Konzeption");
    const std::string inside = yes_no(EDaten.KonzepE.LageVerlauf.Code == 1);
    const std::string cascade = yes_no(has_cascade());
    ini.write("Konzeption", "ImGebaeude", inside);
    ini.write("Konzeption", "FA", levels_text());
    ini.write("Konzeption", "Kaskade", cascade);

    ini.erase("Feuerstaette_1");
    const int r = valid_item(f_WerzSetOfLetter(1), 1, 30);
    if (r > 0) {
        const TWerzE& w = EDaten.WerzE[r];
        ini.write("Feuerstaette_1", "Festbrennstoff", yes_no(solid_fuel(w.Brennstoff.Code)));
        ini.write("Feuerstaette_1", "Dh", f_WoskDiameter(qx(w.QS[1])));
        const double tw = w.TW[2].Value;
        ini.write("Feuerstaette_1", "TW", f_RealToStr(f_IsUndefined(tw) ? tw : tw - vx::kCelsiusZero));
        ini.write("Feuerstaette_1", "PW", f_RealToStr(w.PW[2].Value));
        if (ResultsValid != 0) {
            if (f_WerzActualValuesPos())
                ini.write("Feuerstaette_1", "PZW", f_RealToStr(f_CaseValueA(0, false)));
            else if (f_WerzActualValuesNeg())
                ini.write("Feuerstaette_1", "PZW", f_RealToStr(f_CaseValueB(0, false)));
        }
    }

    // Without connecting pieces the section is written with empty values.
    ini.erase("VERBINDUNGSSTUECK_1");
    const int m = valid_item(f_VManSetOfLetter(1), 0, 95);
    const int g = valid_item(f_VGeoSetOfLetter(1), 0, 95);
    std::string dh, len, fittings;
    if (m >= 0 && g >= 0) {
        const int s = std::clamp(f_AKManFlueSection(m), 1, 2);
        dh = f_WoskDiameter(qx(EDaten.AKManE[m].QS[s]));
        len = f_RealToStr(EDaten.AKGeoE[g].L.Value);
        int count = 0;
        for (int j = 1; j <= 9; ++j) {
            const TWidE& row = EDaten.AKGeoE[g].Wid[j];
            if (row.Anz.Code > 0 && row.Art.Code >= 0 && row.Art.Code <= 39) count += row.Anz.Code;
        }
        fittings = std::to_string(count);
    }
    ini.write("VERBINDUNGSSTUECK_1", "Dh", dh);
    ini.write("VERBINDUNGSSTUECK_1", "L", len);
    ini.write("VERBINDUNGSSTUECK_1", "AnzWid", fittings);

    ini.erase("SCHORNSTEIN_1");
    const int c = valid_item(f_SManSetOfLetter(1), 0, 95);
    const std::int32_t type = EDaten.AKManE[1].Typ.Code;
    ini.write("SCHORNSTEIN_1", "Sys", type == -1 ? "-" : std::to_string(f_WoskSystemCode(type)));
    ini.write("SCHORNSTEIN_1", "Sysname", c >= 0 ? EDaten.AKManE[c].Typ.Text : std::string());
    ini.write("SCHORNSTEIN_1", "B", f_RealToStr(EDaten.SBauhoehe.Value));
    ini.write("SCHORNSTEIN_1", "H", f_RealToStr(f_SchoTotalHeightExt(0)));
    ini.write("SCHORNSTEIN_1", "Dh",
              c >= 0 ? f_WoskDiameter(qx(EDaten.AKManE[c].QS[std::clamp(f_AKManFlueSection(c), 1, 2)])) : "");

    ini.erase("SystemKlassifizierung");
    ini.erase("Anlage-Klassifizierung");
    const int k = valid_item(EDaten.E2B.SManEN, 0, 95);
    if (k >= 0) {
        std::string designation;
        f_Designation(k, designation);
        const std::string norm = DesignationNormName;
        ini.write("SystemKlassifizierung", "Zert", f_TextBeforeBracket(EDaten.AKManE[k].Zulassungen.Text, "", ""));
        ini.write("SystemKlassifizierung", "Norm", norm);
        ini.write("SystemKlassifizierung", "Klass", after_dash(designation));
        const std::string all = f_DesignationAllNorms(k);
        ini.write("Anlage-Klassifizierung", "NORM", DesignationNormName);
        ini.write("Anlage-Klassifizierung", "Klass", before_resistance(after_dash(all)));
        ini.write("Anlage-Klassifizierung", "WDW", f_DesignationElementValue(k, 7).substr(0, 4));
        ini.write("Anlage-Klassifizierung", "Abst", f_DesignationElementValue(k, 4));
    }

    ini.erase("Ergebnis");
    const std::string how = method();
    ini.write("Ergebnis", "Verfahren", how);
    ini.write("Ergebnis", "Ergebnis", grade_word(grade));

    ini.write("SCHORNSTEIN_1", "ImGebaeude", inside);
    ini.write("SCHORNSTEIN_1", "Kaskade", cascade);
    ini.write("SCHORNSTEIN_1", "FA", levels_text());
    ini.write("SCHORNSTEIN_1", "Verfahren", how);
    ini.write("SCHORNSTEIN_1", "ERGEBNIS", grade_word(grade));
}

} // namespace

std::int32_t f_WoskSystemCode(std::int32_t typeCode)
{
    const std::int32_t a = typeCode / 10;
    struct Row {
        std::initializer_list<std::int32_t> From;
        std::int32_t To;
    };
    const Row rows[] = {
        {{111, 118, 119}, 1170},
        {{201, 211, 811}, 2010},
        {{205, 820, 821, 822, 823}, 8200},
        {{310, 311, 312}, 3100},
        {{401}, 4010},
        {{411}, 4110},
        {{1201, 1211, 1811}, 12010},
        {{10111, 10112, 10121, 10122, 10131, 10132, 10141, 10142, 10151, 10152}, 1510},
        {{10211, 10212, 10221, 10222, 10231, 10232, 10241, 10242, 10251, 10252, 10261, 10262, 10271, 10272}, 8000},
        {{20111, 20112, 20121, 20122, 20131, 20132, 20141, 20142, 20151, 20152}, 11510},
    };
    for (const Row& r : rows)
        if (std::find(r.From.begin(), r.From.end(), a) != r.From.end()) return r.To;
    return 10 * a;
}

std::string f_WoskDiameter(double metres)
{
    if (f_IsUndefined(metres)) return "?";
    // Six decimals in the program's number form (its decimal separator).
    const long long micro = std::llround(metres * 1e6);
    std::string digits = std::to_string(micro < 0 ? -micro : micro);
    if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
    const std::string whole = digits.substr(0, digits.size() - 6);
    const std::string point = f_RealToStr(0.5).substr(1, 1); // "," or "."
    return (micro < 0 ? "-" : "") + whole + point + digits.substr(digits.size() - 6);
}

bool f_ExportWosk(std::int32_t grade)
{
    const std::string path = ExchangeFile;
    if (path.empty()) return false;
    TMemIni ini;
    std::string text;
    if (vx::sys::is_file(path)) vx::sys::read_file_whole(path, text, -1, kMaxIniBytes);
    ini.load(text);
    bool ok = true;
    try {
        write_sections(ini, grade);
    } catch (const std::exception&) {
        P_DebugMessage(1, "Procedure U_Export.f_ExportWosk", "Fehler beim Schreiben der Ini-Datei");
        ok = false;
    }
    if (!vx::sys::write_file_atomic(path, ini.text())) {
        P_DebugMessage(1, "Procedure U_Export.f_ExportWosk", "Fehler beim Schreiben der Ini-Datei");
        ok = false;
    }
    return ok;
}
