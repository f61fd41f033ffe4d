#pragma once
// Soot-fire input of the free-standing flue check after EN 13084: product,
// operating and soot-fire temperatures (K), the time course (min), wall
// layers with temperature-dependent material values and the product
// designation after EN 13084-7. Stored in the project and as a file of its own.
#include "core/records/record_decl.h"

// One wall layer; Mat -1 is an empty layer. The three material values of
// each array are carried as stored.
#define VX_FIELDS_TLayerE(F, A1, A2)    \
    F(TAuswahl, Mat)                    \
    F(TZahl, Dicke) /* m */             \
    A1(TZahl, xRho, 0, 2) /* kg/m3 */   \
    A1(TZahl, xLam, 0, 2) /* W/(m K) */ \
    A1(TZahl, xCp, 0, 2)                \
    F(TZahl, xTmax1)                    \
    F(TZahl, xTmax2)
VX_RECORD(TLayerE, 7)

// The soot-fire input.
#define VX_FIELDS_TRuBE(F, A1, A2)           \
    F(TAuswahl, AHersteller)                 \
    F(TAuswahl, ATyp)                        \
    F(TString, SHersteller)                  \
    F(TString, HerstInfo)                    \
    F(TString, HerstZusInfo)                 \
    F(TString, STyp)                         \
    F(TString, TypInfo)                      \
    F(TString, TypZusInfo)                   \
    F(TZahl, UmgTempE) /* K */               \
    F(TZahl, AbgTemp1E) /* K */              \
    F(TZahl, AbgTemp2E) /* K */              \
    F(TZahl, RubTempE) /* K */               \
    F(TZahl, KriTempE) /* K */               \
    F(TZahl, AnstiegE) /* min */             \
    F(TZahl, DauerE) /* min */               \
    F(TZahl, AbfallE) /* min */              \
    F(TZahl, DurchmesserE) /* m */           \
    F(TAuswahl, AnzLayerE)                   \
    F(TZahl, alfiE) /* W/(m2 K) */           \
    F(TZahl, alfaE) /* W/(m2 K) */           \
    F(TZahl, SchichtDmaxE) /* m */           \
    F(TAuswahlCode, MitGrenzschichtenE)      \
    F(TAuswahlCode, MitRussbrandVerlaufE)    \
    A1(TLayerE, LayerE, 1, 6)                \
    F(TString, IVSAuftragnummer)             \
    F(TString, IVSAuftraggeber)              \
    F(TAuswahl, IVSProdukt)                  \
    F(TZahl, IVSBauhoehe) /* m */            \
    F(TAuswahl, IVSBetriebstemperatur)       \
    F(TAuswahlCode, IVSSchweissNachweisVorh) \
    F(TAuswahl, IVSChemischeBelastung)       \
    F(TAuswahl, IVSEntwurfslebensdauer)      \
    F(TAuswahlCode, IVSMitRussbrandKlasse)
VX_RECORD(TRuBE, 33)

VX_RECORD_IO(TLayerE)
VX_RECORD_IO_TOP(TRuBE)
