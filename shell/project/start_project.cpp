#include "shell/project/start_project.h"

#include "calc/heaters/heater_outlet_values.h"
#include "chimney/chimney_service.h"
#include "core/codes/codes.h"
#include "core/datafiles/data_files.h"
#include "core/environment/folders.h"
#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "platform/regional/regional.h"
#include "platform/system/files.h"
#include "shell/editions/editions.h"
#include "shell/project/project_reset.h"
#include "shell/editions/value_initialisers.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/popups/popups.h"

namespace {

// The texts used here, by their number in the text table.
namespace start_project_text {
constexpr int NewProject = 1761; // New project|New project
} // namespace start_project_text

using enum vx::Quantity;
using vx::init::A;
using vx::init::C;
using vx::init::Z;

void mm(TZahl& z, double v) { Z(z, qLength, 3, v); }
void Pa(TZahl& z, double v) { Z(z, qPressure, 1, v); }
void degC(TZahl& z, double kelvin) { Z(z, qTemperature, 2, kelvin); }
void m3h(TZahl& z, double v) { Z(z, qVolumeFlow, 1, v); }
void deg(TZahl& z, double v) { Z(z, qAngle, 1, v); }

// The site of the settings record `from` (country, region, place, postcode
// length and altitude) into `to`.
void take_site(TCommonData0& to, const TCommonData0& from)
{
    to.GeoNat = from.GeoNat;
    to.GeoBezirkANr = from.GeoBezirkANr;
    to.GeoBezirk = from.GeoBezirk;
    to.GeoOrt = from.GeoOrt;
    to.GeoPLZLen = from.GeoPLZLen;
    to.HGeo = from.HGeo;
}

std::string today_text()
{
    const std::int32_t d = f_TodayYYYYMMDD();
    return vx::format_date(d / 10000, d / 100 % 100, d % 100, vx::short_date_format());
}

} // namespace

std::string f_EditionStartProjectName()
{
    if (f_Edition90()) return "vbx_INI_FQD.vbq";
    if (f_Edition100()) return "vbx_INI_RVT.vbq";
    if (f_Edition160()) return "vbx_INI_Corvinale.vbq";
    return "vbx_INI.vbq";
}

void P_LoadEditionStartProject()
{
    if (!f_LoadFile(f_ProgramPath(f_EditionStartProjectName()), '5', false)) P_ResetProject();
}

void P_LoadStartProject()
{
    // A new project lies where the start project lies (a user keeps his usual
    // site in his own start project), else at the site of the user's
    // settings: never at the site of the project worked on before, whose
    // altitude and climatic region would go into the new design unasked.
    take_site(CommonData0, UserCfg.ComData0);
    if (f_MapFileExists()) {
        P_ResetProject();
        TAuswahl& b = EDaten.KonzepE.BImSchVE.BImSchV_2010;
        b.Kind = UserCfg.BImSchV_Neu.Kind;
        b.State = UserCfg.BImSchV_Neu.State;
        b.Text = UserCfg.BImSchV_Neu.Text;
        b.Code = UserCfg.BImSchV_Neu.Code == 2 ? 1 : 2;
        f_SaveFile(f_ProgramPath("vbx_INI.vbq"), '4', true);
    }
    P_LoadEditionStartProject();
    // The user's own start project; a missing or unreadable one leaves the
    // edition's.
    (void)f_LoadFile(f_UserPath("vbx_INI.vbq"), '5', false);
    take_site(CommonData0, EDaten.ComData0);
    if (f_EditionWosk())
        P_EditionPresetWosk();
    else if (f_OemEdition())
        P_EditionPresetOem();
    ProjectTitle.Text = f_Text1(st[start_project_text::NewProject]);
    ProjectFileName.Text.clear();
    ProjectFilePath.clear();
    ProjectFileUser.clear();
    EDaten.AdrE.Tagesdatum.Text = today_text();
    // Whatever page is on screen, the new project holds no change yet: the
    // changes of the project it replaces were saved or dropped by the user.
    ProjectModified = false;
    ProjectAutoSaved = true;
}

void P_EditionPresetWosk()
{
    const std::int32_t m1 = f_EditionMaker("V"), m2 = f_EditionMaker("S");
    const std::string n1 = f_MakerName(m1), n2 = f_MakerName(m2);
    for (int i = 1; i <= 62; ++i) {
        TAKManE& p = EDaten.AKManE[i + 33];
        p.Hersteller.Code = m1;
        p.Hersteller.Text = n1;
        C(p.Vorh, 2);
    }
    for (int i = 1; i <= 33; ++i) {
        TAKManE& p = EDaten.AKManE[i];
        p.Hersteller.Code = m2;
        p.Hersteller.Text = n2;
        C(p.Vorh, 2);
        A(p.Kategorie, {f_AwlId8014()}, 36001);
        A(p.RiSpaMatE, {8540}, 500);
    }
    P_UpdateChimneyGaps();
    for (int i = 1; i <= 33; ++i) {
        TAKManE& p = EDaten.AKManE[i];
        A(p.QS[2].QForm, {200}, 3);
        mm(p.QS[2].QX, 0.135);
        mm(p.QS[2].QY, 0.135);
        A(p.MArt[2], {8500}, 2);
        A(p.Mantel[2].Bez, {f_TextId8510ByRuleB(2)}, 112);
        p.Mantel[2].Dicke.Value = 0.115;
        p.Mantel[2].Wdw.Value = 0.12;
        p.Schicht(2, 1).Dicke.Value = 0.015;
        p.IWRauh[2].Value = 0.005;
        A(p.Schicht(2, 1).Mat, {8512}, 700);
    }
}

void P_EditionPresetOem()
{
    TWerzE& w = EDaten.WerzE[1];
    A(w.KategorieVorwahl, {f_AwlIdWerzCategory()}, f_EditionDefaultCategory());
    A(w.Kategorie, {f_AwlIdWerzCategory()}, f_EditionDefaultCategory());
    A(w.Brennstoff, {6050}, f_EditionDefaultFuel());
    P_InitString(w.ZulBstS, "E");
    for (int k = 1; k <= 2; ++k) {
        degC(w.TW[k], 333);
        Pa(w.PW[k], -200);
        Pa(w.PWX[k], 200);
        Pa(w.PWG[k], 50);
        Pa(w.HGV[k], 50);
        Pa(w.PWVbrLuft[k], 0);
        m3h(w.VbrLuft[k], 0);
    }
    A(w.PWXFak, {}, -1);
    C(w.WLAVorh, 2);
    A(w.WLALage, {6810}, 1);
    P_InitValueRecord(w.QS[1], 1, 1, 0.08);
    P_InitValueRecord(w.QS[2], 1, 1, 0.125);
    C(w.MitGeblaese, 2);
    C(w.PWGeregelt, 2);
    P_WerzPresetKennlinie(1, 0, true);
    if (f_Edition90() || f_Edition100()) P_ResetWT(1);
    for (int i = 2; i <= 30; ++i) {
        EDaten.WerzE[i] = EDaten.WerzE[1];
        EDaten.RSSE[i] = EDaten.RSSE[1];
        EDaten.WTE[i] = EDaten.WTE[1];
    }
    A(EDaten.KnoE[1].Wid.Art, {f_AwlId8636(-1)}, 2);
    deg(EDaten.KnoE[1].Wid.Win, 87);
    for (int i = 2; i <= 60; ++i) {
        A(EDaten.KnoE[i].Wid.Art, {f_AwlId8636(-1)}, f_DefaultKnoCode());
        deg(EDaten.KnoE[i].Wid.Win, 87);
    }
    C(EDaten.SFundamentE, 2);
}
