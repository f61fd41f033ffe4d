#include "print/print_pages.h"

#include "air/network_model.h"
#include "calc/heaters/heater_completion.h"
#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "chimney/outlet_rules.h"
#include "core/editor/editor_helpers.h"
#include "core/environment/protocol.h"
#include "core/files/file_load_save.h"
#include "core/files/file_utils.h"
#include "core/files/project_state.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "heaters/surface_temperature.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/masonry/masonry_state.h"
#include "modules/soot_fire/soot_fire_state.h"
#include "pages/result_invalidation.h"
#include "platform/printing/printer.h"
#include "platform/widgets/application.h"
#include "print/engine/fax_printers.h"
#include "print/engine/printer_selection.h"
#include "print/layout_pages.h"
#include "print/print_page_frame.h"
#include "print/print_pages_state.h"
#include "printout/printout_service.h"
#include "shell/window/actions.h"
#include "shell/shell_service.h"
#include "texts/captions/composite_texts.h"
#include "texts/captions/designations.h"
#include "texts/info/help_texts.h"
#include "texts/languages/languages.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/texts_service.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>
#include <array>

namespace {

using namespace vx::print_pages;

constexpr std::int32_t kAttachmentColumn = 8;
constexpr std::int32_t kProgramSet = 129;
constexpr int kAttachmentRows = 6;
// "Adresse %%" / "%% address": a check row of the address kinds printed.
constexpr std::int64_t kAddressRow = 96810;
// "Die Anlagenskizze wird nicht gedruckt ..." with the caption of the
// printout parts' row and of the schematic's switch.
constexpr std::int64_t kSchematicOffNote = 97630;
// The output targets without a schematic: clipboard and text window.
constexpr std::int32_t kTargetClipboard = 200;
constexpr std::int32_t kTargetTextWindow = 300;

using vx::text1;

// A switch the program sets: its code and the marker of program-set values.
void program_set(TAuswahlCode& c, std::int32_t code)
{
    c.Code = code;
    c.State = kProgramSet;
}

// Columns a window row's text may take on the form.
int text_columns(const TvxForm& form) { return form.TargetInnerWidth / 12 - kColumn - 3; }


struct TExtra {
    TRowProc Proc = NoCallback;
    std::string Hint{}, Glyph{};
};

TExtra printer_setup_extra(bool shown)
{
    if (!shown) return {};
    return {P_GotoPrinterSetup, st[673], "SB_PrinterSet"};
}

// The surface temperature is the result of its own check, which its page
// and the printout compute from its inputs: the preparation brings the
// stored one up to date where the inputs give one, and a project whose
// check is not set up keeps its mark of "not computed". Like every result it
// is no change of the project: nothing the user entered changes. False
// when the inputs give none.
bool take_surface_temperature()
{
    const double t = f_ObTSurfaceTemperature();
    if (f_IsUndefined(t)) return false;
    EDaten.ObTE.TObf.Value = f_RoundDecimals(1, t);
    return true;
}

bool free_standing_flue_result() { return IvsState[1] != 0; }

void info(std::int64_t id, int title) { P_SetMeldById(3, text1(title), id); }

// Page 162 before its rows: the parts the project can print.
void prepare_print_parts(TExtra& extra)
{
    TUserCfg& u = UserCfg;
    if (fixed_part_edition()) {
        for (TAuswahlCode* c : {&u.DruVBR, &u.DruObT, &u.DruRUB, &u.DruTROL, &u.DruBImSchV}) program_set(*c, 1);
        program_set(u.DruDIN, 2);
        return;
    }
    extra = printer_setup_extra(true);
    u.DruDIN.State = 0;
    u.DruVBR.State = 0;
    if (!f_AnyLvbProofRequested()) u.DruVBR.Code = 1;
    u.DruRUB.State = 0;
    if (!free_standing_flue_result()) u.DruRUB.Code = 1;
    u.DruObT.State = 0;
    if (!take_surface_temperature()) u.DruObT.Code = 1;
    if (!f_TrolGOAOffered()) {
        program_set(u.DruTROL, 1);
    } else {
        u.DruTROL.State = 0;
        for (int w = 1; w <= EDaten.E2B.WerzEN && w <= 30; ++w) P_CompleteHeaterData(w);
    }
    u.DruBImSchV.State = 0;
}

TMV* check(TvxForm& form, std::int32_t& y, std::int32_t column, TAuswahlCode& value, int name, std::int32_t id,
           const TExtra& extra, TRowProc onCommit = NoCallback, const std::string& layout = "0.X")
{
    return P_RowCheck(&form, y, column,
                      {.Layout = layout, .Caption = st[name], .Value = &value, .InfoIds = {id}, .OnCommit = onCommit},
                      {.OnExtra = extra.Proc, .ExtraHint = extra.Hint, .ExtraGlyph = extra.Glyph, .Text = st[name]});
}

void part_rows(TvxForm& form, std::int32_t& y, const TExtra& extra)
{
    TUserCfg& u = UserCfg;
    check(form, y, kColumn, u.DruDIN, 33, 9036, extra);
    check(form, y, kColumn, u.DruVBR, 2492, 9037, extra, P_OnPrintVbrChanged);
    check(form, y, kColumn, u.DruObT, 1839, 9039, extra, P_OnPrintObtChanged);
    check(form, y, kColumn, u.DruRUB, 2320, 9038, extra, P_OnPrintRubChanged);
    if (!f_TrolAnyHeater()) u.DruTROL.Code = 1;
    if (on(u.DruTROL) && !TrolSwitch) {
        // Printing the masonry-heater proof turns its module on: a change
        // of the project that the save button shows.
        // The print page edits no project data otherwise, so the mark is
        // set past its switch.
        TrolSwitch = true;
        const bool pageActive = ProjectPageActive;
        ProjectPageActive = true;
        P_SetModified(true);
        ProjectPageActive = pageActive;
        ProjectAutoSaved = false;
    }
    if (f_TrolGOAOffered()) check(form, y, kColumn, u.DruTROL, 1134, 9040, extra, P_OnPrintTrolChanged);
    if (f_BImSchVProofActive())
        check(form, y, kColumn, u.DruBImSchV, 462, 9041, extra, P_OnPrintBImSchVChanged);
    else
        u.DruBImSchV.Code = 1;
}

void recipient_row(TvxForm& form, std::int32_t& y, const TExtra& extra)
{
    TAuswahl& r = UserCfg.AusdruckEmpfaenger;
    if (!f_NotOemEdition()) {
        r.Code = 1;
        r.State = kProgramSet;
        return;
    }
    (void)extra;
    r.State = 0;
    static constexpr std::array<const char*, 4> kPictures = {"Adr_Adr", "Adr_Bau", "Adr_BSM", "Adr_Fir"};
    if (r.Code >= 1 && r.Code <= 4) {
        std::int32_t x = form.TargetInnerWidth - 27;
        P_AddPicture(&form, x, y - 4, 0, 0, kPictures[r.Code - 1], "", false, vx::widgets::clWhite);
    }
    r.Text = f_AddressSummary(r.Code);
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[758], .Value = &r, .InfoIds = {9022}, .OnList = P_FillRecipientList},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {1}});
}

void fax_row(TvxForm& form, std::int32_t& y, const TExtra& extra)
{
    if (!f_IsTobitFaxPrinter() && !f_IsActiveFaxPrinter()) return;
    const std::int32_t k = UserCfg.AusdruckEmpfaenger.Code;
    if ((PrintFaxNumber.State & 1) != 0 && k >= 1 && k <= 4) PrintFaxNumber.Text = EDaten.AdrE.SubAdresse[k].Item[12].Text;
    set_enabled(P_RowSelect(&form, y, kColumn,
                            {.Layout = "N.X1", .Caption = st[1920], .Value = &PrintFaxNumber, .InfoIds = {9052},
                             .OnCommit = P_OnFaxNumberCommitted},
                            {.LowestCode = 0, .HighestCode = kHighestCode, .ListIds = {9052}, .OnExtra = extra.Proc,
                             .ExtraHint = extra.Hint, .ExtraGlyph = extra.Glyph}),
                f_PrintProfile() > 0);
    P_HalfRow(y);
}

void print_button_row(TvxForm& form, std::int32_t& y)
{
    const std::int32_t layout = f_PrintProfile();
    if (layout > 0 && vx::printing::Printer().Printers().empty()) {
        P_LabelRight(&form, y, kColumn, text1(113));
        P_LabelRight(&form, y, kColumn, f_MeldText(40018));
        return;
    }
    const std::string picture = f_OutputTargetPicName(UserCfg.xAktDrucker.Code / 100);
    P_RowButton(&form, y, kColumn,
                {.Layout = "N.P26", .Caption = f_PrintButtonCaption(layout), .InfoIds = {9060}},
                {.Height = 27, .OnExecute = P_PrintCommand, .Glyph = picture, .DisplayText = "/" + picture + "/"});
}

// ---- attachments --------------------------------------------------------------------------

template <int N> void choose_attachment() { P_ChooseAttachmentFile(N); }
template <int N> void edit_attachment() { P_EditAttachment(N); }
template <int N> void clear_attachment() { P_ClearAttachmentFile(N); }


constexpr std::array<TRowProc, 10> kChooseAttachment = {
    choose_attachment<0>, choose_attachment<1>, choose_attachment<2>, choose_attachment<3>, choose_attachment<4>,
    choose_attachment<5>, choose_attachment<6>, choose_attachment<7>, choose_attachment<8>, choose_attachment<9>};
constexpr std::array<TRowProc, 10> kEditAttachment = {
    edit_attachment<0>, edit_attachment<1>, edit_attachment<2>, edit_attachment<3>, edit_attachment<4>,
    edit_attachment<5>, edit_attachment<6>, edit_attachment<7>, edit_attachment<8>, edit_attachment<9>};
constexpr std::array<TRowProc, 10> kClearAttachment = {
    clear_attachment<0>, clear_attachment<1>, clear_attachment<2>, clear_attachment<3>, clear_attachment<4>,
    clear_attachment<5>, clear_attachment<6>, clear_attachment<7>, clear_attachment<8>, clear_attachment<9>};

// Attachments beyond the rows of page 164 would print unseen.
void switch_off_hidden_attachments()
{
    for (int n = kAttachmentRows; n <= 9; ++n) program_set(UserCfg.DruAnhang[n], 1);
}

// The document pane of the text window: the pane the attachments load into.
TEditor& document_pane() { return *f_PaneOfIndex(0); }

bool pane_has_text(const TEditor& pane)
{
    for (const std::string& line : pane.PlainLines())
        if (f_HasText(line)) return true;
    return false;
}

} // namespace

namespace vx::print_pages {

void begin_page(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, false);
    if (gPageSwitch.BuildingParent) return;
    gPageSwitch.PageMarksModified = false;
    ProjectPageActive = false;
}

void set_enabled(TMV* row, bool enabled)
{
    if (row == nullptr || enabled) return;
    row->ReadOnly = 1;
    row->P_SetInputEnabled(false);
}

bool fixed_part_edition()
{
    return f_Edition90() || f_Edition160() || f_Edition100() || f_Edition110() || f_Edition150() || f_Edition120();
}

} // namespace vx::print_pages

// ---- target filter and list fillers --------------------------------------------------------

bool f_AnyLvbProofRequested()
{
    const std::int32_t n = f_WARaumCount();
    for (std::int32_t a = 1; a <= n; ++a)
        if (f_LvbNachweisRequested(a, false)) return true;
    return false;
}

std::string f_PrintTargetFilter()
{
    const TUserCfg& u = UserCfg;
    std::string letter;
    if (vx::gCeramicLiner.TessmarObject.ResultCode == 1)
        letter = "D";
    else if (ResultsValid != 0)
        letter = "B";
    else if ((on(u.DruVBR) && f_AnyLvbProofRequested()) || (on(u.DruRUB) && free_standing_flue_result()) ||
             on(u.DruObT) || on(u.DruTROL) || on(u.DruBImSchV))
        letter = "D";
    else
        letter = "C";
    if (letter == "C" && (f_PrintProfile() == 0 || UserCfg.xAktDrucker.Code == 400)) UserCfg.xAktDrucker.Code = 101;
    return letter;
}

std::string f_AddressSummary(int kind)
{
    if (kind < 1 || kind > 4) return "N. A.";
    const TAdresse& a = EDaten.AdrE.SubAdresse[kind];
    if (!f_AddressHasData(a)) return "N. A.";
    std::string s;
    for (int item : {1, 2, 5}) {
        const std::string t = vx::trim_blanks(a.Item[item].Text);
        if (t.empty()) continue;
        if (!s.empty()) s += " ";
        s += t;
    }
    return s;
}

std::string f_PrintButtonCaption(int flag) { return f_TextPart(st[flag == 0 ? 293 : 682], 0, true); }

std::int32_t f_PrintKindMaxCode() { return f_OemEdition() ? 3 : kHighestCode; }

void P_F2DruckerTyp()
{
    P_Log("P_F2DruckerTyp Start");
    AwWorkList.clear();
    const std::vector<std::string> printers = vx::printing::Printer().Printers();
    if (printers.empty()) AwWorkList.push_back("-10;;00;;;;" + text1(1323) + ";;;;");
    int i = 0;
    for (const std::string& name : printers) AwWorkList.push_back(std::to_string(++i) + ";;00;;;;" + name + ";;;;;");
    P_Log("P_F2DruckerTyp Stop");
}

void P_FillRecipientList()
{
    AwWorkList.clear();
    const std::array<const char*, 4> pictures = {"Adr_Adr", "Adr_Bau", "Adr_BSM", "Adr_Fir"};
    const std::array<std::string, 4> captions = {text1(135), f_AdrKindCaption(0), text1(519), text1(290)};
    for (int k = 1; k <= 4; ++k)
        AwWorkList.push_back(std::to_string(k) + ";;00;" + pictures[k - 1] + ";;;" + f_AddressSummary(k) + ";" +
                             f_EncloseText(captions[k - 1], "(", ")") + ";;;");
}

void P_NameUnchosenPrinterAndFont(TDrucker& layout)
{
    TAuswahl& printer = layout.Typ;
    const std::string name = vx::trim_blanks(printer.Text);
    if (name.empty() || name == "?") {
        vx::printing::TPrinter& p = vx::printing::Printer();
        const std::vector<std::string> printers = p.Printers();
        if (printers.empty()) {
            printer.Text = text1(1323);
            printer.Code = -10;
        } else {
            p.SetPrinterIndex(-1);
            printer.Text = p.PrinterName();
            const auto at = std::find(printers.begin(), printers.end(), printer.Text);
            printer.Code = at == printers.end() ? 1 : static_cast<std::int32_t>(at - printers.begin()) + 1;
            if (at == printers.end()) printer.Text = printers.front();
        }
    }
    if (vx::trim_blanks(layout.Schrift.Text).empty() || layout.Schrift.Text == "?") {
        vx::widgets::TFont font;
        P_SetFont(font, -1);
        layout.Schrift.Text = font.Name;
    }
}

// ---- handlers --------------------------------------------------------------------------------

void P_GotoPrinterSetup() { P_GotoPage(page_id::PrinterSetup); }
void P_OnTargetCommitted() { f_PrinterAktualisieren(); }

void P_OnNoticesButton() { P_ShowPendingNotices(f_PendingNoticeFlags()); }
void P_OnPrinterCommitted() { f_PrinterAktualisieren(); }

void P_OnFaxNumberCommitted()
{
    if (!f_PrinterExists(true)) return;
    vx::printing::Printer().Copies = UserCfg.DruKopien.Code;
}

void P_OnPrintVbrChanged()
{
    if (!f_AnyLvbProofRequested()) info(31110, 2497);
}

void P_OnPrintObtChanged()
{
    if (!take_surface_temperature()) info(31120, 1839);
}

void P_OnPrintRubChanged()
{
    if (!free_standing_flue_result()) info(31130, 2316);
}

void P_OnPrintTrolChanged()
{
    if (!f_TrolAnyHeater()) info(31140, 1134);
}

void P_OnPrintBImSchVChanged()
{
    if (!f_BImSchVProofActive()) info(31150, 1134);
}

void P_OnResultOptionChanged() { P_ClearModuleResults(true); }

void P_ChooseAttachmentFile(int n)
{
    if (n < 0 || n > 9) return;
    ChosenFileName.clear();
    P_AktiviereAktion(action_code::ChooseAttachment);
    if (ChosenFileName.empty()) return;
    UserCfg.AnhangPfad[n].Text = ChosenFileName;
    std::string name;
    UserCfg.AnhangAuswahlS[n].Text = f_FileNameNoExt(ChosenFileName, name);
    UserCfg.DruAnhang[n].Code = 2;
    P_RefreshPage(false, nullptr);
}

void P_EditAttachment(int n)
{
    if (n < 0 || n > 9) return;
    TEditor& pane = document_pane();
    if (n != EditedAttachment && pane.Modified != 0 && pane_has_text(pane)) {
        P_AktiviereAktion(action_code::ResultTextPane);
        if (f_MeldOKCancel(mkAttention, text1(220), 10012)) {
            P_AktiviereAktion(action_code::SaveResultTextAs);
            if (UiVisible) vx::widgets::process_messages();
        }
    }
    P_AktiviereAktion(action_code::ResultTextPane);
    const std::string& path = UserCfg.AnhangPfad[n].Text;
    if (!f_FileExists(path) || !f_LoadFile(path, 'P', false)) {
        if (n != EditedAttachment) {
            pane.Clear();
            pane.ClearUndo();
            pane.P_ResetFormat();
        }
        if (!pane_has_text(pane)) P_AktiviereAktion(action_code::OpenResultTextAs);
    }
    EditedAttachment = n;
}

void P_ClearAttachmentFile(int n)
{
    if (n < 0 || n > 9) return;
    UserCfg.AnhangPfad[n].Text.clear();
    P_RefreshPage(false, nullptr);
}

// ---- page 162 --------------------------------------------------------------------------------

void PA_PrintMain(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    TUserCfg& u = UserCfg;
    TExtra extra;
    prepare_print_parts(extra);
    switch_off_hidden_attachments();
    const std::string filter = f_PrintTargetFilter();
    const std::int32_t layout = f_PrintProfile();
    P_NameUnchosenPrinterAndFont(u.Drucker[layout]);

    std::int32_t y = 12;
    const std::int32_t targetY = y;
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[292], .Value = &u.xAktDrucker, .InfoIds = {9010},
                 .OnCommit = P_OnTargetCommitted},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {9010}, .OnExtra = extra.Proc,
                 .ExtraHint = extra.Hint, .ExtraGlyph = extra.Glyph, .ListFilter = filter});
    if (f_NotEdition90or100())
        P_SpeedButton(&form, {.Top = targetY - 4, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_PrinterSet",
                              .Hint = st[673], .Page = page_id::PrinterSetup});
    set_enabled(P_RowSelect(&form, y, kColumn,
                            {.Layout = "N.X1", .Caption = st[668], .Value = &u.Drucker[layout].Typ, .InfoIds = {9100},
                             .OnCommit = P_OnPrinterCommitted, .OnList = P_F2DruckerTyp},
                            {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {1}, .OnExtra = extra.Proc,
                             .ExtraHint = extra.Hint, .ExtraGlyph = extra.Glyph}),
                layout > 0);
    P_SeparatorRow(&form, y, kColumn);
    P_HalfRow(y);
    P_LabelLeft(&form, y, kColumn, text1(2606));
    part_rows(form, y, extra);

    const int width = text_columns(form);
    if (!f_Edition90()) {
        P_SeparatorRow(&form, y, kColumn);
        const std::int32_t contentsY = y;
        P_RowWindow(&form, y, kColumn,
                    {.Layout = "N.X1", .Caption = st[2615], .InfoIds = {9192}},
                    {.LinkedPage = page_id::PrintOutput, .WindowText = f_PrintContentsList(width)});
        if (f_InfoTextsAvailable() && f_PendingNoticeFlags() > 0)
            P_SpeedButton(&form, {.Top = contentsY - 4, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Info",
                                  .Hint = st[1253], .OnClick = [](TDatSB&) { P_OnNoticesButton(); }});
        // A new user's settings leave the schematic out; the page says where
        // it is switched on, for the targets that can print it.
        if (!on(u.DruGrafik) && u.xAktDrucker.Code != kTargetClipboard && u.xAktDrucker.Code != kTargetTextWindow) {
            const std::string note = f_MeldTextFilled(kSchematicOffNote, {text1(2615), text1(1119)});
            P_LabelRight(&form, y, kColumn, note, true,
                         f_LabelWrapFor(note, form.TargetInnerWidth - 12 * kColumn - 40));
        }
        P_SeparatorRow(&form, y, kColumn);
    }
    const bool attachments = u.xAktDrucker.Code < 200 || u.xAktDrucker.Code == 400;
    set_enabled(P_RowWindow(&form, y, kColumn,
                            {.Layout = "N.X1", .Caption = st[585], .InfoIds = {9196}},
                            {.LinkedPage = page_id::PrintLetterhead, .WindowText = f_PrintFileList1(width)}),
                attachments);
    set_enabled(P_RowWindow(&form, y, kColumn,
                            {.Layout = "N.X1", .Caption = st[215], .InfoIds = {9194}},
                            {.LinkedPage = page_id::PrintLetterhead, .WindowText = f_PrintFileList2(width)}),
                attachments);
    P_SeparatorRow(&form, y, kColumn);

    std::string kindFilter = "A";
    if (u.xAktDrucker.Code == 400) {
        kindFilter = "B";
        if (u.AusdruckArt.Code > 3) u.AusdruckArt.Code = 2;
    }
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[288], .Value = &u.AusdruckArt, .InfoIds = {9020}},
                {.LowestCode = 1, .HighestCode = f_PrintKindMaxCode(), .ListIds = {9020}, .OnExtra = extra.Proc,
                 .ExtraHint = extra.Hint, .ExtraGlyph = extra.Glyph, .ListFilter = kindFilter});
    P_QuarterRow(y);
    recipient_row(form, y, extra);
    P_SeparatorRow(&form, y, kColumn);
    fax_row(form, y, extra);
    print_button_row(form, y);
}

// ---- page 163 --------------------------------------------------------------------------------

void PA_PrintContents(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    TUserCfg& u = UserCfg;
    const TExtra extra = printer_setup_extra(f_NotEdition90or100());
    std::int32_t y = 12;
    P_LabelLeft(&form, y, kColumn, text1(2606));
    if (f_NotOemEdition()) {
        struct Address {
            TAuswahlCode& Value;
            std::string Caption;
            std::int32_t Id;
        };
        for (const Address& a : {Address{u.DruBV, f_AdrKindCaption(0), 9034}, Address{u.DruBSM, st[519], 9025},
                                 Address{u.DruFirma, st[290], 9026}})
            P_RowCheck(&form, y, kColumn,
                       {.Layout = "0.X", .Caption = st[226], .Value = &a.Value, .InfoIds = {a.Id}},
                       {.Text = f_MeldTextFilled(kAddressRow, {f_Text1(a.Caption)})});
        P_SeparatorRow(&form, y, kColumn);
    } else {
        u.DruBV.Code = u.DruBSM.Code = u.DruFirma.Code = 1;
    }
    u.DruBem.State = 0;
    std::int32_t remarksY = y;
    check(form, y, kColumn, u.DruBem, 379, 9044, extra);
    set_enabled(P_RowCheck(&form, remarksY, kColumn + 10,
                           {.Layout = "0.X", .Caption = st[378], .Value = &u.DruBemSeite1, .InfoIds = {9045}},
                           {.OnExtra = extra.Proc, .ExtraHint = extra.Hint, .ExtraGlyph = extra.Glyph,
                            .Text = st[276]}),
                on(u.DruBem));
    set_enabled(check(form, remarksY, kColumn + 10, u.DruBemVerweisSeite1, 383, 9046, extra),
                on(u.DruBem) && u.DruBemSeite1.Code != 2);
    y = std::max(y, remarksY);
    P_SeparatorRow(&form, y, kColumn);
    if (CommonData1.GutachterModus.Code == 2) {
        program_set(u.DruHinweisGut, 2);
        check(form, y, kColumn, u.DruHinweisGut, 1143, 9090, extra);
    } else {
        program_set(u.DruHinweisGut, 1);
    }
    check(form, y, kColumn, u.DruHinweisFeu, 1186, 9091, extra);
    check(form, y, kColumn, u.DruHinweisEis, 1187, 9092, extra);
    check(form, y, kColumn, u.DruWarnungen, 2603, 9095, extra);
    if (u.xAktDrucker.Code != kTargetClipboard && u.xAktDrucker.Code != kTargetTextWindow) {
        P_SeparatorRow(&form, y, kColumn);
        P_RowCheck(&form, y, kColumn,
                   {.Layout = "0.X", .Caption = st[1119], .Value = &u.DruGrafik, .InfoIds = {9049}},
                   {.OnExtra = extra.Proc, .ExtraHint = extra.Hint, .ExtraGlyph = extra.Glyph, .Text = st[1119]});
    } else {
        P_NextRow(y);
        P_NextRow(y);
    }
    if (!f_IsEFBCalc()) return;
    P_SeparatorRow(&form, y, kColumn);
    P_LabelLeft(&form, y, kColumn, text1(780));
    for (auto [value, name, id] : {std::tuple{&u.DruErgAuchOhneNL, 268, 9081}, std::tuple{&u.DruErgAuchVorhS, 267, 9082}})
        set_enabled(P_RowCheck(&form, y, kColumn,
                               {.Layout = "0.X", .Caption = st[name], .Value = value, .InfoIds = {id},
                                .OnCommit = P_OnResultOptionChanged},
                               {.OnExtra = extra.Proc, .ExtraHint = extra.Hint, .ExtraGlyph = extra.Glyph,
                                .Text = f_LowerFirst(text1(name))}),
                    on(u.DruDIN));
    P_HalfRow(y);
    P_LabelRight(&form, y, kColumn, f_MeldText(42400));
    const std::int32_t buttonY = y;
    P_RowButton(&form, y, kColumn,
                {.Layout = "0.P26", .Caption = st[976], .InfoIds = {9085}},
                {.Height = 27, .OnExecute = [] { P_AktiviereAktion(action_code::GraphicsMirror); },
                 .Glyph = "SB_GoTo"});
    std::int32_t captionY = buttonY + 9;
    P_LabelRight(&form, captionY, kColumn + 3, text1(1960) + " - " + text1(548) + " - " + text1(786));
}

// ---- page 164 --------------------------------------------------------------------------------

void PA_PrintAttachments(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    TUserCfg& u = UserCfg;
    switch_off_hidden_attachments();
    if (!(f_PrintProfile() > 0 || u.xAktDrucker.Code == 400)) return;
    const std::int32_t c = kAttachmentColumn, c1 = c + 20, c2 = c1 + 5, c3 = c2 + 4;
    std::int32_t y = 12;
    P_Labels4(&form, y, {{{c, text1(336)}, {c1 - 2, text1(360)}, {c2 - 1, text1(663)}, {c3, text1(1507)}}});
    P_SeparatorRow(&form, y, c);
    int switchedOn = 0;
    for (int n = 0; n < kAttachmentRows; ++n) {
        if (!f_FileExists(u.AnhangPfad[n].Text)) {
            u.AnhangAuswahlS[n].Text = f_LowerFirst(text1(1327));
            program_set(u.DruAnhang[n], 1);
        } else {
            u.DruAnhang[n].State = 0;
        }
        if (on(u.DruAnhang[n])) ++switchedOn;
        const std::int32_t top = y;
        const std::string name = n == 0 ? std::string(st[585]) : text1(215) + " " + std::to_string(n);
        std::int32_t ry = top;
        P_RowButton(&form, ry, c,
                    {.Layout = "N.P26", .Caption = name, .InfoIds = {9137}},
                    {.Height = 27, .OnExecute = kChooseAttachment[n], .Glyph = "SB_Open"});
        std::int32_t ly = top + 8;
        P_LabelRight(&form, ly, c + 3, f_FitTextWidth(form, u.AnhangAuswahlS[n].Text, 180));
        ry = top;
        P_RowButton(&form, ry, c1,
                    {.Layout = "0.P26", .Caption = st[217], .InfoIds = {9138}},
                    {.Height = 27, .OnExecute = kEditAttachment[n], .Glyph = "SB_FirKo"});
        ry = top + 8;
        P_RowCheck(&form, ry, c2, {.Layout = "0.0", .Caption = st[218], .Value = &u.DruAnhang[n], .InfoIds = {9139}});
        ry = top + 5;
        set_enabled(P_RowButton(&form, ry, c3,
                                {.Layout = "0.P18", .Caption = st[219], .InfoIds = {9158}},
                                {.Height = 19, .OnExecute = kClearAttachment[n], .Glyph = "Aw_Loe"}),
                    u.DruAnhang[n].State == 0);
        y = top;
        P_NextRow(y);
        P_HalfRow(y);
        P_QuarterRow(y);
        if (n == 0) P_SeparatorRow(&form, y, c);
    }
    P_NextRow(y);
    P_LabelRight(&form, y, c, f_MeldText(41100), switchedOn > 0);
}

void P_RegisterPrintPages()
{
    P_RegisterPageBuilder(page_id::Print, PA_PrintMain);
    P_RegisterPageBuilder(page_id::PrintOutput, PA_PrintContents);
    P_RegisterPageBuilder(page_id::PrintLetterhead, PA_PrintAttachments);
    P_RegisterLayoutPages();
}
