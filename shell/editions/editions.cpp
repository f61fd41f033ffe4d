#include "shell/editions/editions.h"

#include "calc/fittings/fitting_zeta.h"
#include "calc/topology/installation_topology.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/environment/settings.h"
#include "core/files/project_state.h"
#include "core/numbers/number_text.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "platform/system/files.h"
#include "platform/widgets/application.h"
#include "platform/widgets/graphics.h"
#include "shell/editions/default_program_settings.h"
#include "shell/shell_service.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/input_row.h"

#include <cmath>

std::uint8_t& CountryEdition = vx::gEdition.CountryEdition;
std::vector<std::string>& EditionFileList = vx::gEdition.EditionFileList;

namespace {

int code() { return EditionCode; }
bool in120() { return code() >= 120 && code() <= 122; }

// The ";"-separated fields of a text; empty fields are skipped.
std::vector<std::string> semi_fields(const std::string& text)
{
    std::vector<std::string> out;
    std::string rest = text;
    while (!rest.empty()) {
        std::string f = f_CutToken(rest, ";");
        if (!f.empty()) out.push_back(f);
    }
    return out;
}


} // namespace

bool vx::edition_in(std::initializer_list<std::int32_t> codes)
{
    for (std::int32_t c : codes)
        if (code() == c) return true;
    return false;
}

// ---- predicates ----------------------------------------------------------------------

bool f_Edition10() { return code() == 10; }
bool f_Edition11() { return code() == 11; }
bool f_Edition20() { return code() == 20; }
bool f_Edition30() { return code() == 30; }
bool f_Edition31() { return code() == 31; }
bool f_Edition40() { return code() == 40; }
bool f_Edition45() { return code() == 45; }
bool f_Edition70() { return code() == 70; }
bool f_Edition90() { return code() == 90; }
bool f_Edition100() { return code() == 100; }
bool f_Edition110() { return code() == 110; }
bool f_Edition120() { return in120(); }
bool f_Edition150() { return code() == 150; }
bool f_Edition160() { return code() == 160; }
bool f_WoskInterface() { return vx::gEdition.WoskInterfaceActive; }
bool f_InterfaceMode10() { return vx::gEdition.InterfaceMode10; }
bool f_EditionWosk() { return code() == 10 || code() == 11 || f_WoskInterface(); }
bool f_WoskInterface10() { return f_EditionWosk() && f_InterfaceMode10(); }

bool f_OemEdition()
{
    switch (code()) {
    case 90: case 100: case 160: case 31: case 70: case 110: case 150: return true;
    default: return false;
    }
}
bool f_NotOemEdition() { return !f_OemEdition(); }
bool f_NotOemEdition2() { return !f_OemEdition(); }
bool f_NotEdition90() { return code() != 90; }
bool f_NotEdition90or100() { return code() != 90 && code() != 100; }
bool f_NotEdition90_100_160() { return code() != 90 && code() != 100 && code() != 160; }
bool f_StandardNotVariant() { return !f_OemEdition(); }
bool f_GermanNotOem() { return f_LanguageGerman() && !f_OemEdition(); }

bool f_NodeProductCheck()
{
    return f_StrToIntDef(f_ParamValue("/X"), 0) > 0 && f_Kno1IsJunction();
}

// ---- branding --------------------------------------------------------------------------

std::string f_ProgramTitle(int sign)
{
    if (code() == 90 || code() == 110 || in120()) return "vorbex";
    if (code() == 160) return "Gruppo Corvinal S.p.A";
    if (code() == 100) return "oLumb";
    std::string t = "tolm-vorbex";
    if (sign != 0) t += " \xAE";
    return t;
}

std::string f_WindowTitle()
{
    if (code() == 45) return ProjectTitle.Text;
    return f_JoinTexts({f_ProgramTitle(0), " ", ProjectTitle.Text});
}

std::string f_EditionIconFile()
{
    switch (code()) {
    case 90: return "vbxfqd.ico";
    case 160: return "vbqCorvinale.ico";
    case 100: return "vbxrvt.ico";
    case 110: return "vbxrbpelk.ico";
    default: return "vorbex.ico";
    }
}

void P_SetEditionIcon()
{
    // From the program folder: the current folder of the process is
    // wherever the program was started from.
    const std::string file = f_ProgramPath(f_EditionIconFile());
    if (!vx::sys::is_file(file) || !vx::widgets::set_application_icon(file)) return;
    vx::gEdition.ApplicationIcon = file;
}

std::string f_EditionAddressLine()
{
    if (code() == 90) return vx::gEdition.EditionAddressLine;
    if (code() == 100) return {};
    const vx::TEditionState& e = vx::gEdition;
    return f_JoinTexts({f_ProgramTitle(0), " - ", e.MakerCompany, " ", e.MakerTown, " - ", e.MakerWeb});
}

std::string f_StartPicture()
{
    switch (code()) {
    case 10: return "vbx_STROSK.bmp";
    case 31: return "vbx_STRLMK.bmp";
    case 40: return "vbx_STRQIV.bmp";
    case 50: return "vbx_STRJVR.bmp";
    case 60: return "vbx_STRXQT.bmp";
    case 90: return "vbx_STRFQD.bmp";
    case 100: return "vbx_STRRVT.bmp";
    case 110: return "vbx_STRRBPelk.bmp";
    case 120: case 121: case 122: case 129: return "vbx_STRQUERM.bmp";
    case 150: return "vbx_STRKilva.bmp";
    case 160: return "vbx_Corvinale.bmp";
    default: return "vbx_STR.bmp";
    }
}

std::int32_t f_StartPictureHeight()
{
    switch (code()) {
    case 50: return 180;
    case 60: return 194;
    case 40: case 10: return 140;
    case 90: return 128;
    default: return 142;
    }
}

std::int32_t f_StartLabelTop()
{
    const std::int32_t h = f_StartPictureHeight();
    if (code() == 50 || code() == 40) return h + 56;
    if (code() == 60) return h + 54;
    return h + 52;
}

std::int32_t f_EditionTextNo()
{
    switch (code()) {
    case 60: return 20;
    case 50: return 21;
    case 40: return 22;
    case 30: case 31: return 23;
    case 70: return 24;
    case 80: return 25;
    case 90: return 26;
    case 100: return 27;
    case 110: return 28;
    case 120: case 121: case 122: return 29;
    default: return 20;
    }
}

std::int32_t f_EditionDefaultCategory() { return in120() ? 50 : 70; }
std::int32_t f_EditionDefaultFuel() { return code() == 160 || in120() ? 80 : 20; }
std::int32_t f_DefaultKnoCode() { return code() == 90 ? 47 : 46; }

std::int32_t f_FuelListId()
{
    if (code() == 160) return 6012;
    if (code() == 90) return 36010;
    return f_AwlIdWerzCategory();
}

std::int32_t f_ProductListId() { return 200000; }

double f_BitmapHeightForWidth(const std::string& file, double width)
{
    std::string bytes;
    // A header tells the size; a logo of more than 64 MB is no logo.
    if (!vx::sys::is_file(file) || !vx::sys::read_file_whole(file, bytes, -1, 64 * 1024 * 1024)) return 0;
    vx::widgets::TBitmap bmp;
    if (!vx::widgets::decode_bmp(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), bmp)) return 0;
    if (bmp.Width < 1) return 0;
    return std::round(double(bmp.Height) * width / double(bmp.Width) * 10000.0) / 10000.0;
}

// ---- product ranges ----------------------------------------------------------------------

void P_FillEditionMakerList()
{
    TMV* row = f_ActiveElement();
    if (row == nullptr) return;
    TAwlIds ids;
    for (int i = 1; i <= 31; ++i) ids.push_back(row->ListIds[i]);
    std::string letter;
    for (char c : row->ListFilter)
        if (c != '#') {
            letter = std::string(1, c);
            break;
        }
    const std::string makers = f_EditionMakers(letter);
    P_FillWorkingList(ids, std::string(), makers.empty() ? std::string() : "-3;-2;-1;0;" + makers, false);
    P_TrimSpecialRows(AwWorkList);
}

std::string f_EditionMakers(const std::string& letter)
{
    if (letter.empty()) return {};
    const char l = f_CharUpper(letter[0]);
    const bool wosk = f_EditionWosk();
    std::string m;
    switch (l) {
    case 'D': case 'N':
        if (wosk) m = "801";
        break;
    case 'K':
        if (wosk) m = "801";
        if (code() == 100) m = "36";
        if (code() == 90) m = "47";
        break;
    case 'P':
        if (wosk) m = "801";
        if (code() == 100) m = "36";
        if (code() == 90) m = "47";
        if (code() == 31) m = "854;350";
        break;
    case 'R':
        if (wosk) m = "801;809";
        if (code() == 100) m = "36;809";
        if (code() == 90) m = "801";
        break;
    case 'S': case 'V':
        // In this order, the last rule that holds wins.
        if (code() == 40 && l == 'S') m = "13";
        if (code() == 60 && l == 'S') m = "24";
        if (wosk) m = "11";
        if (code() == 31) m = "854;350;360;362";
        if (code() == 70) m = "371";
        if (code() == 80) m = "297";
        if (code() == 100) m = "36";
        if (code() == 90) m = "47";
        if (code() == 110) m = "315;67";
        if (code() == 150) m = "130";
        if (in120()) m.clear();
        if (code() == 130) m = "11;13;336;350";
        break;
    case 'W':
        if (code() == 130) m = "285;1;7";
        break;
    default: break;
    }
    return m;
}

std::int32_t f_EditionMaker(const std::string& letter)
{
    const std::string m = f_EditionMakers(letter);
    if (m.empty()) return 0;
    std::string rest = m;
    const std::string first = vx::trim_blanks(f_CutToken(rest, ";"));
    if (first.empty()) return 0;
    return f_StrToIntDef(first, -1);
}

std::string f_MakerName(std::int32_t c)
{
    switch (c) {
    case 11: return "Wosk";
    case 13: return "Dornfalk";
    case 24: return "Orbanthel";
    case 801: return "Lanther + Rusko";
    case 809: return "Pyrmelta";
    default: return {};
    }
}

std::string P_ProductGroupList(int kind, int item)
{
    std::string m = f_EditionMakers(kind == 1 ? "V" : "S");
    if (code() == 70) {
        std::int32_t cat = 0;
        if (vx::flue_items::in_table(item)) cat = EDaten.AKManE[item].Kategorie.Code;
        if (std::abs(cat) % 10 != 1) m = "-1;0";
    }
    if (f_EditionWosk() && kind == 1) m = "-2;-1;0;" + m;
    std::string out;
    for (const std::string& c : semi_fields(m)) {
        const std::string g = f_ProductGroup100000(c);
        if (!out.empty()) out += "//";
        out += g != c ? c + "|" + g : c;
    }
    if (!out.empty()) out = "/" + out + "/";
    return out;
}

bool f_ProductGroupAllowed(std::int32_t n)
{
    const std::string& list = ProductGroupList;
    if (list.empty()) return false;
    const std::string key = "/" + std::to_string(n);
    return list.find(key + "/") != std::string::npos || list.find(key + "|") != std::string::npos;
}

std::int32_t f_FirstProductGroup(int side)
{
    std::string rest = ProductGroupList;
    while (!rest.empty()) {
        const std::string entry = f_CutToken(rest, "/");
        if (entry.empty()) continue;
        const std::size_t bar = entry.find('|');
        std::string part = entry;
        if (bar != std::string::npos) part = side == 2 ? entry.substr(bar + 1) : entry.substr(0, bar);
        const std::int32_t n = f_StrToIntDef(part, 0);
        if (n > 0) return n;
    }
    return 0;
}


std::string f_AuswahlGroupField(const std::string& c, std::int32_t listId)
{
    P_FillWorkingList({listId}, "", "", true);
    for (const std::string& line : AwWorkList) {
        if (f_SemiField(line, 1) != c) continue;
        const std::string g = f_SemiField(line, 11);
        if (!g.empty() && g != "0") return g;
        break;
    }
    return c;
}

std::string f_ProductGroup100000(const std::string& c) { return f_AuswahlGroupField(c, 100000); }

namespace {

// The five built-in product combinations: chimney and connecting-piece
// groups of the makers 13 and 85, and the heat-generator types.
constexpr const char* kSchoGroups13 = "/7301/7302/7303/7304/7305/7306/7331/7332/7333/7334/";
constexpr const char* kVerbGroups13 = "/7110/7111/7112/7113/";
constexpr const char* kSchoGroups85 = "/301/302/303/304/305/306/307/308/309/310/";
constexpr const char* kVerbGroups85 = "/110/111/112/113/";
constexpr const char* kWerzTypes =
    "/599/36810/2286/1098/907/2257/41480/41481//53724/53406/53407/53725/53726/53727/53728/40526/40525/40524/"
    "40523//14769/35589/67/3852/1561/3470/35774/3026/26523/3212/40521/40522/53723//53722/16951/1565/29484/501/"
    "53729/53730/53731/53732/53733/55272/55271//55274/55273/55276/55275/55278/55277/55280/55279/55282/55281/"
    "55267/55268//55269/55270/";

bool in_list(std::int32_t n, const char* list)
{
    return std::string_view(list).find("/" + std::to_string(n) + "/") != std::string_view::npos;
}

} // namespace

bool f_SystemCombination()
{
    if (!f_IsSingleWerz()) return false;
    const TAKManE& sch = EDaten.AKManE[1];
    const TAKManE& verb = EDaten.AKManE[34];
    const std::int32_t schType = sch.Typ.Code / 10, verbType = verb.Typ.Code / 10;
    const bool chimney = (sch.Hersteller.Code == 13 && in_list(schType, kSchoGroups13)) ||
                         (sch.Hersteller.Code == 85 && in_list(schType, kSchoGroups85));
    const bool connector = (verb.Hersteller.Code == 13 && in_list(verbType, kVerbGroups13)) ||
                           (verb.Hersteller.Code == 85 && in_list(verbType, kVerbGroups85));
    const bool heater = in_list(EDaten.WerzE[1].Typ.Code / 10, kWerzTypes);
    return chimney && connector && heater;
}

void P_EditionFuel(TAuswahl& kategorie, TAuswahl& /*brennstoff*/)
{
    switch (code()) {
    case 90:
        if (kategorie.Code != 60 && kategorie.Code != 70) kategorie.Code = 70;
        kategorie.State = 0;
        break;
    case 31:
        kategorie.Code = 70;
        kategorie.State = 129;
        break;
    case 160: {
        const std::int32_t c = kategorie.Code;
        if (!((c >= 50 && c <= 59) || c == 80 || c == 91)) kategorie.Code = 50;
        break;
    }
    default: break;
    }
}

// ---- settings topics ------------------------------------------------------------------------

bool f_Feature(int n)
{
    const bool oem = f_OemEdition();
    switch (n) {
    case 2: case 3: case 6: case 10: return true;
    case 4: case 12: return !oem;
    case 5: return !oem || code() == 110;
    case 9: return !oem && code() != 80;
    case 13: return !oem || code() == 100 || code() == 110;
    default: return false;
    }
}
bool f_Feature2() { return f_Feature(2); }
bool f_Feature3() { return f_Feature(3); }
bool f_Feature4() { return f_Feature(4); }
bool f_Feature5() { return f_Feature(5); }
bool f_Feature6() { return f_Feature(6); }
bool f_Feature9() { return f_Feature(9); }
bool f_Feature10() { return f_Feature(10); }
bool f_Feature12() { return f_Feature(12); }
bool f_Feature13() { return f_Feature(13); }

// ---- printout branding --------------------------------------------------------------------

namespace {

struct TLogoRow {
    const char* logo;
    double y, x;
    std::int32_t side;
    double width;
    const char* letter;
    double letterTop;
    double adrTop, top1; // < 0: not written
};

// The edition's logo and letterhead, or null when it has none.
const TLogoRow* logo_row()
{
    static constexpr TLogoRow k10{"logo_wosk.bmp", 0.015, 0.014, 2, 0.025, "brief_wosk_deu.rtf", 0.015, -1, -1};
    static constexpr TLogoRow k40{"logo_dornfalk.bmp", 0.015, 0.014, 2, 0.03, "brief_dornfalk.rtf", 0.015, -1, -1};
    static constexpr TLogoRow k160{"logo_Corvinale.bmp", 0.009, 0.024, 1, 0.064, "brief_Corvinale.rtf", 0.009, 0.05, 0.08};
    static constexpr TLogoRow k100{"logo_rvt.bmp", 0.009, 0.024, 1, 0.064, "brief_rvt.rtf", 0.009, 0.05, 0.08};
    static constexpr TLogoRow k90{"logo_fqd.bmp", 0.015, 0.014, 2, 0.04, "brief_fqd.rtf", 0.015, -1, -1};
    static constexpr TLogoRow k110{"logo_rbpelk.bmp", 0.01, 0.015, 2, 0.04, "brief_rbpelk.rtf", 0.024, -1, -1};
    static constexpr TLogoRow k150{"logo_kilva.bmp", 0.01, 0.015, 2, 0.04, "brief_kilva.rtf", 0.018, -1, -1};
    static constexpr TLogoRow k120{"logo_querm.bmp", 0.01, 0.015, 2, 0.04, "brief_querm.rtf", 0.024, -1, -1};
    switch (code()) {
    case 10: return &k10;
    case 40: return &k40;
    case 160: return &k160;
    case 100: return &k100;
    case 90: return &k90;
    case 110: return &k110;
    case 150: return &k150;
    case 120: case 121: case 122: return &k120;
    default: return nullptr;
    }
}

void edition90_settings()
{
    TUserCfg& u = UserCfg;
    u.HighlightFeld.Code = 20;
    u.HighlightMaus.Code = 40;
    for (TAuswahlCode* c : {&u.MeldungSprachausgabe, &u.HinweisSprachAusgabe, &u.DoExport, &u.DoExportFormatiert,
                            &u.LiveUpdateSonntags, &u.MeldungenAutoClose})
        c->Code = 1;
    for (TAuswahl* a : {&u.AktionMouseDown, &u.AktionMouseDownInListe, &u.StartAbla, &u.AblaBlaetterFolge}) a->Code = 1;
    u.LiveUpdateAbstand.Code = 999999;
    u.AdrUeNaPfad.Text.clear();
    u.TISOrdner.Text.clear();
    u.ZulassungsOrdner.Text.clear();
    TCommonData2& c2 = CommonData2;
    c2.NormEFB[1].Code = 211;
    c2.NormMFB[1].Code = 212;
    c2.NormEFB[2].Code = 221;
    c2.NormMFB[2].Code = 222;
    c2.UseAnlagenNorm[1].Code = 2;
    c2.UseAnlagenNorm[2].Code = 1;
    TCommonData1& c1 = CommonData1;
    for (TAuswahlCode* c : {&c1.GutachterModus, &c1.GutachterWerzFreieKategorie, &c1.GutachterWerzKonstMass,
                            &c1.GutachterZuluftFensterOeffnungenAddierbar, &c1.GutachterZuluftFensterAuchUeber35kW})
        c->Code = 1;
    c1.GutachterMaxBetriebsdruckAuswahl.Code = 1;
    c1.GutachterMaxBetriebsdruck.Value = 50;
    c1.GutachterZuluftMindestQuerschnitte.Code = 2;
    TCommonData3& c3 = CommonData3;
    c3.StdWidUebergang.Code = 50;
    c3.StdWidHosenstueck.Code = 63;
    c3.BerAuchMinLast.Code = 2;
    c3.BerAuchOhneNL.Code = 1;
    c3.BerAuchVorhS.Code = 1;
    for (TAuswahlCode* c : {&c3.DispErgStroemungsrauschen, &c3.DispErgWerzTatWerteEFB, &c3.DispErgWerzTatWerteMFB})
        c->Code = 2;
    u.DetailStufe.Code = 13;
    for (TAuswahlCode* c : {&u.DruBV, &u.DruBSM, &u.DruFirma, &u.DruBemSeite1, &u.DruBemVerweisSeite1, &u.DruHinweisGut,
                            &u.DruWarnungen, &u.DruErgAuchOhneNL, &u.DruErgAuchVorhS})
        c->Code = 1;
    for (TAuswahlCode* c : {&u.DruBem, &u.DruHinweisFeu, &u.DruHinweisEis, &u.DruGrafik}) c->Code = 2;
    P_StoreCommonData();
}

} // namespace

bool P_EditionLogoAndLetter()
{
    for (int i = 0; i <= 3; ++i) {
        TDrucker& d = UserCfg.Drucker[i];
        if (!vx::sys::is_file(d.LogoPfad.Text)) d.LogoPfad.Text.clear();
        if (!vx::sys::is_file(d.FirKoPfad.Text)) d.FirKoPfad.Text.clear();
    }
    bool applied = false;
    if (const TLogoRow* r = logo_row()) {
        applied = true;
        auto path = [](const char* name) { return code() == 10 ? f_FirmaPath(name) : f_OemPath(name); };
        const std::string logo = path(r->logo), letter = path(r->letter);
        const double logoHeight = f_BitmapHeightForWidth(logo, r->width);
        for (int i = 0; i <= 3; ++i) {
            TDrucker& d = UserCfg.Drucker[i];
            d.LogoPfad.Text = logo;
            d.FirKoPfad.Text = letter;
            d.LogoY.Value = r->y;
            d.LogoX.Value = r->x;
            d.LogoLiReRand.Code = r->side;
            d.LogoB.Value = r->width;
            d.LogoH.Value = logoHeight;
            d.ObRandFirKo.Value = r->letterTop;
            if (r->adrTop >= 0) d.ObRandAdr.Value = r->adrTop;
            if (r->top1 >= 0) d.ObRand1.Value = r->top1;
            if (code() != 90) d.DruLogo.Code = 2;
            d.LogoImVordergrund.Code = 2;
            d.DruFirKo.Code = 2;
        }
        if (code() == 90) edition90_settings();
    }
    if (code() == 31) {
        UserCfg.Sprache.Code = 4;
        applied = true;
    }
    return applied;
}
