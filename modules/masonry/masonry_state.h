#pragma once
// The masonry-heater module: its run-time switches, its one-shot proposal
// requests, the results of the last derivation of every heater and the
// design tables read from the program folder. One instance, reset by one
// assignment (vx::reset_masonry_heater_state()).
//
// The results are kept with the module, one record per heat-generator data
// set (GOErg[w], HGZErg[w]), and rebuilt by every derivation of heater w; a
// project without masonry heaters leaves them untouched. Every field is a
// double in the base unit named beside it.
#include "core/base/arr.h"
#include "modules/modules_service.h"

#include <cstdint>
#include <string>
#include <vector>

// Results of the heater body: limits of the inputs and derived values.
#define VX_FIELDS_TGOERG(X)                                           \
    X(AFRMin) X(AFRMax)                   /* m2 floor area          */ \
    X(ARostMin) X(ARostMax)               /* m2 grate area          */ \
    X(QNAnteil)                           /* 0.0008 x QN[2]         */ \
    X(AGlastuer)                          /* m2 glass-door area     */ \
    X(xFRMin) X(xFRMax)                   /* m  fire-chamber width  */ \
    X(yFRMin) X(yFRMax)                   /* m  fire-chamber depth  */ \
    X(zFRMin) X(zFRMax)                   /* m  fire-chamber height */ \
    X(AFRInnen)                           /* m2 required inner surface of the fire chamber */ \
    X(SpeicherdauerMin) X(SpeicherdauerMax) /* h */                      \
    X(SpezWLMin) X(SpezWLMax)             /* kW/m2 */                  \
    X(HFTempMin) X(HFTempMax)             /* K */                      \
    X(AktOberflMin) X(AktOberflMax)       /* m2 */                     \
    X(WandDickeMin) X(WandDickeMax)       /* m  fire-chamber wall   */ \
    X(Lambda)                             /* -  air ratio           */ \
    X(VLuftGO)                            /* 12.5 x B, shown as m3/h */ \
    X(QLeistungGO)                        /* 8 x B, shown as kW      */

// Results of the heating-gas passes.
#define VX_FIELDS_THGZERG(X)                                          \
    X(KennwertHGZ)                        /* pass coefficient        */ \
    X(WaermeHGZ)                          /* g K/(m s) design table 6 or 7 */ \
    X(mWHGZ)                              /* kg/s copy of mW[2]      */ \
    X(TWVorHGZ)                           /* K  copy of TW[2]        */ \
    X(TWNachHGZ)                          /* K  after the passes     */ \
    X(dPHGZ)                              /* Pa pressure loss        */ \
    X(LMin) X(LMax)                       /* m  total length         */ \
    X(QSmMin) X(QSmMax)                   /* m2 mean cross-section   */ \
    X(QS1Min) X(QS1Max)                   /* m2 first cross-section  */ \
    X(QS2Min) X(QS2Max)                   /* m2 second cross-section */ \
    X(ABypass)                            /* m2 bypass               */ \
    X(Wanddicke1Min) X(Wanddicke1Max)     /* m  pass wall 1          */ \
    X(Wanddicke2Min) X(Wanddicke2Max)     /* m  pass wall 2          */

#define VX_TROL_DOUBLE_FIELD(name) double name = 0;
struct TGOErg {
    VX_FIELDS_TGOERG(VX_TROL_DOUBLE_FIELD)
};
struct THGZErg {
    VX_FIELDS_THGZERG(VX_TROL_DOUBLE_FIELD)
};
#undef VX_TROL_DOUBLE_FIELD

// One design table as the data file holds it: NR rows of NC cells, row 0
// the column keys (cell 0 holds 0), column 0 the row keys.
struct TTrolTable {
    int NR = 0;
    int NC = 0;
    std::vector<double> Cells; // cell (i, j) at f_TrolTableIndex(NC, i, j)
    bool Ok = false;           // read and checked; a refused table stays false
};

namespace vx {

inline constexpr int kTrolTableCount = 7;

struct TMasonryHeaterState {
    // Module A (narrow tolerances, proposals, pass-length formula) is on.
    bool TrolSwitch = true;
    // One-shot requests, consumed by the next derivation of any heater.
    bool TrolProposeSurface = false;
    bool TrolProposeFireChamber = false;
    bool TrolProposePasses = false;
    Arr<TGOErg, 1, 30> GOErg{};
    Arr<THGZErg, 1, 30> HGZErg{};
    // The seven design tables; read from the program folder at their first
    // use after a reset (TablesRead), or from a folder a caller names.
    Arr<TTrolTable, 1, kTrolTableCount> Tables{};
    bool TablesRead = false;
};

inline TMasonryHeaterState gMasonryHeater;
inline void reset_masonry_heater_state() { gMasonryHeater = TMasonryHeaterState{}; }

// A record with every field undefined (the passes cannot be assessed).
THGZErg undefined_pass_results();

// Sets the three proposal requests (project upgrade, heater recompute).
void trol_request_all_proposals();

} // namespace vx

inline bool& TrolSwitch = vx::gMasonryHeater.TrolSwitch;
inline bool& TrolProposeSurface = vx::gMasonryHeater.TrolProposeSurface;
inline bool& TrolProposeFireChamber = vx::gMasonryHeater.TrolProposeFireChamber;
inline bool& TrolProposePasses = vx::gMasonryHeater.TrolProposePasses;
inline Arr<TGOErg, 1, 30>& GOErg = vx::gMasonryHeater.GOErg;
inline Arr<THGZErg, 1, 30>& HGZErg = vx::gMasonryHeater.HGZErg;
