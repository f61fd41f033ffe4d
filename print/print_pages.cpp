/*
 * Builds the three print pages 162 to 164 and answers their rows: output target and parts to
 * print, contents of the printout, and the attached files. A page is built afresh from UserCfg:
 * begin_page comes first, then the switches are brought into line with what the project can
 * deliver, and then rows are laid from top to bottom by a y that the row builders advance. Rows
 * write through pointers straight into UserCfg, so the handlers read it directly and a later build
 * corrects whatever no longer applies. The print switches hold code 2 for on and 1 for off. Most
 * of the code edits only the user's settings, but the surface temperature, the heater data and the
 * masonry-heater module switch are project data touched during a build of page 162.
 * P_RegisterPrintPages ties the builders to their page numbers and must run before the pages can
 * be opened.
 */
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
// Stands in State beside a code the program has chosen, while 0 marks a switch left to the user.
// Page 164 relies on the difference: its remove button works only while the State is 0.
constexpr std::int32_t kProgramSet = 129;
// Page 164 shows slots 0 to 5, slot 0 being the cover letter, while the settings hold slots 0 to
// 9. Raising this number needs no further procedures, as the tables below already cover ten slots;
// switch_off_hidden_attachments follows it by itself.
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

// The texts of the print pages, by their number in the text table.
namespace print_text {
constexpr int PrinterSetup = 673;          // Set up printer
constexpr int FlueSystem = 33;             // Flue-gas system | Flue-gas systems
constexpr int AirSupply = 2492;            // Combustion-air supply
constexpr int AirSupplyProof = 2497;       // Proof of the combustion-air supply
constexpr int SurfaceTemperature = 1839;   // Surface temperature
constexpr int SootFire = 2320;             // Soot fire (the print switch)
constexpr int SootFireTitle = 2316;        // Soot fire (the title of its notice)
constexpr int MasonryHeater = 1134;        // Masonry heater | Masonry heaters
constexpr int BImSchVProof = 462;          // Proof under the 1st BImSchV
constexpr int Recipient = 758;             // Recipient
constexpr int FaxNumber = 1920;            // Fax number
constexpr int Note = 113;                  // Note
constexpr int Print = 293;                 // Print (the button of a printer)
constexpr int Output = 682;                // Output (the button of a file or window target)
constexpr int NoPrinter = 1323;            // No printer available
constexpr int SaveDocument = 220;          // Save document
constexpr int OutputTo = 292;              // Output to
constexpr int Printer = 668;               // Printer
constexpr int Printout = 2606;             // Printout
constexpr int PrintoutParts = 2615;        // Parts of the printout
constexpr int Information = 1253;          // Information
constexpr int PrintSchematics = 1119;      // Print schematic and sketches
constexpr int CoverLetter = 585;           // Cover letter
constexpr int Attachment = 215;            // Attachment | Attachments
constexpr int PrintKind = 288;             // Kind of printout
constexpr int PrintAddress = 226;          // Print address
constexpr int Remarks = 379;               // Remarks
constexpr int RemarksOnPage1 = 378;        // Remarks on page 1
constexpr int OnPage1 = 276;               // On page 1
constexpr int ReferenceOnPage1 = 383;      // Reference on page 1
constexpr int FurtherLimits = 1143;        // Further limits
constexpr int MoistureNote = 1186;         // Note on moisture
constexpr int IcingNote = 1187;            // Note on icing
constexpr int Warnings = 2603;             // Warnings
constexpr int ResultsAlso = 780;           // Results also
constexpr int WithoutSecondaryAir = 268;   // Also calculate without secondary air
constexpr int ForExistingSection = 267;    // Also calculate for the existing cross-section
constexpr int GoTo = 976;                  // Go to
constexpr int Product = 1960;              // Product
constexpr int Settings = 548;              // Settings
constexpr int CalculationOptions = 786;    // Calculation options
constexpr int CalculationMethod = 336;     // Calculation method (the attachment column)
constexpr int List = 360;                  // List
constexpr int PrintColumn = 663;           // Print | Creating the printout
constexpr int Delete = 1507;               // Delete | Delete
constexpr int NoEntry = 1327;              // Not specified
constexpr int EditAttachment = 217;        // Edit attachment
constexpr int PrintAttachment = 218;       // Print attachment
constexpr int RemoveAttachment = 219;      // Remove attachment
constexpr int Client = 135;                // Client
constexpr int ChimneySweep = 519;          // District chimney sweep
constexpr int Company = 290;               // Company
} // namespace print_text

// The help topics (F1) of the rows.
namespace print_help {
constexpr std::int32_t FlueSystem = 9036;
constexpr std::int32_t AirSupply = 9037;
constexpr std::int32_t SurfaceTemperature = 9039;
constexpr std::int32_t SootFire = 9038;
constexpr std::int32_t MasonryHeater = 9040;
constexpr std::int32_t BImSchVProof = 9041;
constexpr std::int32_t Recipient = 9022;
constexpr std::int32_t FaxNumber = 9052;
constexpr std::int32_t PrintButton = 9060;
constexpr std::int32_t OutputTarget = 9010;
constexpr std::int32_t Printer = 9100;
constexpr std::int32_t PrintoutParts = 9192;
constexpr std::int32_t CoverLetter = 9196;
constexpr std::int32_t Attachments = 9194;
constexpr std::int32_t PrintKind = 9020;
constexpr std::int32_t ClientAddress = 9034;
constexpr std::int32_t SweepAddress = 9025;
constexpr std::int32_t CompanyAddress = 9026;
constexpr std::int32_t Remarks = 9044;
constexpr std::int32_t RemarksOnPage1 = 9045;
constexpr std::int32_t ReferenceOnPage1 = 9046;
constexpr std::int32_t FurtherLimits = 9090;
constexpr std::int32_t MoistureNote = 9091;
constexpr std::int32_t IcingNote = 9092;
constexpr std::int32_t Warnings = 9095;
constexpr std::int32_t PrintSchematics = 9049;
constexpr std::int32_t WithoutSecondaryAir = 9081;
constexpr std::int32_t ForExistingSection = 9082;
constexpr std::int32_t GoToModule = 9085;
constexpr std::int32_t ChooseAttachment = 9137;
constexpr std::int32_t EditAttachment = 9138;
constexpr std::int32_t PrintAttachment = 9139;
constexpr std::int32_t RemoveAttachment = 9158;
} // namespace print_help

// The selection lists of the rows (their number is the list's number).
namespace print_list {
// list 1: the lines the row's list routine loads (recipients, printers)
constexpr std::int32_t Loaded = 1;
constexpr std::int32_t OutputTargets = 9010; // Output target
constexpr std::int32_t PrintKinds = 9020;    // Kind of printout
constexpr std::int32_t FaxNumbers = 9052;    // Fax number
} // namespace print_list

// The messages of the print pages.
namespace print_message {
constexpr std::int64_t NoPrinterInstalled = 40018; // No printer is installed.
constexpr std::int64_t SaveChangedText = 10012;    // The text has been changed. Save it first?
constexpr std::int64_t NoAirSupplyProof = 31110;   // No combustion-air proof is chosen for any installation room, ...
constexpr std::int64_t NoSurfaceTemperature = 31120; // The surface temperature has not been calculated. ...
constexpr std::int64_t NoSootFireResult = 31130;   // The soot-fire proof has not been calculated. ...
constexpr std::int64_t NoMasonryHeater = 31140;    // The project holds no masonry heater, ...
constexpr std::int64_t NoBImSchVProof = 31150;     // The proof under the 1st BImSchV is not chosen, ...
constexpr std::int64_t GoToModule = 42400;         // The button takes you to the input of the module.
constexpr std::int64_t AttachmentsAtEnd = 41100;   // The chosen attachments are added at the end of the printout.
} // namespace print_message

// A switch the program sets: its code and the marker of program-set values.
void program_set(TAuswahlCode& c, std::int32_t code)
{
    // Code and State change together, so that a value forced here can be told from one the user
    // chose. To hand the switch back, callers set State to 0 and leave the code as it stands.
    c.Code = code;
    c.State = kProgramSet;
}

// Columns a window row's text may take on the form.
int text_columns(const TvxForm& form) { return form.TargetInnerWidth / 12 - kColumn - 3; }


// The extra button a row can carry: its procedure, hint and glyph. A default-constructed one holds
// no callback and empty texts, which is how the fixed-part editions get rows without it.
struct TExtra {
    TRowProc Proc = NoCallback;
    std::string Hint{}, Glyph{};
};

// Gives the button leading to the printer set-up page, or an empty one when it is not to be shown,
// so callers can pass the result on without a test of their own.
TExtra printer_setup_extra(bool shown)
{
    if (!shown) return {};
    return {P_GotoPrinterSetup, st[print_text::PrinterSetup], "SB_PrinterSet"};
}

// The surface temperature is the result of its own check, which its page
// and the printout compute from its inputs: the preparation brings the
// stored one up to date where the inputs give one, and a project whose
// check is not set up keeps its mark of "not computed". Like every result it
// is no change of the project: nothing the user entered changes. False
// when the inputs give none.
bool take_surface_temperature()
{
    // The test comes before the write, so a project whose inputs give no temperature keeps its
    // stored value untouched. A defined one is stored with one decimal: 43.27 becomes 43.3.
    // Callers use the return value to decide whether the part can be printed at all.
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
    // These editions have nothing to choose: the flue-gas calculation is forced on and the five
    // other parts off, each with the program marker. The early return also leaves extra empty, so
    // the rows of the page get no set-up button.
    if (fixed_part_edition()) {
        for (TAuswahlCode* c : {&u.DruVBR, &u.DruObT, &u.DruRUB, &u.DruTROL, &u.DruBImSchV}) program_set(*c, 1);
        program_set(u.DruDIN, 2);
        return;
    }
    extra = printer_setup_extra(true);
    // From here on each part is first handed back to the user by State 0, which lifts a marker
    // left by an earlier build, and then switched off if the project has no result for it. A part
    // that can be printed keeps the user's code.
    u.DruDIN.State = 0;
    u.DruVBR.State = 0;
    if (!f_AnyLvbProofRequested()) u.DruVBR.Code = 1;
    u.DruRUB.State = 0;
    if (!free_standing_flue_result()) u.DruRUB.Code = 1;
    u.DruObT.State = 0;
    // The call does two things: it refreshes the stored temperature and tells whether there is
    // one. It therefore runs on each build for these editions, even when the part is switched off.
    if (!take_surface_temperature()) u.DruObT.Code = 1;
    if (!f_TrolGOAOffered()) {
        program_set(u.DruTROL, 1);
    } else {
        u.DruTROL.State = 0;
        // Heaters are numbered from 1, and at most the first 30 are completed even if the project
        // counts more. With 3 heaters the calls are for 1, 2 and 3; with none the loop does
        // nothing.
        for (int w = 1; w <= EDaten.E2B.WerzEN && w <= 30; ++w) P_CompleteHeaterData(w);
    }
    u.DruBImSchV.State = 0;
}

// Lays one check row bound to the given switch, with the same table text as caption and as row
// text. The row keeps the address of value, so that must outlive the form, as the members of
// UserCfg do. Being passed by reference, y stands below the row afterwards, and the returned row
// can go straight into set_enabled.
TMV* check(TvxForm& form, std::int32_t& y, std::int32_t column, TAuswahlCode& value, int name, std::int32_t id,
           const TExtra& extra, TRowProc onCommit = NoCallback, const std::string& layout = "0.X")
{
    return P_RowCheck(&form, y, column,
                      {.Layout = layout, .Caption = st[name], .Value = &value, .InfoIds = {id}, .OnCommit = onCommit},
                      {.OnExtra = extra.Proc, .ExtraHint = extra.Hint, .ExtraGlyph = extra.Glyph, .Text = st[name]});
}

void part_rows(TvxForm& form, std::int32_t& y, const TExtra& extra)
{
    // Expects prepare_print_parts to have run, since the first four rows show the switches as it
    // left them. The last two parts are settled here, because their rows appear only under
    // conditions of their own.
    TUserCfg& u = UserCfg;
    check(form, y, kColumn, u.DruDIN, print_text::FlueSystem, print_help::FlueSystem, extra);
    check(form, y, kColumn, u.DruVBR, print_text::AirSupply, print_help::AirSupply, extra, P_OnPrintVbrChanged);
    check(form, y, kColumn, u.DruObT, print_text::SurfaceTemperature, print_help::SurfaceTemperature, extra, P_OnPrintObtChanged);
    check(form, y, kColumn, u.DruRUB, print_text::SootFire, print_help::SootFire, extra, P_OnPrintRubChanged);
    // Has to come before the test below: without a heater the switch goes off first, and so a
    // leftover "on" cannot turn the module on in a project that has nothing to prove.
    if (!f_TrolAnyHeater()) u.DruTROL.Code = 1;
    if (on(u.DruTROL) && !TrolSwitch) {
        // Printing the masonry-heater proof turns its module on: a change
        // of the project that the save button shows.
        // The print page edits no project data otherwise, so the mark is
        // set past its switch.
        TrolSwitch = true;
        // The flag is borrowed only for the one call and then put back to what it was, normally
        // the false that begin_page set. Left at true, later changes on this page would count as
        // changes of the project.
        const bool pageActive = ProjectPageActive;
        ProjectPageActive = true;
        P_SetModified(true);
        ProjectPageActive = pageActive;
        ProjectAutoSaved = false;
    }
    // Offering the proof and having a heater are separate conditions: the row can be shown while
    // the switch has just been put to off for want of a heater. P_OnPrintTrolChanged then tells
    // the user why.
    if (f_TrolGOAOffered()) check(form, y, kColumn, u.DruTROL, print_text::MasonryHeater, print_help::MasonryHeater, extra, P_OnPrintTrolChanged);
    if (f_BImSchVProofActive())
        check(form, y, kColumn, u.DruBImSchV, print_text::BImSchVProof, print_help::BImSchVProof, extra, P_OnPrintBImSchVChanged);
    else
        u.DruBImSchV.Code = 1;
}

void recipient_row(TvxForm& form, std::int32_t& y, const TExtra& extra)
{
    // The code is the index of the address in SubAdresse, 1 to 4, and the order of pictures,
    // captions and summaries follows it. In the OEM editions there is no choice: address 1 is set
    // with the program marker and no row is laid.
    TAuswahl& r = UserCfg.AusdruckEmpfaenger;
    if (!f_NotOemEdition()) {
        r.Code = 1;
        r.State = kProgramSet;
        return;
    }
    (void)extra;
    r.State = 0;
    static constexpr std::array<const char*, 4> kPictures = {"Adr_Adr", "Adr_Bau", "Adr_BSM", "Adr_Fir"};
    // The range test guards the table access, code 3 for instance taking entry 2, "Adr_BSM". The
    // picture is placed before the row because y still holds the row's top here; P_RowSelect moves
    // it on.
    if (r.Code >= 1 && r.Code <= 4) {
        std::int32_t x = form.TargetInnerWidth - 27;
        P_AddPicture(&form, x, y - 4, 0, 0, kPictures[r.Code - 1], "", false, vx::widgets::clWhite);
    }
    // The text is derived from the address data on each build rather than kept, so an address
    // edited elsewhere shows its new content as soon as the page is built again.
    r.Text = f_AddressSummary(r.Code);
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[print_text::Recipient], .Value = &r, .InfoIds = {print_help::Recipient},
                  .OnList = P_FillRecipientList},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {print_list::Loaded}});
}

void fax_row(TvxForm& form, std::int32_t& y, const TExtra& extra)
{
    // Without one of the two fax printers nothing is laid and y stays where it is, so the print
    // button moves up into the free place.
    if (!f_IsTobitFaxPrinter() && !f_IsActiveFaxPrinter()) return;
    const std::int32_t k = UserCfg.AusdruckEmpfaenger.Code;
    // Bit 0 of State decides who owns the number. While it is set, the text follows the chosen
    // recipient and is overwritten on each build; once it is clear, the number stands whatever the
    // recipient. The marker 129 has the bit set, 0 has not.
    if ((PrintFaxNumber.State & 1) != 0 && k >= 1 && k <= 4) PrintFaxNumber.Text = EDaten.AdrE.SubAdresse[k].Item[12].Text;
    set_enabled(P_RowSelect(&form, y, kColumn,
                            {.Layout = "N.X1", .Caption = st[print_text::FaxNumber], .Value = &PrintFaxNumber,
                             .InfoIds = {print_help::FaxNumber},
                             .OnCommit = P_OnFaxNumberCommitted},
                            {.LowestCode = 0, .HighestCode = kHighestCode, .ListIds = {print_list::FaxNumbers}, .OnExtra = extra.Proc,
                             .ExtraHint = extra.Hint, .ExtraGlyph = extra.Glyph}),
                f_PrintProfile() > 0);
    P_HalfRow(y);
}

void print_button_row(TvxForm& form, std::int32_t& y)
{
    const std::int32_t layout = f_PrintProfile();
    // Only a profile above 0 needs an installed printer. If there is none, a note takes the place
    // of the button, so no print command can be started from here; the other targets get their
    // button regardless.
    if (layout > 0 && vx::printing::Printer().Printers().empty()) {
        P_LabelRight(&form, y, kColumn, text1(print_text::Note));
        P_LabelRight(&form, y, kColumn, f_MeldText(print_message::NoPrinterInstalled));
        return;
    }
    // Targets are coded in hundreds with a variant below, and the integer division keeps the group
    // only: 101 gives picture group 1, 400 gives 4.
    const std::string picture = f_OutputTargetPicName(UserCfg.xAktDrucker.Code / 100);
    P_RowButton(&form, y, kColumn,
                {.Layout = "N.P26", .Caption = f_PrintButtonCaption(layout), .InfoIds = {print_help::PrintButton}},
                {.Height = 27, .OnExecute = P_PrintCommand, .Glyph = picture, .DisplayText = "/" + picture + "/"});
}

// ---- attachments --------------------------------------------------------------------------

template <int N> void choose_attachment() { P_ChooseAttachmentFile(N); }
template <int N> void edit_attachment() { P_EditAttachment(N); }
template <int N> void clear_attachment() { P_ClearAttachmentFile(N); }


// A row button calls a procedure without arguments, so the slot number is built into one instance
// per slot. Entry n must be the instance for n: a swapped pair would make a button work on another
// slot's file. All ten slots have an entry, although page 164 uses the first six.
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
    // Puts slots 6 to 9 to off with the program marker and leaves their paths alone. Pages 162 and
    // 164 both call this while building, so it holds whichever of them is opened first.
    for (int n = kAttachmentRows; n <= 9; ++n) program_set(UserCfg.DruAnhang[n], 1);
}

// The document pane of the text window: the pane the attachments load into.
TEditor& document_pane() { return *f_PaneOfIndex(0); }

// Looks at the plain lines and stops at the first one with text. A pane without lines gives false,
// so P_EditAttachment then neither asks about saving nor keeps back the open dialog.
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
    // When the page is only built as the parent of another, the two flags below belong to the page
    // really shown and are left alone. The geometry is needed in both cases and is therefore set
    // before this return.
    if (gPageSwitch.BuildingParent) return;
    gPageSwitch.PageMarksModified = false;
    ProjectPageActive = false;
}

void set_enabled(TMV* row, bool enabled)
{
    // Works in one direction only: true leaves the row as its builder made it and does not lift an
    // earlier lock. This suffices because the pages are built anew instead of being switched over.
    // A null row is accepted, so a builder's result can be passed in unchecked.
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
    // Rooms are counted from 1 up to and including n, and the first one with a requested proof
    // settles the answer. A project without rooms gives false, which switches the air-supply part
    // off on page 162.
    const std::int32_t n = f_WARaumCount();
    for (std::int32_t a = 1; a <= n; ++a)
        if (f_LvbNachweisRequested(a, false)) return true;
    return false;
}

// Returns the letter that filters the list of output targets, and may change the chosen target on
// the way. The cases are tried in order: a ResultCode of 1 gives "D" even when valid results
// exist, valid results give "B", one printable part alone gives "D", and with nothing to print it
// is "C". The air-supply and soot-fire switches count only together with their result, whereas the
// others count by their switch alone.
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
    // With "C" a target of 400 or one without a print profile cannot stay chosen, so it falls back
    // to 101. For example, target 400 with no valid results and all parts off ends as filter "C"
    // and target 101. Callers must read the target and the profile after this call.
    if (letter == "C" && (f_PrintProfile() == 0 || UserCfg.xAktDrucker.Code == 400)) UserCfg.xAktDrucker.Code = 101;
    return letter;
}

// Takes a kind from 1 to 4, the index into SubAdresse; other kinds and addresses without data give
// "N. A.". Both the recipient row and its list show this text, so the chosen entry reads the same
// in the two places.
std::string f_AddressSummary(int kind)
{
    if (kind < 1 || kind > 4) return "N. A.";
    const TAdresse& a = EDaten.AdrE.SubAdresse[kind];
    if (!f_AddressHasData(a)) return "N. A.";
    std::string s;
    // Blank items are skipped before the separator is added, so a gap leaves no double space: "A",
    // "" and "C" become "A C".
    for (int item : {1, 2, 5}) {
        const std::string t = vx::trim_blanks(a.Item[item].Text);
        if (t.empty()) continue;
        if (!s.empty()) s += " ";
        s += t;
    }
    return s;
}

std::string f_PrintButtonCaption(int flag) { return f_TextPart(st[flag == 0 ? print_text::Print : print_text::Output], 0, true); }

// Used as the upper bound of the row on page 162: the OEM editions stop at kind 3, the others
// accept each code the list offers.
std::int32_t f_PrintKindMaxCode() { return f_OemEdition() ? 3 : kHighestCode; }

// Refills AwWorkList, the work list shared by the list routines, with one line per printer. The
// codes count from 1 in the order the system reports, so the second printer gets 2;
// P_NameUnchosenPrinterAndFont numbers in the same way and has to stay in step. Without printers a
// single line with code -10 carries the text saying so.
void P_F2DruckerTyp()
{
    P_Log("P_F2DruckerTyp Start");
    AwWorkList.clear();
    const std::vector<std::string> printers = vx::printing::Printer().Printers();
    if (printers.empty()) AwWorkList.push_back("-10;;00;;;;" + text1(print_text::NoPrinter) + ";;;;");
    int i = 0;
    for (const std::string& name : printers) AwWorkList.push_back(std::to_string(++i) + ";;00;;;;" + name + ";;;;;");
    P_Log("P_F2DruckerTyp Stop");
}

void P_FillRecipientList()
{
    AwWorkList.clear();
    // The order must match kPictures in recipient_row and the numbering of SubAdresse, since the
    // loop below writes k as the code and takes picture and caption from entry k - 1.
    const std::array<const char*, 4> pictures = {"Adr_Adr", "Adr_Bau", "Adr_BSM", "Adr_Fir"};
    const std::array<std::string, 4> captions = {text1(print_text::Client), f_AdrKindCaption(0), text1(print_text::ChimneySweep),
                                                    text1(print_text::Company)};
    for (int k = 1; k <= 4; ++k)
        AwWorkList.push_back(std::to_string(k) + ";;00;" + pictures[k - 1] + ";;;" + f_AddressSummary(k) + ";" +
                             f_EncloseText(captions[k - 1], "(", ")") + ";;;");
}

// Fills in a printer and a font where the layout has none, an empty name or "?" counting as none;
// names already chosen are left alone, even if that printer is no longer installed. Page 162 calls
// it before laying the printer row, which shows layout.Typ.
void P_NameUnchosenPrinterAndFont(TDrucker& layout)
{
    TAuswahl& printer = layout.Typ;
    const std::string name = vx::trim_blanks(printer.Text);
    if (name.empty() || name == "?") {
        vx::printing::TPrinter& p = vx::printing::Printer();
        const std::vector<std::string> printers = p.Printers();
        if (printers.empty()) {
            printer.Text = text1(print_text::NoPrinter);
            printer.Code = -10;
        } else {
            // This changes the shared printer object, not just the layout: index -1 drops a
            // selection made earlier, and the name the object then reports is taken as the
            // suggestion.
            p.SetPrinterIndex(-1);
            printer.Text = p.PrinterName();
            const auto at = std::find(printers.begin(), printers.end(), printer.Text);
            // The code is the position in the list plus 1, so the third printer gets 3. If the
            // reported name is not in the list, code 1 and the first name are used together, which
            // keeps code and text describing the same printer. The list is known not to be empty
            // here.
            printer.Code = at == printers.end() ? 1 : static_cast<std::int32_t>(at - printers.begin()) + 1;
            if (at == printers.end()) printer.Text = printers.front();
        }
    }
    // Independent of the printer: the font name is filled in even when a printer was already
    // chosen. Only the name is taken from the default font; its other properties are not stored.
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
    // Reached only if the printer exists; otherwise the number just stays in its field. The copy
    // count is handed to the printer object again from the settings.
    vx::printing::Printer().Copies = UserCfg.DruKopien.Code;
}

// This handler and the next ones only explain why a part cannot be printed; they do not reset the
// switch. The next build of page 162 puts it back to off, as prepare_print_parts and part_rows
// test the same conditions.
void P_OnPrintVbrChanged()
{
    if (!f_AnyLvbProofRequested()) info(print_message::NoAirSupplyProof, print_text::AirSupplyProof);
}

void P_OnPrintObtChanged()
{
    // Not a mere test: when the inputs give a temperature, it is stored at once, so switching the
    // part on also brings the value up to date.
    if (!take_surface_temperature()) info(print_message::NoSurfaceTemperature, print_text::SurfaceTemperature);
}

void P_OnPrintRubChanged()
{
    if (!free_standing_flue_result()) info(print_message::NoSootFireResult, print_text::SootFireTitle);
}

void P_OnPrintTrolChanged()
{
    if (!f_TrolAnyHeater()) info(print_message::NoMasonryHeater, print_text::MasonryHeater);
}

void P_OnPrintBImSchVChanged()
{
    if (!f_BImSchVProofActive()) info(print_message::NoBImSchVProof, print_text::MasonryHeater);
}

// Tied to the two result switches at the foot of page 163. The other switches there only select
// what is printed and have no such handler, whereas a change of these two clears the module
// results.
void P_OnResultOptionChanged() { P_ClearModuleResults(true); }

void P_ChooseAttachmentFile(int n)
{
    if (n < 0 || n > 9) return;
    // ChosenFileName is the global through which the action returns its result. Clearing it first
    // makes a cancelled choice recognisable: it is still empty afterwards and the slot keeps its
    // old file. Without this, the name from an earlier choice would be taken over.
    ChosenFileName.clear();
    P_AktiviereAktion(action_code::ChooseAttachment);
    if (ChosenFileName.empty()) return;
    UserCfg.AnhangPfad[n].Text = ChosenFileName;
    std::string name;
    UserCfg.AnhangAuswahlS[n].Text = f_FileNameNoExt(ChosenFileName, name);
    // A newly chosen file is switched on for printing straight away. The refresh that follows
    // builds the page again, where an existing file gets State 0 and with it a working remove
    // button.
    UserCfg.DruAnhang[n].Code = 2;
    P_RefreshPage(false, nullptr);
}

// Brings the attachment of slot n into the text window's document pane. There is one pane for all
// slots, so EditedAttachment remembers whose text it holds, and the sequence is: offer to save
// another slot's changes, show the pane, load the file or prepare an empty pane, then record the
// slot.
void P_EditAttachment(int n)
{
    if (n < 0 || n > 9) return;
    TEditor& pane = document_pane();
    // The question comes only if the pane holds another slot's text, that text was changed and it
    // is not blank. Declining it continues with the new attachment, so the changes are then given
    // up.
    if (n != EditedAttachment && pane.Modified != 0 && pane_has_text(pane)) {
        P_AktiviereAktion(action_code::ResultTextPane);
        if (f_MeldOKCancel(mkAttention, text1(print_text::SaveDocument), print_message::SaveChangedText)) {
            P_AktiviereAktion(action_code::SaveResultTextAs);
            // Lets pending window events run after the save action before the pane gets new
            // content; without a visible window there is nothing to wait for.
            if (UiVisible) vx::widgets::process_messages();
        }
    }
    P_AktiviereAktion(action_code::ResultTextPane);
    const std::string& path = UserCfg.AnhangPfad[n].Text;
    // The file is loaded only if it exists, and a failed load is treated like a missing file.
    if (!f_FileExists(path) || !f_LoadFile(path, 'P', false)) {
        // The pane is emptied, undo history and format included, only on a change of slot, so that
        // another attachment's text is not taken for this one. Coming back to the same slot keeps
        // the text typed there but not yet saved to a loadable file.
        if (n != EditedAttachment) {
            pane.Clear();
            pane.ClearUndo();
            pane.P_ResetFormat();
        }
        // With nothing to edit, the open action is offered at once. It is skipped when the slot's
        // own text is still in the pane.
        if (!pane_has_text(pane)) P_AktiviereAktion(action_code::OpenResultTextAs);
    }
    // Must stay last: the comparisons above need the slot the pane held on entry.
    EditedAttachment = n;
}

void P_ClearAttachmentFile(int n)
{
    if (n < 0 || n > 9) return;
    // Only the path is removed here. The refresh builds page 164 again, which finds no file for
    // the slot and then sets the "not specified" text and switches printing off itself, so the
    // rule stands in one place.
    UserCfg.AnhangPfad[n].Text.clear();
    P_RefreshPage(false, nullptr);
}

// ---- page 162 --------------------------------------------------------------------------------

void PA_PrintMain(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    TUserCfg& u = UserCfg;
    TExtra extra;
    // Runs before the filter is computed, which counts switched-on parts. A surface-temperature
    // switch left on without a result would otherwise give "D" where "C" is due.
    prepare_print_parts(extra);
    switch_off_hidden_attachments();
    // Comes before the profile is read because it can replace the target by 101. The printer row,
    // the greying and the print button below are then all based on the target that is really in
    // force.
    const std::string filter = f_PrintTargetFilter();
    const std::int32_t layout = f_PrintProfile();
    P_NameUnchosenPrinterAndFont(u.Drucker[layout]);

    std::int32_t y = 12;
    // The row builder moves y on, so the top of the row is kept for the button that stands at its
    // right-hand end. The same is done with contentsY further down.
    const std::int32_t targetY = y;
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[print_text::OutputTo], .Value = &u.xAktDrucker, .InfoIds = {print_help::OutputTarget},
                 .OnCommit = P_OnTargetCommitted},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {print_list::OutputTargets}, .OnExtra = extra.Proc,
                 .ExtraHint = extra.Hint, .ExtraGlyph = extra.Glyph, .ListFilter = filter});
    if (f_NotEdition90or100())
        P_SpeedButton(&form, {.Top = targetY - 4, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_PrinterSet",
                              .Hint = st[print_text::PrinterSetup], .Page = page_id::PrinterSetup});
    // Binds to the printer of the current profile, so each profile has its own. For profile 0 the
    // row stays visible but greyed, as the output does not go to a printer.
    set_enabled(P_RowSelect(&form, y, kColumn,
                            {.Layout = "N.X1", .Caption = st[print_text::Printer], .Value = &u.Drucker[layout].Typ,
                             .InfoIds = {print_help::Printer},
                             .OnCommit = P_OnPrinterCommitted, .OnList = P_F2DruckerTyp},
                            {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {print_list::Loaded}, .OnExtra = extra.Proc,
                             .ExtraHint = extra.Hint, .ExtraGlyph = extra.Glyph}),
                layout > 0);
    P_SeparatorRow(&form, y, kColumn);
    P_HalfRow(y);
    P_LabelLeft(&form, y, kColumn, text1(print_text::Printout));
    part_rows(form, y, extra);

    const int width = text_columns(form);
    // Edition 90 has no choice of contents, so the link to page 163, the notices button and the
    // remark about the schematic are all left out along with their separators.
    if (!f_Edition90()) {
        P_SeparatorRow(&form, y, kColumn);
        const std::int32_t contentsY = y;
        P_RowWindow(&form, y, kColumn,
                    {.Layout = "N.X1", .Caption = st[print_text::PrintoutParts], .InfoIds = {print_help::PrintoutParts}},
                    {.LinkedPage = page_id::PrintOutput, .WindowText = f_PrintContentsList(width)});
        if (f_InfoTextsAvailable() && f_PendingNoticeFlags() > 0)
            P_SpeedButton(&form, {.Top = contentsY - 4, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Info",
                                  .Hint = st[print_text::Information], .OnClick = [](TDatSB&) { P_OnNoticesButton(); }});
        // A new user's settings leave the schematic out; the page says where
        // it is switched on, for the targets that can print it.
        if (!on(u.DruGrafik) && u.xAktDrucker.Code != kTargetClipboard && u.xAktDrucker.Code != kTargetTextWindow) {
            const std::string note = f_MeldTextFilled(kSchematicOffNote, {text1(print_text::PrintoutParts), text1(print_text::PrintSchematics)});
            P_LabelRight(&form, y, kColumn, note, true,
                         f_LabelWrapFor(note, form.TargetInnerWidth - 12 * kColumn - 40));
        }
        P_SeparatorRow(&form, y, kColumn);
    }
    // Cover letter and attachments apply to targets below 200 and to 400: 101 and 400 leave the
    // rows usable, the clipboard's 200 and the text window's 300 grey them. Both rows lead to the
    // same page, 164.
    const bool attachments = u.xAktDrucker.Code < 200 || u.xAktDrucker.Code == 400;
    set_enabled(P_RowWindow(&form, y, kColumn,
                            {.Layout = "N.X1", .Caption = st[print_text::CoverLetter], .InfoIds = {print_help::CoverLetter}},
                            {.LinkedPage = page_id::PrintLetterhead, .WindowText = f_PrintFileList1(width)}),
                attachments);
    set_enabled(P_RowWindow(&form, y, kColumn,
                            {.Layout = "N.X1", .Caption = st[print_text::Attachment], .InfoIds = {print_help::Attachments}},
                            {.LinkedPage = page_id::PrintLetterhead, .WindowText = f_PrintFileList2(width)}),
                attachments);
    P_SeparatorRow(&form, y, kColumn);

    std::string kindFilter = "A";
    if (u.xAktDrucker.Code == 400) {
        kindFilter = "B";
        // Target 400 offers the kinds of list filter "B" only. A kind above 3 chosen for another
        // target would not fit, so it becomes 2: 5 turns into 2, while 3 stays. The change is
        // written to the settings and remains after the target is switched back.
        if (u.AusdruckArt.Code > 3) u.AusdruckArt.Code = 2;
    }
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.X1", .Caption = st[print_text::PrintKind], .Value = &u.AusdruckArt, .InfoIds = {print_help::PrintKind}},
                {.LowestCode = 1, .HighestCode = f_PrintKindMaxCode(), .ListIds = {print_list::PrintKinds}, .OnExtra = extra.Proc,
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
    P_LabelLeft(&form, y, kColumn, text1(print_text::Printout));
    if (f_NotOemEdition()) {
        // Value is a reference to the switch in UserCfg, so the address given to the row is that
        // of the setting itself. A copy would leave the row pointing into the temporary list,
        // which is gone after the loop.
        struct Address {
            TAuswahlCode& Value;
            std::string Caption;
            std::int32_t Id;
        };
        for (const Address& a : {Address{u.DruBV, f_AdrKindCaption(0), print_help::ClientAddress},
                                 Address{u.DruBSM, st[print_text::ChimneySweep], print_help::SweepAddress},
                                 Address{u.DruFirma, st[print_text::Company], print_help::CompanyAddress}})
            P_RowCheck(&form, y, kColumn,
                       {.Layout = "0.X", .Caption = st[print_text::PrintAddress], .Value = &a.Value, .InfoIds = {a.Id}},
                       {.Text = f_MeldTextFilled(kAddressRow, {f_Text1(a.Caption)})});
        P_SeparatorRow(&form, y, kColumn);
    } else {
        // These editions show no address rows, so the three switches are forced off; a setting
        // left on could not be seen or changed here.
        u.DruBV.Code = u.DruBSM.Code = u.DruFirma.Code = 1;
    }
    u.DruBem.State = 0;
    // A second y for the right-hand column: the two page 1 switches start level with the remarks
    // row and run down beside it. The larger of both values is taken afterwards, so the next
    // separator clears the longer column.
    std::int32_t remarksY = y;
    check(form, y, kColumn, u.DruBem, print_text::Remarks, print_help::Remarks, extra);
    set_enabled(P_RowCheck(&form, remarksY, kColumn + 10,
                           {.Layout = "0.X", .Caption = st[print_text::RemarksOnPage1], .Value = &u.DruBemSeite1,
                            .InfoIds = {print_help::RemarksOnPage1}},
                           {.OnExtra = extra.Proc, .ExtraHint = extra.Hint, .ExtraGlyph = extra.Glyph,
                            .Text = st[print_text::OnPage1]}),
                on(u.DruBem));
    // A reference on page 1 makes sense only if the remarks are printed but stand elsewhere. With
    // DruBem 2 and DruBemSeite1 1 the row can be used; once the remarks themselves are on page 1
    // it is greyed.
    set_enabled(check(form, remarksY, kColumn + 10, u.DruBemVerweisSeite1, print_text::ReferenceOnPage1, print_help::ReferenceOnPage1, extra),
                on(u.DruBem) && u.DruBemSeite1.Code != 2);
    y = std::max(y, remarksY);
    P_SeparatorRow(&form, y, kColumn);
    // The switch follows the mode on each build: on, with its row shown, for mode 2, and off
    // without a row otherwise.
    if (CommonData1.GutachterModus.Code == 2) {
        program_set(u.DruHinweisGut, 2);
        check(form, y, kColumn, u.DruHinweisGut, print_text::FurtherLimits, print_help::FurtherLimits, extra);
    } else {
        program_set(u.DruHinweisGut, 1);
    }
    check(form, y, kColumn, u.DruHinweisFeu, print_text::MoistureNote, print_help::MoistureNote, extra);
    check(form, y, kColumn, u.DruHinweisEis, print_text::IcingNote, print_help::IcingNote, extra);
    check(form, y, kColumn, u.DruWarnungen, print_text::Warnings, print_help::Warnings, extra);
    if (u.xAktDrucker.Code != kTargetClipboard && u.xAktDrucker.Code != kTargetTextWindow) {
        P_SeparatorRow(&form, y, kColumn);
        P_RowCheck(&form, y, kColumn,
                   {.Layout = "0.X", .Caption = st[print_text::PrintSchematics], .Value = &u.DruGrafik, .InfoIds = {print_help::PrintSchematics}},
                   {.OnExtra = extra.Proc, .ExtraHint = extra.Hint, .ExtraGlyph = extra.Glyph, .Text = st[print_text::PrintSchematics]});
    } else {
        // Two row steps take the place of the separator and the check row that these targets do
        // not get.
        P_NextRow(y);
        P_NextRow(y);
    }
    // Everything below belongs to this kind of calculation alone; for others the page ends here.
    if (!f_IsEFBCalc()) return;
    P_SeparatorRow(&form, y, kColumn);
    P_LabelLeft(&form, y, kColumn, text1(print_text::ResultsAlso));
    // The tuples carry pointers to the switches, so the copies made by the loop still bind the
    // rows to UserCfg. Both rows are greyed unless the flue-gas calculation is printed, since they
    // add further results to it.
    for (auto [value, name, id] : {std::tuple{&u.DruErgAuchOhneNL, print_text::WithoutSecondaryAir, print_help::WithoutSecondaryAir},
                                     std::tuple{&u.DruErgAuchVorhS, print_text::ForExistingSection, print_help::ForExistingSection}})
        set_enabled(P_RowCheck(&form, y, kColumn,
                               {.Layout = "0.X", .Caption = st[name], .Value = value, .InfoIds = {id},
                                .OnCommit = P_OnResultOptionChanged},
                               {.OnExtra = extra.Proc, .ExtraHint = extra.Hint, .ExtraGlyph = extra.Glyph,
                                .Text = f_LowerFirst(text1(name))}),
                    on(u.DruDIN));
    P_HalfRow(y);
    P_LabelRight(&form, y, kColumn, f_MeldText(print_message::GoToModule));
    // The button moves y past itself, so its top is kept to set the caption beside it: 9 pixels
    // lower, to meet the middle of the 27-pixel button, and three columns to the right.
    const std::int32_t buttonY = y;
    P_RowButton(&form, y, kColumn,
                {.Layout = "0.P26", .Caption = st[print_text::GoTo], .InfoIds = {print_help::GoToModule}},
                {.Height = 27, .OnExecute = [] { P_AktiviereAktion(action_code::GraphicsMirror); },
                 .Glyph = "SB_GoTo"});
    std::int32_t captionY = buttonY + 9;
    P_LabelRight(&form, captionY, kColumn + 3, text1(print_text::Product) + " - " + text1(print_text::Settings) + " - " +
                                                         text1(print_text::CalculationOptions));
}

// ---- page 164 --------------------------------------------------------------------------------

void PA_PrintAttachments(TvxForm& form)
{
    vx::print_pages::begin_page(form);
    TUserCfg& u = UserCfg;
    switch_off_hidden_attachments();
    // For targets that take no attachments the page stays empty. The hidden slots have already
    // been switched off by then, so that rule holds even when no row is laid.
    if (!(f_PrintProfile() > 0 || u.xAktDrucker.Code == 400)) return;
    // The columns are derived from one another: 8 for the file, 28 for editing, 33 for the print
    // switch and 37 for removal. Moving the first shifts the whole table, headings included.
    const std::int32_t c = kAttachmentColumn, c1 = c + 20, c2 = c1 + 5, c3 = c2 + 4;
    std::int32_t y = 12;
    P_Labels4(&form, y, {{{c, text1(print_text::CalculationMethod)},
                              {c1 - 2, text1(print_text::List)},
                              {c2 - 1, text1(print_text::PrintColumn)},
                              {c3, text1(print_text::Delete)}}});
    P_SeparatorRow(&form, y, c);
    int switchedOn = 0;
    for (int n = 0; n < kAttachmentRows; ++n) {
        // The file is looked up on each build, so one deleted or moved since loses its name and
        // its print switch here. The marker set by program_set is also what greys the remove
        // button further down.
        if (!f_FileExists(u.AnhangPfad[n].Text)) {
            u.AnhangAuswahlS[n].Text = f_LowerFirst(text1(print_text::NoEntry));
            program_set(u.DruAnhang[n], 1);
        } else {
            u.DruAnhang[n].State = 0;
        }
        // Counted after the correction above, so a slot whose file is missing does not count as
        // switched on.
        if (on(u.DruAnhang[n])) ++switchedOn;
        const std::int32_t top = y;
        const std::string name = n == 0 ? std::string(st[print_text::CoverLetter]) : text1(print_text::Attachment) + " " + std::to_string(n);
        // Each control of the line gets its own copy of y, as each builder advances the one it is
        // given. The offsets from top, 0, 5 or 8 pixels, line up controls of different heights.
        std::int32_t ry = top;
        P_RowButton(&form, ry, c,
                    {.Layout = "N.P26", .Caption = name, .InfoIds = {print_help::ChooseAttachment}},
                    {.Height = 27, .OnExecute = kChooseAttachment[n], .Glyph = "SB_Open"});
        std::int32_t ly = top + 8;
        P_LabelRight(&form, ly, c + 3, f_FitTextWidth(form, u.AnhangAuswahlS[n].Text, 180));
        ry = top;
        P_RowButton(&form, ry, c1,
                    {.Layout = "0.P26", .Caption = st[print_text::EditAttachment], .InfoIds = {print_help::EditAttachment}},
                    {.Height = 27, .OnExecute = kEditAttachment[n], .Glyph = "SB_FirKo"});
        ry = top + 8;
        P_RowCheck(&form, ry, c2, {.Layout = "0.0", .Caption = st[print_text::PrintAttachment], .Value = &u.DruAnhang[n],
                                   .InfoIds = {print_help::PrintAttachment}});
        ry = top + 5;
        set_enabled(P_RowButton(&form, ry, c3,
                                {.Layout = "0.P18", .Caption = st[print_text::RemoveAttachment], .InfoIds = {print_help::RemoveAttachment}},
                                {.Height = 19, .OnExecute = kClearAttachment[n], .Glyph = "Aw_Loe"}),
                    u.DruAnhang[n].State == 0);
        // Goes back to the top of the line and adds one, a half and a quarter row step, so the
        // spacing does not depend on which control was laid last or how far it moved its copy.
        y = top;
        P_NextRow(y);
        P_HalfRow(y);
        P_QuarterRow(y);
        if (n == 0) P_SeparatorRow(&form, y, c);
    }
    P_NextRow(y);
    P_LabelRight(&form, y, c, f_MeldText(print_message::AttachmentsAtEnd), switchedOn > 0);
}

void P_RegisterPrintPages()
{
    P_RegisterPageBuilder(page_id::Print, PA_PrintMain);
    P_RegisterPageBuilder(page_id::PrintOutput, PA_PrintContents);
    P_RegisterPageBuilder(page_id::PrintLetterhead, PA_PrintAttachments);
    // The layout pages, from the printer set-up onwards, are registered along with these, so a
    // single call covers the whole group, including the target of the printer set-up buttons.
    P_RegisterLayoutPages();
}
