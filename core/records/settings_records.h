/*
 * Describes each settings record once, as a field-list macro, and then hands the record's name and
 * its number of entries to VX_RECORD. A list takes its macros as parameters: F receives a type and
 * a name, A1 also the first and last index of an array, both inclusive. The same list can
 * therefore be expanded for different purposes without writing the fields again. The lines at the
 * end name the records for I/O, and settings_records.cpp has the matching line for each. A new
 * record needs its list, its VX_RECORD line and both I/O lines.
 */
#pragma once
// The four shared settings records. The user configuration and every project
// carry one copy of each (ComData0..ComData3); the program works on the
// working copies CommonData0..CommonData3 (core/records/working_records.h), so a
// project keeps the settings under which it was computed.
#include "core/records/record_decl.h"

// Settings part 0: site and display options.
#define VX_FIELDS_TCommonData0(F, A1, A2) \
    F(TAuswahl, GeoNat)                  \
    F(TAuswahl, GeoBezirkANr)            \
    F(TAuswahl, GeoBezirk)               \
    F(TAuswahl, GeoOrt)                  \
    F(TAuswahl, GeoPLZLen)               \
    F(TZahl, HGeo) /* m, altitude of the site */                       \
    F(TAuswahl, AlterSObfLenAnt)         \
    F(TAuswahl, AlterSVObfLenAnt)        \
    F(TAuswahl, AlterAKObfLenAnt)        \
    F(TAuswahl, AlterXY)                 \
    F(TAuswahl, AlterRaumBez)            \
    A1(TAuswahl, AlterSystemKlass, 1, 2) \
    F(TAuswahlCode, DispGrafikNummern)   \
    F(TAuswahlCode, DispGrafikMarker)    \
    F(TAuswahlCode, DispGrafikTree)      \
    F(TString, xDatumZusatz)             \
    F(TAuswahl, BetreiberBez)            \
    F(TAuswahl, StaubereichEingabe)      \
    F(TZahl, SchichtTUmg) /* K */
// The number counts the entries of the list, not the values stored: AlterSystemKlass with bounds 1
// to 2 is one entry, so the list gives 19 although it holds 20 values. In the same way
// TCommonData2 gives 7 with three arrays of two. Adding or removing an entry means changing this
// number too. Inside a list every line but the last ends in a backslash, and units stand in block
// comments, because a line comment would run on through the backslash and swallow the fields that
// follow.
VX_RECORD(TCommonData0, 19)

// Settings part 1: input limits, input alternatives and the expert options.
#define VX_FIELDS_TCommonData1(F, A1, A2)                      \
    F(TAuswahl, Grenzen)                                       \
    F(TAuswahlCode, AllowMFZ)                                  \
    F(TAuswahl, xEllipOval)                                    \
    F(TAuswahl, AlterQFEta)                                    \
    F(TAuswahl, AlterCo2O2)                                    \
    F(TAuswahl, AltermV)                                       \
    F(TAuswahl, AltermLV)                                      \
    F(TAuswahlCode, DispQN)                                    \
    F(TAuswahlCode, DispQF)                                    \
    F(TAuswahlCode, DispQNZulassen)                            \
    F(TAuswahl, MaxASDAnzahl)                                  \
    F(TAuswahlCode, GutachterModus)                            \
    F(TAuswahlCode, GutachterRuhedruckBeiGegenstrom)           \
    F(TAuswahl, GutachterMaxBetriebsdruckAuswahl)              \
    F(TZahl, GutachterMaxBetriebsdruck) /* Pa */                        \
    F(TAuswahlCode, GutachterWerzFreieKategorie)               \
    F(TAuswahlCode, GutachterWerzKonstMass)                    \
    F(TAuswahlCode, GutachterZuluftFensterOeffnungenAddierbar) \
    F(TAuswahlCode, GutachterZuluftFensterAuchUeber35kW)       \
    F(TAuswahlCode, GutachterZuluftMindestQuerschnitte)
VX_RECORD(TCommonData1, 20)

// Settings part 2: the norms applied; arrays [1] domestic, [2] industrial installations.
#define VX_FIELDS_TCommonData2(F, A1, A2)   \
    A1(TAuswahl, NormEFB, 1, 2)             \
    A1(TAuswahl, NormMFB, 1, 2)             \
    F(TAuswahl, NormVbrLvb)                 \
    F(TAuswahl, NormVbrOeff)                \
    F(TAuswahl, NormVbrKan)                 \
    A1(TAuswahlCode, UseAnlagenNorm, 1, 2)  \
    F(TAuswahlCode, UseEN133842Entwurf2013)
VX_RECORD(TCommonData2, 7)

// Settings part 3: calculation and result switches.
#define VX_FIELDS_TCommonData3(F, A1, A2)          \
    F(TAuswahlCode, BerAuchMinLast)                \
    F(TAuswahlCode, BerAuchOhneNL)                 \
    F(TAuswahlCode, BerAuchVorhS)                  \
    F(TAuswahlCode, UseTob_30)                     \
    F(TAuswahlCode, UseKondensationswaerme)        \
    F(TAuswahlCode, UseSaeuretaupunkt)             \
    F(TAuswahlCode, UseWminNachSVA)                \
    F(TAuswahlCode, UseWminNachDIN4705A1)          \
    A1(TAuswahlCode, WdwGruppenWert, 1, 2)         \
    F(TAuswahl, BerEfbAlsEfb)                      \
    F(TAuswahlCode, WDWZusAnr)                     \
    F(TAuswahlCode, DispErgStroemungsrauschen)     \
    F(TAuswahlCode, DispErgBetriebsdruck)          \
    F(TAuswahlCode, DispErgWerzTatWerteEFB)        \
    F(TAuswahlCode, DispErgWerzTatWerteMFB)        \
    F(TAuswahl, StdWidUebergang)                   \
    F(TAuswahl, StdWidHosenstueck)                 \
    F(TAuswahlCode, FUfuerFestBst)                 \
    F(TAuswahlCode, FensterZuluftAddierbarFuerKKK) \
    F(TAuswahlCode, MindestQuerschnitteSZ2FuerKKK)
VX_RECORD(TCommonData3, 20)

VX_RECORD_IO(TCommonData0)
VX_RECORD_IO(TCommonData1)
VX_RECORD_IO(TCommonData2)
VX_RECORD_IO(TCommonData3)
