#pragma once
// The program languages: per language index (UserCfg.Sprache, 1..23; the
// codes are LanguageCodes) the flag picture, the Windows code page and the
// font character set; the language-specific file names; the splash subtitle;
// and the switch that reloads every language-dependent list.
//
//   index | code      | code page | character set
//   ------+-----------+-----------+---------------------
//   1..10 | DEU..NOR  | 1252      | 1 (default)
//   11    | GRI       | 1253      | 161 (Greek)
//   12,13 | UNG, POL  | 1250      | 238 (East European)
//   14    | TUR       | 1254      | 162 (Turkish)
//   15    | RUS       | 1251      | 204 (Cyrillic)
//   16-18 | SLK..CZE  | 1250      | 238
//   19    | BUL       | 1251      | 204
//   20,21 | KRO, ROM  | 1250      | 238
//   22,23 | FIN, EUR  | 1252      | 1
//   other |           | 1252      | 1
#include "core/base/arr.h"
#include "core/datafiles/data_file_table.h"
#include "texts/texts_service.h"

#include <cstdint>
#include <string>
#include <string_view>

// The flag picture of each language, a name in the bitmap library.
extern const Arr<std::string_view, 1, kLanguageCount> LanguageFlagPics;

// The ANSI code page of a language index.
int f_LanguageCodePage(int language);
// The info texts can be shown: the current language uses code page 1252, or
// the info-text file of the language itself was found when it was opened.
bool f_InfoTextsAvailable();
// The name with the code of the current language in place of the first
// "DEU" of its file-name part; when that file does not exist the same with
// "ENG"; when that does not exist either, the name unchanged.
std::string f_LanguageFileName(const std::string& name);
// The subtitle of the splash window, ending in a line break.
std::string f_StartSubtitle();

// The language switch, after the caller stored the new UserCfg.Sprache (and,
// for German, UserCfg.Dialekt): shows the wait message when asked, loads the
// text table of the new language into a fresh table, then the selection
// lists, the message catalogue, the approvals and the info-text files, and
// renews menus, page table, workflow bar and editor buttons. A language
// whose text table does not load leaves the previous table, lists and
// language in place and says so.
void P_LoadLanguage(bool showWait);

namespace vx {
// The program's short date format, with four year digits: the system's,
// and where the system makes no regional choice that of the program
// language (German "DD.MM.YYYY", the others "DD/MM/YYYY"). Set at start and
// by every language switch.
void apply_program_date_format();
} // namespace vx
// The window layer follows the language of the text table just read: its
// code page, and the language of the toolkit's own dialogs.
void P_ApplyLanguageToWindows();
