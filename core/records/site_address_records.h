#pragma once
// The records that describe the project as a whole: the element assignment,
// addresses, the site surroundings, the secondary air and a breeching.
#include "core/records/record_decl.h"

// The element assignment: per kind of element, letter sets naming the
// elements that share one data set, and the number of sets in use.
#define VX_FIELDS_TE2B(F, A1, A2) \
    A1(TE2BVar, WerzES, 1, 30)   \
    A1(TE2BVar, WAKES, 1, 95)    \
    A1(TE2BVar, WARaumES, 1, 30) \
    A1(TE2BVar, VManES, 1, 62)   \
    A1(TE2BVar, VGeoES, 1, 62)   \
    A1(TE2BVar, SManES, 1, 33)   \
    A1(TE2BVar, SGeoES, 1, 33)   \
    A1(TE2BVar, KnoES, 1, 60)    \
    F(std::int32_t, WerzEN)      \
    F(std::int32_t, WAKEN)       \
    F(std::int32_t, WARaumEN)    \
    F(std::int32_t, VManEN)      \
    F(std::int32_t, VGeoEN)      \
    F(std::int32_t, SManEN)      \
    F(std::int32_t, SGeoEN)      \
    F(std::int32_t, KnoEN)
VX_RECORD(TE2B, 16)

// One postal address; Item[1..20] are its lines. Also stored as an address
// file of its own.
#define VX_FIELDS_TAdresse(F, A1, A2) \
    F(TAuswahl, Id)          \
    A1(TString, Item, 1, 20) \
    F(TNotiz, Notiz)
VX_RECORD(TAdresse, 3)

// The project's four addresses (1 recipient, 2 site/operator, 3 chimney
// sweep, 4 executing firm) with date, remarks, clerk and appointment.
#define VX_FIELDS_TAdrE(F, A1, A2) \
    F(TString, xxxProjektBez)      \
    F(TAuswahl, Tagesdatum)        \
    F(TString, Bemerkung)          \
    F(TAuswahlCode, xxx)           \
    A1(TAdresse, SubAdresse, 1, 4) \
    F(TAuswahl, xBetreiberBez)     \
    F(TString, Sachbearbeiter)     \
    A1(TAuswahl, Termin, 1, 3)
VX_RECORD(TAdrE, 8)

// The surroundings of the site. TuV runs from 0 as in the stored files.
#define VX_FIELDS_TUmgE(F, A1, A2) \
    F(TZahl, SE) /* - */           \
    F(TZahl, SH) /* - */           \
    F(TAuswahlCode, TuStandard)    \
    F(TAuswahlCode, TaStandard)    \
    F(TAuswahlCode, TxStandard)    \
    F(TZahl, TuD) /* K */          \
    A1(TZahl, TuFKW, 1, 3) /* K */ \
    A1(TZahl, TuV, 0, 1) /* K */   \
    F(TZahl, Tuo) /* K */          \
    F(TAuswahlCode, FlachDach)
VX_RECORD(TUmgE, 10)

// The secondary air entering through a draught stabiliser.
#define VX_FIELDS_TNLE(F, A1, A2) \
    F(TZahl, T) /* K */      \
    F(TZahl, H2oRel) /* - */
VX_RECORD(TNLE, 2)

// A breeching (Y fitting joining two flows).
#define VX_FIELDS_THoStE(F, A1, A2) \
    F(TAuswahl, Lage)           \
    F(TAuswahl, Art)            \
    F(TZahl, Win) /* degrees */ \
    F(TZahl, Zeta) /* - */
VX_RECORD(THoStE, 4)

VX_RECORD_IO(TE2B)
VX_RECORD_IO_TOP(TAdresse)
VX_RECORD_IO(TAdrE)
VX_RECORD_IO(TUmgE)
VX_RECORD_IO(TNLE)
VX_RECORD_IO(THoStE)
