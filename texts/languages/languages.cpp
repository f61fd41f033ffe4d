#include "texts/languages/languages.h"
#include "core/context/core_context.h"

#include "core/base/cp1252.h"
#include "core/datafiles/data_files.h"
#include "core/files/file_utils.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "platform/regional/regional.h"
#include "platform/regional/ui_language.h"
#include "platform/richtext/rich_document.h"
#include "platform/widgets/application.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

using vx::gTexts;

const Arr<std::string_view, 1, kLanguageCount> LanguageFlagPics{{{
    "flag_d0", "flag_gb", "flag_f", "flag_i", "flag_e", "flag_p", "flag_nl", "flag_dk", "flag_s", "flag_n", "flag_gr",
    "flag_h", "flag_pl", "flag_tr", "flag_rus", "flag_slk", "flag_slo", "flag_cz", "flag_bg", "flag_hr", "flag_ro",
    "flag_fin", "flag_eu",
}}};

namespace {

struct TLanguagePage {
    int CodePage;
    std::uint8_t Charset;
};

// Languages 11 to 21; every other index is Western.
constexpr TLanguagePage kEastern[] = {
    {1253, 161}, {1250, 238}, {1250, 238}, {1254, 162}, {1251, 204}, {1250, 238},
    {1250, 238}, {1250, 238}, {1251, 204}, {1250, 238}, {1250, 238},
};
constexpr TLanguagePage kWestern{1252, 1};

// The title of a project that has no file yet.
constexpr int kNewProjectTitle = 1761; // New project|New project

const TLanguagePage& page_of(int language)
{
    return language >= 11 && language <= 21 ? kEastern[language - 11] : kWestern;
}

// What a failed switch puts back: the table as it was before.
struct TTableSnapshot {
    Tst St;
    std::vector<std::string> Keys;
    Arr<TRegionalWord, 1, 100> RegionalWords;
    int RegionalWordCount;
    std::string AwRowNone, AwRowOther, AwRowDash;
};

TTableSnapshot take_table()
{
    TTableSnapshot s{gTexts.st,       gTexts.TstKeys,   gTexts.RegionalWords, gTexts.RegionalWordCount,
                     gTexts.AwRowNone, gTexts.AwRowOther, gTexts.AwRowDash};
    gTexts.st = Tst{};
    gTexts.TstKeys.clear();
    vx::text_keys_changed();
    return s;
}

void put_back(TTableSnapshot&& s)
{
    gTexts.st = std::move(s.St);
    gTexts.TstKeys = std::move(s.Keys);
    vx::text_keys_changed();
    gTexts.RegionalWords = std::move(s.RegionalWords);
    gTexts.RegionalWordCount = s.RegionalWordCount;
    gTexts.AwRowNone = std::move(s.AwRowNone);
    gTexts.AwRowOther = std::move(s.AwRowOther);
    gTexts.AwRowDash = std::move(s.AwRowDash);
}

} // namespace

namespace {
// The two-letter code of a program language, in the order of
// UserCfg.Sprache (the last language, the European mix, reads English).
std::string iso_language_code(int language)
{
    static constexpr const char* kCodes[] = {"de", "en", "fr", "it", "es", "pt", "nl", "da", "sv", "nb", "el", "hu",
                                             "pl", "tr", "ru", "sk", "sl", "cs", "bg", "hr", "ro", "fi", "en"};
    return language >= 1 && language <= 23 ? kCodes[language - 1] : "en";
}
} // namespace

void P_ApplyLanguageToWindows()
{
    vx::widgets::set_text_code_page(f_LanguageCodePage(vx::text_language()));
    vx::set_ui_language(iso_language_code(vx::text_language()));
}

int f_LanguageCodePage(int language)
{
    return page_of(language).CodePage;
}

std::uint8_t f_LanguageCharset()
{
    return page_of(vx::text_language()).Charset;
}


bool f_InfoTextsAvailable()
{
    return f_LanguageCodePage(vx::text_language()) == 1252 || InfoFileOfLanguageFound;
}

std::string f_LanguageFileName(const std::string& name)
{
    const std::size_t slash = name.find_last_of('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t at = name.find("DEU", start);
    if (at == std::string::npos) return name;
    for (const std::string_view code : {LanguageCodes[vx::text_language()], std::string_view("ENG")}) {
        std::string candidate = name;
        candidate.replace(at, 3, code);
        if (f_FileExists(candidate)) return candidate;
    }
    return name;
}

std::string f_StartSubtitle()
{
    using namespace vx::literals;
    std::string text;
    switch (vx::text_language()) {
    case 1:
        text = "Berechnung von Abgasanlagen / Schornsteinen\r\n" + u8"nach deutschen und europ\u00e4ischen Normen"_cp;
        break;
    case 3:
        text = u8"Calcul d'installations de fumees / chemin\u00e9es\r\n"_cp +
               u8"s\u00e9lon les normes allemandes et europ\u00e9ennes"_cp;
        break;
    default: text = "Calculation Of Inside Dimensions Of Chimneys\r\nAccording to European Standards"; break;
    }
    P_NormalizeText(text, 1);
    return text + "\r\n";
}

void P_LoadLanguage(bool showWait)
{
    if (showWait) {
        P_SetMeldById(mkInformation, f_Text(st[2279]), 21040, {});
        f_ShowMeld(false, 0);
        if (vx::gCoreContext.uiVisible()) vx::widgets::process_messages();
    }
    if (vx::text_language() != 1) UserCfg.Dialekt.Code = 1;

    // The table of the new language is read into a fresh table; the previous
    // one comes back when the new one does not load completely.
    const std::string untitled = f_Text1(st[kNewProjectTitle]);
    TTableSnapshot previous = take_table();
    if (!f_ReadTextkonstanten()) {
        const std::string code(LanguageCodes[vx::text_language()]);
        put_back(std::move(previous));
        UserCfg.Sprache.Code = gTexts.TableLanguage;
        UserCfg.Dialekt.Code = gTexts.TableDialect;
        f_MeldOK(mkError, f_Text(st[827]), 21041, {code});
        return;
    }
    // A project not yet saved is called what a new project is called in the
    // language chosen, as one started after the switch would be: the save
    // dialog offers no file name for it, and no name in the other language.
    if (ProjectTitle.Text == untitled) ProjectTitle.Text = f_Text1(st[kNewProjectTitle]);
    P_ApplyLanguageToWindows();
    vx::apply_program_date_format();

    vx::gCoreContext.editionLogoAndLetter();
    vx::load_selection_lists();
    vx::load_message_catalogue();
    for (int i = kFirstIndexedRow; i <= kLastIndexedRow; ++i) {
        if (DataFileTable[i].Name.find("XXX") == std::string_view::npos) continue;
        f_CloseDataFile(i);
        f_OpenDataFile(i);
    }
    vx::gCoreContext.freeMainMenu();
    vx::gCoreContext.createMainMenu();
    vx::gCoreContext.initPagesAndMenus(false);
    vx::gCoreContext.refreshEditorButtons();
    // The note was written in the language left behind and stays on screen
    // after the switch: it is shown again in the language chosen.
    if (showWait) {
        P_SetMeldById(mkInformation, f_Text(st[2279]), 21040, {});
        f_ShowMeld(false, 0);
    }
    // The project file type needs no new registration: its description is
    // installed with the program.
}

namespace vx {
void apply_program_date_format()
{
    const std::string own = text_language() == 1 ? "DD.MM.YYYY" : "DD/MM/YYYY";
    set_short_date_format(four_digit_year_format(system_short_date_format(own)));
}
} // namespace vx
