#include "exchange/web_pages.h"

#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "exchange/web_documents.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_table.h"

namespace {

constexpr std::int32_t kWebPageColumn = 14;
constexpr std::int32_t kGeneralSubject = 200;

void web_page_frame(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, 50, -1, band, true);
}

// The prefilled contact message: salutation, the subject's text, then the
// lines for the sender's name and telephone number.
std::string contact_prefill(std::int64_t message)
{
    const std::string crlf = "\r\n";
    return f_Text2(st[2224]) + crlf + crlf + f_MeldText(message) + crlf + crlf + f_Text2(st[2143]) + ": " + crlf +
           f_Text2(st[2368]) + ": " + crlf;
}

} // namespace

void P_ContactMailFreshStart() { vx::gWebPages.ContactFreshStart = true; }

void P_OpenHomepage() { f_OpenInternetDocument(f_HomepageIndexUrl(), false); }

void PA_InternetPage(TvxForm& form)
{
    web_page_frame(form);
    std::int32_t y = 12;
    const std::string domain = f_HomepageDomain();
    P_RowButton(&form, y, kWebPageColumn,
                {.Layout = "N.P26", .Caption = domain, .InfoIds = {2300}},
                {.Height = 27, .OnExecute = P_OpenHomepage, .Glyph = "SB_Internet"});
    P_SeparatorRow(&form, y, kWebPageColumn);
    std::string text = f_MeldText(40200);
    if (const auto at = text.find("%%"); at != std::string::npos) text.replace(at, 2, domain);
    P_LabelRight(&form, y, kWebPageColumn, text);
}

void P_ContactSubjectChosen()
{
    const std::int32_t code = UserCfg.eMailBetrifft.Code;
    if (code > 0) vx::gWebPages.ContactPrefillMessage = kContactPrefillBase + code;
}

void PA_ContactMail(TvxForm& form)
{
    auto& s = vx::gWebPages;
    if (s.ContactFreshStart) {
        s.ContactFreshStart = false;
        UserCfg.eMailBetrifft.Code = kGeneralSubject;
        UserCfg.eMailBetrifft.State = 0;
        UserCfg.eMailBetrifft.Text = f_AuswahlText(UserCfg.eMailBetrifft, {2230});
        UserCfg.eMailAnlage.Code = -1;
        s.ContactPrefillMessage = kContactPrefillBase + kGeneralSubject;
    }
    if (s.ContactPrefillMessage != 0) {
        UserCfg.eMailNachricht.Text = contact_prefill(s.ContactPrefillMessage);
        s.ContactPrefillMessage = 0;
    }
    // The mail goes out as plain text.
    UserCfg.eMailAlsHTML.Code = 1;

    web_page_frame(form);
    std::int32_t y = 12;
    P_RowSelect(&form, y, kWebPageColumn,
                {.Layout = "N.X", .Caption = st[446], .Value = &UserCfg.eMailBetrifft, .InfoIds = {2230},
                 .OnCommit = P_ContactSubjectChosen},
                {.LowestCode = 0, .HighestCode = 999999, .ListIds = {2230}});
    P_SeparatorRow(&form, y, kWebPageColumn);
    P_RowMemo(&form, y, kWebPageColumn,
              {.Layout = "N.X", .Caption = st[1681], .Value = &UserCfg.eMailNachricht, .InfoIds = {2240}},
              {.Height = 10 * f_LineHeight()});
    P_QuarterRow(y);
    P_RowSelect(&form, y, kWebPageColumn,
                {.Layout = "N.X", .Caption = st[221], .Value = &UserCfg.eMailAnlage, .InfoIds = {2220}},
                {.LowestCode = -1, .HighestCode = 2, .ListIds = {2220}});
    P_SeparatorRow(&form, y, kWebPageColumn);
    P_RowButton(&form, y, kWebPageColumn,
                {.Layout = "N.P26", .Caption = st[754], .InfoIds = {2250}},
                {.Height = 27, .OnExecute = P_SendContactMail, .Glyph = "SB_Mail"});
}

void P_RegisterWebPages()
{
    P_RegisterPageBuilder(page_id::Internet, PA_InternetPage);
    P_RegisterPageBuilder(page_id::Support, PA_ContactMail);
}
