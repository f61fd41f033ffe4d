/*
 * Builds the user configuration from field lists in the same way as the settings records, nesting
 * smaller records inside the large one. TDrucker, TLastDialog and TFilter are declared before
 * TUserCfg because its list uses them as field types, and the TCommonData types come from
 * settings_records.h for the same reason. A field added to one of these types therefore appears in
 * the configuration as well, and for the TCommonData types also in the working copies and the
 * project. Only TUserCfg uses the TOP form of the I/O macro; the three sub-records use the plain
 * one.
 */
#pragma once
// The user configuration, stored as "vbx_USR.cfg" in the user's folder, with
// its own sub-records: a print layout, the last choice of a file dialog and a
// product-list filter. Every "TC" field here is a yes/no switch (2 yes, 1 no).
#include "core/records/record_decl.h"
#include "core/records/settings_records.h"

// One print layout; the configuration holds four (Drucker[0..3]).
#define VX_FIELDS_TDrucker(F, A1, A2)    \
    F(TAuswahl, Typ)                     \
    F(TAuswahl, Schrift)                 \
    F(TZahl, SchriftGrad)                \
    F(TAuswahl, SchriftStil)             \
    F(TZahl, Durchschuss)                \
    F(TZahl, Druckbreite)                \
    F(TZahl, LiRand)                     \
    F(TZahl, ReRand)                     \
    F(TZahl, ObRand)                     \
    F(TZahl, ObRand1)                    \
    F(TZahl, UnRand)                     \
    F(TZahl, ObRandFirKo)                \
    F(TZahl, ObRandAdr)                  \
    F(TZahl, LiRandAdr)                  \
    F(TAuswahlCode, DruFirKo)            \
    F(TAuswahlCode, DruAdr)              \
    F(TAuswahlCode, xDruBV)              \
    F(TAuswahlCode, xDruBSM)             \
    F(TAuswahlCode, xDruFirma)           \
    F(TAuswahlCode, DruSpaceFirKo)       \
    F(TAuswahlCode, DruSpaceAdr)         \
    F(TString, FirKoPfad)                \
    F(TString, FirKoAuswahlS)            \
    F(TAuswahl, TitelDesign)             \
    F(TAuswahlCode, PictoGenerell)       \
    F(TAuswahlCode, PictoInTitel)        \
    F(TAuswahlCode, PictoInErgebnis)     \
    F(TAuswahl, PictoDruMode)            \
    F(TZahl, LogoY)                      \
    F(TZahl, LogoX)                      \
    F(TAuswahl, LogoLiReRand)            \
    F(TZahl, LogoH)                      \
    F(TZahl, LogoB)                      \
    F(TAuswahlCode, DruLogo)             \
    F(TString, LogoPfad)                 \
    F(TString, LogoAuswahlS)             \
    F(TAuswahlCode, LogoImVordergrund)   \
    F(TAuswahlCode, DruMFZnachZIV)       \
    F(TAuswahlCode, AdrSchriftIdSchrift) \
    F(TAuswahl, AdrSchrift)              \
    F(TZahl, AdrSchriftGrad)             \
    F(TAuswahl, AdrSchriftStil)          \
    F(TZahl, AdrDurchschuss)             \
    F(TAuswahlCode, AdrTelDrucken)       \
    F(TZahl, AdrTelX)                    \
    F(TZahl, AdrTelY)
// TDrucker has no arrays, so its 46 entries are also 46 values, and the x-prefixed fields count
// like the others. In TUserCfg the two numbers part: Drucker with bounds 0 to 3 is one entry there
// but holds four layouts, 4 x 46 = 184 values. LastDialog, DruAnhang and each ComData part
// likewise count once, which gives 138. A field added to TDrucker raises the 46 and leaves the 138
// as it is; a field added directly to TUserCfg does the reverse. Array bases differ, Drucker
// starting at 0 and LastDialog and AKFilter at 1, so an index cannot be carried from one to
// another.
VX_RECORD(TDrucker, 46)

// The last folder and file of one file dialog (LastDialog[1..12]).
#define VX_FIELDS_TLastDialog(F, A1, A2) \
    F(TString, InitialDir) \
    F(TString, FileName)
VX_RECORD(TLastDialog, 2)

// The filter of a product selection list.
#define VX_FIELDS_TFilter(F, A1, A2) \
    F(TAuswahl, Art)               \
    F(TZahl, RWert)                \
    F(TAuswahl, AWert)             \
    F(TAuswahlCode, NurLieferbare) \
    F(TAuswahl, TypCol3)
VX_RECORD(TFilter, 5)

// The user configuration. Its four settings copies come first; the file
// layer exchanges only part 0 with the working copies when the file is read
// or written.
#define VX_FIELDS_TUserCfg(F, A1, A2)        \
    F(TCommonData0, ComData0)                \
    F(TCommonData1, ComData1)                \
    F(TCommonData2, ComData2)                \
    F(TCommonData3, ComData3)                \
    F(TAuswahl, Sprache)                     \
    F(TAuswahl, Dialekt)                     \
    F(TAuswahl, Farbsatz)                    \
    F(TAuswahl, HighlightFeld)               \
    F(TAuswahl, HighlightMaus)               \
    F(TAuswahl, BSchrift)                    \
    F(TZahl, BSchriftgrad)                   \
    F(TAuswahlCode, StartSound)              \
    F(TAuswahlCode, EndSound)                \
    F(TAuswahl, BImSchV_Neu)                 \
    F(TAuswahlCode, KlickSound)              \
    F(TAuswahlCode, MeldungSprachausgabe)    \
    F(TAuswahlCode, HinweisSprachAusgabe)    \
    F(TAuswahl, HGeoListe)                   \
    F(TAuswahl, HGeoNat)                     \
    F(TString, HGeoNatName)                  \
    F(TAuswahl, HGeoBezirk)                  \
    F(TAuswahl, WerzHerListe)                \
    F(TAuswahl, SchoHerListe)                \
    F(TAuswahl, VerbHerListe)                \
    F(TAuswahl, xAktDrucker)                 \
    A1(TDrucker, Drucker, 0, 3)              \
    F(TAuswahlCode, DispPrintDialog)         \
    F(TAuswahlCode, DispPrintSeiten)         \
    F(TAuswahlCode, DispPrintEnde)           \
    F(TAuswahlCode, DruDIN)                  \
    F(TAuswahlCode, DruVBR)                  \
    F(TAuswahlCode, DruRUB)                  \
    F(TAuswahlCode, DruObT)                  \
    F(TAuswahlCode, DruTROL)                 \
    F(TAuswahlCode, DruBImSchV)              \
    F(TAuswahlCode, DruBV)                   \
    F(TAuswahlCode, DruBSM)                  \
    F(TAuswahlCode, DruFirma)                \
    F(TAuswahlCode, DruBem)                  \
    F(TAuswahlCode, DruBemSeite1)            \
    F(TAuswahlCode, DruBemVerweisSeite1)     \
    F(TAuswahlCode, DruErlText)              \
    F(TAuswahlCode, DruHinweisFeu)           \
    F(TAuswahlCode, DruHinweisEis)           \
    F(TAuswahlCode, DruHinweisGut)           \
    F(TAuswahlCode, DruWarnungen)            \
    F(TAuswahlCode, DruGrafik)               \
    F(TAuswahlCode, DruErgAuchMinLast)       \
    F(TAuswahlCode, DruErgAuchOhneNL)        \
    F(TAuswahlCode, DruErgAuchVorhS)         \
    A1(TAuswahlCode, DruAnhang, 0, 9)        \
    A1(TString, AnhangPfad, 0, 9)            \
    A1(TString, AnhangAuswahlS, 0, 9)        \
    F(TAuswahlCode, DispHauptStatusToolbar)  \
    F(TAuswahl, DruKopien)                   \
    F(TAuswahl, AusdruckArt)                 \
    F(TAuswahl, AusdruckEmpfaenger)          \
    A1(TLastDialog, LastDialog, 1, 12)       \
    F(TAuswahl, ProjektSuchOrdner)           \
    F(TAuswahl, ProjektSuchBegriff)          \
    F(TAuswahl, xWerzSuchBegriff)            \
    F(TAuswahl, WerzSuchKategorie)           \
    F(TAuswahl, WerzSuchHersteller)          \
    A1(TAuswahl, WerzSuchHer, 1, 3)          \
    F(TString, WerzSuchHerVerweis)           \
    A1(TString, WerzSuchHerVerw, 1, 3)       \
    F(TString, WerzSuchFabrikat)             \
    F(TAuswahl, WerzSuchBrennstoff)          \
    F(TZahl, WerzSuchQN)                     \
    F(TZahl, WerzSuchQNUG)                   \
    F(TZahl, WerzSuchQNOG)                   \
    F(TZahl, WerzSuchTWUG)                   \
    F(TZahl, WerzSuchTWOG)                   \
    F(TZahl, WerzSuchPWUG)                   \
    F(TZahl, WerzSuchPWOG)                   \
    F(TAuswahl, WerzSuchPWVZ)                \
    F(TZahl, WerzSuchDUG)                    \
    F(TZahl, WerzSuchDOG)                    \
    F(TAuswahl, WerzSuchJahr)                \
    F(TAuswahl, WerzSuchMerkmal)             \
    F(TAuswahl, SchoSuchKategorie)           \
    F(TAuswahl, SchoSuchHersteller)          \
    F(TString, SchoSuchFabrikat)             \
    F(TZahl, SchoSuchT)                      \
    F(TAuswahl, SchoSuchNPH)                 \
    F(TAuswahl, SchoSuchDW)                  \
    F(TAuswahl, SchoSuchKorr)                \
    F(TAuswahl, SchoSuchSO)                  \
    F(TAuswahl, SchoSuchIWMat)               \
    F(TAuswahl, SchoSuchZulassung)           \
    F(TAuswahl, SchoSuchMerkmal)             \
    F(TAuswahl, eMailAdresse)                \
    F(TAuswahl, eMailAnlage)                 \
    F(TAuswahl, eMailBetrifft)               \
    F(TNotiz, eMailNachricht)                \
    F(TAuswahlCode, eMailAlsHTML)            \
    F(TAuswahl, TISOrdner)                   \
    F(TAuswahl, ZulassungsOrdner)            \
    F(TAuswahl, AdrUeNaArt)                  \
    F(TAuswahl, AdrSaveOrt)                  \
    F(TAuswahlCode, MitBenutzerliste)        \
    F(TAuswahl, AnwSprache)                  \
    F(TAuswahl, AdrUeNaFile)                 \
    F(TAuswahl, AdrUeNaPfad)                 \
    F(TAuswahlCode, DoExport)                \
    F(TAuswahlCode, DoExportFormatiert)      \
    F(TAuswahl, AnzahlLetzteSitzungen)       \
    F(TAuswahl, DetailStufe)                 \
    F(TAuswahl, Eingabetaste)                \
    F(TAuswahl, StartAbla)                   \
    F(TAuswahl, AblaBlaetterFolge)           \
    F(TFilter, WerzFilter)                   \
    A1(TFilter, AKFilter, 1, 2)              \
    F(TAuswahlCode, ForceDatSubDirs)         \
    F(TAuswahlCode, ProDateiBezIdProBez)     \
    F(TAuswahlCode, CloseSubFOnLastMV)       \
    F(TAuswahlCode, CloseSubFOnFirstMV)      \
    F(TAuswahlCode, OpenSubFOnNumPlus)       \
    F(TAuswahlCode, OpenSubFAuto)            \
    F(TAuswahl, OpenSubFAutoDelay)           \
    F(TAuswahl, OpenSubFAutoDauer)           \
    F(TAuswahl, AdrSortSpalte)               \
    F(TAuswahl, HGeoSortSpalte)              \
    F(TString, DatumZusatz)                  \
    F(TAuswahl, VersionsCheckAbstand)        \
    F(TAuswahl, LiveUpdateAbstand)           \
    F(TAuswahlCode, LiveUpdateSonntags)      \
    F(TAuswahl, AktionMouseDown)             \
    F(TAuswahl, AktionMouseDownInListe)      \
    F(TAuswahl, ScreenAnpassen)              \
    F(TAuswahlCode, GrafikSpiegeln)          \
    F(TAuswahlCode, GrafikHints)             \
    F(TAuswahlCode, WoFiDispGotos)           \
    F(TAuswahlCode, WoFiDispDemos)           \
    F(TAuswahlCode, MeldungenAutoClose)      \
    F(TString, AutomatDir)                   \
    F(TAuswahlCode, AuswahlHerAuchOhneTypen) \
    F(TAuswahlCode, TessmarImmerAnwenden)
VX_RECORD(TUserCfg, 138)

VX_RECORD_IO(TDrucker)
VX_RECORD_IO(TLastDialog)
VX_RECORD_IO(TFilter)
VX_RECORD_IO_TOP(TUserCfg)
