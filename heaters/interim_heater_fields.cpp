#include "heaters/interim_heater_fields.h"

#include "core/records/working_records.h"

void P_WerzFieldList(int w, std::vector<std::int32_t*>& list)
{
    list.clear();
    if (w < 1 || w > 30) return;
    TWerzE& e = EDaten.WerzE[w];
    auto add = [&](auto& rec) { list.push_back(&rec.State); };
    add(e.Kategorie);
    add(e.Brennstoff);
    add(e.ZulBstS);
    for (int l = 2; l >= 1; --l) {
        add(e.QN[l]);
        add(e.Eta[l]);
        add(e.Co2W[l]);
        add(e.mW[l]);
        add(e.TW[l]);
        add(e.PW[l]);
        add(e.HGV[l]);
        if (l == 2) add(e.QNminAngegeben);
    }
    add(e.QSAuto);
    add(e.QS[1].QForm);
    add(e.QS[1].QX);
    add(e.QS[1].QY);
    add(e.WLALage);
    add(e.QS[2].QForm);
    add(e.QS[2].QX);
    add(e.QS[2].QY);
    add(e.OKSeiten);
    add(e.OKOeForm);
    add(e.OKBoForm);
    add(e.OKBoA);
    add(e.OKOeH);
    add(e.OKBoB);
    add(e.MitGeblaese);
    add(e.PWGeregelt);
    add(e.BetriebOffen);
    add(e.RSSVorh);
    add(e.RSSOptional);
    add(e.AufnDatumS);
    add(e.AktuDatumS);
    add(e.SerieS);
    add(e.LandS);
    add(e.ArtS);
    add(e.SWS);
    add(e.GGGS);
    add(e.AWGS);
    add(e.PortalOrdner);
    add(e.HKIFeu);
    add(e.Vaillant);
    add(e.BIVStaub);
    add(e.BIVStaubDatum);
    add(e.BIVCO);
    add(e.BIVCODatum);
    add(e.BIVNOx);
    add(e.BIVNOxDatum);
    add(e.BIVCnHm);
    add(e.BIVCnHmDatum);
    add(e.BIVEta);
    add(e.BIVEtaDatum);
    add(e.BIVQuelle);
    add(e.BIVBem);
    add(e.ZulArt);
    add(e.ZulNr);
    add(e.ZulGegenstand);
    add(e.ZulGueltigBis);
    add(e.DownHE1);
    add(e.DownHE2);
    add(e.VbrLuft[2]);
    add(e.VbrLuft[1]);
    add(e.mVbrLuft[2]);
    add(e.mVbrLuft[1]);
}
