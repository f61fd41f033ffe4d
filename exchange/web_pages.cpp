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

// The texts of the internet and support pages, by their number in the text table.
namespace web_text {
constexpr int Salutation = 2224;   // Dear Sir or Madam,
constexpr int ContactPerson = 2143; // Contact person
constexpr int Telephone = 2368;    // Telephone
constexpr int Subject = 446;       // Subject
constexpr int Message = 1681;      // Information (the message of the mail)
constexpr int Attachment = 221;    // Attachment
constexpr int MailToSupport = 754; // E-mail to the support
} // namespace web_text

// The help topics (F1) of the rows.
namespace web_help {
constexpr std::int32_t Homepage = 2300;
constexpr std::int32_t Subject = 2230;
constexpr std::int32_t Message = 2240;
constexpr std::int32_t Attachment = 2220;
constexpr std::int32_t SendMail = 2250;
} // namespace web_help

// The selection lists of the rows (their number is the list's number).
namespace web_list {
constexpr std::int32_t Subjects = 2230;    // E-mail: subject
constexpr std::int32_t Attachments = 2220; // E-mail: attachment
} // namespace web_list

// The messages of the pages.
namespace web_message {
constexpr std::int64_t MoreOnTheInternet = 40200; // You will find more information on the internet at %%.
} // namespace web_message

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
    return f_Text2(st[web_text::Salutation]) + crlf + crlf + f_MeldText(message) + crlf + crlf + f_Text2(st[web_text::ContactPerson]) + ": " + crlf +
           f_Text2(st[web_text::Telephone]) + ": " + crlf;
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
                {.Layout = "N.P26", .Caption = domain, .InfoIds = {web_help::Homepage}},
                {.Height = 27, .OnExecute = P_OpenHomepage, .Glyph = "SB_Internet"});
    P_SeparatorRow(&form, y, kWebPageColumn);
    std::string text = f_MeldText(web_message::MoreOnTheInternet);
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
        UserCfg.eMailBetrifft.Text = f_AuswahlText(UserCfg.eMailBetrifft, {web_list::Subjects});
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
                {.Layout = "N.X", .Caption = st[web_text::Subject], .Value = &UserCfg.eMailBetrifft, .InfoIds = {web_help::Subject},
                 .OnCommit = P_ContactSubjectChosen},
                {.LowestCode = 0, .HighestCode = 999999, .ListIds = {web_list::Subjects}});
    P_SeparatorRow(&form, y, kWebPageColumn);
    P_RowMemo(&form, y, kWebPageColumn,
              {.Layout = "N.X", .Caption = st[web_text::Message], .Value = &UserCfg.eMailNachricht, .InfoIds = {web_help::Message}},
              {.Height = 10 * f_LineHeight()});
    P_QuarterRow(y);
    P_RowSelect(&form, y, kWebPageColumn,
                {.Layout = "N.X", .Caption = st[web_text::Attachment], .Value = &UserCfg.eMailAnlage, .InfoIds = {web_help::Attachment}},
                {.LowestCode = -1, .HighestCode = 2, .ListIds = {web_list::Attachments}});
    P_SeparatorRow(&form, y, kWebPageColumn);
    P_RowButton(&form, y, kWebPageColumn,
                {.Layout = "N.P26", .Caption = st[web_text::MailToSupport], .InfoIds = {web_help::SendMail}},
                {.Height = 27, .OnExecute = P_SendContactMail, .Glyph = "SB_Mail"});
}

void P_RegisterWebPages()
{
    P_RegisterPageBuilder(page_id::Internet, PA_InternetPage);
    P_RegisterPageBuilder(page_id::Support, PA_ContactMail);
}
