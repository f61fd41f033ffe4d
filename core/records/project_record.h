#pragma once
// The project record: every input of one project, stored whole as the payload
// of a project file (about 32 kB of schema and 2.4 MB of data with empty
// texts, because every array is stored with all its elements, used or not),
// and the two templates that carry one heat generator or one flue-system
// product as the pair of catalogue copy and data in use.
//
// Item arrays 0..95 are indexed by flue-system item (1..33 chimney sections,
// 34..95 connecting-piece data sets 1..62, 0 belongs to none); heat-generator
// arrays 1..30 by heat-generator data set.
#include "core/records/combustion_air_records.h"
#include "core/records/concept_records.h"
#include "core/records/cross_section_records.h"
#include "core/records/flue_item_records.h"
#include "core/records/heat_generator_records.h"
#include "core/records/heater_accessory_records.h"
#include "core/records/masonry_heater_records.h"
#include "core/records/settings_records.h"
#include "core/records/site_address_records.h"
#include "core/records/soot_fire_records.h"
#include "core/records/surface_temp_records.h"

// The project record. ComData0..3 are filled from the working copies before
// every save and copied back after every load.
#define VX_FIELDS_TEDaten(F, A1, A2)              \
    F(TCommonData0, ComData0)                     \
    F(TCommonData1, ComData1)                     \
    F(TCommonData2, ComData2)                     \
    F(TCommonData3, ComData3)                     \
    F(TE2B, E2B)                                  \
    F(TE2B, E2B0)                                 \
    F(TAdrE, AdrE)                                \
    F(TUmgE, UmgE)                                \
    F(TNLE, NL)                                   \
    F(TKonzepE, KonzepE)                          \
    A1(TAuswahlCode, WerzIstAngeschlossen, 1, 30) \
    A1(TWerzE, WerzE, 1, 30)                      \
    A1(TWerzE, WerzH, 1, 30)                      \
    A1(TWT, WTE, 1, 30)                           \
    A1(TRSS, RSSE, 1, 30)                         \
    A1(TWAKE, WAKE, 1, 30)                        \
    A1(THGZE, HGZE, 1, 30)                        \
    A1(TAKManE, AKManE, 0, 95)                    \
    A1(TAKManE, AKManH, 0, 95)                    \
    A1(TAKGeoE, AKGeoE, 0, 95)                    \
    F(TAuswahlCode, SObfGanzFrei)                 \
    A1(TZahl, SLenFKW, 1, 3) /* m */                      \
    A1(TZahl, SAntFKW, 1, 3) /* - */                      \
    F(TZahl, SObfHausKontakt)                     \
    F(TAuswahl, SHausKontakt)                     \
    F(TAuswahlCode, SVObfGanzFrei)                \
    A1(TAuswahlCode, xSZusSchichtVorh, 1, 3)      \
    F(TAuswahlCode, SZusSchichtImFreienBekannt)   \
    F(TAuswahlCode, SZusSchichtImFreienWDW01)     \
    A2(TSchichtE, SZusSchicht, 1, 3, 1, 6)        \
    F(TZahl, HueS) /* m */                                \
    A1(TKnoE, KnoE, 1, 60)                        \
    F(TAuswahlCode, SFundamentE)                  \
    F(THoStE, SHoStE)                             \
    A1(THoStE, XHoStE, 1, 30)                     \
    F(TAuswahl, LvbAuswahl)                       \
    A1(TLvbE, LvbE, 1, 30)                        \
    A1(std::int32_t, xLRVorhB, 0, 95)             \
    A1(std::int32_t, RiSpaMatB, 0, 95)            \
    F(TRuBE, RuBE)                                \
    F(TObTE, ObTE)                                \
    F(TAuswahlCode, VerbstVorhanden)              \
    F(TAuswahl, KlassNorm)                        \
    F(TZahl, SBauhoehe) /* m */                           \
    F(TZahl, SBaulaenge) /* m */                          \
    F(TZahl, SchoL0) /* m */
VX_RECORD(TEDaten, 46)

// Template of one heat generator.
#define VX_FIELDS_TTempWerz(F, A1, A2) \
    F(TWerzE, WerzH) \
    F(TWerzE, WerzE)
VX_RECORD(TTempWerz, 2)

// Template of one flue-system product.
#define VX_FIELDS_TTempAKMan(F, A1, A2) \
    F(TAKManE, AKManH) \
    F(TAKManE, AKManE)
VX_RECORD(TTempAKMan, 2)

VX_RECORD_IO_TOP(TEDaten)
VX_RECORD_IO_TOP(TTempWerz)
VX_RECORD_IO_TOP(TTempAKMan)
