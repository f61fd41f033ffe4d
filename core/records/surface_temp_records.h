#pragma once
// Input and result of the surface-temperature check: the outer face of a wall
// around the flue (flue part, optional insulation, building wall) between the
// flue gas and a room or the outdoors. Temperatures in K, heat-transfer
// coefficients in W/(m2 K).
#include "core/records/cross_section_records.h"

// Basis values.
#define VX_FIELDS_TObTBasisE(F, A1, A2) \
    F(TZahl, TuA) /* K */          \
    F(TZahl, TuR) /* K */          \
    F(TZahl, alfAI) /* W/(m2 K) */ \
    F(TZahl, alfaA) /* W/(m2 K) */ \
    F(TZahl, alfaR) /* W/(m2 K) */
VX_RECORD(TObTBasisE, 5)

// The flue part; its wall is a cylindrical shell around QS. MArt: 1 by
// layers, 2 as a whole.
#define VX_FIELDS_TObTAKE(F, A1, A2) \
    F(TAuswahlCode, VonDINE)     \
    F(TQuerschnittE, QS)         \
    F(TAuswahl, MArt)            \
    F(TMantelE, Mantel)          \
    A1(TSchichtE, Schicht, 1, 6)
VX_RECORD(TObTAKE, 5)

// The insulation (Vorhanden 1: no insulation, no resistance).
#define VX_FIELDS_TObTDaemmE(F, A1, A2) \
    F(TAuswahlCode, Vorhanden)   \
    F(TAuswahl, MArt)            \
    F(TMantelE, Mantel)          \
    A1(TSchichtE, Schicht, 1, 6)
VX_RECORD(TObTDaemmE, 4)

// The wall of the building; InnenAussen 1: outer face in a room, 2 outdoors.
#define VX_FIELDS_TObTWandE(F, A1, A2) \
    F(TAuswahl, InnenAussen)     \
    F(TAuswahl, MArt)            \
    F(TMantelE, Mantel)          \
    A1(TSchichtE, Schicht, 1, 6)
VX_RECORD(TObTWandE, 4)

// The check as a whole; Tu and alfa are the values of the side in use.
#define VX_FIELDS_TObTE(F, A1, A2) \
    F(TObTBasisE, BasisE)         \
    F(TObTAKE, AKE)               \
    F(TObTDaemmE, DaemmE)         \
    F(TObTWandE, WandE)           \
    F(TZahl, Te) /* K */          \
    F(TZahl, Tu) /* K */          \
    F(TZahl, alfi) /* W/(m2 K) */ \
    F(TZahl, alfa) /* W/(m2 K) */ \
    F(TZahl, TObf) /* K */
VX_RECORD(TObTE, 9)

VX_RECORD_IO(TObTBasisE)
VX_RECORD_IO(TObTAKE)
VX_RECORD_IO(TObTDaemmE)
VX_RECORD_IO(TObTWandE)
VX_RECORD_IO(TObTE)
