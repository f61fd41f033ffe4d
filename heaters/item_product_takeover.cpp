#include "heaters/item_product_takeover.h"

#include "calc/products/product_cross_sections.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "texts/table/markup.h"

#include <string>

namespace {

bool valid_item(int a) { return vx::flue_items::in_table(a); }

// One field of item a, working copy and buffer.
struct Pair {
    TAKManE& E;
    TAKManE& H;
    bool refresh;
    void operator()(TAuswahl TAKManE::*f, bool copyState = true) { P_AdoptAuswahl(E.*f, H.*f, refresh, copyState); }
    void operator()(TZahl TAKManE::*f, bool copyState = true) { P_AdoptZahl(E.*f, H.*f, refresh, copyState); }
    void operator()(TString TAKManE::*f, bool copyState = true) { P_AdoptString(E.*f, H.*f, refresh, copyState); }
    void operator()(TAuswahl& e, TAuswahl& h, bool copyState = true) { P_AdoptAuswahl(e, h, refresh, copyState); }
    void operator()(TZahl& e, TZahl& h, bool copyState = true) { P_AdoptZahl(e, h, refresh, copyState); }
    void operator()(TString& e, TString& h, bool copyState = true) { P_AdoptString(e, h, refresh, copyState); }
};

// The approval text of a catalogue line carries its subject behind ") ".
void cut_before_bracket(std::string& text)
{
    const auto p = text.find(") ");
    if (p != std::string::npos) text.erase(p);
    const auto b = text.find_first_not_of(' ');
    if (b == std::string::npos) {
        text.clear();
        return;
    }
    text = text.substr(b, text.find_last_not_of(' ') - b + 1);
}

void wall_part(Pair& take, int part)
{
    TAKManE& E = take.E;
    TAKManE& H = take.H;
    take(E.Mantel[part].Dicke, H.Mantel[part].Dicke);
    take(E.Schicht(part, 1).Dicke, H.Schicht(part, 1).Dicke);
    take(E.IWRauh[part], H.IWRauh[part]);
    take(E.Mantel[part].Wdw, H.Mantel[part].Wdw);
}

} // namespace

void P_SyncAKManSelections(int a, bool refresh)
{
    if (!valid_item(a)) return;
    TAKManE& E = EDaten.AKManE[a];
    TAKManE& H = EDaten.AKManH[a];
    if (!f_AKManHasMakerType(a)) {
        for (TString* s : {&E.PortalOrdner, &E.PortalFilter, &E.PortalPfadListe, &E.PortalJpgURL}) s->Text.clear();
        return;
    }
    Pair take{E, H, refresh};
    take(&TAKManE::Dmin);
    take(&TAKManE::Dmax);
    for (auto f : {&TAKManE::DANr, &TAKManE::KlassifizFuer, &TAKManE::Klassifiz, &TAKManE::KlassifizTeil})
        take(f);
    take(&TAKManE::KlassifizVorspann);
    take(&TAKManE::Tmax);
    for (auto f : {&TAKManE::NPH, &TAKManE::FU, &TAKManE::Korr, &TAKManE::RussB, &TAKManE::XC, &TAKManE::XTR,
                   &TAKManE::XL, &TAKManE::XV})
        take(f);
    // The designation's liner material is stored with codes from 1000 up;
    // catalogue lines give it from 0.
    if (H.XLMat.Code >= 0 && H.XLMat.Code <= 999) H.XLMat.Code += 1000;
    for (auto f : {&TAKManE::XLMat, &TAKManE::XLDicke, &TAKManE::XOrt, &TAKManE::XBrand, &TAKManE::XAussen,
                   &TAKManE::FUPellets})
        take(f);
    take(&TAKManE::PortalOrdner);

    const bool twoSections = f_AKManTwoSections(a);
    for (int i = f_AKManFlueSection(a); i <= 2; ++i) {
        TQuerschnittE& qe = E.QS[i];
        TQuerschnittE& qh = H.QS[i];
        take(qe.QForm, qh.QForm);
        const bool sideStates = twoSections && i == 2;
        take(qe.QX, qh.QX, sideStates);
        take(qe.QY, qh.QY, sideStates);
        take(qe.EckenRadius, qh.EckenRadius);
        qe.QY.State = qe.QX.State;
        qh.QY.State = qh.QX.State;
        take(qe.NWBez, qh.NWBez);
        P_NormalizeText(qe.NWBez.Text, 0);
        take(E.MArt[i], H.MArt[i]);
        take(E.Mantel[i].Bez, H.Mantel[i].Bez);
        take(E.Mantel[i].Dicke, H.Mantel[i].Dicke);
        if (f_HasBits(E.Mantel[i].Bez.State, 1 | 4)) take(E.Mantel[i].Wdw, H.Mantel[i].Wdw);
        for (int j = 1; j <= 6; ++j) {
            take(E.Schicht(i, j).Mat, H.Schicht(i, j).Mat);
            take(E.Schicht(i, j).Dicke, H.Schicht(i, j).Dicke);
            // A conductivity left to the program ("*" in the catalogue) is
            // computed from the layer's material; the catalogue only holds
            // its placeholder 0, which a refresh must not bring back.
            if (!(refresh && f_HasBits(E.Schicht(i, j).Wlz.State, 2)))
                take(E.Schicht(i, j).Wlz, H.Schicht(i, j).Wlz);
        }
        if (f_HasBits(E.Schicht(i, 1).Mat.State, 1 | 4)) take(E.IWRauh[i], H.IWRauh[i]);
        // A catalogue corner radius is the product's own; the default rule
        // then only fills a radius left to the program.
        if (f_RealGT(qe.EckenRadius.Value, 0.0)) P_ClearBits(qe.EckenRadius.State, 1);
        P_QDefaultCornerRadius(qe);
    }

    take(&TAKManE::RiSpaMatE);
    take(&TAKManE::RiSpaWLZ);
    take(&TAKManE::Zulassungen);
    cut_before_bracket(E.Zulassungen.Text);
    for (auto f : {&TAKManE::ZulassungenX, &TAKManE::ZulassungenXX, &TAKManE::DownLE1, &TAKManE::DownLE2,
                   &TAKManE::DownCE, &TAKManE::DownZ1, &TAKManE::DownZ2})
        take(f);
    take(&TAKManE::SpezWidANr);
    take(&TAKManE::TessmarQV);
    take(&TAKManE::XXL);
    for (auto f : {&TAKManE::XXZulassung, &TAKManE::XXZulGegenstand, &TAKManE::XXZulGueltigBis,
                   &TAKManE::KlassifizVorspann})
        take(f);
    if (!refresh)
        vx::take_portal_texts(1000, E.UeNaHerNr.Code >= 1 ? E.UeNaHerNr.Code : E.Hersteller.Code, E.PortalOrdner,
                              E.PortalFilter, E.PortalPfadListe, E.PortalJpgURL);
}

void P_SyncAKManWallPart(int a, int part, bool refresh)
{
    if (!valid_item(a) || part < 1 || part > 2) return;
    Pair take{EDaten.AKManE[a], EDaten.AKManH[a], refresh};
    wall_part(take, part);
    if (f_AKManTwoSections(a) && part == f_AKManFlueSection(a)) wall_part(take, 2);
}

void P_ClearAKManItem(int a)
{
    if (!valid_item(a)) return;
    TAKManE& E = EDaten.AKManE[a];
    for (TAuswahl* s : {&E.Klassifiz, &E.KlassifizFuer, &E.KlassifizTeil, &E.NPH, &E.FU, &E.Korr, &E.RussB, &E.XC,
                        &E.XTR, &E.XL, &E.XV, &E.XLMat, &E.XLDicke, &E.XOrt, &E.XBrand, &E.XAussen, &E.FUPellets})
        s->State = 0;
    E.Tmax.State = 0;
    E.PortalOrdner.State = 0;
    for (int i = f_AKManFlueSection(a); i <= 2; ++i) {
        TQuerschnittE& q = E.QS[i];
        q.QForm.State = 0;
        q.QX.State = 0;
        q.QY.State = 0;
        q.EckenRadius.State = 0;
        E.MArt[i].State = 0;
        E.Mantel[i].Bez.State = 0;
        E.Mantel[i].Dicke.State = 0;
        E.Mantel[i].Wdw.State = 0;
        for (int j = 1; j <= 6; ++j) {
            E.Schicht(i, j).Mat.State = 0;
            E.Schicht(i, j).Dicke.State = 0;
            E.Schicht(i, j).Wlz.State = 0;
        }
        E.IWRauh[i].State = 0;
    }
    E.RiSpaMatE.State = 0;
    E.RiSpaWLZ.State = 0;
    E.Zulassungen.State = 0;
    E.XXL.State = 0;
    for (TString* s : {&E.XXZulassung, &E.XXZulGegenstand, &E.XXZulGueltigBis}) s->State = 0;
    // The document captions are program texts, never typed.
    for (TString* s : {&E.BezLE1, &E.BezLE2, &E.BezCE, &E.BezZ1, &E.BezZ2}) s->State = 3;
}

void P_AKManFieldPtrs(int a, int part, int part2, AKFieldTable& table)
{
    table = AKFieldTable{};
    if (!valid_item(a) || part < 1 || part > 2) return;
    TAKManE& H = EDaten.AKManH[a];
    int n = 0;
    auto put = [&](TValueRef r) { table[n++] = r; };
    for (TAuswahl* s : {&H.Kategorie, &H.KlassifizFuer, &H.Klassifiz, &H.KlassifizTeil}) put(s);
    put(&H.Tmax);
    for (TAuswahl* s : {&H.NPH, &H.FU, &H.Korr, &H.RussB, &H.XC, &H.XTR, &H.XL, &H.XV, &H.XLMat, &H.XLDicke,
                        &H.XOrt, &H.XBrand, &H.XAussen, &H.FUPellets})
        put(s);
    put(std::monostate{}); // 19: a column the product lines leave free
    put(&H.PortalOrdner);
    put(&H.QS[part].QForm);
    put(&H.Dmin);
    put(&H.Dmax);
    put(&H.QS[part].EckenRadius);
    put(&H.DANr);
    put(&H.IWRauh[part]);
    put(&H.MArt[part]);
    put(&H.Mantel[part].Bez);
    put(&H.Mantel[part].Dicke);
    put(&H.Mantel[part].Wdw);
    for (int j = 1; j <= 2; ++j) {
        put(&H.Schicht(part, j).Mat);
        put(&H.Schicht(part, j).Dicke);
        put(&H.Schicht(part, j).Wlz);
    }
    put(&H.iGeoDicke);
    put(&H.iMufDicke);
    put(&H.RiSpaMatE);
    put(&H.RiSpaWLZ);
    for (TString* s : {&H.Zulassungen, &H.ZulGegenstand, &H.ZulGueltigBis, &H.ZulassungenX, &H.ZulassungenXX,
                       &H.DownLE1, &H.DownLE2, &H.DownCE, &H.DownZ1, &H.DownZ2})
        put(s);
    put(&H.SpezWidANr);
    put(&H.TessmarQV); // 52
    if (part == 1 && part2 == 2) {
        put(&H.QS[2].QForm);
        put(&H.QS[2].QX);
        put(&H.QS[2].QY);
        put(&H.QS[2].EckenRadius);
        put(&H.IWRauh[2]);
        put(&H.MArt[2]);
        put(&H.Mantel[2].Bez);
        put(&H.Mantel[2].Dicke);
        put(&H.Mantel[2].Wdw);
        for (int j = 1; j <= 3; ++j) {
            put(&H.Schicht(2, j).Mat);
            put(&H.Schicht(2, j).Dicke);
            put(&H.Schicht(2, j).Wlz);
        }
        put(&H.XXL);
        for (TString* s : {&H.XXZulassung, &H.XXZulGegenstand, &H.XXZulGueltigBis}) put(s); // 74
    } else {
        n = 75;
    }
    put(&H.KlassifizVorspann); // 75
}

void P_AKManPartFieldPtrs(int a, int part, int part2, AKFieldTable& table)
{
    table = AKFieldTable{};
    if (!valid_item(a) || part < 1 || part > 2) return;
    TAKManE& H = EDaten.AKManH[a];
    int n = 0;
    auto put = [&](TValueRef r) { table[n++] = r; };
    put(&H.QS[part].QY);
    put(&H.Mantel[part].Dicke);
    put(&H.Schicht(part, 1).Dicke);
    put(&H.Schicht(part, 2).Dicke);
    put(&H.IWRauh[part]);
    put(&H.Mantel[part].Wdw);
    put(&H.QS[part].NWBez);
    put(&H.TessmarQV);
    if (part == 1 && part2 >= 1 && part2 <= 2) {
        put(&H.QS[part2].QForm);
        put(&H.QS[part2].QX);
        put(&H.QS[part2].QY);
        put(&H.Mantel[part2].Dicke);
        put(&H.Schicht(part2, 1).Dicke);
        put(&H.IWRauh[part2]);
        put(&H.Mantel[part2].Wdw);
    }
}
