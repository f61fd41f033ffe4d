// Writes the bundled example project into the program folder: a new project
// with the default settings, filled in as the example house (one gas
// boiler, its connecting piece and an insulated chimney at a German site),
// computed once to make sure it is complete, and saved as
// "Beispielprojekt.vbq". Runs at build time after the data files are
// compiled; the program folder is given by VX_PROGRAM_DIR.
#include "shell/users/users.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/run/compute_all.h"
#include "calc/topology/installation_topology.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/topology/letter_sets.h"
#include "core/base/cp1252.h"
#include "core/base/version.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/files/file_load_save.h"
#include "core/files/project_file_format.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/values/magnitude_and_sign.h"
#include "shell/editions/default_program_settings.h"
#include "shell/project/current_items.h"
#include "shell/project/project_reset.h"
#include "shell/run/engine_connection.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "ui/page_table.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kExampleProject = "Beispielprojekt.vbq";

void report_messages()
{
    for (const auto& m : vx::gTexts.MeldLog) std::fprintf(stderr, "  message: %s\n", vx::cp1252_to_utf8(m.text).c_str());
    if (vx::gTexts.MeldRec.pending) std::fprintf(stderr, "  message: %s\n", vx::cp1252_to_utf8(vx::gTexts.MeldRec.text).c_str());
}

// A number as a page commit stores it: the value in the base unit, with
// the quantity and display unit the reset project gave the field, so the
// screen and the printout convert and label it.
void set(TZahl& z, double value)
{
    z.Kind = 'R';
    z.State = 0;
    z.Value = value;
}
void choose(TAuswahl& a, std::int32_t code)
{
    a.Code = code;
    a.Text.clear(); // the display text follows the code
    a.State = 0;
}

void round_flue(TQuerschnittE& q, double d)
{
    choose(q.AlterXY, 1);
    choose(q.QForm, 1);
    set(q.QX, d);
    choose(q.QZ, 1);
}

// A single-wall stainless pipe of inner diameter d (m) with mineral-wool
// insulation of thickness t (m), 0.04 W/(m K), roughness 1 mm.
void insulated_pipe(TAKManE& p, double d, double t)
{
    choose(p.Kategorie, 30001);
    choose(p.Typ, 1);
    round_flue(p.QS[1], d);
    choose(p.MArt[1], 1);
    for (int i = 1; i <= 6; ++i) choose(p.Schicht(1, i).Mat, -1);
    choose(p.Schicht(1, 1).Mat, 400);
    set(p.Schicht(1, 1).Dicke, t);
    set(p.Schicht(1, 1).Wlz, 0.04);
    set(p.IWRauh[1], 0.001);
}

// The example: a single-family house near Kassel (260 m above sea level)
// with a 20 kW gas boiler (flue gas 400 K, CO2 9 %, 0.0105 kg/s, 5 Pa draught
// need), a connecting piece of 130 mm (1 m rise, 1.5 m long, in two equal
// sections) and an insulated chimney of 150 mm, 8 m effective height, negative
// pressure, dry.
void build_example_house()
{
    TKonzepE& k = EDaten.KonzepE;
    choose(k.xAnzE, 1);
    choose(k.AnzWiE[1], 101);
    choose(k.VerbSubAbs[1], 1);
    choose(k.SchoSubAbs, 1);
    choose(k.HausIndustrie, 1);
    choose(k.Betriebsweise, 1);
    choose(k.BetriebsweiseW, 1);
    choose(k.LageVerlauf, 1);
    // Room-sealed with the air drawn through the boiler's own air duct: a
    // routing that room-sealed operation allows.
    choose(k.Luftversorgung, 2);
    choose(k.Luftfuehrung, 25);
    EDaten.VerbstVorhanden.Code = 2;
    EDaten.WerzIstAngeschlossen[1].Code = 2;
    CommonData3.BerEfbAlsEfb.Code = 2;
    set(CommonData0.HGeo, 260);
    CommonData1.AlterCo2O2.Code = 1;
    CommonData1.AltermV.Code = 1;
    choose(CommonData3.StdWidUebergang, -1);
    choose(CommonData3.StdWidHosenstueck, -1);
    // The sets as the window lays them out after the concept: the whole
    // connecting piece is one product and one geometry, its two sections
    // (the boiler's own and the common one at the chimney) each half of it,
    // and every other element left in no set (junction 2) gets a set of its
    // own. A section in no set would have neither product nor geometry, and
    // the input check refuses such a project.
    P_AllLettersOfKind('V', EDaten.E2B.VManES[1].Text);
    P_AllLettersOfKind('V', EDaten.E2B.VGeoES[1].Text);
    P_NormalizeAllE2BLists();

    TWerzE& w = EDaten.WerzE[f_WerzSetOfLetter(1)];
    w.Vorh.Code = 2;
    choose(w.Kategorie, 40); // a gas appliance without fan
    choose(w.KategorieVorwahl, 40);
    choose(w.Brennstoff, 20);
    set(w.QN[2], 20);
    set(w.TW[2], 400);
    set(w.PW[2], 5);
    set(w.Co2W[2], 0.09);
    set(w.mW[2], 0.0105);
    w.QSAuto.Code = 2;
    // Room-sealed: a catalogue type and the combustion-air connection.
    choose(w.Typ, 1);
    w.WLAVorh.Code = 2;
    round_flue(w.QS[2], 0.2);
    insulated_pipe(EDaten.AKManE[f_SManSetOfLetter(1)], 0.15, 0.05);
    insulated_pipe(EDaten.AKManE[f_VManSetOfLetter(1)], 0.13, 0.03);
    TAKGeoE& g = EDaten.AKGeoE[f_SGeoSetOfLetter(1)];
    set(g.H, 8.0);
    set(g.L, 8.0);
    TAKGeoE& v = EDaten.AKGeoE[f_VGeoSetOfLetter(1)];
    set(v.H, 0.5);
    set(v.L, 0.75);
    // The pages show a height and a pressure as magnitude and sign; the
    // printout reads those fields.
    for (TAKGeoE* geo : {&g, &v}) P_NumberToMagnitudeAndSign(geo->H, geo->HX, geo->HXFak);
    P_PWToMagnitudeAndSign(f_WerzSetOfLetter(1));
    for (int node = 1; node <= 2; ++node) {
        const int k = f_KnoSetOfLetter(node);
        if (k < 1) continue;
        choose(EDaten.KnoE[k].Wid.Art, 181);
        set(EDaten.KnoE[k].Wid.Zeta, 0.4);
        set(EDaten.KnoE[k].Wid.Win, 0.6);
    }
}

// What the example's other checks need: the installation room of its
// combustion-air network with its volume, and the surface-temperature
// check beside the chimney with the chimney's pipe and insulation as its
// flue part and the boiler's flue-gas temperature.
void complete_side_checks()
{
    set(EDaten.LvbE[1].RaumE[1].RVolE, 20.0);
    const TAKManE& chimney = EDaten.AKManE[f_SManSetOfLetter(1)];
    TObTE& o = EDaten.ObTE;
    o.AKE.QS = chimney.QS[1];
    o.AKE.MArt = chimney.MArt[1];
    for (int i = 1; i <= 6; ++i) o.AKE.Schicht[i] = chimney.Schicht(1, i);
    set(o.Te, 400);
}

} // namespace

int main()
{
    // The example house is computed as the program computes it, without a
    // reset of the program state before.
    vx::connect_engine_context();
    P_SetProgramFolder();
    // The build never writes the user's settings: the registry store of this
    // run lies beside the program folder.
    if (std::getenv("VX_REGISTRY_FILE") == nullptr)
        ::setenv("VX_REGISTRY_FILE",
                 (std::filesystem::path(f_NoTrailingBackslash(ProgramFolder)).parent_path() / "registry.ini").c_str(), 1);
    ProgramVersion = vx::kVersionString;
    UserName = "Vorbex";
    if (!f_ReadTextkonstanten() || !vx::load_message_catalogue() || !vx::load_selection_lists()) {
        std::fprintf(stderr, "The data files of %s are missing\n", ProgramFolder.c_str());
        return 1;
    }
    P_DefaultCommonData();
    P_DefaultProgramSettings();
    // The page table says which lists the element assignment normalises, as
    // in the started program.
    P_FillPageTable(true);
    P_ResetProject();
    EDaten.AdrE.SubAdresse[1].Item[1].Text = "Beispiel Einfamilienhaus";
    EDaten.AdrE.Sachbearbeiter.Text = "Vorbex";
    // A fixed date keeps the bundled file the same from build to build.
    EDaten.AdrE.Tagesdatum.Text = "01.12.2026";
    build_example_house();
    complete_side_checks();
    const bool run = f_ComputeAll(false, "");
    if (!run || !ResultsValid || !vx::results_complete()) {
        std::fprintf(stderr, "The example house did not compute\n");
        report_messages();
        return 1;
    }
    const std::string file = f_ProgramPath(kExampleProject);
    if (!f_SaveFile(file, '.', true)) {
        std::fprintf(stderr, "Saving %s failed\n", file.c_str());
        report_messages();
        return 1;
    }
    return 0;
}
