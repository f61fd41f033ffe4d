#include "modules/interim_module_states.h"

#include "core/records/working_records.h"
#include "pages/result_invalidation.h"

void P_IvsDefaults()
{
    TRuBE& r = EDaten.RuBE;
    r.UmgTempE.Value = 310;
    r.AbgTemp1E.Value = 310;
    r.AbgTemp2E.Value = 310;
    r.RubTempE.Value = 1273;
    r.KriTempE.Value = 353;
    r.AnstiegE.Value = 10;
    r.DauerE.Value = 30;
    r.AbfallE.Value = 0;
    r.DurchmesserE.Value = 0.2;
    r.AnzLayerE.Code = 4;
    r.alfiE.Value = 17;
    r.alfaE.Value = 24;
    r.SchichtDmaxE.Value = 0.005;
    r.MitGrenzschichtenE.Code = 2;
    r.MitRussbrandVerlaufE.Code = 2;
    P_ClearIvsResults();
}
