#pragma once
// One heat generator (appliance connected to the flue system) and its
// characteristic diagram. Every array 1..2 is per load: index 1 the minimal
// (part) load, index 2 the nominal load; so is the first index of the
// characteristic arrays. Units are the base units of the unit table: outputs
// kW, efficiency and CO2 as fractions, mass flows kg/s, temperatures K,
// pressures Pa, lengths m.
#include "core/records/cross_section_records.h"
#include "core/records/masonry_heater_records.h"
#include "core/records/record_decl.h"

// Characteristic diagram: draught polynomials c0..c4 (bi firing, ba not
// firing) and flue-gas temperature laws k0 + k1 x^k2 (yi, ya), per load.
#define VX_FIELDS_TKennlinie(F, A1, A2) \
    F(TAuswahl, Art)                    \
    F(TAuswahlCode, NachDIN)            \
    A2(TZahl, bi, 1, 2, 0, 4)           \
    A2(TZahl, ba, 1, 2, 0, 4)           \
    A2(TZahl, yi, 1, 2, 0, 2)           \
    A2(TZahl, ya, 1, 2, 0, 2)
VX_RECORD(TKennlinie, 6)

#define VX_FIELDS_TWerzE(F, A1, A2)            \
    F(TAuswahlCode, Vorh)                      \
    F(TAuswahl, KategorieVorwahl)              \
    F(TAuswahl, Kategorie)                     \
    F(TAuswahl, Hersteller)                    \
    F(TAuswahl, UeNaHersteller)                \
    F(TString, UeNaHerstellerS)                \
    F(TAuswahl, Typ)                           \
    F(TAuswahl, Brennstoff)                    \
    F(TString, ZulBstS)                        \
    F(TAuswahlCode, QNminAngegeben)            \
    A1(TZahl, QN, 1, 2)           /* kW */     \
    A1(TZahl, Eta, 1, 2)          /* - */      \
    A1(TZahl, QF, 1, 2)           /* kW */     \
    A1(TZahl, Co2W, 1, 2)         /* - */      \
    A1(TZahl, O2W, 1, 2)          /* - */      \
    A1(TZahl, mW, 1, 2)           /* kg/s */   \
    A1(TZahl, VW, 1, 2)                        \
    A1(TZahl, TW, 1, 2)           /* K */      \
    A1(TZahl, PW, 1, 2)           /* Pa */     \
    A1(TZahl, PWX, 1, 2)          /* Pa */     \
    F(TAuswahl, PWXFak)                        \
    A1(TZahl, PWG, 1, 2)          /* Pa */     \
    A1(TZahl, HGV, 1, 2)          /* Pa */     \
    A1(TZahl, PWVbrLuft, 1, 2)    /* Pa */     \
    A1(TZahl, VbrLuft, 1, 2)                   \
    A1(TZahl, KondensGrad, 1, 2)               \
    A1(TZahl, KondensMenge, 1, 2) /* kg/h */   \
    A1(TZahl, RelFeu, 1, 2)                    \
    A1(TQuerschnittE, QS, 1, 2)                \
    F(TAuswahlCode, QSAuto)                    \
    F(TWidE, UeWid)                            \
    F(TAuswahlCode, WLAVorh)                   \
    F(TAuswahl, WLALage)                       \
    F(TAuswahlCode, MitGeblaese)               \
    F(TAuswahlCode, PWGeregelt)                \
    F(TKennlinie, Kennlinie)                   \
    F(TAuswahlCode, BetriebOffen)              \
    F(TAuswahlCode, RSSVorh)                   \
    F(TAuswahlCode, RSSOptional)               \
    F(TAuswahl, OKSeiten)                      \
    F(TAuswahl, OKOeForm)                      \
    F(TZahl, OKOeH)  /* m */                   \
    F(TZahl, OKOeAF) /* m2 */                  \
    F(TAuswahl, OKBoForm)                      \
    F(TZahl, OKBoA) /* m */                    \
    F(TZahl, OKBoB) /* m */                    \
    F(TAuswahlCode, Check_Dampf)               \
    A1(TZahl, Dampf_N, 1, 2)                   \
    A1(TZahl, Dampf_P, 1, 2)                   \
    A1(TZahl, Dampf_TSW, 1, 2)                 \
    F(TGO, GO)                                 \
    F(TAuswahlCode, IstRLU)                    \
    F(TString, AufnDatumS)                     \
    F(TString, AktuDatumS)                     \
    F(TString, SerieS)                         \
    F(TString, LandS)                          \
    F(TString, ArtS)                           \
    F(TString, SWS)                            \
    F(TString, GGGS)                           \
    F(TString, AWGS)                           \
    F(TString, FeuBild)                        \
    F(TAuswahlCode, AutoBstZufuhr)             \
    F(TZahl, Beta) /* - */                     \
    A1(TZahl, mVbrLuft, 1, 2)     /* kg/s */   \
    F(TString, HerstInfo)                      \
    F(TString, HerstZusInfo)                   \
    F(TString, TypInfo)                        \
    F(TString, TypZusInfo)                     \
    F(TString, TypMerkmal)                     \
    F(TAuswahlCode, xDispQN)                   \
    F(TAuswahlCode, xDispQF)                   \
    F(TString, PortalOrdner)                   \
    F(TString, PortalFilter)                   \
    F(TString, PortalPfadListe)                \
    F(TString, PortalJpgURL)                   \
    F(TString, HKIHer)                         \
    F(TString, HKIFeu)                         \
    F(TAuswahl, BIVStufe)                      \
    F(TAuswahl, BIVFeuKat)                     \
    F(TZahl, BIVStaub)                         \
    F(TString, BIVStaubDatum)                  \
    F(TZahl, BIVCO)                            \
    F(TString, BIVCODatum)                     \
    F(TZahl, BIVNOx)                           \
    F(TString, BIVNOxDatum)                    \
    F(TZahl, BIVCnHm)                          \
    F(TString, BIVCnHmDatum)                   \
    F(TZahl, BIVEta) /* - */                   \
    F(TString, BIVEtaDatum)                    \
    F(TAuswahl, BIVQuelle)                     \
    F(TString, BIVBem)                         \
    F(TString, Vaillant)                       \
    F(TString, ZulArt)                         \
    F(TString, ZulNr)                          \
    F(TString, ZulGegenstand)                  \
    F(TString, ZulGueltigBis)                  \
    F(TString, DownHE1)                        \
    F(TString, DownHE2)
VX_RECORD(TWerzE, 98)

VX_RECORD_IO(TKennlinie)
VX_RECORD_IO(TWerzE)

namespace vx {
// A heat generator's number: 1 to 30, the slots of the project's
// heat-generator array.
inline bool valid_heater_number(int w) { return w >= 1 && w <= 30; }
} // namespace vx
