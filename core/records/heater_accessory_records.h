#pragma once
// Flue-gas accessories at a heat generator: heat exchanger, flue-gas damper
// and draught diverter. Per-load arrays: index 1 minimal load, 2 nominal load.
#include "core/records/cross_section_records.h"
#include "core/records/record_decl.h"

// Flue-gas heat exchanger behind the appliance.
#define VX_FIELDS_TWT(F, A1, A2)         \
    F(TAuswahlCode, Vorh)                \
    F(TAuswahl, Hersteller)              \
    F(TAuswahl, Typ)                     \
    F(TAuswahl, AlterZetaDP)             \
    F(TZahl, Zeta) /* - */               \
    F(TAuswahl, AlterDPWS)               \
    A1(TQuerschnittE, QS, 1, 2)          \
    F(TZahl, QX_Werz) /* m */            \
    A1(TZahl, QNGrenz, 1, 2)             \
    A1(TZahl, T1Grenz, 1, 2)             \
    A1(TZahl, T2Grenz, 1, 2)             \
    A1(TZahl, Q, 1, 2)            /* kW */ \
    A1(TZahl, xEta, 1, 2)                \
    A1(TZahl, T1, 1, 2)           /* K */  \
    A1(TZahl, T2, 1, 2)           /* K */  \
    A1(TZahl, dP, 1, 2)           /* Pa */ \
    A1(TZahl, dPBrutto, 1, 2)     /* Pa */ \
    A1(TZahl, KondensGrad, 1, 2)         \
    A1(TZahl, KondensMenge, 1, 2) /* kg/h */ \
    F(TString, HerstInfo)                \
    F(TString, HerstZusInfo)             \
    F(TString, TypInfo)                  \
    F(TString, TypZusInfo)               \
    F(TAuswahlCode, ZugBedarfKompensieren)
VX_RECORD(TWT, 24)

// Flue-gas damper; Zeta[2] applies to a firing heat generator, Zeta[1] to one
// that does not fire.
#define VX_FIELDS_TWAKE(F, A1, A2) \
    F(TAuswahlCode, Vorh)          \
    F(TAuswahl, Hersteller)        \
    F(TAuswahl, Typ)               \
    A1(TZahl, Zeta, 1, 2) /* - */  \
    F(TString, HerstInfo)          \
    F(TString, HerstZusInfo)       \
    F(TString, TypInfo)            \
    F(TString, TypZusInfo)
VX_RECORD(TWAKE, 8)

// Draught diverter; a[0..6] is its characteristic dP(V) in Pa.
#define VX_FIELDS_TRSS(F, A1, A2) \
    F(TAuswahlCode, Vorh)         \
    F(TAuswahlCode, ImWErz)       \
    F(TAuswahl, Hersteller)       \
    F(TAuswahl, Typ)              \
    F(TAuswahl, AlterZetaDP)      \
    F(TZahl, Zeta) /* - */        \
    F(TZahl, dP)   /* Pa */       \
    A1(TZahl, a, 0, 6)            \
    F(TString, HerstInfo)         \
    F(TString, HerstZusInfo)      \
    F(TString, TypInfo)           \
    F(TString, TypZusInfo)
VX_RECORD(TRSS, 12)

VX_RECORD_IO(TWT)
VX_RECORD_IO(TWAKE)
VX_RECORD_IO(TRSS)
