#pragma once
// Masonry heater: the heater itself (held in the heat-generator record), its
// heating-gas flue as a whole and one heating-gas pass.
#include "core/records/cross_section_records.h"
#include "core/records/record_decl.h"

// The masonry heater of a heat-generator data set.
#define VX_FIELDS_TGO(F, A1, A2)           \
    F(TZahl, QN) /* kW */                  \
    F(TAuswahl, Bauart)                    \
    F(TZahl, Speicherdauer)                \
    F(TZahl, SpezifischeWaermeleistung)    \
    F(TZahl, Heizflaechentemperatur) /* K */ \
    F(TZahl, AbstandZuVerkleidung)   /* m */ \
    F(TZahl, AktiveOberflaeche)      /* m2 */ \
    F(TZahl, Brennstoffmenge)              \
    F(TZahl, Abbranddauer)                 \
    F(TZahl, Brennstoffdurchsatz)          \
    F(TZahl, WandDicke) /* m */            \
    F(TZahl, xFR)       /* m */            \
    F(TZahl, yFR)       /* m */            \
    F(TZahl, zFR)       /* m */            \
    F(TZahl, AFR)       /* m2 */           \
    F(TAuswahlCode, Rost)                  \
    F(TZahl, ARost) /* m2 */               \
    F(TAuswahlCode, Glastuer)              \
    F(TZahl, xGlastuer) /* m */            \
    F(TZahl, yGlastuer) /* m */            \
    F(TZahl, AGlastuer) /* m2 */           \
    F(TAuswahl, Luftzufuhr)                \
    F(TZahl, PTuer)                        \
    F(TAuswahlCode, Prallplatte)           \
    F(TZahl, TW) /* K */
VX_RECORD(TGO, 25)

// One heating-gas pass.
#define VX_FIELDS_THGZE1(F, A1, A2) \
    F(TQuerschnittE, QS)            \
    F(TZahl, L)         /* m */     \
    F(TZahl, Wanddicke) /* m */     \
    F(TAuswahl, UeWid)
VX_RECORD(THGZE1, 4)

// The heating-gas flue of a masonry heater; all twenty passes are stored
// whatever ZugAnz says.
#define VX_FIELDS_THGZE(F, A1, A2)        \
    F(TAuswahlCode, Vorh)                 \
    F(TAuswahl, Bauart)                   \
    F(TZahl, AnteilWaOberflaeche)         \
    F(TAuswahl, AnteilWaOberflaecheAw)    \
    F(TZahl, AbstandZuVerkleidung) /* m */ \
    F(TAuswahlCode, AbstandOffen)         \
    F(TZahl, Wanddicke1) /* m */          \
    F(TZahl, Wanddicke2) /* m */          \
    F(TZahl, LGesamt)    /* m */          \
    F(TAuswahlCode, QAbnehmend)           \
    F(TQuerschnittE, QSm)                 \
    F(TQuerschnittE, QS1)                 \
    F(TQuerschnittE, QS2)                 \
    F(TQuerschnittE, QSBypass)            \
    F(TAuswahl, AnzK90)                   \
    F(TAuswahl, AnzB90)                   \
    F(TAuswahl, AnzK180)                  \
    F(TAuswahl, AnzT90)                   \
    F(TAuswahl, AnzPrall)                 \
    F(TAuswahl, ZugAnz)                   \
    A1(THGZE1, Zug, 1, 20)
VX_RECORD(THGZE, 21)

VX_RECORD_IO(TGO)
VX_RECORD_IO(THGZE1)
VX_RECORD_IO(THGZE)
