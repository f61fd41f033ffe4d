#pragma once
// The start dialog: the pages that greet the user after login (16, or 17
// when a project was handed over) and the new-project page of the main menu
// (23). They offer a new project, opening a project or an auto-saved one,
// the user, the program language by flags, and a notice panel at their foot
// chosen by date, settings and the start's random number.
#include <cstdint>
#include <string>

class TvxForm;

namespace vx {
struct TStartNotice {
    std::string Picture, Logo, Title, Text;
    std::string Button1Caption, Button2Caption, Button1Glyph, Button2Glyph;
    std::uint8_t Button1Page = 0, Button2Page = 0, Button1Action = 0, Button2Action = 0;
    std::int32_t Button1Id = 0, Button2Id = 0;
};
struct TStartPagesState {
    TStartNotice StartNotice;
    // Message 40006 was confirmed in this run.
    bool PrivacyConfirmed = false;
    // Today for the notices; year 0: the system's date.
    int TodayYear = 0, TodayMonth = 0, TodayDay = 0;
};
inline TStartPagesState gStartPages;
void reset_start_pages_state();
} // namespace vx

inline vx::TStartNotice& StartNotice = vx::gStartPages.StartNotice;

// The integer part of the astronomical Julian date of the day at 00:00
// (2000-01-01 gives 2451544).
std::int32_t f_JulianDayNumber(int year, int month, int day);
// "LastRun": a missing or empty value reads 1, other text as an integer
// (0 when it is none).
std::int32_t f_LastRun();
void P_SetLastRun(std::int32_t day);
void P_ClearStartNotice();
// Selects the notice of the start page and fills StartNotice; its number,
// 0 for none.
std::int32_t f_SelectStartNotice();
// The flag languages other than the current language.
std::int32_t f_OtherLanguageCount();

void P_StartButtons(TvxForm& form, std::int32_t& y, std::int32_t column, bool startPage);
void P_LanguageFlagsRow(TvxForm& form, std::int32_t& y, std::int32_t column);
void P_StartNoticePanel(TvxForm& form, std::int32_t& y, std::int32_t column);

void PA_StartPage(TvxForm& form);
void PA_StartPageProject(TvxForm& form);
void PA_NewProjectPage(TvxForm& form);
// Registers the builders of the pages 16, 17 and 23.
void P_RegisterStartPages();
