/*
 * Keeps two letter fields of chimney sets 1..33 in step with the extension choice, and counts
 * air-gap requests.
 */
#include "chimney/interim_chimney_services.h"

#include "core/numbers/number_text.h"
#include "core/records/working_records.h"

void P_ExtensionLetters(int n)
{
    if (n < 1 || n > 33) return;
    TE2BVar& man = EDaten.E2B.SManES[n];
    TE2BVar& geo = EDaten.E2B.SGeoES[n];
    // Only the clearing branch resets both State fields; setting the letter leaves them unchanged.
    if (EDaten.KonzepE.Verlaengerung.Code == 2) {
        man.Text = std::string(1, f_DigitChar(n));
        geo.Text = man.Text;
    } else {
        man.Text.clear();
        geo.Text.clear();
        man.State = 0;
        geo.State = 0;
    }
}

void P_SetAirGapFlags() { ++vx::gInterimChimney.AirGapFlagCalls; }
