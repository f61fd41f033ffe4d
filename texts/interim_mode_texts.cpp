/*
 * Picks the norm selection by calculation type, index 2 for industrial and 1 otherwise. Asking for
 * the text can change project data: the industrial EFB case sets the record's Code to 221, leaving
 * its Text alone.
 */
#include "texts/interim_mode_texts.h"

#include "calc/topology/installation_topology.h"
#include "calc/predicates/system_predicates.h"
#include "core/records/working_records.h"

std::string f_ModeSelectionText()
{
    const TAuswahl* a;
    if (f_IsEFBCalc()) {
        if (f_IsIndustrial()) {
            CommonData2.NormEFB[2].Code = 221; // the industrial norm 121 is no longer offered
            a = &CommonData2.NormEFB[2];
        } else {
            a = &CommonData2.NormEFB[1];
        }
    } else {
        a = &CommonData2.NormMFB[f_IsIndustrial() ? 2 : 1];
    }
    return a->Text.empty() ? std::string("?") : a->Text;
}

int f_PressureSign() { return f_PositivePressureOperation() ? -1 : 1; }
