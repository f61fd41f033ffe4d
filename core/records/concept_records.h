#pragma once
// The concept of a flue system and the accessories in its flue-gas path:
// outlet checks, outlet height after the 1. BImSchV, outlet nozzle, fans,
// silencers and the draught stabiliser. Yes/no switches are code-only
// selections (code 2 yes, 1 no).
#include "core/records/cross_section_records.h"
#include "core/records/record_decl.h"

// One extension part of a flue-gas silencer.
#define VX_FIELDS_TASDErweiterung(F, A1, A2) \
    F(TAuswahl, Typ)                         \
    F(TZahl, Zeta)      /* - */              \
    F(TZahl, dP)        /* Pa */             \
    F(TZahl, Daempfung) /* dB */             \
    F(TString, TypInfo)                      \
    F(TString, TypZusInfo)
VX_RECORD(TASDErweiterung, 6)

// One flue-gas silencer.
#define VX_FIELDS_TASD(F, A1, A2)         \
    F(TAuswahl, Hersteller)               \
    F(TAuswahl, Typ)                      \
    F(TAuswahl, AlterZetaDP)              \
    F(TZahl, Zeta)       /* - */          \
    F(TZahl, dP)         /* Pa */         \
    F(TZahl, Rauhigkeit) /* m */          \
    F(TZahl, D)          /* m */          \
    F(TZahl, L)          /* m */          \
    F(TZahl, QNmin)      /* kW */         \
    F(TZahl, QNmax)      /* kW */         \
    F(TZahl, Daempfung)  /* dB */         \
    F(TAuswahl, EinbauOrt)                \
    F(TAuswahl, EinbauAbsNr)              \
    F(TString, HerstInfo)                 \
    F(TString, HerstZusInfo)              \
    F(TString, TypInfo)                   \
    F(TString, TypZusInfo)                \
    F(TZahl, Dvon) /* m */                \
    F(TZahl, Dbis) /* m */                \
    F(TAuswahlCode, ErweiterungVorh)      \
    A1(TASDErweiterung, Erweiterung, 1, 3)
VX_RECORD(TASD, 21)

// Draught stabiliser (secondary-air device).
#define VX_FIELDS_TNLV(F, A1, A2) \
    F(TAuswahl, Hersteller)       \
    F(TAuswahl, Typ)              \
    F(TAuswahl, Gruppe)           \
    F(TAuswahl, Gruppe2)          \
    F(TZahl, a0)                  \
    F(TZahl, a1)                  \
    F(TZahl, a2)                  \
    F(TZahl, PNL)    /* Pa */     \
    F(TZahl, PNL0)   /* Pa */     \
    F(TZahl, PNLmin) /* Pa */     \
    F(TZahl, PNLmax) /* Pa */     \
    F(TAuswahl, EinbauOrt)        \
    F(TAuswahl, EinbauAbsNr)      \
    F(TString, HerstInfo)         \
    F(TString, HerstZusInfo)      \
    F(TString, TypInfo)           \
    F(TString, TypZusInfo)
VX_RECORD(TNLV, 17)

// A fan in the flue system (the flue-gas fan and the second fan).
#define VX_FIELDS_TSKV(F, A1, A2)          \
    F(TAuswahl, Hersteller)                \
    F(TAuswahl, Typ)                       \
    F(TAuswahl, Art)                       \
    A1(TZahl, a, 0, 4) /* characteristic */ \
    F(TZahl, Vmin0)         /* m3/h */     \
    F(TZahl, Vmax0)         /* m3/h */     \
    F(TAuswahlCode, Regelbar)              \
    F(TZahl, DrehzahlBezug) /* 1/min */    \
    F(TZahl, Drehzahl0)     /* 1/min */    \
    F(TZahl, DrehzahlMin)   /* 1/min */    \
    F(TZahl, DrehzahlMax)   /* 1/min */    \
    F(TZahl, Drehzahl)      /* 1/min */    \
    F(TZahl, D)             /* m */        \
    F(TString, HerstInfo)                  \
    F(TString, HerstZusInfo)               \
    F(TString, TypInfo)                    \
    F(TString, TypZusInfo)                 \
    F(TAuswahlCode, DCheck)                \
    F(TZahl, Lp) /* dB(A) */               \
    F(TZahl, Omega)                        \
    F(TAuswahlCode, DichteAbhaengig)
VX_RECORD(TSKV, 21)

// Outlet nozzle.
#define VX_FIELDS_TDuese(F, A1, A2) \
    F(TAuswahl, WidArt)             \
    F(TZahl, KonusWin) /* degrees */ \
    F(TZahl, Dh2_Dh1)  /* - */      \
    F(TZahl, A2_A1)    /* - */
VX_RECORD(TDuese, 4)

// Outlet-position checks: nine answered conditions and the entered distances.
#define VX_FIELDS_TMuendung(F, A1, A2) \
    F(TAuswahlCode, H_GE_40)           \
    F(TAuswahlCode, D_GE_230)          \
    F(TAuswahlCode, W_GT_40)           \
    F(TAuswahlCode, W_GT_25)           \
    F(TAuswahlCode, M_First_VBR)       \
    F(TAuswahlCode, S_GT_100)          \
    F(TAuswahlCode, L_GT_15)           \
    F(TAuswahlCode, HW_GT_10)          \
    F(TAuswahlCode, BW_GT_30)          \
    F(TAuswahl, Region)                \
    F(TZahl, PL)                       \
    F(TZahl, mueH) /* m */             \
    F(TZahl, mueD) /* m */             \
    F(TZahl, mueW) /* m */             \
    F(TAuswahl, mueVbr)                \
    F(TZahl, mueDFi)                   \
    F(TZahl, mueL)  /* m */            \
    F(TZahl, mueS0) /* m */            \
    F(TZahl, mueS1) /* m */            \
    F(TZahl, mueS2) /* m */
VX_RECORD(TMuendung, 20)

// Outlet height after the 1. BImSchV.
#define VX_FIELDS_TBImschV(F, A1, A2)     \
    F(TAuswahl, Brennstoffgruppe)         \
    F(TZahl, QNGesamt) /* kW */           \
    F(TZahl, Eta)      /* - */            \
    F(TZahl, QFGesamt) /* kW */           \
    F(TAuswahl, DachneigungIndex)         \
    F(TAuswahl, Dachneigung)              \
    F(TZahl, Giebelbreite) /* m */        \
    F(TAuswahlCode, W_Flachdach)          \
    F(TAuswahlCode, B_Flachdach)          \
    F(TAuswahlCode, H_UeFirstOK)          \
    F(TAuswahlCode, D_ZuDachOk)           \
    F(TAuswahlCode, H_UeFensterOk)        \
    F(TAuswahlCode, H_UeGelaendeOk)       \
    F(TAuswahl, BImSchV_2010)             \
    F(TAuswahlCode, AF_FirstnahOK)        \
    F(TAuswahlCode, a_DachKleiner20)      \
    F(TAuswahlCode, MitDeteilDrucken)     \
    F(TAuswahlCode, DeteilUber)           \
    F(TAuswahlCode, MitBezugsWerz)        \
    F(TAuswahl, calAuswahl2021)           \
    F(TAuswahl, DachneigungKalk)          \
    F(TZahl, At_Abstand)      /* m */     \
    F(TZahl, Af_Abstand)      /* m */     \
    F(TZahl, A_Abstand)       /* m */     \
    F(TZahl, h1_Abstand)      /* m */     \
    F(TZahl, h2_UnterhalbFW)  /* m */     \
    F(TZahl, h_SchornsteinHW) /* m */     \
    F(TAuswahlCode, At_AbstandOK)         \
    F(TAuswahlCode, Af_AbstandOK)         \
    F(TAuswahlCode, h1_AbstandOK)         \
    F(TAuswahlCode, BauseitigeWerte)      \
    F(TAuswahl, calAuswahl)               \
    F(TZahl, calHoehe) /* m */            \
    F(TZahl, calSenk)  /* m */            \
    F(TZahl, calWaag)  /* m */            \
    F(TZahl, calNeig)  /* degrees */
VX_RECORD(TBImschV, 36)

// The concept of the flue system. Project files written so far state 32
// fields in its schema while listing these 31; the reader walks the stated
// count, so the surplus entry reads as an empty one. We write the true count.
#define VX_FIELDS_TKonzepE(F, A1, A2) \
    F(TString, Beschreibung)          \
    F(TAuswahl, xAnzE)                \
    A1(TAuswahl, AnzWiE, 1, 30)       \
    F(TAuswahl, EFBnachTeil)          \
    F(TAuswahl, LageVerlauf)          \
    F(TAuswahl, Abgasanlage)          \
    F(TAuswahl, HausIndustrie)        \
    F(TAuswahl, Betriebsweise)        \
    F(TAuswahl, BetriebsweiseW)       \
    F(TAuswahlCode, Sanierung)        \
    F(TAuswahl, Luftversorgung)       \
    F(TAuswahl, Luftfuehrung)         \
    A1(TAuswahl, VerbSubAbs, 1, 30)   \
    F(TAuswahl, SchoSubAbs)           \
    F(TAuswahlCode, Verlaengerung)    \
    F(TAuswahl, MuendHer)             \
    F(TWidE, MuendWid)                \
    F(TWidE, LuftEinWid)              \
    F(TMuendung, MuendungE)           \
    F(TBImschV, BImSchVE)             \
    F(TAuswahlCode, DueseVorh)        \
    F(TDuese, Duese)                  \
    F(TAuswahlCode, SKVVorh)          \
    F(TSKV, SKV)                      \
    F(TAuswahlCode, VEVVorh)          \
    F(TSKV, VEV)                      \
    F(TAuswahlCode, ASDVorh)          \
    F(TAuswahl, ASDAnzahl)            \
    A1(TASD, ASD, 1, 31)              \
    F(TAuswahlCode, NLVVorh)          \
    F(TNLV, NLV)
VX_RECORD(TKonzepE, 31)

VX_RECORD_IO(TASDErweiterung)
VX_RECORD_IO(TASD)
VX_RECORD_IO(TNLV)
VX_RECORD_IO(TSKV)
VX_RECORD_IO(TDuese)
VX_RECORD_IO(TMuendung)
VX_RECORD_IO(TBImschV)
VX_RECORD_IO(TKonzepE)
