#pragma once
// Building blocks of flow channels and walls: one cross-section, one fitting
// entry, one wall layer and a wall shell given as a whole.
#include "core/records/record_decl.h"

// One cross-section: a flue, a shaft, a heat-generator outlet, a duct, an opening.
#define VX_FIELDS_TQuerschnittE(F, A1, A2) \
    F(TAuswahl, AlterXY)                   \
    F(TAuswahl, QForm)                     \
    F(TAuswahl, QFormX)                    \
    F(TZahl, QX)          /* m */          \
    F(TZahl, QY)          /* m */          \
    F(TZahl, EckenRadius) /* m */          \
    F(TZahl, QSV)         /* - */          \
    F(TZahl, QA)          /* m2 */         \
    F(TAuswahl, QZ)                        \
    F(TAuswahlCode, Gitter)                \
    F(TAuswahl, GitterArt)                 \
    F(TZahl, GitterStegB) /* m */          \
    F(TZahl, GitterFreiB) /* m */          \
    F(TZahl, GitterAnteil)                 \
    F(TZahl, GitterWid)                    \
    F(TString, NWBez)                      \
    F(TString, BestellNummer)              \
    F(TAuswahl, BestellNummerA)
VX_RECORD(TQuerschnittE, 18)

// One fitting or flow-resistance entry of a list.
#define VX_FIELDS_TWidE(F, A1, A2) \
    F(TAuswahl, Anz)               \
    F(TAuswahl, AnzVorNLV)         \
    F(TAuswahl, AnzNachNLV)        \
    F(TAuswahl, Art)               \
    F(TZahl, Win)  /* degrees */   \
    F(TZahl, Zeta) /* - */         \
    F(TZahl, dL)   /* m */         \
    F(TString, Info)
VX_RECORD(TWidE, 8)

// One wall layer.
#define VX_FIELDS_TSchichtE(F, A1, A2) \
    F(TAuswahl, Mat)                   \
    F(TZahl, Dicke) /* m */            \
    F(TZahl, Wlz)   /* W/(m K) */
VX_RECORD(TSchichtE, 3)

// A wall shell given as a whole.
#define VX_FIELDS_TMantelE(F, A1, A2) \
    F(TAuswahl, Bez)                  \
    F(TZahl, Dicke) /* m */           \
    F(TZahl, Wdw)   /* m2 K/W */
VX_RECORD(TMantelE, 3)

VX_RECORD_IO(TQuerschnittE)
VX_RECORD_IO(TWidE)
VX_RECORD_IO(TSchichtE)
VX_RECORD_IO(TMantelE)
