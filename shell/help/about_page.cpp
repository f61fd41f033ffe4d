#include "core/ids/page_ids.h"
#include "shell/help/info_pages.h"

#include "core/files/project_state.h"
#include "ui/editor/pane_helpers.h"
#include "core/environment/environment_state.h"
#include "core/numbers/number_text.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "core/records/working_records.h"
#include "shell/editions/editions.h"
#include "shell/run/run_mode.h"
#include "shell/shell_service.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/forms/form_base.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>
#include <string>

namespace {

// The texts used here, by their number in the text table.
namespace about_text {
constexpr int Support = 753;       // Support
constexpr int MailSupport = 754;   // Mail to support
constexpr int Manufacturer = 1166; // Manufacturer
constexpr int Program = 1275;      // Program
constexpr int Parameter = 1910;    // Parameter
constexpr int Product = 1960;      // Product
constexpr int Version = 2531;      // Version
} // namespace about_text

// The maker's address where the installation names none of its own.
constexpr const char* kMakerCompany = "Tolm Software GmbH";
constexpr const char* kMakerStreet = "Am Schornsteinweg 12";
constexpr const char* kMakerTown = "34117 Kassel";
constexpr const char* kMakerCountry = "Deutschland";
constexpr const char* kCopyright = "(c) 1994-2026 Tolm Software GmbH";

std::string or_default(const std::string& value, const char* fallback) { return value.empty() ? fallback : value; }

// The fields fall back one by one: an edition that names its company but no town keeps the
// built-in town. The web line falls back to the homepage domain instead of a constant.
std::string maker_block()
{
    const auto& e = vx::gEdition;
    std::string web = e.MakerWeb.empty() ? f_HomepageDomain() : e.MakerWeb;
    return f_JoinTexts({or_default(e.MakerCompany, kMakerCompany), "\r\n", kMakerStreet, "\r\n",
                        or_default(e.MakerTown, kMakerTown), "\r\n", or_default(e.MakerCountry, kMakerCountry), "\r\n",
                        web});
}

std::string support_address()
{
    std::string mail = f_OutsideServiceAddress("ServiceMail");
    if (mail.empty()) {
        std::string domain = f_HomepageDomain();
        if (domain.rfind("www.", 0) == 0) domain.erase(0, 4);
        if (!domain.empty()) mail = "support@" + domain;
    }
    return mail;
}

// Lower case in CP1252: ASCII and the accented capitals.
std::string lower_text(std::string s)
{
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        // Capitals and small letters lie 0x20 apart, as 0xC4 and 0xE4. 0xD7 is left out because it
        // is the multiplication sign, which would turn into the division sign.
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) c = static_cast<char>(u + 0x20);
    }
    return s;
}

// Paths and parameters shown as they are: the label texts name the product
// by its title wherever "vorbex" stands, unless it is bracketed.
std::string verbatim(std::string s)
{
    // The closing bracket goes in first, so that the position of the opening one is still right.
    // The bracketed word is 8 characters long, and searching on from at + 8 keeps it from being
    // found again: a match at 3 fills 3 to 10, and the search resumes at 11.
    for (std::size_t at = s.find("vorbex"); at != std::string::npos; at = s.find("vorbex", at + 8)) {
        s.insert(at + 6, "]");
        s.insert(at, "[");
    }
    return s;
}

void mail_clicked(TDatSB&) { P_AboutSupportMail(); }

} // namespace

// The contact mail is started afresh before the switch; the page receives a pointer to the subject
// setting in UserCfg.
void P_AboutSupportMail()
{
    P_ContactMailFreshStart();
    P_GotoPage(page_id::Support, false, false, TValueRec(&UserCfg.eMailBetrifft));
}

void PA_AboutPage(TvxForm& form)
{
    std::int32_t y = f_RowHeight();
    std::int32_t column = 16;
    P_PageGeometry(form, -1, -1, -1, 12, column, false);
    // Nothing entered here belongs to the project.
    vx::gPageSwitch.PageMarksModified = false;
    ProjectPageActive = false;
    P_LabelLeftRight(&form, y, column, st[about_text::Product], f_ProgramTitle(1));
    P_LabelLeftRight(&form, y, column, st[about_text::Version], f_JoinTexts({ProgramVersion, ".", ProgramBuild}));
    P_LabelLeftRight(&form, y, column, f_Text("Copyright"), kCopyright);
    P_HalfRow(y);
    // An OEM edition shows neither the maker nor the support row, and so has no mail button
    // either.
    if (!f_OemEdition()) {
        P_LabelLeftRight(&form, y, column, st[about_text::Manufacturer], maker_block());
        // Kept before the label call moves y on, so that the mail button stands beside the support
        // row and not below it.
        const std::int32_t supportY = y;
        P_LabelLeftRight(&form, y, column, st[about_text::Support], support_address());
        P_SpeedButton(&form, {.Top = supportY - 4, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Mail",
                              .Hint = st[about_text::MailSupport], .OnClick = mail_clicked});
    }
    P_SeparatorRow(&form, y, 1);
    P_QuarterRow(y);
    P_QuarterRow(y);
    P_SeparatorRow(&form, y, 1);
    // Lower case has to come first, since verbatim looks for the product word in small letters.
    // Entry 0 is the program itself; the parameters start at 1.
    P_LabelLeftRight(&form, y, column, st[about_text::Program], verbatim(lower_text(ParamTable[0])));
    P_QuarterRow(y);
    P_NextRow(y);
    // The table holds 15 parameters; more may have been counted at start.
    const std::int32_t n = std::clamp(ParamCount, 0, ParamTable.hi);
    // f_DigitChar gives one character per number, so the labels stay equally long past 9. With no
    // parameters the loop adds no row.
    for (std::int32_t i = 1; i <= n; ++i)
        P_LabelLeftRight(&form, y, column, st[about_text::Parameter] + " " + std::string(1, f_DigitChar(i)),
                         verbatim(ParamTable[i]));
}

// Ties page ids to their builder functions; it has to run before one of these pages is opened.
void P_RegisterInfoPages()
{
    P_RegisterPageBuilder(page_id::About, PA_AboutPage);
    P_RegisterPageBuilder(page_id::ApprovalSearch, PA_ApprovalSearch);
    P_RegisterPageBuilder(page_id::TopicGuide, PA_WoFiGuide);
}
