#pragma once
// The operations of modules/ that the lower subsystems call. Declarations
// only: the state stays in the headers of modules/, and this header includes
// nothing above the core.
#include <cstdint>
#include <string>
#include <vector>

// The masonry heater (modules/masonry/masonry_state.cpp).
// Module A is offered: the program language has the index 1, 2 or 4.
bool f_TrolGOAOffered();
// Module B is offered: the same condition; only callers outside the module ask.
bool f_TrolGOBOffered();
// Module A is offered and TrolSwitch is on.
bool f_TrolGOAActive();
// One of the heat generators 1..E2B.WerzEN is a masonry heater.
bool f_TrolAnyHeater();

namespace vx {
// The dispatcher's masonry-heater commands, headless: 87 toggles TrolSwitch;
// 88, 89 and 90 set the surface, fire-chamber and pass request while module
// A is active. True when the current page is to be rebuilt (87 always, 88 to
// 90 only while module A is active); any other code does nothing.
bool trol_run_action(int actionCode);
// Asks every masonry heater's proposals anew (after a project of an older
// file version has been read).
void trol_request_all_proposals();
// A project was read, its numbers not yet bounded: the values of the
// reader's warning for the first masonry heater (1..E2B.WerzEN) whose
// stored storage time is no storage time (not finite, the undefined value
// aside, or outside the range of the quantity): the heat generator's
// letter, the stored value, the lowest and the highest storage time. Empty
// when every one is a storage time. The derivation sets the storage time
// from the construction type in any case; the reader says that a damaged
// one goes.
std::vector<std::string> trol_damaged_storage_time();
} // namespace vx

// The ceramic-liner module (modules/ceramic_liner/tessmar.cpp).
// The module state shared with the check-and-calculate command: 0 to be
// computed, 1 the user asked for the computation, 2 done with or skipped.
extern std::uint8_t& TessmarState;
// The result code of the last computation: 0 not computed, 1 computed,
// negative an error.
std::int32_t f_TessmarResultCode();
// Marks the last computation as not computed.
void P_ClearTessmarResult();
// The last answer of f_TessmarApplicable, without asking again.
bool f_TessmarLastApplicable();
// The module's block flag: while set, the program-set marks of its pages
// cannot be switched by hand.
bool f_TessmarBlocked();

// The soot-fire module (modules/soot_fire/soot_fire.cpp).
// The result state of check 1..3: >0 passed, <0 failed, 0 not computed; 0
// for any other index.
std::int32_t f_IvsState(std::int32_t index);
// Sets the three result states to not computed.
void P_ClearIvsState();
// The designation of the chosen soot-fire product; empty when none is chosen.
std::string f_IvsDesignation();

// The ceramic-liner calculation (modules/ceramic_liner/tessmar.cpp).
void P_TessmarCalculate();

// Where the ceramic-liner module applies (modules/ceramic_liner/tessmar_applicability.cpp).
bool f_TessmarOffered();
bool f_TessmarArticleListed(std::int32_t maker, std::int32_t type);
bool f_TessmarApplicable();
bool f_TessmarSelected();
bool f_TessmarToCalculate();

// A heat generator became a masonry heater on the heater page's category
// row: wood as its fuel, then its masonry values recomputed
// (modules/masonry/masonry_derivation.cpp).
void P_TrolSetHeaterKind();

// The masonry-heater checks (modules/masonry/masonry_checks.cpp).
void P_TrolFireOkText(int a, std::string& text);
void P_TrolPassesOkText(int a, std::string& text);
// The verdict: group 0 both groups, 1 the fire chamber, 2 the passes; with
// details the status texts of the failed checks; noClosing leaves out the
// closing advice of a single failed group. Parts are joined by "////" (two
// line breaks of the text markup), which stands only between two parts.
void P_TrolVerdictText(int a, int group, bool details, std::string& text, bool noClosing);
bool f_TrolAllOk(int a);
// Groups.
bool f_TrolFireOk(int a);
bool f_TrolPassesOk(int a);

// The masonry-heater derivation (modules/masonry/masonry_derivation.cpp).
// The heater body: storage, output and surface, fuel amount and burn,
// fire chamber, grate and glass door, and the flue-gas values mW[2], TW[2],
// PW[2], HGV[2], Co2W[2] that the heater hands to the flue-gas calculation.
void P_TrolDeriveGOA(int w);
// The heating-gas passes: length, cross-sections, bypass, walls, and the
// temperature drop and pressure loss, which change TW[2], PW[2] and HGV[2].
void P_TrolDeriveGOB(int w);

// The masonry-heater formulas (modules/masonry/masonry_formulas.cpp).
// kW/m2, 3 decimals: specific heat output of the surface, the type's base
// reduced by 1.5 % per centimetre of distance d (m) to the cladding.
// Undefined for other codes and where it would not be positive (distances
// from about 0.667 m), so that no surface divides by it.
double f_TrolFactorByType(int code,  // -  construction type
                          double d); // m  distance to the cladding
// h: burn duration; undefined for other fuels.
double f_TrolFuelFactor(int fuel);
// kWh/kg: the fuel value the rules use.
double f_TrolFuelValue(int fuel);
// h: storage time; undefined for other construction codes.
double f_TrolRateByType(int code);
// kg, 2 decimals: fuel amount per burn from the output q (kW), the storage
// time r (h), the fuel value h (kWh/kg) and the efficiency e; undefined when
// h or e is not positive.
double f_TrolRatio(double q,  // kW      nominal output QN[2]
                   double r,  // h       storage time
                   double h,  // kWh/kg  fuel value
                   double e); // -       efficiency

// The soot fire (modules/soot_fire/soot_fire.cpp).
bool f_IvsSootFireOk();
// The class letter that starts the pressure part of the soot-fire
// designation ('H', 'M', 'P', ...); ' ' while there is none.
char f_IvsPressureClassLetter();
std::int32_t f_IvsCalculate(std::int32_t kind);
void P_IvsDefaults();
