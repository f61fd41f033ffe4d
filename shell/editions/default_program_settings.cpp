#include "shell/editions/default_program_settings.h"

#include "core/units/units.h"
#include "core/records/working_records.h"
#include "shell/editions/editions.h"
#include "shell/editions/value_initialisers.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/input_element_state.h"

namespace {

// The texts used here, by their number in the text table.
namespace default_settings_text {
constexpr int Germany = 1701;      // Germany
constexpr int InUserFolder = 2689; // In the user folder
} // namespace default_settings_text

using enum vx::Quantity;


using vx::init::A;
using vx::init::C;
using vx::init::S;

void default_printer(TDrucker& d)
{
    auto mm = [](TZahl& z, double m) { P_InitZahl(z, qLength, 3, m, 0); };
    auto pt = [](TZahl& z, double p) { P_InitZahl(z, qFontSize, 1, p, 0); };
    A(d.Typ, {}, 0, "?");
    A(d.Schrift, {}, 0, "?");
    pt(d.SchriftGrad, 9);
    A(d.SchriftStil, {9112}, 1);
    pt(d.Durchschuss, 1);
    mm(d.Druckbreite, 0.17);
    mm(d.LiRand, 0.025);
    mm(d.ReRand, 0.02);
    mm(d.ObRand, 0.02);
    mm(d.ObRand1, 0.1);
    mm(d.UnRand, 0.01);
    mm(d.ObRandFirKo, 0.015);
    mm(d.ObRandAdr, 0.06);
    mm(d.LiRandAdr, 0);
    for (TAuswahlCode* c : {&d.DruFirKo, &d.DruAdr, &d.xDruBV}) C(*c, 2);
    for (TAuswahlCode* c : {&d.xDruBSM, &d.xDruFirma, &d.DruSpaceFirKo, &d.DruSpaceAdr}) C(*c, 1);
    S(d.FirKoPfad, {});
    S(d.FirKoAuswahlS, {});
    A(d.TitelDesign, {9160}, 22);
    C(d.PictoGenerell, 2);
    C(d.PictoInTitel, 2);
    C(d.PictoInErgebnis, 1);
    A(d.PictoDruMode, {9166}, 1);
    for (TZahl* z : {&d.LogoY, &d.LogoX, &d.LogoH, &d.LogoB}) mm(*z, 0.025);
    A(d.LogoLiReRand, {}, 1);
    C(d.DruLogo, 1);
    S(d.LogoPfad, {});
    S(d.LogoAuswahlS, {});
    for (TAuswahlCode* c : {&d.LogoImVordergrund, &d.DruMFZnachZIV, &d.AdrSchriftIdSchrift}) C(*c, 2);
    A(d.AdrSchrift, {}, 0, "?");
    pt(d.AdrSchriftGrad, 9);
    A(d.AdrSchriftStil, {9112}, 1);
    pt(d.AdrDurchschuss, 1);
    C(d.AdrTelDrucken, 1);
    mm(d.AdrTelX, 0.08);
    mm(d.AdrTelY, 0.06);
}

void default_filter(TFilter& f, std::int32_t nurLieferbare)
{
    A(f.Art, {}, -1);
    P_InitZahl(f.RWert, qNone, 1, 0, 0);
    A(f.AWert, {}, -1);
    C(f.NurLieferbare, nurLieferbare);
}

} // namespace

void P_DefaultCommonData()
{
    TCommonData0& c0 = CommonData0;
    A(c0.GeoNat, {3140}, 10);
    A(c0.GeoBezirkANr, {}, 0);
    A(c0.GeoBezirk, {}, 0);
    A(c0.GeoOrt, {}, 0);
    A(c0.GeoPLZLen, {}, 5);
    P_InitZahl(c0.HGeo, qDistance, 1, 200, 0);
    const std::int32_t obfLenAnt = f_Edition10() ? 1 : 2;
    A(c0.AlterSObfLenAnt, {}, obfLenAnt);
    A(c0.AlterSVObfLenAnt, {}, obfLenAnt);
    A(c0.AlterAKObfLenAnt, {}, obfLenAnt);
    A(c0.AlterXY, {}, 1);
    A(c0.AlterRaumBez, {}, 0);
    A(c0.AlterSystemKlass[1], {}, 1);
    A(c0.AlterSystemKlass[2], {}, 1);
    C(c0.DispGrafikNummern, 2);
    C(c0.DispGrafikMarker, f_Edition10() ? 2 : 1);
    C(c0.DispGrafikTree, 1);
    S(c0.xDatumZusatz, {});
    A(c0.BetreiberBez, {}, f_Edition10() ? 3 : 1);
    A(c0.StaubereichEingabe, {}, 1);
    P_InitZahl(c0.SchichtTUmg, qTemperature, 2, 293, 0);

    TCommonData1& c1 = CommonData1;
    A(c1.Grenzen, {1210}, 1);
    C(c1.AllowMFZ, 2);
    A(c1.xEllipOval, {}, 2);
    A(c1.AlterQFEta, {1240}, 1);
    A(c1.AlterCo2O2, {1242}, 1);
    A(c1.AltermV, {1246}, 1);
    A(c1.AltermLV, {1248}, 1);
    C(c1.DispQN, 2);
    C(c1.DispQF, 2);
    C(c1.DispQNZulassen, 1);
    A(c1.MaxASDAnzahl, {}, 1, {}, 129);
    C(c1.GutachterModus, 1, 129);
    C(c1.GutachterRuhedruckBeiGegenstrom, 1);
    A(c1.GutachterMaxBetriebsdruckAuswahl, {1265}, 1);
    P_InitZahl(c1.GutachterMaxBetriebsdruck, qPressure, 1, 50, 0);
    C(c1.GutachterWerzFreieKategorie, 1);
    C(c1.GutachterWerzKonstMass, 1);
    C(c1.GutachterZuluftFensterOeffnungenAddierbar, 1);
    C(c1.GutachterZuluftFensterAuchUeber35kW, 1);
    C(c1.GutachterZuluftMindestQuerschnitte, 2);

    TCommonData2& c2 = CommonData2;
    A(c2.NormEFB[1], {1311}, 211);
    A(c2.NormMFB[1], {1312}, 212);
    A(c2.NormEFB[2], {1321}, 221);
    A(c2.NormMFB[2], {1322}, 122);
    A(c2.NormVbrLvb, {1330}, 1, {}, 129);
    A(c2.NormVbrOeff, {1331}, 1, {}, 129);
    A(c2.NormVbrKan, {1332}, 1);
    C(c2.UseAnlagenNorm[1], 2);
    C(c2.UseAnlagenNorm[2], 1);
    C(c2.UseEN133842Entwurf2013, 2);

    TCommonData3& c3 = CommonData3;
    C(c3.BerAuchMinLast, 2);
    for (TAuswahlCode* c : {&c3.BerAuchOhneNL, &c3.BerAuchVorhS, &c3.UseTob_30, &c3.UseKondensationswaerme,
                            &c3.UseSaeuretaupunkt})
        C(*c, 1);
    C(c3.UseWminNachSVA, 2);
    C(c3.UseWminNachDIN4705A1, 2);
    C(c3.WdwGruppenWert[1], 1);
    C(c3.WdwGruppenWert[2], 1);
    A(c3.BerEfbAlsEfb, {}, 2);
    C(c3.WDWZusAnr, 2);
    C(c3.DispErgStroemungsrauschen, 1);
    C(c3.DispErgBetriebsdruck, 1);
    C(c3.DispErgWerzTatWerteEFB, 2);
    C(c3.DispErgWerzTatWerteMFB, 2);
    A(c3.StdWidUebergang, {f_Edition90() ? 38634 : 8634}, 50);
    A(c3.StdWidHosenstueck, {8681}, 63);
    C(c3.FensterZuluftAddierbarFuerKKK, 2);
    C(c3.MindestQuerschnitteSZ2FuerKKK, 1);
}

void P_StoreCommonData()
{
    UserCfg.ComData0 = CommonData0;
    UserCfg.ComData1 = CommonData1;
    UserCfg.ComData2 = CommonData2;
    UserCfg.ComData3 = CommonData3;
}

namespace {

// Language, display and sound.
void default_display_settings(TUserCfg& u)
{
    A(u.Sprache, {1110}, 1);
    A(u.Dialekt, {1120}, 1);
    A(u.Farbsatz, {1140}, 2);
    A(u.HighlightFeld, {1142}, f_Edition10() ? 20 : -1);
    A(u.HighlightMaus, {1142}, f_Edition10() ? 40 : 20);
    A(u.BSchrift, {}, 0, "?");
    P_InitZahl(u.BSchriftgrad, qFontSize, 1, 9, 0);
    for (TAuswahlCode* c : {&u.StartSound, &u.EndSound, &u.KlickSound, &u.MeldungSprachausgabe,
                            &u.HinweisSprachAusgabe})
        C(*c, 1);
    A(u.BImSchV_Neu, {17045}, 2);
    A(u.HGeoListe, {3100}, 2);
    A(u.HGeoNat, {3140}, 10);
    S(u.HGeoNatName, st[default_settings_text::Germany]);
    A(u.HGeoBezirk, {}, 0);
    A(u.WerzHerListe, {6040}, 2);
    A(u.SchoHerListe, {8040}, 2);
    A(u.VerbHerListe, {8040}, 2);
    A(u.xAktDrucker, {9010}, 101);
}

// The four print layouts and what a printout contains.
void default_print_settings(TUserCfg& u)
{
    for (int i = 0; i <= 3; ++i) default_printer(u.Drucker[i]);

    // Printout contents.
    C(u.DispPrintDialog, 2);
    C(u.DispPrintSeiten, 1);
    C(u.DispPrintEnde, 1);
    for (TAuswahlCode* c : {&u.DruDIN, &u.DruVBR, &u.DruRUB, &u.DruBV, &u.DruErlText, &u.DruHinweisFeu,
                            &u.DruHinweisEis, &u.DruHinweisGut, &u.DruWarnungen, &u.DruErgAuchMinLast,
                            &u.DruErgAuchOhneNL, &u.DruErgAuchVorhS})
        C(*c, 2);
    for (TAuswahlCode* c : {&u.DruObT, &u.DruTROL, &u.DruBImSchV, &u.DruBSM, &u.DruFirma, &u.DruBem,
                            &u.DruBemSeite1, &u.DruBemVerweisSeite1, &u.DruGrafik})
        C(*c, 1);
    for (int i = 0; i <= 9; ++i) {
        C(u.DruAnhang[i], 1);
        S(u.AnhangPfad[i], {});
        S(u.AnhangAuswahlS[i], {});
    }
    C(u.DispHauptStatusToolbar, 2);
    A(u.DruKopien, {9050}, 1);
    A(u.AusdruckArt, {9020}, 2);
    A(u.AusdruckEmpfaenger, {}, 1);
    for (int i = 1; i <= 12; ++i) {
        // Only the texts: the kind letters and states of the dialog memory stay.
        u.LastDialog[i].InitialDir.Text.clear();
        u.LastDialog[i].FileName.Text.clear();
    }
}

// Search, mail, folders and exchange.
void default_search_settings(TUserCfg& u)
{
    P_InitOrdner(u.ProjektSuchOrdner, 0, {});
    A(u.ProjektSuchBegriff, {}, 0);
    A(u.xWerzSuchBegriff, {}, 0);
    for (TAuswahl* a : {&u.WerzSuchKategorie, &u.WerzSuchHer[1], &u.WerzSuchHer[2], &u.WerzSuchHer[3],
                        &u.WerzSuchBrennstoff, &u.WerzSuchJahr, &u.WerzSuchMerkmal})
        A(*a, {}, -1);
    for (int i = 1; i <= 3; ++i) S(u.WerzSuchHerVerw[i], {});
    S(u.WerzSuchFabrikat, {});
    for (TZahl* z : {&u.WerzSuchQN, &u.WerzSuchQNUG, &u.WerzSuchQNOG}) P_InitZahl(*z, qPower, 1, 0, 0);
    for (TZahl* z : {&u.WerzSuchTWUG, &u.WerzSuchTWOG}) P_InitZahl(*z, qTemperature, 2, 273, 0);
    for (TZahl* z : {&u.WerzSuchPWUG, &u.WerzSuchPWOG}) P_InitZahl(*z, qPressure, 1, 0, 0);
    A(u.WerzSuchPWVZ, {}, 1);
    for (TZahl* z : {&u.WerzSuchDUG, &u.WerzSuchDOG}) P_InitZahl(*z, qLength, 3, 0, 0);
    for (TAuswahl* a : {&u.SchoSuchKategorie, &u.SchoSuchHersteller, &u.SchoSuchNPH, &u.SchoSuchDW,
                        &u.SchoSuchKorr, &u.SchoSuchSO, &u.SchoSuchIWMat, &u.SchoSuchMerkmal})
        A(*a, {}, -1);
    A(u.SchoSuchZulassung, {}, 0);
    S(u.SchoSuchFabrikat, {});
    P_InitZahl(u.SchoSuchT, qTemperature, 2, 273, 0);
    A(u.eMailAdresse, {2210}, 1, {}, 129);
    A(u.eMailAnlage, {2220}, -1);
    A(u.eMailBetrifft, {2230}, 0);
    P_InitNotiz(u.eMailNachricht, {});
    C(u.eMailAlsHTML, 2);
    P_InitOrdner(u.TISOrdner, 0, "c:\\TIS");
    P_InitOrdner(u.ZulassungsOrdner, 0, "c:\\Zulassungen");
    A(u.AdrUeNaArt, {1430}, 1);
    A(u.AdrSaveOrt, {1431}, 1, st[default_settings_text::InUserFolder]);
    C(u.MitBenutzerliste, 1);
    A(u.AnwSprache, {1110}, 1, "DEU");
    A(u.AdrUeNaFile, {1432}, 2);
    P_InitOrdner(u.AdrUeNaPfad, 2, "c:\\n4705");
    C(u.DoExport, f_Edition10() ? 2 : 1);
    C(u.DoExportFormatiert, f_Edition10() ? 1 : 2);
}

// Interface behaviour.
void default_interface_settings(TUserCfg& u)
{
    A(u.AnzahlLetzteSitzungen, {1630}, 3);
    A(u.DetailStufe, {1640}, f_Edition10() ? 13 : 9);
    A(u.Eingabetaste, {1610}, 1);
    A(u.StartAbla, {1620}, 1);
    A(u.AblaBlaetterFolge, {1622}, 1);
    default_filter(u.WerzFilter, 1);
    default_filter(u.AKFilter[1], 2);
    A(u.AKFilter[1].TypCol3, {}, 1);
    u.AKFilter[2] = u.AKFilter[1];
    C(u.ForceDatSubDirs, 2);
    C(u.ProDateiBezIdProBez, 2);
    C(u.OpenSubFOnNumPlus, 2);
    C(u.CloseSubFOnFirstMV, 1);
    C(u.CloseSubFOnLastMV, 1);
    C(u.OpenSubFAuto, 1);
    A(u.OpenSubFAutoDelay, {}, 8);
    A(u.OpenSubFAutoDauer, {}, 8);
    A(u.AdrSortSpalte, {}, 1);
    A(u.HGeoSortSpalte, {}, 1);
    S(u.DatumZusatz, {});
    A(u.VersionsCheckAbstand, {}, 7);
    A(u.LiveUpdateAbstand, {}, 7);
    C(u.LiveUpdateSonntags, 1);
    A(u.AktionMouseDown, {}, 1);
    A(u.AktionMouseDownInListe, {}, 1);
    ClickMode = u.AktionMouseDown.Code;
    ListClickMode = u.AktionMouseDownInListe.Code;
    A(u.ScreenAnpassen, {}, 1);
    C(u.GrafikSpiegeln, 1);
    C(u.GrafikHints, 2);
    C(u.WoFiDispGotos, 2);
    C(u.WoFiDispDemos, 2);
    C(u.MeldungenAutoClose, 1);
    S(u.AutomatDir, {});
    C(u.AuswahlHerAuchOhneTypen, 1);
    C(u.TessmarImmerAnwenden, 2);
}

} // namespace

void P_DefaultProgramSettings()
{
    P_StoreCommonData();
    TUserCfg& u = UserCfg;
    default_display_settings(u);
    default_print_settings(u);
    default_search_settings(u);
    default_interface_settings(u);
}

void P_CommonDataApply(std::int32_t part)
{
    switch (part) {
    case 1:
        UserCfg.ComData1 = CommonData1;
        EDaten.ComData1 = CommonData1;
        break;
    case 2:
        UserCfg.ComData2 = CommonData2;
        EDaten.ComData2 = CommonData2;
        break;
    case 3:
        UserCfg.ComData3 = CommonData3;
        EDaten.ComData3 = CommonData3;
        break;
    default:
        break;
    }
}
