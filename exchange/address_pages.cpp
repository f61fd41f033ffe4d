/*
 * Builds the address overview and the forms for the four project addresses, and offers the small
 * operations their buttons need: clearing, copying the client, stepping the site caption, opening
 * mail or a web page. The rows are given pointers straight into EDaten, so the page builders and
 * the handlers work on the same project data. Button and row callbacks carry no address kind.
 * Handlers therefore exist once per kind, or read CurrentAddressNo, which the form builder sets
 * first. Handlers that change what is displayed end by refreshing the page.
 */
#include "exchange/address_pages.h"

#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "ui/editor/pane_helpers.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "exchange/address_list.h"
#include "exchange/partner_interface.h"
#include "exchange/project_mail.h"
#include "exchange/web_documents.h"
#include "shell/window/actions.h"
#include "shell/shell_service.h"
#include "texts/captions/composite_texts.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <array>

namespace {

// The column at which the rows of these pages start; the second row of the shared place and date
// line starts 15 further on.
constexpr std::int32_t kColumn = 14;
constexpr std::int32_t kButtonSize = 25;

// The texts of the address pages, by their number in the text table.
namespace address_text {
constexpr int Client = 135;           // Client
constexpr int ChimneySweep = 519;     // District chimney sweep | Details of the district chimney sweep
constexpr int Company = 290;          // Company | Details of the company
constexpr int ProjectTitle = 1969;    // Project designation
constexpr int Place = 582;            // Place
constexpr int Date = 581;             // Date
constexpr int Details = 595;          // Dimensions (the hint of the details button)
constexpr int Support = 753;          // Support (the hint of the mail button)
constexpr int TakeOverClient = 2561;  // Take over the client
constexpr int SwitchName = 451;       // Switch | Switch the designation
constexpr int SearchInternet = 2786;  // Search on the internet
constexpr int ContactPerson = 2143;   // Contact person
constexpr int Remarks = 381;          // Remarks
constexpr int Internet = 1277;        // Internet
constexpr int NoteFiles = 1789;       // Note files
} // namespace address_text

// The help topics (F1) of the rows; the items of an address have theirs from
// kAddressItemRowBase on.
namespace address_help {
constexpr std::int32_t ProjectTitle = 2010;
constexpr std::int32_t PlaceAndDate = 2011;
constexpr std::int32_t Date = 2012;
constexpr std::int32_t ContactPerson = 2062;
constexpr std::int32_t Appointment = 2064;
constexpr std::int32_t Remarks = 2058;
// The headings of the address kinds 1..4 (client, site, chimney sweep, company).
constexpr std::int32_t ClientHeading = 2040;
constexpr std::int32_t SiteHeading = 2042;
constexpr std::int32_t SweepHeading = 2044;
constexpr std::int32_t CompanyHeading = 2048;
// The one-line rows of the addresses 2..4 on the overview.
constexpr std::int32_t SiteRow = 2052;
constexpr std::int32_t SweepRow = 2054;
constexpr std::int32_t CompanyRow = 2055;
} // namespace address_help

// Action 124: the chimney sweep's search on the internet (its web document).
constexpr std::uint8_t kSweepSearchAction = 124;

// Returns a reference into the project data, so writing through it changes the project at once.
// The index is not checked here: callers pass a constant, or test the kind with valid_kind first.
TAdresse& address(std::int32_t kind) { return EDaten.AdrE.SubAdresse[kind]; }

// Kinds 1 to 4 are the usable addresses. Index 0 is only a filler in the tables of this file,
// which lets a kind be used directly as the index.
bool valid_kind(std::int32_t kind) { return kind >= 1 && kind <= 4; }

// The heading row id and caption of an address kind.
std::int32_t heading_id(std::int32_t kind)
{
    // Entry 0 is a filler, so kind 3 picks SweepHeading without subtracting 1. The caller must
    // pass a kind from 1 to 4.
    static constexpr std::array<std::int32_t, 5> ids{0, address_help::ClientHeading, address_help::SiteHeading,
                                                           address_help::SweepHeading, address_help::CompanyHeading};
    return ids[std::size_t(kind)];
}

std::string kind_title(std::int32_t kind)
{
    // Kind 2 has no entry in the text table here and takes its title from f_AdrKindCaption. The
    // other kinds use f_Text2 of the same entry whose f_Text1 serves as the heading on the page.
    switch (kind) {
    case 1: return f_Text2(st[address_text::Client]);
    case 2: return f_AdrKindCaption(2);
    case 3: return f_Text2(st[address_text::ChimneySweep]);
    default: return f_Text2(st[address_text::Company]);
    }
}

// A bold heading whose label carries the heading's row id.
void heading(TvxForm& form, std::int32_t& y, std::int32_t kind, const std::string& text)
{
    // The rows take the column itself (14), whereas the label takes 14 * 12 = 168.
    P_Label(&form, y, kColumn * 12, text, heading_id(kind), vx::gForms.Colours.LeftHeadingText,
            static_cast<std::uint8_t>(vx::widgets::TFontStyle::Bold), 'L', true, 0);
}

// A 25 x 25 button at the right of the row just placed.
void beside(TvxForm& form, const TMV* row, std::int32_t top, const std::string& glyph, const std::string& hint,
            TButtonProc click, std::uint8_t action = 0)
{
    // The button starts 4 to the right of the row's edge: a row at 168 with width 300 puts it at
    // 472. Without a row it goes to 0. The caller must save y as top before building the row,
    // because the row builder moves y on.
    const std::int32_t left = row ? row->Left + row->Width + 4 : 0;
    P_SpeedButton(&form, {.Top = top, .Left = left, .Glyph = glyph, .Hint = hint, .OnClick = click,
                          .Action = action, .Width = kButtonSize, .Height = kButtonSize});
}

void run_list_action() { P_AktiviereAktion(action_code::AddressList); }
void open_recipient_page() { P_GotoPage(page_id::AddressClient, true, false, &address(1).Item[1]); }
void open_remarks() { P_AktiviereAktion(action_code::RemarksPane); }

// A button callback receives only its TDatSB, not the address kind, so each kind has a function
// with its number built in.
void mail_1(TDatSB&) { P_MailProjectToAddress(1); }
void mail_2(TDatSB&) { P_MailProjectToAddress(2); }
void mail_3(TDatSB&) { P_MailProjectToAddress(3); }
void mail_4(TDatSB&) { P_MailProjectToAddress(4); }
// Indexed by address kind, with a null entry at 0. The order must stay that of the kinds, or a
// button would mail to another address.
constexpr std::array<TButtonProc, 5> kMailHandlers{nullptr, mail_1, mail_2, mail_3, mail_4};

void web_1(TDatSB&) { P_OpenAddressWebPage(1); }
void web_2(TDatSB&) { P_OpenAddressWebPage(2); }
void web_3(TDatSB&) { P_OpenAddressWebPage(3); }
void web_4(TDatSB&) { P_OpenAddressWebPage(4); }
// Same indexing as kMailHandlers, for the button beside item 16.
constexpr std::array<TButtonProc, 5> kWebHandlers{nullptr, web_1, web_2, web_3, web_4};

// Changes of phone and fax need nothing beyond the commit itself.
void item_unchanged() {}

void designation_row(TvxForm& form, std::int32_t& y)
{
    // In mode 0 the row edits ProjectTitle itself and a commit renews the main caption. In every
    // other mode the row shows a copy and has no commit handler, so nothing here writes it back to
    // ProjectTitle.
    const std::int32_t mode = InterfaceMode;
    if (mode == 0) {
        P_RowString(&form, y, kColumn,
                    {.Layout = f_DefaultLayoutCode(), .Caption = st[address_text::ProjectTitle], .Value = &ProjectTitle,
                     .InfoIds = {address_help::ProjectTitle},
                     .OnCommit = P_RefreshMainCaption});
        return;
    }
    // The copy lives in global state because the row is given its address, which must stay valid
    // after this function returns. It is filled anew from ProjectTitle each time the page is
    // built.
    TString& copy = vx::gAddressPages.DesignationCopy;
    copy.Text = ProjectTitle.Text;
    if (mode == 1) {
        std::string shown;
        // Each comma becomes a dash with blanks around it, so "A,B" is shown as "A - B". Blanks
        // already in the text stay, so "A, B" gets two after the dash.
        for (char c : copy.Text) shown += c == ',' ? std::string(" - ") : std::string(1, c);
        copy.Text = shown;
    }
    copy.State = 129;
    P_RowString(&form, y, kColumn,
                {.Layout = f_DefaultLayoutCode(), .Caption = st[address_text::ProjectTitle], .Value = &copy,
                 .InfoIds = {address_help::ProjectTitle}});
}

// Address kinds 2..4 on the overview: heading caption, copy handler, page.
struct TOtherAddress {
    // The address kind, 2 to 4. It selects the heading, the one-line text and the linked page of
    // the row.
    std::int32_t Kind;
    std::int32_t RowId;
    // Runs when the row's extra button is pressed. It takes no argument, so it must be the
    // function that copies to this same Kind.
    TRowProc CopyRecipient;
};

} // namespace

void P_ClearAddress(std::int32_t no)
{
    if (!valid_kind(no)) return;
    TAdresse& a = address(no);
    a.Id.Code = 0;
    a.Id.Text.clear();
    // Only the texts of the items and the remark are emptied; their other members, such as State,
    // keep their values. Items count from 1, and item 0 is not touched.
    for (int i = 1; i <= 20; ++i) a.Item[i].Text.clear();
    a.Notiz.Text.clear();
}

std::string f_AddressOneLine(std::int32_t kind)
{
    if (!valid_kind(kind)) return {};
    std::string line;
    for (int i = 1; i <= 5; ++i) {
        const std::string& t = address(kind).Item[i].Text;
        // Empty items are skipped before the blank is added, so no double or leading blank arises:
        // "A", "", "B" gives "A B". If all five are empty the result is empty.
        if (t.empty()) continue;
        if (!line.empty()) line += ' ';
        line += t;
    }
    return line;
}

void P_CopyRecipientTo(std::int32_t to)
{
    // Kind 1 is the source and is refused as a target, as is any number outside 2 to 4. The whole
    // record is assigned, so what the target held before is overwritten without a question.
    if (to < 2 || to > 4) return;
    address(to) = address(1);
}

void P_TakeOverRecipient()
{
    // The target is the address whose form was built last, as PA_AddressForm recorded it. On the
    // client's own form this is 1, so nothing is copied and the page is only refreshed.
    P_CopyRecipientTo(CurrentAddressNo);
    P_RefreshPage(false, nullptr);
}

void P_CopyRecipientToSite()
{
    // Copies to a fixed kind instead of CurrentAddressNo, because the overview shows several
    // addresses at once and does not set that number.
    P_CopyRecipientTo(2);
    P_RefreshPage(false, nullptr);
}

void P_CopyRecipientToSweep()
{
    P_CopyRecipientTo(3);
    P_RefreshPage(false, nullptr);
}

void P_CopyRecipientToFirm()
{
    P_CopyRecipientTo(4);
    P_RefreshPage(false, nullptr);
}

void P_NextAddressView()
{
    TAuswahl& b = CommonData0.BetreiberBez;
    // Steps through 1 to 5 and then starts again: 4 becomes 5, 5 becomes 1. A value outside the
    // range, such as 0 or 9, also becomes 1.
    b.Code = b.Code >= 1 && b.Code < 5 ? b.Code + 1 : 1;
    P_RefreshPage(false, nullptr);
}

void P_RefreshMainCaption() { P_SetMainCaption(f_UserProductLine()); }

std::string f_AddressWebUrl(const std::string& item)
{
    // Returns a complete web address, or an empty text when the item cannot serve as one. Blanks
    // and line breaks around the text are dropped, but any left inside it cause a refusal.
    std::string text = vx::trim_text(item);
    for (char c : text)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '<' || c == '>') return {};
    if (text.empty()) return {};
    // The upper-case form serves only for comparing; the result keeps the spelling that was
    // entered.
    const std::string up = vx::cp1252_upper(text);
    // The prefix typed with two backslashes has 7 characters, so substr(7) begins at the host. The
    // text changes here, which is why the upper-case form is built again below.
    if (up.rfind("HTTP:\\\\", 0) == 0) text = "http://" + text.substr(7);
    const std::string fixed = vx::cp1252_upper(text);
    if (fixed.rfind("HTTP://", 0) == 0 || fixed.rfind("HTTPS://", 0) == 0) {
        const std::size_t host = text.find("//") + 2;
        // A scheme with nothing after it gives an empty result: for the plain 7-character prefix
        // host is 7, which equals the size.
        return host < text.size() ? text : std::string();
    }
    if (fixed.rfind("WWW.", 0) == 0 && text.size() > 4) return "http://" + text;
    return {};
}

void P_OpenAddressWebPage(std::int32_t kind)
{
    if (!valid_kind(kind)) return;
    const std::string url = f_AddressWebUrl(address(kind).Item[16].Text);
    // An unusable item 16 does nothing, without a message.
    if (!url.empty()) f_OpenInternetDocument(url, false);
}

void PA_AddressOverview(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, false);
    TAdrE& adr = EDaten.AdrE;
    TAdresse& recipient = address(1);
    std::int32_t y = 12;
    designation_row(form, y);
    P_HalfRow(y);

    // Place and date share one line. The first row moves on only this copy, so the date row still
    // starts at the old y and is the one that advances it.
    std::int32_t same = y;
    P_RowString(&form, same, kColumn,
                {.Layout = "N.14", .Caption = f_Text1(st[address_text::Place]) + " / " + f_Text1(st[address_text::Date]),
                 .Value = &UserCfg.DatumZusatz, .InfoIds = {address_help::PlaceAndDate}});
    P_RowDate(&form, y, kColumn + 15,
              {.Layout = "0.6", .Caption = st[address_text::Date], .Value = &adr.Tagesdatum, .InfoIds = {address_help::Date}});
    P_HalfRow(y);
    heading(form, y, 1, f_Text1(st[address_text::Client]));
    for (int i = 1; i <= 5; ++i)
        P_RowString(&form, y, kColumn,
                    {.Layout = "N.X1", .Caption = f_AdrItemCaption(i, 1), .Value = &recipient.Item[i],
                     .InfoIds = {kAddressItemRowBase + i}, .OnList = run_list_action},
                    {.OnExtra = open_recipient_page, .ExtraHint = f_Text2(st[address_text::Details]), .ExtraGlyph = "SB_Details"});
    P_HalfRow(y);
    const std::int32_t mailTop = y;
    TMV* mailRow = P_RowString(&form, y, kColumn,
                               {.Layout = "N.X1", .Caption = f_AdrItemCaption(15, 1), .Value = &recipient.Item[15],
                                .InfoIds = {kAddressItemRowBase + 15}});
    // The mail button appears only if the item holds a mail address at the moment the page is
    // built.
    if (f_IsMailAddress(recipient.Item[15].Text)) beside(form, mailRow, mailTop, "SB_Mail", st[address_text::Support], kMailHandlers[1]);
    for (int i : {11, 12, 13})
        P_RowString(&form, y, kColumn,
                    {.Layout = "N.14", .Caption = f_AdrItemCaption(i, 1), .Value = &recipient.Item[i],
                     .InfoIds = {kAddressItemRowBase + i}, .OnCommit = i == 13 ? NoCallback : item_unchanged});

    P_SeparatorRow(&form, y, kColumn);
    // In the OEM edition the overview shows the client alone; PA_AddressForm keeps to the same
    // rule by turning every kind into 1.
    if (f_NotOemEdition()) {
        const std::array<TOtherAddress, 3> others{{{2, address_help::SiteRow, P_CopyRecipientToSite},
                                                   {3, address_help::SweepRow, P_CopyRecipientToSweep},
                                                   {4, address_help::CompanyRow, P_CopyRecipientToFirm}}};
        for (const TOtherAddress& o : others) {
            heading(form, y, o.Kind,
                    o.Kind == 2 ? f_AdrKindCaption(1) : f_Text1(st[o.Kind == 3 ? address_text::ChimneySweep : address_text::Company]));
            const std::int32_t top = y;
            // LinkedPage is 24 plus the kind, so kinds 2, 3 and 4 lead to pages 26, 27 and 28. The
            // row has no Value: its text is joined from the address when the page is built, so a
            // change shows only after a refresh.
            TMV* row = P_RowWindow(&form, y, kColumn,
                                   {.Layout = "N.X1", .InfoIds = {o.RowId}},
                                   {.OnExtra = o.CopyRecipient, .ExtraHint = f_Text2(st[address_text::TakeOverClient]), .ExtraGlyph = "SB_UeNa",
                                    .LinkedPage = static_cast<std::uint8_t>(24 + o.Kind),
                                    .WindowText = f_AddressOneLine(o.Kind)});
            // The button has no click function and works through its action number. Its picture
            // index is the caption code less 1, so codes 1 to 5 give 0 to 4.
            if (o.Kind == 2)
                beside(form, row, top, f_RotatePicName(CommonData0.BetreiberBez.Code - 1), st[address_text::SwitchName], nullptr,
                       action_code::NextAddressView);
            if (o.Kind == 3 && f_LanguageGerman())
                beside(form, row, top, "SB_Search", st[address_text::SearchInternet], nullptr, kSweepSearchAction);
        }
    }
    P_SeparatorRow(&form, y, kColumn);
    P_RowString(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[address_text::ContactPerson], .Value = &adr.Sachbearbeiter,
                 .InfoIds = {address_help::ContactPerson},
                 .OnCommit = P_RefreshMainCaption});
    P_RowDate(&form, y, kColumn, {.Layout = "N.14", .Caption = f_LanguageEnglish() ? "Appointment" : "Termin", .Value = &adr.Termin[1], .InfoIds = {address_help::Appointment}});
    if (!f_SmallLayout()) {
        P_QuarterRow(y);
        P_RowButton(&form, y, kColumn,
                    {.Layout = "N.P26", .Caption = st[address_text::Remarks], .InfoIds = {address_help::Remarks}},
                    {.Height = 27, .OnExecute = open_remarks, .Glyph = "SB_Bem"});
    }
}

void PA_AddressForm(TvxForm& form, std::int32_t kind)
{
    const bool oem = !f_NotOemEdition();
    // The kind is settled before anything uses it as an index: an invalid one, or any kind in the
    // OEM edition, shows the client.
    if (oem || !valid_kind(kind)) kind = 1;
    // Must be set on every build, because P_TakeOverRecipient reads it later to find its target.
    CurrentAddressNo = kind;
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, false);
    PageCaptionOverride = kind_title(kind);
    TAdresse& a = address(kind);
    std::int32_t y = 12;
    if (!oem) {
        std::int32_t x = 0;
        P_NavButtonsAt(&form, y, x, true);
    }
    heading(form, y, kind, kind == 2 ? f_AdrKindCaption(1) : f_Text1(st[kind == 1   ? address_text::Client
                                                       : kind == 3 ? address_text::ChimneySweep
                                                                   : address_text::Company]));
    const TRowArgs base{.Layout = "N.X1", .OnList = run_list_action};
    // Shared by the rows of items 1 to 5 and the salutation row; pressing the extra button on any
    // of them copies the whole client address, not just that item.
    const TRowStringArgs takeOver{.OnExtra = P_TakeOverRecipient, .ExtraHint = f_Text2(st[address_text::TakeOverClient]),
                                  .ExtraGlyph = "SB_UeNa"};
    for (int i = 1; i <= 5; ++i) {
        // Each row starts from a fresh copy of base, so caption, value and help topic of one item
        // do not carry over to the next.
        TRowArgs r = base;
        r.Caption = f_AdrItemCaption(i, 1);
        r.Value = &a.Item[i];
        r.InfoIds = {kAddressItemRowBase + i};
        const std::int32_t top = y;
        TMV* row = P_RowString(&form, y, kColumn, r, takeOver);
        if (kind == 3 && i == 3 && f_LanguageGerman())
            beside(form, row, top, "SB_Search", st[address_text::SearchInternet], nullptr, kSweepSearchAction);
    }
    P_SeparatorRow(&form, y, kColumn);
    // The item numbers are also the order on the page. Items 11 to 13 get the narrower layout,
    // while 15 and 16 get the wide one and may have a button beside them.
    for (int i : {11, 12, 13, 15, 16}) {
        const std::int32_t top = y;
        TMV* row = P_RowString(&form, y, kColumn,
                               {.Layout = i <= 13 ? "N.14" : "N.X1", .Caption = f_AdrItemCaption(i, 1),
                                .Value = &a.Item[i], .InfoIds = {kAddressItemRowBase + i},
                                .OnCommit = i <= 12 ? item_unchanged : NoCallback});
        if (i == 15) {
            if (f_IsMailAddress(a.Item[15].Text)) beside(form, row, top, "SB_Mail", st[address_text::Support], kMailHandlers[kind]);
            P_QuarterRow(y);
        }
        if (i == 16 && f_IsWebAddress(a.Item[16].Text))
            beside(form, row, top, "SB_Internet", st[address_text::Internet], kWebHandlers[kind]);
    }
    P_SeparatorRow(&form, y, kColumn);
    TRowArgs salutation = base;
    salutation.Caption = f_AdrItemCaption(9, 1);
    salutation.Value = &a.Item[9];
    salutation.InfoIds = {kAddressItemRowBase + 9};
    P_RowString(&form, y, kColumn, salutation, takeOver);
    P_SeparatorRow(&form, y, kColumn);
    // The remark must stay the last row: its height is worked out from the space left below the
    // current y.
    P_RowMemo(&form, y, kColumn,
              {.Layout = "0.X", .Caption = st[address_text::NoteFiles], .Value = &a.Notiz}, {.Height = f_FreeHeightBelow(form, y, 1.5)});
}

// A registered builder receives only the form, so each page has a small function that supplies its
// address kind.
void PA_AddressRecipient(TvxForm& form) { PA_AddressForm(form, 1); }
void PA_AddressSite(TvxForm& form) { PA_AddressForm(form, 2); }
void PA_AddressSweep(TvxForm& form) { PA_AddressForm(form, 3); }
void PA_AddressFirm(TvxForm& form) { PA_AddressForm(form, 4); }

void P_RegisterAddressPages()
{
    P_RegisterPageBuilder(page_id::AddressOverview, PA_AddressOverview);
    P_RegisterPageBuilder(page_id::AddressClient, PA_AddressRecipient);
    P_RegisterPageBuilder(page_id::AddressBuildingOwner, PA_AddressSite);
    P_RegisterPageBuilder(page_id::AddressChimneySweep, PA_AddressSweep);
    P_RegisterPageBuilder(page_id::AddressCompany, PA_AddressFirm);
    // The list and entry pages have their builders in address_list.h, but are registered here
    // together with the other address pages.
    P_RegisterPageBuilder(page_id::AddressList, PA_AddressList);
    P_RegisterPageBuilder(page_id::AddressEntry, PA_AddressEntry);
}
