#pragma once
// The detail-values protocol: while a case is computed with the detail
// setting on, the engine records the values it used as lines of the case's
// detail list (detail_lists.h): ambient air, heat-generator inlets, every
// calculation section with its heat transmission and pressures, the air
// side, the air ducts and the draught stabiliser.
#include "calc/detail/detail_lists.h"

#include <cstdint>
#include <string>
#include <vector>

// One value of a detail line: integer, 64-bit integer, boolean, character,
// real or text.
struct TDetailValue {
    enum class Kind : std::uint8_t { Integer, Integer64, Boolean, Character, Real, Text };
    Kind kind;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;

    TDetailValue(int v) : kind(Kind::Integer), integer(v) {}
    TDetailValue(std::int64_t v) : kind(Kind::Integer64), integer(v) {}
    TDetailValue(bool v) : kind(Kind::Boolean), integer(v ? 1 : 0) {}
    TDetailValue(char v) : kind(Kind::Character), text(1, v) {}
    TDetailValue(double v) : kind(Kind::Real), real(v) {}
    TDetailValue(const char* v) : kind(Kind::Text), text(v) {}
    TDetailValue(std::string v) : kind(Kind::Text), text(std::move(v)) {}
};

// The protocol is written: detail setting 10 or more.
bool f_DetailValuesOn();
// A line is shown at a detail setting: its level L (its first character)
// needs a setting of at least 10 + L; in the debug mode every line is shown.
bool f_DetailLineShown(const std::string& line, int setting, bool debug);

// Appends one line to the list of DetailCase: the level character, then the
// values in order, each as text (reals rounded to `decimals`, "?" when
// undefined; in the debug mode the k-th value written gets 2k more
// decimals), separated by ";" with no ";" at the end. A non-empty filter
// keeps only the values whose position character ("1", "2" ...) it holds.
// A line equal to the list's last line is dropped once the list holds two.
void P_AddDetailLine(const std::vector<TDetailValue>& values, int decimals, int level,
                     const std::string& filter = {});
void P_AddDetailRule(int level);
// Titles: level 1 framed by "*" lines and in upper case, level 2 framed by
// "=" lines and in upper case, level 3 framed by "-" lines and prefixed
// with the current level-2 title.
void P_AddDetailTitle1(const std::string& text, int level);
void P_AddDetailTitle2(const std::string& text, int level);
void P_AddDetailTitle3(const std::string& text, int level);

// "9" for 9, "C (12)" for 12: the element letter with the number.
void P_DetailItemLabel(int n, std::string& out);
void P_DetailCaseTitle(int a, std::string& out);
void P_DetailCaseVariantSuffix(bool flag, std::string& out);

// Writes the whole protocol of case a (nothing when the protocol is off or
// the ceramic-liner module applies to the project).
void P_WriteDetailProtocol(int a);
// The sections of the protocol, for the case DetailCase.
void P_DetailAmbientAir();
void P_DetailHeaterInlets();
void P_DetailStabiliserCoeffs();
void P_DetailSectionsHeat();
void P_DetailAirDucts();
// The air side of section s of item a (kind "S", "V" or "L") in case c,
// temperature variant v.
void P_DetailSection(int v, char kind, int c, int a, int s);
// Some heat generator's air path holds the item with that kind.
bool f_ItemOnAirPath(char kind, int item);

// The error note of the section computation, debug mode only: one line in
// the list of case 1, whichever case is being written.
void P_AddDetailError(const std::string& text, std::int32_t n);
void P_AddDetailErrorFields(const std::vector<std::string>& texts);
