#pragma once
// Predicates and sums over heat generators, fuels, categories, flue
// products and accessories, so that every caller answers these questions in
// the same way. w is a heat-generator data set (WerzE[w]; 'H' selects the
// catalogue copy WerzH[w] where a source is given). "Each heat generator"
// means each data set 1..E2B.WerzEN, or where said each heat-generator
// letter 1..f_WerzCount mapped to its data set.
//
// Category codes: 0 none; 16, 26 engines; 50..59 solid fuel (57..59
// pellets); 71 condensing appliance of type C10; 80 open fireplace;
// 91 masonry heater; 100 a special category excluded from several rules.
#include "calc/calc_service.h"
#include "core/base/arr.h"

#include <cstdint>
#include <string>

// Single heat generator.
bool f_WerzIsC10BW(int w);
bool f_WerzHasMakerType(int w);
// The type line of an appliance the catalogue does not know ("own
// appliance"): every block of the generic maker holds it under this number
// plus the block's category (categories 0..99). It gives no value, so the
// values the user typed stay.
inline constexpr std::int32_t kOwnApplianceType = 9000;
inline constexpr bool f_IsOwnApplianceType(std::int32_t typeCode)
{
    return typeCode >= kOwnApplianceType && typeCode < kOwnApplianceType + 100;
}
// Maker and type chosen, and the type a catalogue line with its values: the
// own appliance has maker and type but its values are the user's and
// follow as for an appliance without a type.
bool f_WerzIsCatalogueAppliance(int w);
bool f_WerzIsOpenFireplace(int w);
bool f_WerzIsGrundofen(int w);
bool f_WerzIsEngine(int w, char src = 'E');
bool f_WerzHasFan(int w, char src = 'E');
bool f_WerzHasControlledFan(int w);
bool f_WerzNoKategorie(int w, char src = 'E');
bool f_WerzKategorieNone(int w);
bool f_WerzFanOrUnknown(int w, char src = 'E');
bool f_WerzFanOrUnknownE(int w);
bool f_WerzConstMassFlow(int w);
bool f_WerzConstMassFlowOfLetter(int letter);
bool f_WerzKategorieIsBase(int w);
bool f_RSSInWerz(int w);
bool f_WerzAutoFuelFeed(int w);
bool f_WerzSizedByQF(int w);
bool f_WerzIs100(int w);
bool f_WerzGasFuel(int w);
bool f_WerzSolidFuel(int w);
bool f_WerzIsPelletKategorie(int w);
bool f_WTHasMakerType(int w);
bool f_WAKVorh(int w);

// Over all heat generators.
bool f_AnyWerzC10BW();
bool f_AnyWerzPelletKategorie();
bool f_AKManAnySolidFuel(int a);
bool f_AllWerzSolidFuel();
bool f_NoSolidFuel();
bool f_AnyWerzMinLoad();
bool f_WerzFanMixed();

// Categories and fuels.
bool f_KategorieNot100(int k);
// The fuel codes a category allows, zero-filled.
void P_KategorieFuelCodes(int kategorie, Arr<std::uint8_t, 1, 21>& codes);
// Their catalogue fuel letters, prefixed with "+" when any.
void P_KategorieFuelLetters(int kategorie, std::string& letters);
bool f_KategorieAllowsFuel(int kategorie, int fuel);
// Pa: admissible pressure of a pressure class: (code div 100) x 100 when
// above 0, else N1/N2 0, P1/P2 200, H0..H2 5000, M1/M2 1500.
double f_PressureClassMaxPa(int code);
// kW: sum of QN[2] ('N') or QF[2] ('F') over the heat-generator letters whose
// data set burns solid fuel (kind 1) or not (any other kind); an open
// fireplace counts 360 x OKOeAF x 0.625 kW, divided by 0.7 for 'F'.
double f_SumWerzQNQF(int kind, char nf);
double f_SumWerzQN(int kind);
double f_SumWerzQF(int kind);

// Flue accessories and rooms.
bool f_NLVActive2();
bool f_SKVChosen();
bool f_VEVChosen();
bool f_FanPageAvailable();
bool f_ASDVorh2();
// The network has outside-air inlets: RALDVorhE 2, not of category 2.
bool f_LvbRALDVorh(int n);
int f_MaxWerzPerRoom2();
bool f_VerbWithoutVerbst(int a);

// Air in the annular gap.
bool f_VerbAllAirInGap();
bool f_SchoAirPathOK();
bool f_AirInGapPossible();

// Calculation items.
bool f_ItemIsFlue(int item);
bool f_CaseSectionItemIsFlue(int c, int s);
bool f_CaseSectionValueNonZero(int c, int s);
namespace vx {
// The last section slot of case c for which f_CaseSectionItemIsFlue can be
// true; loops over the sections may end there.
std::int32_t last_flue_slot(int c);
} // namespace vx

// Print hints.
bool f_PrintHintExpert();
bool f_PrintHintMoisture();
bool f_PrintHintIcing();
