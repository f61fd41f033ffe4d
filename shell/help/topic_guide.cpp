#include "shell/help/topic_guide.h"
#include "core/ids/action_codes.h"
#include "shell/help/info_pages.h"

#include "calc/heaters/heater_completion.h"
#include "calc/outlet/outlet_zeta.h"
#include "calc/products/product_cross_sections.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "chimney/chimney_service.h"
#include "core/base/arr.h"
#include "core/datafiles/data_file_table.h"
#include "core/environment/folders.h"
#include "core/files/file_utils.h"
#include "core/files/project_state.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "modules/modules_service.h"
#include "pages/pages_service.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "shell/window/actions.h"
#include "shell/project/current_items.h"
#include "shell/window/list_targets.h"
#include "shell/shell_service.h"
#include "texts/captions/heater_texts.h"
#include "texts/info/help_texts.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/widgets/choice_list.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/page_switch.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {
// The texts used here, by their number in the text table.
namespace guide_text {
constexpr int None = 1778;          // none|none
constexpr int HeatGenerator = 2644; // Heat generator
constexpr int TopicGuide = 2675;    // Topic guide|Topic guide
} // namespace guide_text
} // namespace

using vx::gGuide;

TWoFiForm::TWoFiForm()
{
    P_CreateKomps(1, 1, 1, 2, 2, 2, 3, 0);
    SetVisible(false);
    enter_form(fkGuide, kind_range(0, 17) & ~kind_bit(fkGuide));
    BackColour = vx::widgets::clWindow;
    SetColor(vx::widgets::clWindow);
    PageNo = 0;
    AutoScroll = false;
    HorzScrollBarVisible = false;
    VertScrollBarVisible = false;
    BorderStyle = TvxForm::f_BorderStyle(this) == 2 ? vx::widgets::TBorderStyle::Sizeable
                                                     : vx::widgets::TBorderStyle::Single;
    BorderIcons = vx::widgets::biSystemMenu;
    SetCaption("");
    vx::widgets::TFont font = Font();
    P_SetFont(font, -1);
    SetFont(font);
}

void TWoFiForm::Ausrichten() { TvxForm::Ausrichten(); }

TWoFiForm* P_CreateWoFiForm()
{
    if (!vx::gForms.HasUserInterface) return nullptr;
    if (!gGuide.Form) gGuide.Form = std::make_unique<TWoFiForm>();
    return gGuide.Form.get();
}

namespace {

std::string T(int n) { return f_Text2(st[n]); }
std::string alt(int a, int b) { return f_AltList({st[a], st[b]}); }
// A bracketed first part: the line with it and the line without it.
std::string opt(int n) { return T(n) + ";_"; }

std::vector<std::string> split_alternatives(const std::string& part)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t semi = part.find(';', start);
        out.push_back(part.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    return out;
}

std::string icon_of(std::int32_t page, const std::string& action)
{
    if (page != 0) return "Aw_WoFiGoto";
    if (action == "MELD") return "Aw_WoFiInfo";
    if (vx::cp1252_upper(f_FileExt(action)) == "PDF") return "Aw_WoFiPDF";
    return "Aw_WoFiFilm";
}

int highest_werz() { return std::clamp(EDaten.E2B.WerzEN, 1, 30); }

bool page_shown(int page)
{
    const TvxForm* f = f_PageHostForm(page);
    return f && f->Visible() && f->PageNo == page;
}

// The heat generator a group of topics is about: the one shown on page 61,
// else the highest data set passing the group's test, else the highest.
int werz_for(const std::function<bool(int)>& test)
{
    if (page_shown(61)) return f_CurrentWerzNo();
    const int n = highest_werz();
    if (test)
        for (int w = n; w >= 1; --w)
            if (test(w)) return w;
    return n;
}

int element_of(int w)
{
    const std::string& letter = EDaten.E2B.WerzES[w].Text;
    return letter.empty() ? -1 : f_DigitValue(letter[0]);
}

void add(const std::string& p1, const std::string& p2, std::int32_t page, std::int32_t message, bool visible,
         std::int32_t element = -1, TValueRec focus = {}, const std::string& action = "X")
{
    P_AddTopic(p1, p2, "", element, -1, -1, message, visible, focus, page, action);
}

// The first row of the outlet-zone questions: the answers or the
// dimensions, by how the user enters the zone; the first group is missing
// where the flue's run is not given.
TValueRec outlet_zone_row()
{
    TMuendung& u = EDaten.KonzepE.MuendungE;
    const bool answers = CommonData0.StaubereichEingabe.Code == 1;
    if (EDaten.KonzepE.LageVerlauf.Code == 4) return answers ? TValueRec(&u.L_GT_15) : TValueRec(&u.mueL);
    return answers ? TValueRec(&u.H_GE_40) : TValueRec(&u.mueH);
}

void add_jump_topics()
{
    TKonzepE& k = EDaten.KonzepE;
    add(T(2525), "", 40, 70010, true, -1, &k.Verlaengerung);
    add(opt(1656), alt(275, 2107), 41, 70020, true, -1, &k.MuendWid.Art);
    add(T(1656), T(2654), 41, 70020, true, -1, &k.MuendWid.Zeta);
    add(opt(1656), T(692), 42, 70030, true, -1, &k.DueseVorh);
    add(opt(1656), alt(1396, 2026), 43, 70040, true, -1, &k.SKVVorh);
    add(T(720), "", 43, 70065, f_SingleLineInstallation(), -1, &k.VEVVorh);
    add(alt(55, 2152), "", 46, 70060, true, -1, &k.ASDVorh);
    add(alt(1744, 2704), "", 47, 70070, true, -1, &k.NLVVorh);
    add(opt(1656), alt(2310, 2657), 117, 70050, f_MuendungRegionRules(), -1, outlet_zone_row());
    const int flue = 1;
    TAKManE& item = EDaten.AKManE[flue];
    // Whether the flue has a breeching follows from its cross-section.
    const TValueRec flueSection(&item.QS[std::clamp(f_AKManFlueSection(flue), 1, 2)].QFormX);
    const bool oneStrand = f_StrandCount() == 1;
    const bool round = item.QS[1].QForm.Code < 20000;
    add(T(1209), T(1584), 103, 70100, oneStrand && round, 1, flueSection);
    add(T(1209), T(719), 101, 70103, oneStrand && !round, 1, &EDaten.SHoStE.Lage);
    add(T(1209), T(291), 101, 70104, oneStrand && !round, 1, &EDaten.SHoStE.Art);
    add(T(1209), T(762), 103, 70101, oneStrand && !round, 1, flueSection);

    const auto maker_row = [](int w) { return TValueRec(&EDaten.WerzE[w].Hersteller); };
    {
        const int w = werz_for(f_HeaterSteamCapable);
        const bool cat = f_WerzHasMakerType(w), steam = f_HeaterSteamCapable(w);
        add(opt(2644), T(567), 61, 72010, cat, element_of(w), maker_row(w));
        add(opt(2644), T(567), 61, 72012, !cat && !steam, element_of(w), maker_row(w));
        // Steam is switched on with the load behaviour, the page below the
        // output page.
        add(opt(2644), T(567), 64, 72020, !cat && steam, element_of(w), &EDaten.WerzE[w].Check_Dampf);
    }
    {
        const int w = werz_for(f_WerzFanOrUnknownE);
        const bool fan = f_WerzFanOrUnknownE(w);
        add(opt(2644), T(2121), 61, 72072, !fan, element_of(w), maker_row(w));
        add(opt(2644), T(2121), 72, 72070, fan, element_of(w), &EDaten.RSSE[w].Vorh);
    }
    {
        const int w = werz_for(f_WerzSolidFuel);
        const bool solid = f_WerzSolidFuel(w);
        const std::string part1 = T(2644) + ";_;" + T(462);
        add(part1, T(757), 71, 72102, solid, element_of(w), &EDaten.WerzE[w].BIVFeuKat);
        add(part1, T(757), 61, 72100, !solid, element_of(w), maker_row(w));
    }
    const int w = werz_for(nullptr);
    const int e = element_of(w);
    TWerzE& h = EDaten.WerzE[w];
    const bool masonry = f_WerzIsGrundofen(w);
    const bool module = f_TrolGOAOffered() || f_TrolGOBOffered();
    add(opt(2644), T(1134), 75, 72096, masonry, e, &h.GO.QN);
    add(opt(2644), T(1134), 61, f_LanguageGerman() ? 72092 : 72090, !masonry && module, e, maker_row(w));
    add(opt(2644), T(1134), 61, 72094, !masonry && !module, e, maker_row(w));
    const bool manualOutlet = !f_WerzQSAuto(w);
    add(opt(2644), f_Text2(f_WerzCaptionByKind2(w)), 68, 72030, manualOutlet, e, &h.QSAuto);
    add(opt(2644), T(1517), 68, 72040, manualOutlet, e, &h.WLAVorh);
    add(opt(2644), T(2587), 74, 72050, true, e, &EDaten.WTE[w].Vorh);
    add(opt(2644), T(2646), 83, 72060, !f_Edition90(), e, &UserCfg.WerzSuchKategorie);
    add(opt(2644), T(2358), 0, f_WerzCount() == 1 ? 72080 : 72082, true, -1, {}, "MELD");
    const TValueRec flueMaker(&item.Hersteller);
    add(T(2148), "", 103, 75010, true, flue, flueMaker);
    add(T(2021), "", 103, 75012, true, flue, flueSection);
    add(opt(2181), T(2185), 111, 72060, true, -1, &UserCfg.SchoSuchKategorie);
    add(opt(548), T(2277), 3, 79100, true, -1, &UserCfg.MeldungSprachausgabe);
    add(opt(548), T(502), 5, 79200, true, -1, &UserCfg.TessmarImmerAnwenden);
    if (f_LanguageGerman())
        add(T(2311), "", 0, -1, true, -1, {},
            f_HomepageIndexUrl() + "/d_downdoc/Feinstaubfilter_Berueksichtigung_in_der_Berechnung.pdf");
}

std::string join_von(const std::string& a, const std::string& b) { return a + " von " + b; }

void add_portal_topics()
{
    add("Portal", "Was ist das? (Erl\xE4uterungen)", 0, -1, true, -1, {}, "AKTION_1.pdf");
    const int w = highest_werz();
    const TWerzE& h = EDaten.WerzE[w];
    const std::string heater = f_Text1(st[guide_text::HeatGenerator]);
    const bool heaterType = h.Typ.Code > 0;
    const std::string titles[4] = {heater, h.Hersteller.Text, join_von(heater, h.Typ.Text),
                                   join_von(h.Hersteller.Text, h.Typ.Text)};
    const bool shown[4] = {true, h.Hersteller.Code > 0, heaterType, heaterType && h.Hersteller.Code > 0};
    for (int i = 0; i < 4; ++i)
        add("Portal", "Beispiel 1: " + titles[i], 61, 78110, shown[i], element_of(w), {},
            "SCRIPT_PORTAL_FEU_" + std::to_string(i));
    const auto& a = EDaten.AKManE[1];
    const std::string chimney = T(2181);
    const bool flueType = a.Typ.Code > 0;
    const std::string flueTitles[4] = {chimney, a.Hersteller.Text, join_von(chimney, a.Typ.Text),
                                       join_von(a.Hersteller.Text, a.Typ.Text)};
    const bool flueShown[4] = {true, a.Hersteller.Code > 0, flueType, flueType && a.Hersteller.Code > 0};
    for (int i = 0; i < 4; ++i)
        add("Portal", "Beispiel 2: " + flueTitles[i], 103, 78120, flueShown[i], 1, {},
            "SCRIPT_PORTAL_SCH_" + std::to_string(i));
}

std::string guide_title() { return "tolm-vorbex - " + T(1941); }

// The settings of a catalogue choice a portal example needs: the catalogue
// maker list, no type filter and every type, deliverable or not. The last
// one is the user's own choice again once the example stands.
struct TExampleSettings {
    TAuswahl* MakerList;
    TFilter* Filter;
};

// Switches the settings for the example; answers the last one as it was.
TAuswahlCode open_for_example(const TExampleSettings& s)
{
    const TAuswahlCode kept = s.Filter->NurLieferbare;
    s.MakerList->Code = 2;
    s.Filter->Art.Code = -1;
    s.Filter->NurLieferbare.Code = 1;
    return kept;
}

// Chooses code in the row of value on the page as the user would; a code of
// 0 or the one already chosen leaves the row alone.
void choose(TAuswahl& value, std::uint8_t page, std::int32_t code)
{
    if (code <= 0 || code == value.Code) return;
    f_SelectListValue(&value, f_PageHostForm(page), false, code);
}

void open_example_page(std::uint8_t page, std::int32_t item) { P_GotoPage(page, false, true, {}, 0, -1, item, -1); }

// The filters of example variant 0..3: any product, one of the maker, one of
// the category, one of both.
void variant_filters(int variant, std::int32_t category, std::int32_t maker, std::int32_t& c, std::int32_t& m)
{
    c = (variant & 2) && category > 0 ? category : 0;
    m = (variant & 1) && maker > 0 ? maker : 0;
}

void run_script(const std::string& action, std::int32_t message)
{
    bool ok = false;
    const int variant = std::clamp(f_DigitValue(action.empty() ? '0' : action.back()), 0, 3);
    std::int32_t category = 0, maker = 0, type = 0;
    const TAuswahl* makerRow = nullptr;
    const TAuswahl* typeRow = nullptr;
    if (action.compare(0, 17, "SCRIPT_PORTAL_FEU") == 0) {
        const int w = page_shown(61) ? f_CurrentWerzNo() : highest_werz();
        const TWerzE& e = EDaten.WerzE[w];
        variant_filters(variant, e.Kategorie.Code, e.Hersteller.Code, category, maker);
        ok = f_ApplyPortalHeater(w, category, maker, type);
        makerRow = &e.Hersteller;
        typeRow = &e.Typ;
    } else if (action.compare(0, 17, "SCRIPT_PORTAL_SCH") == 0) {
        const int a = page_shown(103) ? std::clamp(CurrentAKItem, 0, 95) : 1;
        const TAKManE& e = EDaten.AKManE[a];
        variant_filters(variant, e.Kategorie.Code, e.Hersteller.Code % 10000, category, maker);
        ok = f_ApplyPortalFlueSystem(a, category, maker, type);
        makerRow = &e.Hersteller;
        typeRow = &e.Typ;
    }
    if (message <= 0) return;
    if (ok && makerRow) f_MeldOK(0, guide_title(), message, TMeldArgs{makerRow->Text, typeRow->Text});
    else f_MeldOK(0, guide_title() + " - " + f_Text1(st[guide_text::None]), 78100);
}

// Files a guide topic may open: a ".pdf" of the program folder, or a web
// address.
void open_topic_file(const std::string& action)
{
    const std::string a = vx::trim_blanks(action);
    const std::string upper = vx::cp1252_upper(a);
    if (upper.rfind("HTTP://", 0) == 0 || upper.rfind("HTTPS://", 0) == 0) {
        vx::sys::open_url(a);
        return;
    }
    if (f_FileExt(upper) != "PDF" || a.find('/') != std::string::npos || a.find('\\') != std::string::npos) return;
    const std::string path = f_ProgramPath(a);
    if (vx::sys::is_file(path)) vx::sys::open_document(path);
}

void row_check_jumps()
{
    if (UserCfg.WoFiDispGotos.Code != 2) UserCfg.WoFiDispDemos.Code = 2;
}
void row_check_demos()
{
    if (UserCfg.WoFiDispDemos.Code != 2) UserCfg.WoFiDispGotos.Code = 2;
}

} // namespace

std::string f_AltList(const std::vector<std::string>& texts)
{
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? ";" : "") + f_Text2(texts[i]);
    return out;
}

bool f_ApplyPortalHeater(int w, std::int32_t& category, std::int32_t& maker, std::int32_t& type)
{
    w = std::clamp(w, 1, 30);
    if (!f_RandomPortalHeater(category, maker, type)) return false;
    const TAuswahlCode kept = open_for_example({.MakerList = &UserCfg.WerzHerListe, .Filter = &UserCfg.WerzFilter});
    CurrentWerz = w;
    open_example_page(61, w);
    TWerzE& e = EDaten.WerzE[w];
    // Each choice rebuilds the page: the maker list follows the category,
    // the type list the maker.
    choose(e.KategorieVorwahl, 61, category);
    choose(e.Hersteller, 61, maker);
    choose(e.Typ, 61, type);
    vx::gPageSwitch.ToggleDown2 = false;
    open_example_page(61, w);
    P_ShowFieldHelp(620, e.TypInfo.Text, e.HerstInfo.Text, 'W', w, e.Typ.Text);
    UserCfg.WerzFilter.NurLieferbare = kept;
    return true;
}

bool f_ApplyPortalFlueSystem(int item, std::int32_t& category, std::int32_t& maker, std::int32_t& type)
{
    item = std::clamp(item, 0, 95);
    if (!f_RandomPortalChimney(category, maker, type)) return false;
    const TAuswahlCode kept = open_for_example({.MakerList = &UserCfg.SchoHerListe, .Filter = &UserCfg.AKFilter[2]});
    CurrentAKItem = item;
    open_example_page(103, item);
    TAKManE& a = EDaten.AKManE[item];
    // The portal index numbers a flue maker as the catalogue's maker list
    // does: the code is chosen as it stands.
    choose(a.Hersteller, 103, maker);
    choose(a.Typ, 103, type);
    vx::gPageSwitch.ToggleDown2 = false;
    open_example_page(103, item);
    P_ShowFieldHelp(632, a.TypInfo.Text, a.Typ.Text, 'S', item, "");
    UserCfg.AKFilter[2].NurLieferbare = kept;
    return true;
}

void P_AddTopic(const std::string& part1, const std::string& part2, const std::string& part3, std::int32_t element,
                std::int32_t opening, std::int32_t room, std::int32_t message, bool visible, TValueRec focus,
                std::int32_t page, const std::string& action)
{
    std::int32_t focusNo = 0;
    if (visible && focus != TValueRec{}) {
        gGuide.FocusRecs.push_back(focus);
        focusNo = static_cast<std::int32_t>(gGuide.FocusRecs.size());
    }
    for (std::string a : split_alternatives(part1)) {
        if (a == "_") a.clear();
        for (const std::string& b : split_alternatives(part2))
            for (const std::string& c : split_alternatives(part3)) {
                ++gGuide.RunningNumber;
                if (!visible) continue;
                const std::string title = f_JoinTexts({a, " - ", b, " - ", c});
                AwWorkList.push_back(std::to_string(gGuide.RunningNumber) + ";;00;" + icon_of(page, action) + ";;;" +
                                     title + ";;;;" + action + ";" + std::to_string(page) + ";" +
                                     std::to_string(focusNo) + ";" + std::to_string(message) + ";" +
                                     std::to_string(element) + ";" + std::to_string(opening) + ";" +
                                     std::to_string(room));
            }
    }
}

// The jump topics are worded in every program language (their titles are
// texts of the text table, their explanations messages, and the table picks
// the message or leaves a topic out by language where the wording differs),
// so the guide is offered in English too: F12 and the menu entry would
// otherwise do nothing for an English-speaking user. The pictogram sheet
// and the portal examples have German titles and stay German.
bool f_GuideOffered() { return !f_OemEdition(); }

bool f_GuideEntryShown() { return f_GuideOffered() || (f_LanguageGerman() && f_WerzCount() == 1); }

bool f_DemosAvailable() { return false; }

void P_FillGuideList()
{
    gGuide.RunningNumber = 0;
    gGuide.FocusRecs.clear();
    AwWorkList.clear();
    const bool offered = f_GuideOffered();
    if (offered) {
        const std::string lang(LanguageCodes[std::clamp<std::int32_t>(UserCfg.Sprache.Code, 1, LanguageCodes.hi)]);
        const std::string pictos = "vbx_pictos_" + lang + ".pdf";
        if (f_LanguageGerman() && vx::sys::is_file(f_ProgramPath(pictos)))
            P_AddTopic("Pictogramme;Symbole", "(Erl\xE4uterungen)", "", -1, -1, -1, -1, true, {}, 0, pictos);
        if (UserCfg.WoFiDispGotos.Code == 2) add_jump_topics();
        if (f_LanguageGerman() && f_WerzCount() == 1) add_portal_topics();
    }
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(AwWorkList.size());
    for (std::string& line : AwWorkList) keyed.emplace_back(f_FoldUmlauts(f_SemiField(line, 7)), std::move(line));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    AwWorkList.clear();
    for (auto& k : keyed) AwWorkList.push_back(std::move(k.second));
}

void P_GuideTopicChosen()
{
    // Entering the list commits it without a topic: the page is built anew
    // and fills its list again.
    if (gGuide.Choice.Code == 0) {
        AwWorkList.clear();
        return;
    }
    RefreshAfterCommit = false;
    if (TvxForm* guide = FormTable[fkGuide]; guide && guide->Visible()) guide->Close();
    const std::int32_t page = ListTarget[1].Code;
    const std::int32_t message = vx::gListTargets.ListTargetMessage.Code;
    const std::string action = vx::gListTargets.ListTargetText.Text;
    // Only a portal example enters anything into the project.
    if (action.rfind("SCRIPT", 0) != 0) ProjectModified = gGuide.ModifiedAtBuild;
    if (page > 0 && page <= 179) {
        if (action.rfind("SCRIPT", 0) == 0) {
            run_script(action, message);
        } else {
            const std::int32_t focus = ListTarget[5].Code;
            TValueRec rec;
            if (focus >= 1 && static_cast<std::size_t>(focus) <= gGuide.FocusRecs.size())
                rec = gGuide.FocusRecs[static_cast<std::size_t>(focus - 1)];
            P_GotoPage(static_cast<std::uint8_t>(page), false, true, rec, 0, ListTarget[2].Code, ListTarget[3].Code,
                       ListTarget[4].Code);
            if (message > 0) f_MeldOK(0, "", message);
        }
    } else if (action == "MELD") {
        if (message > 0) f_MeldOK(0, "", message);
    } else if (action.rfind("AKTION", 0) == 0) {
        if (action.size() >= 8 && action[7] == '1') P_AktiviereAktion(action_code::PortalUserInfo);
    } else {
        open_topic_file(action);
    }
    RefreshAfterCommit = false;
}

void PA_WoFiGuide(TvxForm& form)
{
    const TvxForm* main = FormTable[fkMain];
    const TvxForm* graf = FormTable[fkGraf];
    // The guide takes the graphics window's place; one not yet laid out
    // (no size) leaves the guide its own size rather than none.
    const bool grafPlaced = graf && graf->Width() > 0 && graf->Height() > 0;
    const int grafWidth = grafPlaced ? graf->Width() : 320;
    const int grafHeight = grafPlaced ? graf->Height() : 400;
    const int left = main ? main->Left() + main->Width() - grafWidth : 0;
    const int top = main ? main->Top() + main->Height() : 0;
    std::int32_t band = 0;
    P_PageGeometry(form, left, top, grafWidth, grafHeight, band, false);
    PageCaptionOverride = f_Text1(st[guide_text::TopicGuide]);
    gGuide.ModifiedAtBuild = ProjectModified;
    // Nothing entered here belongs to the project.
    vx::gPageSwitch.PageMarksModified = false;
    ProjectPageActive = false;
    constexpr std::int32_t column = 4;
    std::int32_t y = 0;
    if (f_DemosAvailable()) {
        y = 2;
        P_RowCheck(&form, y, column,
                   {.Layout = "N.X", .Value = &UserCfg.WoFiDispGotos, .OnCommit = row_check_jumps},
                   {.Text = "Sprungziele auflisten"});
        y = 22;
        P_RowCheck(&form, y, column,
                   {.Layout = "N.X", .Value = &UserCfg.WoFiDispDemos, .OnCommit = row_check_demos},
                   {.Text = "Auto-Demos auflisten"});
        y = 42;
    } else {
        UserCfg.WoFiDispGotos.Code = 2;
        UserCfg.WoFiDispDemos.Code = 1;
    }
    ListRefillRequest = true;
    auto& t = vx::gListTargets;
    // The chosen line's fields from the action text on, in their order.
    const std::vector<TValueRec> targets{&t.ListTargetText, &ListTarget[1], &ListTarget[5], &t.ListTargetMessage,
                                         &ListTarget[2],    &ListTarget[3], &ListTarget[4]};
    TMV* list = P_RowList(&form, y, column,
                          {.Layout = "N.X", .Value = &gGuide.Choice, .OnCommit = P_GuideTopicChosen,
                           .OnList = P_FillGuideList},
                          {.Height = std::max<std::int32_t>(form.TargetClientHeight - y, f_LineHeight()),
                           .FillRecs = targets});
    // The window is narrow: the titles begin beside their icons.
    if (list) {
        list->P_SetPictureX(0, 6);
        list->P_SetColumnX(0, 28);
    }
}
