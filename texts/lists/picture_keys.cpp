/*
 * Maps domain codes to picture names by fixed tables and thresholds, and hands out captions from
 * the text table. Most mappings depend on their arguments alone; the system category and the Wdw
 * mode also read the current project state. Fitting pictures and T-piece kinds share one set of
 * angle classes, so f_FittingAngleClass must agree with the class table in f_TeeKindOfAngle. Codes
 * without a picture give an empty name.
 */
#include "texts/lists/picture_keys.h"

#include "calc/calc_service.h"
#include "core/codes/codes.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "texts/texts_state.h"

#include <cstdio>

std::string f_OutputTargetPicName(int target)
{
    switch (target) {
    case 1: return "SB_ToPrinter";
    case 2: return "SB_ToClip";
    case 3: return "SB_ToScreen";
    case 4: return "SB_ToFile";
    default: return {};
    }
}

std::string f_AwLuftPicName(int n)
{
    // Characters 2 and 3 of n + 100: the two-digit form of n for 0..99.
    const std::string s = std::to_string(static_cast<long long>(n) + 100);
    // 7 becomes "107" and gives "Aw_Luft07". The length test covers sums of one digit, such as -95
    // + 100, which leave the bare stem.
    return "Aw_Luft" + (s.size() > 1 ? s.substr(1, 2) : std::string());
}

// The code is normalised first, so the cases list normalised codes only. The industrial stem
// applies just where s is used; the "_LS" pictures and "SKAT_S0" are the same for both.
std::string f_SystemCategoryPicName(std::int32_t code)
{
    const bool industrial = f_IsIndustrial();
    const char* s = industrial ? "SKAT_F" : "SKAT_S";
    switch (f_SKatNormCode(code)) {
    case 30001: return "SKAT_R1";
    case 30002: return "SKAT_R2";
    case 31001:
    case 32001: return "SKAT_R1xR1";
    case 31002:
    case 32002: return "SKAT_R1xR2";
    case 36000: return std::string(s) + "1";
    case 36001:
    case 37001: return std::string(s) + "1xR1";
    case 36002: return std::string(s) + "1xR2";
    case 36100: return "SKAT_S1_LS";
    case 38000: return std::string(s) + "3";
    case 38100: return "SKAT_S3_LS";
    case 39000: return "SKAT_S0";
    default: return {};
    }
}

std::string f_MoistureClassPicName(std::int32_t code) { return code == 2 ? "S_FU" : "S_FE"; }

std::string f_PressureClassPicName(std::int32_t code)
{
    // Codes with a test pressure (class + 1000 x pressure) have their own
    // picture, whatever the sign.
    if (code / 100 != 0) return "S_DruckHH";
    switch (code) {
    case 10:
    case 11: return "S_DruckN";
    case 20:
    case 21: return "S_DruckP";
    case 30:
    case 31:
    case 32: return "S_DruckH";
    case 40:
    case 41: return "S_DruckM";
    default: return {};
    }
}

std::string f_AnnularFlowPicName(std::int32_t code)
{
    switch (code) {
    case 500:
    case 501: return "RS_KeinStrom";
    case 520: return "RS_Gleichstrom";
    case 530: return "RS_Gegenstrom";
    default: return {};
    }
}

std::string f_SMArtPicName(int n)
{
    if (n == 1) return "SMArt_Wlz";
    if (n == 2) return "SMArt_Wdw";
    return {};
}

std::string f_WdwModePicName(int n)
{
    // n is also the index into WdwGruppenWert, so the range check has to come before the access.
    if (n < 1 || n > 2) return {};
    return CommonData3.WdwGruppenWert[n].Code == 2 ? "WdwGruppe" : "WdwExakt";
}

// Three sides give "OK_3seitOval" for kind 2 and "OK_3seit" for kind 4. One side has a single
// picture for both kinds.
std::string f_OpeningSidesPicName(int sides, int kind)
{
    if (kind != 2 && kind != 4) return {};
    if (sides == 1) return "OK_1seit";
    if (sides < 2 || sides > 4) return {};
    return "OK_" + std::to_string(sides) + (kind == 2 ? "seitOval" : "seit");
}

std::string f_OpeningShapePicName(std::int32_t sectionCode, double side1, double side2)
{
    // The shape decides before the sides do: shapes 6 and 7 have their own pictures whatever side1
    // and side2 are.
    const std::int32_t shape = f_ShapeCode(sectionCode);
    if (shape == 6) return "OK_Bogen";
    if (shape == 7) return "OK_Korb";
    if (f_RealEQ(side1, side2)) return "OK_Quad";
    return f_RealGT(side1, side2) ? "OK_Recht1" : "OK_Recht2";
}

int f_FittingAngleClass(double angle)
{
    const double a = f_IsUndefined(angle) ? 90.0 : angle;
    // The limits belong to the lower class: 88 gives 87, 80 gives 60, 55 gives 45 and 40 gives 30.
    return a > 88 ? 90 : a > 80 ? 87 : a > 55 ? 60 : a > 40 ? 45 : 30;
}

// The position of the class in the table is the offset from kind 45. An angle of 45 degrees is the
// second class and gives kind 46, whichever T-piece kind came in. Unlike in the picture names, an
// undefined angle is not taken as 90 here.
std::int32_t f_TeeKindOfAngle(std::int32_t kind, double angle)
{
    constexpr std::int32_t kFirstTee = 45, kLastTee = 49;
    constexpr int kTeeAngleClasses[] = {30, 45, 60, 87, 90};
    if (kind < kFirstTee || kind > kLastTee || f_IsUndefined(angle) || !f_RealGT(angle, 0)) return kind;
    const int angleClass = f_FittingAngleClass(angle);
    for (std::int32_t i = 0; i <= kLastTee - kFirstTee; ++i)
        if (kTeeAngleClasses[i] == angleClass) return kFirstTee + i;
    return kind;
}

std::string f_FittingPicName(std::int32_t kind, double angle)
{
    const char* stem = nullptr;
    if (kind >= 1 && kind <= 3) stem = "W_Bog";
    else if (kind == 11) stem = "W_Knick";
    else if (kind >= 45 && kind <= 49) stem = "W_T";
    // For these stems the picture follows the angle, not the kind: kind 45 at 90 degrees shows
    // "W_T90". The segment bends below ignore the angle.
    if (stem) return std::string(stem) + std::to_string(f_FittingAngleClass(angle));
    if (kind >= 21 && kind <= 23) return "W_SegBog2";
    if (kind >= 24 && kind <= 26) return "W_SegBog3";
    if (kind >= 27 && kind <= 29) return "W_SegBog4";
    switch (kind) {
    case 50: return "W_RedScharf";
    case 51: return "W_RedRund";
    case 53: return "W_Red30";
    case 56: return "W_Red60";
    case 59: return "W_Red90";
    case 70:
    case 80: return "W_Offen";
    case 71:
    case 72:
    case 73:
    case 81:
    case 82:
    case 83: return "W_Gitter";
    default: return {};
    }
}

std::string f_AKatPicName(std::int32_t code)
{
    // The tens decide, so 10 to 19 share one picture.
    switch (code / 10) {
    case 1: return "AKat_DA";
    case 2: return "AKat_WT";
    case 3: return "AKat_AS";
    case 4: return "AKat_KP";
    case 5: return "AKat_SS";
    default: return {};
    }
}

std::string f_CheckPicName(bool passed) { return passed ? "CheckOk" : "CheckNOk"; }

std::string f_AlterPicName(std::int32_t a, std::int32_t b, std::int32_t c)
{
    // When all three are equal the first comparison wins.
    if (a == b) return "SB_F5Alter1";
    if (a == c) return "SB_F5Alter2";
    return {};
}

// 12345678 is cut to 1234567 and gives "234567"; 42 gives "000042". A small negative n makes a sum
// of nine digits, which is returned whole: -5 gives "999999995".
std::string f_SixDigitKey(std::int64_t n)
{
    while (n > 9999999) n /= 10;
    // Characters 5 to 10 of n + 1000000000: the last six digits, zero-padded.
    const std::string s = std::to_string(n + 1000000000);
    return s.size() >= 10 ? s.substr(4, 6) : s;
}

std::string f_TermsTitle()
{
    // The literal is split after \xE4 because a hex escape takes in every hex digit that follows,
    // and the next letter, f, is one.
    return vx::text_language() == 1 ? "Tolm Allgemeine Gesch\xE4" "ftsbedingungen" : "Tolm General Terms and Conditions";
}

// The captions below are looked up in st at each call and nothing is kept, so they give what the
// table holds at that moment.
std::string f_CapConnector() { return st[2511]; }
std::string f_CapConnectors() { return st[2510]; }
std::string f_CapConnectorShort() { return st[2512]; }
std::string f_CapConnectorSection() { return st[2504]; }
std::string f_CapConnectorSections() { return st[2503]; }
std::string f_CapConnectorRead() { return st[2505]; }
std::string f_CapConnectorSave() { return st[2508]; }
std::string f_CapConnectorData() { return st[2506]; }
std::string f_CapConnectorDataMenu() { return st[2507]; }
std::string f_CapConnectorMissing() { return st[2509]; }
std::string f_CapConnectorRoute() { return st[2513]; }
std::string f_CapWithConnector() { return st[1644]; }
std::string f_CapWithoutConnector() { return st[1885]; }
// Type 3 has its own caption; every other value shares the second one.
std::string f_CapFlueVertical(int type) { return type == 3 ? st[2181] : st[2182]; }
std::string f_CapFlueSection() { return st[2172]; }
std::string f_CapFlueSections() { return st[2171]; }
std::string f_CapFlueRead() { return st[2173]; }
std::string f_CapFlueSave() { return st[2176]; }
std::string f_CapFlueData() { return st[2174]; }
std::string f_CapFlueDataMenu() { return st[2175]; }
