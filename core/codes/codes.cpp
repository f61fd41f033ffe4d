#include "core/codes/codes.h"
#include "core/context/core_context.h"

#include "calc/calc_service.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "texts/texts_service.h"

#include <array>
#include <climits>

namespace vx {
namespace {

template <typename Row, std::size_t N, typename Key>
const Row* find_row(const std::array<Row, N>& rows, Key key)
{
    for (const Row& r : rows)
        if (r.code == key) return &r;
    return nullptr;
}

// Heat-generator categories with a row of their own. The letter of 34 is "b"
// (not "J") and that of 71 is 0x87 (not "b"): catalogue filters depend on it.
struct WKatRow {
    std::int32_t code;
    const char* key;
    const char* keyWithAccessory;
    char letter;
};
constexpr std::array<WKatRow, 33> kWKat{{
    {0, "", "", '@'},
    {10, "WKat_GEBL", "WKat_GEBL", 'B'},
    {16, "WKat_MOT", "WKat_MOT", 'C'},
    {20, "WKat_GEBL", "WKat_GEBL", 'D'},
    {26, "WKat_MOT", "WKat_MOT", 'E'},
    {30, "WKat_ATM", "WKat_ATM", 'F'},
    {31, "WKat_OF", "WKat_OF", 'G'},
    {32, "WKat_KA", "WKat_KA", 'H'},
    {33, "WKat_KC", "WKat_KC", 'I'},
    {34, "WKat_KE", "WKat_KE", 'b'},
    {40, "WKat_ATM", "WKat_ATM", 'K'},
    {41, "WKat_OF", "WKat_OF", 'L'},
    {42, "WKat_KA", "WKat_KA", 'M'},
    {43, "WKat_KC", "WKat_KC", 'N'},
    {44, "WKat_KE", "WKat_KE", 'O'},
    {50, "WKat_FB", "WKat_FB", 'P'},
    {51, "WKat_OF", "WKat_OF", 'Q'},
    {52, "WKat_KA", "WKat_KA", 'R'},
    {53, "WKat_KC", "WKat_KC", 'S'},
    {54, "WKat_KE", "WKat_KE", 'T'},
    {57, "WKat_PH", "WKat_PH", 'U'},
    {58, "WKat_PH", "WKat_PH", 'V'},
    {59, "WKat_PE", "WKat_PE", 'W'},
    {60, "WKat_BW", "WKat_BW_RSS", 'Y'},
    {65, "WKat_Mikro", "WKat_Mikro_RSS", 'Z'},
    {70, "WKat_BW", "WKat_BW_RSS", 'a'},
    {71, "WKat_C10BW", "WKat_C10BW", '\x87'},
    {75, "WKat_Mikro", "WKat_Mikro_RSS", 'c'},
    {80, "WKat_OK", "WKat_OK", 'd'},
    {90, "WKat_FB", "WKat_FB", 'e'},
    {91, "WKat_GO", "WKat_GO", 'f'},
    {99, "WKat_FB", "WKat_FB", 'A'},
    {100, "WKat_Tr", "WKat_Tr", 'g'},
}};

struct FuelRow {
    std::int32_t code;
    const char* key;
    const char* letter;
};
constexpr std::array<FuelRow, 22> kFuels{{
    {10, "BST_Oel", "\xD6"},  {11, "BST_Oel", "D"},    {12, "BST_SOel", "W"},  {13, "BST_SOel", "W"},
    {14, "BST_SOel", "W"},    {15, "BST_BOel", "B"},   {20, "BST_EGas", "E"},  {21, "BST_EGas", "L"},
    {25, "", "M"},            {30, "BST_SGas", "S"},   {31, "BST_SGas", "S"},  {40, "BST_FGas", "F"},
    {50, "BST_Kohle", "K"},   {60, "BST_Kohle", "T"},  {70, "BST_Braunkohle", "R"}, {80, "BST_Holz", "H"},
    {81, "BST_Holz", "Z"},    {85, "BST_Pellets", "P"}, {86, "BST_Getreide", "G"}, {90, "", "X"},
    {101, "BST_Luft1", "1"},  {102, "BST_Luft2", "2"},
}};

struct KeyRow {
    std::int32_t code;
    const char* key;
};
constexpr std::array<KeyRow, 13> kSKat{{
    {30001, "SKat_R1"},    {30002, "SKat_R2"},    {31001, "SKat_R1xR1"}, {32001, "SKat_R1xR1"},
    {31002, "SKat_R1xR2"}, {32002, "SKat_R1xR2"}, {36000, "SKat_S1"},    {36001, "SKat_S1xR1"},
    {37001, "SKat_S1xR1"}, {36002, "SKat_S1xR2"}, {36100, "SKat_S1_LS"}, {38000, "SKat_S3"},
    {38100, "SKat_S3_LS"},
}};

constexpr std::array<KeyRow, 22> kCountries{{
    {10, "D"},   {11, "A"},   {12, "CH"},  {20, "GB"},  {30, "F"},   {40, "I"},   {50, "E"},   {60, "P"},
    {70, "NL"},  {80, "DK"},  {90, "S"},   {100, "N"},  {110, "GR"}, {120, "HU"}, {130, "PL"}, {140, "TR"},
    {150, "RUS"}, {160, "SLK"}, {170, "SLO"}, {180, "CZ"}, {190, "BUK"}, {220, "FIN"},
}};

constexpr std::array<const char*, 54> kLimitKeys{{
    "",       "GeoH",   "OFK_1",  "OFK_2",   "FT_All", "OFK_B",  "OFK_T",  "OFK_H",   "QN_0",   "QF_0",
    "QN_Min", "QF_Min", "Eta_Min", "CO2_0",  "mW_0",   "TW_0",   "NwD_0",  "MF_0",    "CO_Max", "O2_Max",
    "mW_Max", "VW_Max", "TW_Max", "NwD_Max", "MF_Max", "QX_0",   "QY_0",   "LQX_V",   "LQX_0",  "LQY_0",
    "KQX_F",  "KQY_F",  "QN_V_T", "QF_V_T",  "mW_V_T", "TW_V_T", "VQX_0",  "VRSP_0",  "VBW_PN", "VL_0",
    "VL_H",   "VFrei",  "VKalt",  "VWarm",   "SQX_0",  "SRSP_0", "SBW_PN", "SH_0",    "SL_0",   "SL_H",
    "SH_S",   "SFrei",  "SKalt",  "SWarm",
}};
// Second variants of the limits 8..24 (numbers -8..-24). -21 repeats -20 and
// -23 is the key of 23: the check lists were recorded with these names.
constexpr std::array<const char*, 17> kLimitKeysNegative{{
    "QN_00",   "QF_00",   "QN_Min0", "QF_Min0", "Eta_Min0", "CO2_00",  "mW_00",   "TW_00", "NwD_00",
    "MF_00",   "CO_Max0", "O2_Max0", "mW_Max0", "mW_Max0",  "TW_Max0", "NwD_Max", "MF_Max0",
}};

bool in(std::int32_t v, std::initializer_list<std::int32_t> set)
{
    for (std::int32_t s : set)
        if (s == v) return true;
    return false;
}

// Replaces the first occurrence of `what` (ignoring case) by `with`.
std::string replace_first_nocase(const std::string& text, std::string_view what, std::string_view with)
{
    const int p = f_PosNoCase(what, text);
    if (p == 0) return text;
    std::string r = text;
    r.replace(static_cast<std::size_t>(p - 1), what.size(), with);
    return r;
}

} // namespace
} // namespace vx

bool f_IsProductGroup9(std::int32_t n) { return n / 10000 == 9; }
bool f_IsProductGroup10(std::int32_t n) { return n / 10000 == 10 && n != 100000; }

std::int32_t f_ProductCatalogueGroup(std::int32_t n)
{
    const std::int32_t g = n / 10000;
    if (g >= 9 && g <= 19) return 3;
    if (g >= 20 && g <= 89) return 4 + (g - 20) / 10;
    if (g >= 90 && g <= 99) return 12;
    if (g >= 100 && g <= 109) return 11;
    return 13;
}

std::string f_WKatTextKey(std::int32_t category, bool withAccessory)
{
    if (const auto* r = vx::find_row(vx::kWKat, category)) return withAccessory ? r->keyWithAccessory : r->key;
    if (category < 10 || category > 109) return {};
    switch (category / 10) {
    case 1:
    case 2: return "WKat_GEBL";
    case 3:
    case 4: return "WKat_ATM";
    case 5:
    case 9: return "WKat_FB";
    case 6:
    case 7: return withAccessory ? "WKat_BW_RSS" : "WKat_BW";
    case 8: return "WKat_OK";
    default: return "WKat_Tr"; // 101..109
    }
}

std::string f_WKatAwTextKey(std::int32_t category, bool withAccessory)
{
    return vx::replace_first_nocase(f_WKatTextKey(category, withAccessory), "WKat", "WKatAw");
}

char f_WKatLetter(std::int32_t category)
{
    const auto* r = vx::find_row(vx::kWKat, category);
    return r ? r->letter : '@';
}

bool f_WKatWithFan(std::int32_t c) { return vx::in(c, {10, 20, 60, 65, 70, 71, 75, 100}); }
bool f_WKatIsMotOkGo(std::int32_t c) { return vx::in(c, {16, 26, 80, 91}); }
bool f_WKatNotMotOkGo(std::int32_t c) { return !f_WKatIsMotOkGo(c); }
bool f_WKatInSetB(std::int32_t c) { return vx::in(c, {0, 20, 40, 50, 60, 65, 70, 71, 75, 100}); }
bool f_WKatSetBIf(std::int32_t c, bool flag) { return flag && f_WKatInSetB(c); }
bool f_WKatPlain(std::int32_t c) { return f_WKatNotMotOkGo(c) && !f_WKatWithFan(c); }

std::string f_BstTextKey(std::int32_t fuel)
{
    const auto* r = vx::find_row(vx::kFuels, fuel);
    return r ? r->key : "";
}

std::string f_BstAwTextKey(std::int32_t fuel)
{
    return vx::replace_first_nocase(f_BstTextKey(fuel), "Bst", "BstAw");
}

std::string f_FuelLetter(std::int32_t fuel)
{
    const auto* r = vx::find_row(vx::kFuels, fuel);
    return r ? r->letter : "";
}

std::int32_t f_FuelCodeFromLetter(char letter)
{
    // The first fuel with the letter is the one it reads back as (W: 12, S: 30).
    for (const auto& r : vx::kFuels)
        if (r.letter[0] == letter) return r.code;
    return 0;
}

std::int32_t f_SKatNumber(std::int32_t code) { return code % 10000; }
std::int32_t f_SKatNormCode(std::int32_t code) { return code % 10000 + 30000; }

std::string f_SKatTextKey(std::int32_t code)
{
    const auto* r = vx::find_row(vx::kSKat, f_SKatNormCode(code));
    return r ? r->key : "";
}

std::string f_MoistureClassTextKey(std::string_view digit, std::string_view operation)
{
    if (digit.empty()) digit = "1";
    if (operation.empty()) operation = "D";
    const bool solid = digit.front() == '3';
    if (operation.front() == 'W') return solid ? "BST_FestFU" : "S_FU";
    return solid ? "BST_Fest" : "S_FE";
}

std::string f_PressureClassTextKey(std::string_view pressureClass)
{
    if (pressureClass.empty()) pressureClass = "N";
    if (pressureClass.front() == 'H') return "S_DruckH";
    if (pressureClass.front() == 'P') return "S_DruckP";
    return "S_DruckN";
}

namespace vx {
namespace {
constexpr std::array<KeyRow, 9> kPressureClasses{{
    {10, "N1"}, {11, "N2"}, {20, "P1"}, {21, "P2"}, {30, "H1"}, {31, "H2"}, {32, "H0"}, {40, "M1"}, {41, "M2"},
}};
} // namespace
} // namespace vx

std::int32_t f_EnPressureClassCode(std::string_view text)
{
    const std::string_view cls = text.substr(0, 2);
    std::string rest(text.size() > 2 ? text.substr(2) : std::string_view());
    std::int32_t p = 0;
    if (!rest.empty()) {
        rest.erase(0, 1); // the brackets
        if (!rest.empty()) rest.pop_back();
        const std::int32_t v = f_StrToIntDef(rest, -1);
        // A bracketed pressure above 2147483 kPa would overflow; it reads as
        // the largest code instead of wrapping round to a negative one.
        const std::int64_t wide = static_cast<std::int64_t>(v) * 1000;
        p = wide > INT32_MAX - 100 ? INT32_MAX - 100 : static_cast<std::int32_t>(wide);
    }
    if (p < 0) return p;
    std::int32_t code = 10;
    for (const auto& r : vx::kPressureClasses)
        if (cls == r.key) code = r.code;
    return p + code;
}

std::string f_EnPressureClassText(std::int32_t code)
{
    std::string r = "N1";
    const std::int32_t cls = code % 100;
    if (cls != 10)
        for (const auto& row : vx::kPressureClasses)
            if (row.code == cls) r = row.key;
    if (code / 1000 > 0) r += "(" + std::to_string(code / 1000) + ")";
    return r;
}

std::int32_t f_EnCondensateCode(std::string_view text) { return text == "W" ? 2 : 1; }
std::string f_EnCondensateText(std::int32_t code) { return code == 2 ? "W" : "D"; }
std::int32_t f_EnCorrosionCode(std::string_view text) { return text == "1" ? 1 : text == "3" ? 3 : 2; }
std::string f_EnCorrosionText(std::int32_t code) { return code == 1 ? "1" : code == 3 ? "3" : "2"; }
std::int32_t f_EnSootFireCode(std::string_view text) { return text == "S" || text == "G" ? 3 : 1; }
std::string f_EnSootFireText(std::int32_t code) { return code == 2 || code == 3 ? "G" : "O"; }

std::string f_InstallationClassText(std::int32_t code)
{
    switch (code) {
    case 1: return "I";
    case 2: return "E";
    case 3: return "B";
    default: return "";
    }
}

std::string f_ReactionToFireText(std::int32_t code)
{
    switch (code) {
    case 11: return "A1";
    case 12: return "A2";
    case 20: return "B";
    case 30: return "C";
    case 40: return "D";
    case 50: return "E";
    case 60: return "F";
    default: return "";
    }
}

std::string f_DistanceClassText(std::int32_t code)
{
    switch (code) {
    case 10: return "L0";
    case 20: return "L";
    case 30: return "L1";
    default: return "";
    }
}

std::string f_CountryLetters(std::int32_t country)
{
    const auto* r = vx::find_row(vx::kCountries, country);
    return r ? r->key : "";
}

std::string f_FlagCodeFromIso(std::string_view code)
{
    static constexpr const char* map[][2] = {
        {"DE", "D0"}, {"AT", "A"},   {"EN", "GB"},  {"FR", "F"},   {"IT", "I"},  {"ES", "E"},
        {"PO", "P"},  {"SE", "S"},   {"NO", "N"},   {"FI", "FIN"}, {"GR", "GRI"}, {"RU", "RUS"},
        {"SL", "SLK"}, {"SO", "SLO"}, {"BU", "BUK"},
    };
    const std::string up = vx::cp1252_upper(code);
    for (const auto& m : map)
        if (up == m[0]) return m[1];
    return up;
}

std::string f_FlagPictureName(std::string_view code)
{
    if (code.empty()) return {};
    return "FLAG_" + vx::cp1252_upper(code);
}

std::int32_t f_ShapeCode(std::int32_t code) { return code % 10000; }

std::int32_t f_CodeWithCount(std::int32_t code, std::int32_t count)
{
    if (code > 10000) return code;
    return code % 10000 + (count > 1 ? count : 1) * 10000;
}

std::int32_t f_FlueCount(std::int32_t code, std::int32_t count)
{
    if (count > 0) return count;
    const std::int32_t n = code / 10000;
    return n > 1 ? n : 1;
}

std::int32_t f_SideCount(std::int32_t code)
{
    return vx::in(f_ShapeCode(code), {2, 4, 111, 113, 131, 133}) ? 2 : 1;
}

std::int32_t f_MapTypeKindA(std::int32_t type, std::int32_t kind)
{
    if (type == 1 && (kind == 1 || kind == 2)) return 1;
    if (type == 2 && (kind == 1 || kind == 2)) return 2;
    if (type == 3 && kind == 1) return 2;
    return -1;
}

std::int32_t f_MapTypeKindB(std::int32_t type, std::int32_t kind)
{
    if ((type == 1 || type == 2) && kind == 2) return 2;
    if ((type == 1 || type == 2 || type == 3) && kind == 1) return 3;
    return -1;
}

std::string f_PageKeyName(std::uint8_t page)
{
    switch (page) {
    case page_id::Site: return "F3";
    case page_id::Concept: return "F2";
    case page_id::Heater: return "F4";
    case page_id::HeaterData: return "F4_1";
    case page_id::HeaterAuxiliary: return "F4_2";
    case page_id::ConnectorProduct:
    case page_id::ConnectorProductData:
    case page_id::ConnectorGeometry: return "F5";
    case page_id::ChimneyProduct:
    case page_id::ChimneyGeometry: return "F6";
    default: break;
    }
    if (page > 179) return {};
    return vx::gCoreContext.ablaCaption(page);
}

std::string f_LimitKeyName(std::int32_t limit)
{
    if (limit >= 1 && limit <= 53) return vx::kLimitKeys[static_cast<std::size_t>(limit)];
    if (limit >= -24 && limit <= -8) return vx::kLimitKeysNegative[static_cast<std::size_t>(-limit - 8)];
    return "-999";
}

std::int32_t f_TextId8510ByRule(int kind) { return f_WdwGroupsUsed(kind) ? 8510 : 8511; }
std::int32_t f_TextId8510ByRuleB(int kind) { return f_TextId8510ByRule(kind); }
std::int32_t f_TextId8150ByRule() { return f_NormSeries2() ? 8151 : 8150; }
std::int32_t f_TextId8130ByRule() { return f_NormSeries2() ? 8131 : 8130; }
std::int32_t f_TextId8130() { return 8130; }
std::int32_t f_TextId8152ByRule() { return f_NormSeries2() ? 8153 : 8152; }
std::int32_t f_TextId8152() { return 8152; }

void P_FillNumberSelection(int decimals, std::string_view unit, std::string_view extra, double start, double end,
                           double step, double factor)
{
    AwWorkList.clear();
    // A step that is not positive would never reach the end; the line cap
    // bounds a step far too small for the range.
    constexpr std::size_t kMaxLines = 100000;
    if (!f_RealGT(step, 0)) return;
    for (double v = start; f_RealLE(v, end) && AwWorkList.size() < kMaxLines; v += step) {
        AwWorkList.push_back(f_RealToStr(v) + ";;00;;;;" + f_RealToStr(f_RoundDecimals(decimals, v * factor)) + ";" +
                             std::string(unit) + ";" + std::string(extra));
    }
}
