#pragma once
// Combustion-air networks: up to nine rooms per installation room, linked by
// doors and openings, with windows, outside-air inlets, air ducts, fans,
// further fireplaces and exhaust-air appliances drawing on the same air.
// A "TC" field is a switch (2 yes, 1 no); selection code -1 means none.
#include "core/records/cross_section_records.h"

// An air opening, or an opening of an air duct.
#define VX_FIELDS_TOeffE(F, A1, A2) \
    F(TQuerschnittE, QS)          \
    F(TAuswahl, IWMat)            \
    F(TZahl, IWRauh) /* m */      \
    F(TZahl, L) /* m */           \
    F(TAuswahlCode, OeffIdentKan)
VX_RECORD(TOeffE, 5)

// How an opening is calculated.
#define VX_FIELDS_TOeffBerE(F, A1, A2) \
    F(TAuswahl, OeffBerAuswahl)     \
    F(TZahl, KippFenBreite) /* m */ \
    F(TZahl, KippFenHoehe) /* m */  \
    F(TZahl, KippFenSpalt) /* m */
VX_RECORD(TOeffBerE, 4)

// Further exhaust-air appliances of one kind.
#define VX_FIELDS_TZusAblE(F, A1, A2) \
    F(TAuswahl, Anzahl)        \
    F(TAuswahl, Kategorie)     \
    F(TAuswahl, HerstellerTyp) \
    F(TZahl, Volstrom)
VX_RECORD(TZusAblE, 4)

// A tilted window.
#define VX_FIELDS_TKippFenE(F, A1, A2) \
    F(TZahl, KippFenBreite) /* m */ \
    F(TZahl, KippFenHoehe) /* m */  \
    F(TZahl, KippFenSpalt) /* m */  \
    F(TZahl, KippFenVolstrom)
VX_RECORD(TKippFenE, 4)

// Outside-air inlets of one kind.
#define VX_FIELDS_TZusALD(F, A1, A2) \
    F(TAuswahl, Anzahl)     \
    F(TAuswahl, Hersteller) \
    F(TAuswahl, Typ)        \
    F(TZahl, ALDVol)
VX_RECORD(TZusALD, 4)

// A further fireplace in a room; shared names mean what they mean in TWerzE.
#define VX_FIELDS_TZusFeuE(F, A1, A2) \
    F(TAuswahl, Kategorie)         \
    F(TAuswahl, Hersteller)        \
    F(TString, UeNaHerstellerS)    \
    F(TAuswahl, Typ)               \
    F(TZahl, QN) /* kW */          \
    F(TAuswahl, QNBez)             \
    F(TZahl, QFMax) /* kW */       \
    F(TZahl, mWMax)                \
    F(TZahl, FQN)                  \
    F(TZahl, ETA) /* - */          \
    F(TAuswahl, Brennstoff)        \
    F(TZahl, Brennstoffdurchsatz)  \
    F(TAuswahl, OKSeiten)          \
    F(TAuswahl, OKOeForm)          \
    F(TZahl, OKOeH)                \
    F(TZahl, OKOeAF)               \
    F(TAuswahl, OKBoForm)          \
    F(TZahl, OKBoA)                \
    F(TZahl, OKBoB)                \
    F(TZahl, ZVVbrLuft)            \
    F(TAuswahl, Bauart)            \
    F(TZahl, AbstandZuVerkleidung) \
    F(TZahl, AktiveOberflaeche)    \
    F(TZahl, Abbranddauer)         \
    F(TZahl, OQN)
VX_RECORD(TZusFeuE, 25)

// An air duct; shared names mean what they mean in the flue-system item
// records.
#define VX_FIELDS_TLKanE(F, A1, A2) \
    F(TAuswahl, Hersteller)         \
    F(TAuswahl, Typ)                \
    F(TAuswahl, DANr)               \
    F(TQuerschnittE, QS)            \
    F(TAuswahl, IWMat)              \
    F(TZahl, IWRauh) /* m */        \
    F(TZahl, H) /* m */             \
    F(TZahl, HX) /* m */            \
    F(TAuswahl, HXFak)              \
    F(TZahl, L) /* m */             \
    A1(TWidE, Wid, 1, 9)            \
    A1(TZahl, LenFKW, 1, 3) /* m */ \
    A1(TZahl, AntFKW, 1, 3) /* - */
VX_RECORD(TLKanE, 13)

// A fan.
#define VX_FIELDS_TGeblE(F, A1, A2) \
    F(TAuswahl, HerstellerTyp)  \
    F(TZahl, Volstrom)          \
    F(TAuswahlCode, Verriegelt)
VX_RECORD(TGeblE, 3)

// One room of a network.
#define VX_FIELDS_TRaumE(F, A1, A2) \
    F(TAuswahl, RBezE)              \
    F(TZahl, RXE) /* m */           \
    F(TZahl, RYE) /* m */           \
    F(TZahl, RZE) /* m */           \
    F(TZahl, RAE) /* m2 */          \
    F(TZahl, RVolE) /* m3 */        \
    F(TAuswahl, xRFenE)             \
    F(TAuswahlCode, xRFenVorhE)     \
    A1(TZusALD, RALD, 1, 2)         \
    F(TAuswahl, RVerbArtE)          \
    F(TAuswahlCode, RVerbTuerOffen) \
    F(TAuswahl, RVerbZuE)           \
    F(TAuswahl, RZulArtE)           \
    F(TAuswahl, RAblArtE)           \
    A1(TZusFeuE, RZusFeuE, 1, 2)    \
    A1(TOeffE, RLOeffE, 1, 2)       \
    A1(TOeffBerE, RLOeffBerE, 1, 2) \
    A1(TZusAblE, RZusAblE, 1, 2)    \
    F(TAuswahlCode, RKippFenVorhE)  \
    F(TAuswahl, RKippFenAnzE)       \
    A1(TKippFenE, RKippFenE, 1, 3)
VX_RECORD(TRaumE, 21)

// One combustion-air network. LKanE[run, piece] and LKanOeffE[run, opening]
// are stored with the second index running fastest.
#define VX_FIELDS_TLvbE(F, A1, A2)     \
    F(TAuswahlCode, MitBezugsWerz)     \
    F(TAuswahl, xARKategorie)          \
    F(TAuswahl, LvbKategorie)          \
    F(TAuswahlCode, NutzEinhAngegeben) \
    F(TAuswahlCode, Vbrluftnachweis)   \
    F(TAuswahl, Nutzungseinheit)       \
    F(TString, Nutzer)                 \
    F(TAuswahlCode, MitPLBer)          \
    A1(TAuswahl, LKSubAbs, 1, 3)       \
    A2(TLKanE, LKanE, 1, 3, 1, 3)      \
    A2(TOeffE, LKanOeffE, 1, 3, 1, 2)  \
    A1(TGeblE, LGeblE, 1, 2)           \
    A1(TRaumE, RaumE, 1, 9)            \
    F(TZahl, dPLBasis) /* Pa */        \
    F(TAuswahlCode, RALDVorhE)         \
    F(TAuswahl, LvbVLNutz)             \
    F(TAuswahl, LvbVLHaustyp)          \
    F(TZahl, LvbN50) /* 1/h */
VX_RECORD(TLvbE, 18)

VX_RECORD_IO(TOeffE)
VX_RECORD_IO(TOeffBerE)
VX_RECORD_IO(TZusAblE)
VX_RECORD_IO(TKippFenE)
VX_RECORD_IO(TZusALD)
VX_RECORD_IO(TZusFeuE)
VX_RECORD_IO(TLKanE)
VX_RECORD_IO(TGeblE)
VX_RECORD_IO(TRaumE)
VX_RECORD_IO(TLvbE)
