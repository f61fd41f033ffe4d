#pragma once
// Flue-system items: product data and geometry of one chimney section or
// connecting-piece section, and one junction. The project holds them as
// AKManE/AKManH/AKGeoE[0..95] (1..33 chimney sections, 33 also the extension
// piece, 34..95 connecting-piece data sets 1..62, 0 no data set) and
// KnoE[1..60].
#include "core/records/cross_section_records.h"
#include "core/records/record_decl.h"

// Product data of one item. Shell 1 is the inner, shell 2 the outer wall;
// MArt chooses per shell between the layers Schicht[shell, 1..6] (code 1)
// and the whole shell Mantel[shell] (code 2).
#define VX_FIELDS_TAKManE(F, A1, A2)        \
    F(TAuswahlCode, Vorh)                   \
    F(TAuswahl, Kategorie)                  \
    F(TAuswahl, Hersteller)                 \
    F(TAuswahl, UeNaHerNr)                  \
    F(TAuswahl, Typ)                        \
    A1(TQuerschnittE, QS, 1, 2)             \
    A1(TAuswahl, MArt, 1, 2)                \
    A1(TMantelE, Mantel, 1, 2)              \
    A2(TSchichtE, Schicht, 1, 2, 1, 6)      \
    F(TZahl, Dmin) /* m */                  \
    F(TZahl, Dmax) /* m */                  \
    A1(TZahl, IWRauh, 1, 2) /* m */         \
    F(TAuswahl, Klassifiz)                  \
    F(TAuswahl, KlassifizFuer)              \
    F(TAuswahl, KlassifizTeil)              \
    F(TString, KlassifizVorspann)           \
    F(TZahl, Tmax) /* K */                  \
    F(TAuswahl, NPH)                        \
    F(TAuswahl, FU)                         \
    F(TAuswahl, FUPellets)                  \
    F(TAuswahl, Korr)                       \
    F(TAuswahl, RussB)                      \
    F(TAuswahl, XC)                         \
    F(TAuswahl, XTR)                        \
    F(TAuswahl, XL)                         \
    F(TAuswahl, XV)                         \
    F(TAuswahl, XLMat)                      \
    F(TAuswahl, XLDicke)                    \
    F(TAuswahl, XOrt)                       \
    F(TAuswahl, XBrand)                     \
    F(TAuswahl, XAussen)                    \
    F(TString, PortalOrdner)                \
    F(TString, PortalFilter)                \
    F(TString, PortalPfadListe)             \
    F(TString, PortalJpgURL)                \
    F(TAuswahl, XXL)                        \
    F(TString, XXZulassung)                 \
    F(TString, XXZulGegenstand)             \
    F(TString, XXZulGueltigBis)             \
    F(TZahl, iGeoDicke) /* m */             \
    F(TZahl, iMufDicke) /* m */             \
    F(TAuswahl, DANr)                       \
    F(TAuswahl, RiSpaMatE)                  \
    F(TZahl, RiSpaWLZ) /* W/(m K) */        \
    F(TString, Zulassungen)                 \
    F(TString, ZulGegenstand)               \
    F(TString, ZulGueltigBis)               \
    F(TString, ZulassungenX)                \
    F(TString, ZulassungenXX)               \
    F(TString, DownLE1)                     \
    F(TString, DownLE2)                     \
    F(TString, DownCE)                      \
    F(TString, DownZ1)                      \
    F(TString, DownZ2)                      \
    F(TString, BezLE1)                      \
    F(TString, BezLE2)                      \
    F(TString, BezCE)                       \
    F(TString, BezZ1)                       \
    F(TString, BezZ2)                       \
    F(TString, HerstInfo)                   \
    F(TString, HerstZusInfo)                \
    F(TString, TypInfo)                     \
    F(TString, TypZusInfo)                  \
    F(TAuswahl, Betriebsweise)              \
    F(TAuswahl, SpezWidANr)                 \
    F(TZahl, TessmarQV)
VX_RECORD(TAKManE, 66)

// Geometry of one item: H = HX * HXFak.Code; LenFKW/AntFKW split the length
// over three ambient zones (zone 1 outdoors).
#define VX_FIELDS_TAKGeoE(F, A1, A2)   \
    F(TZahl, H)  /* m */               \
    F(TZahl, HX) /* m */               \
    F(TAuswahl, HXFak)                 \
    F(TZahl, L) /* m */                \
    A1(TWidE, Wid, 1, 9)               \
    A1(TZahl, LenFKW, 1, 3) /* m */    \
    A1(TZahl, AntFKW, 1, 3) /* - */    \
    F(TZahl, HXvorNLV)  /* m */        \
    F(TZahl, HXnachNLV) /* m */        \
    F(TZahl, LvorNLV)   /* m */        \
    F(TZahl, LnachNLV)  /* m */
VX_RECORD(TAKGeoE, 11)

// One junction of flows.
#define VX_FIELDS_TKnoE(F, A1, A2) \
    F(TAuswahlCode, LAVorh)        \
    F(TAuswahl, LALage)            \
    F(TWidE, Wid)
VX_RECORD(TKnoE, 3)

VX_RECORD_IO(TAKManE)
VX_RECORD_IO(TAKGeoE)
VX_RECORD_IO(TKnoE)
