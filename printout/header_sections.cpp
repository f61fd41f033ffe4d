/*
 * Prints what surrounds the calculation: letterhead, addresses, title with project rows, remarks,
 * note texts and attachments. Content goes through kept_together, which runs it in each pass the
 * engine admits, while flags in vx::gPrintout make header blocks, remarks and the reference to
 * them appear once. Remarks and attachment files share PrintBuffer, so text has to be loaded right
 * before it is printed. P_PrintLetterhead sets y to the top of the first page and therefore
 * belongs before other content on that page. Code that changes tab stops restores the defaults
 * before its pass ends.
 */
#include "printout/header_sections.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "ui/editor/pane_helpers.h"
#include "core/environment/folders.h"
#include "core/files/file_utils.h"
#include "core/files/project_state.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/soot_fire/soot_fire.h"
#include "modules/soot_fire/soot_fire_state.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/printer_selection.h"
#include "print/engine/rich_pages.h"
#include "print/engine/titles.h"
#include "printout/printout_state.h"
#include "shell/editions/editions.h"
#include "shell/shell_service.h"
#include "texts/table/text_table.h"
#include "texts/captions/composite_texts.h"
#include "texts/captions/mode_texts.h"
#include "texts/languages/languages.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/editor/editor_pane.h"
#include "ui/progress.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

namespace {

// In these settings 2 means on; any other value, 0 included, counts as off.
bool code_on(std::int32_t code) { return code == 2; }

// Runs the content in every pass of a keep-together block that the engine
// admits.
void kept_together(int& y, const std::function<void(int pass)>& content)
{
    // The content may run twice, so it must print the same each time and leave one-time flags to
    // the caller. It receives the pass number because the paragraph and page printers ask for it.
    // A return inside the content ends that pass only.
    for (int pass = 1; pass <= 2; ++pass)
        if (f_BlockPass(pass, y)) content(pass);
}

// Numbers outside 1 to 4 are pulled to the nearest valid address: 0 reads address 1 and 9 reads
// address 4. The public functions turn such numbers away themselves, so this only keeps the index
// in range.
const TAdresse& address_of(std::int32_t no) { return EDaten.AdrE.SubAdresse[std::clamp(no, 1, 4)]; }
std::string item_of(std::int32_t no, int item) { return address_of(no).Item[item].Text; }

// A length of the print layout (metres) in millimetres.
double mm(const TZahl& length) { return length.Value * 1000.0; }

// The contact items printed beside an address and their rows (caption in
// column 2, the value in column 3).
constexpr int kContactItems[] = {11, 12, 13, 15};

void print_contact_rows(int& y, std::int32_t address)
{
    for (const int k : kContactItems) {
        // Blanks alone count as empty. Such an item prints no row, so its caption does not stand
        // alone and the rows below close up.
        const std::string value = vx::trim_blanks(item_of(address, k));
        if (!value.empty()) P_PrintRow3(y, "", "", f_AdrItemCaption(k, 1), f_PrintSafeText(value), 255, true);
    }
}

std::string program_file(const std::string& name) { return f_LanguageFileName(f_ProgramPath(name)); }

// Loads an RTF file into PrintBuffer; false when it cannot be read.
bool load_into_buffer(const std::string& fileName)
{
    // An empty name, a missing file, a failed read and a failed RTF load all end in false. A
    // successful load replaces what PrintBuffer held before, remarks included.
    if (fileName.empty() || !f_FileExists(fileName)) return false;
    std::string text;
    if (!f_ReadFileToString(fileName, text, false)) return false;
    return f_LoadRtf(text, *PrintBuffer, 0);
}

// An attachment file as one block, printed page by page; a file that
// cannot be loaded prints nothing and an error while printing is dropped.
void print_attachment_file(int& y, const std::string& fileName)
{
    kept_together(y, [&](int pass) {
        // The file is loaded anew in each admitted pass. The handler sits inside the pass, so an
        // error in the first does not keep the second from running.
        try {
            if (!load_into_buffer(fileName)) return;
            P_PrintRichEditPages(y, pass, 0);
        } catch (const std::exception&) {
        }
    });
}

} // namespace

// ---- standard rows ----------------------------------------------------------------

void P_PrintProjectFileRow(int& y)
{
    if (UserCfg.ProDateiBezIdProBez.Code == 2) return;
    P_PrintRow1(y, st[1967], f_PrintSafeText(vx::trim_blanks(ProjectFileName.Text)), 1, false);
}

void P_PrintDateRow(int& y)
{
    const std::string date =
        f_JoinTexts({vx::trim_blanks(UserCfg.DatumZusatz.Text), " ", EDaten.AdrE.Tagesdatum.Text});
    P_PrintRow1(y, st[581], f_PrintSafeText(date), 1, false);
}

void P_PrintClerkRow(int& y)
{
    const TAdrE& a = EDaten.AdrE;
    if (!vx::trim_blanks(a.Sachbearbeiter.Text).empty())
        P_PrintRow1(y, st[2143], f_PrintSafeText(a.Sachbearbeiter.Text), 255, true);
    // The three parts are joined before trimming, so one filled part is enough for the row and
    // blanks alone are not. The test may return because the appointment is the last row.
    if (vx::trim_blanks(a.Termin[1].Text + a.Termin[2].Text + a.Termin[3].Text).empty()) return;
    const std::string appointment =
        f_JoinTexts({a.Termin[1].Text, ", ", a.Termin[2].Text, ", ", a.Termin[3].Text});
    // The caption is not taken from the text table: an English printout gets the English word,
    // other languages the German one.
    P_PrintRow1(y, f_LanguageEnglish() ? "Appointment " : "Termin ", f_PrintSafeText(appointment), 255, true);
}

// ---- title block, letterhead, addresses -------------------------------------------

void P_PrintPartTitle(int& y, bool blankLinesFirst, bool blankAfterTitle)
{
    if (f_OutputKind() == 0) return;
    kept_together(y, [&](int pass) {
        if (blankLinesFirst) {
            P_PrintBlankLines(y, 1);
            P_PrintBlankLines(y, 1);
        }
        // In this edition a headed note comes before the title, provided the message has any text.
        if (f_Edition100()) {
            const std::string note = f_MeldText(42500);
            if (!note.empty()) {
                P_PrintLine(y, "[@F+][@U+]" + f_Text1(st[1169]));
                P_PrintHalfLines(y, 1);
                P_PrintParagraph(y, note, pass, 0);
                P_PrintBlankLines(y, 1);
            }
        }
        const std::string mode = f_ModeSelectionText();
        // Below state 2 a fixed title with a paragraph is printed; from 2 on the title is built
        // from the selected mode.
        if (TessmarState < 2) {
            P_PrintTitle0(y, st[497], {});
            P_PrintParagraph(y, f_Text1(st[498]), pass, 0);
            P_PrintHalfLines(y, 1);
        } else {
            std::string hints;
            // The hints themselves are not printed here. Whether there are any chooses between two
            // title templates, and the mode's name then replaces each placeholder.
            P_CollectModeHints(hints);
            std::string title = hints.empty() ? st[850] : st[382];
            vx::replace_all(title, "%%", mode);
            if (blankAfterTitle) title += " ";
            P_PrintTitle0(y, title, {});
        }
        P_PrintQuarterLines(y, 1);
        P_PrintProjectFileRow(y);
        P_PrintDateRow(y);
        P_PrintClerkRow(y);
        P_PrintHalfLines(y, 1);
    });
}

void P_PrintLetterhead(int& y)
{
    if (f_OutputKind() == 0) return;
    // Set before the passes and for other outputs as well, although the content below is drawn on
    // the canvas only. The position the caller passed in is lost.
    y = DruCtrl.FirstPageTopY;
    kept_together(y, [&](int pass) {
        if (!f_IsCanvasOutput(0)) return;
        const TDrucker& p = f_PrintLayout();
        // LogoX counts from the left or the right edge of the paper. From the right, the logo's
        // own width comes off as well: on 210 mm paper with LogoX 0.02 and LogoB 0.05, the left
        // edge lies at 210 - 20 - 50 = 140 mm.
        const double x = p.LogoLiReRand.Code == 1 ? mm(p.LogoX)
                                                  : f_DevToMmX(DruCtrl.PhysWidthPx, 2) - mm(p.LogoX) - mm(p.LogoB);
        const auto letterhead = [&] {
            if (code_on(p.DruFirKo.Code)) P_PrintRtfFile(y, p.FirKoPfad.Text, pass, 0);
        };
        const auto logo = [&] {
            if (code_on(p.DruLogo.Code)) P_PrintBitmapFile(p.LogoPfad.Text, false, mm(p.LogoY), x, mm(p.LogoH));
        };
        // What is drawn later lies on top where the two overlap, so a logo in the foreground comes
        // after the letterhead file.
        if (code_on(p.LogoImVordergrund.Code)) {
            letterhead();
            logo();
        } else {
            logo();
            letterhead();
        }
        // The letterhead's room is kept when something fills it: the
        // letterhead file, the logo, or paper the user prints on that
        // already carries one (the room asked for). A letterhead switched on
        // without a file (the setting of a new layout) prints nothing there,
        // and the first section would stand under 45 mm of blank paper.
        const auto present = [](const std::string& path) {
            return !vx::trim_blanks(path).empty() && f_FileExists(path);
        };
        const bool letterheadPrinted = code_on(p.DruFirKo.Code) && present(p.FirKoPfad.Text);
        const bool logoPrinted = code_on(p.DruLogo.Code) && present(p.LogoPfad.Text);
        // A jump to a fixed position, not an added distance, so the address starts at the same
        // height however tall the letterhead is.
        if (letterheadPrinted || logoPrinted || code_on(p.DruSpaceFirKo.Code)) y = DruCtrl.AddressTopY;
    });
}

void P_PrintRecipientAddress(int& y, std::int32_t address)
{
    if (f_OutputKind() == 0 || address < 1 || address > 4) return;
    const TDrucker& p = f_PrintLayout();
    kept_together(y, [&](int) {
        // The layout's metres become tab stops in millimetres: the address at its margin, the
        // contact captions at AdrTelX, their values 20 mm further right. With AdrTelX 0.11 these
        // are 110 and 130. Tab stops are shared print state, so the defaults are restored at the
        // end of the pass.
        P_SetTabStops({0, mm(p.LiRandAdr), mm(p.AdrTelX), mm(p.AdrTelX) + 20, 170});
        const int y0 = y;
        for (int j = 1; j <= 5; ++j) {
            const std::string line = vx::trim_blanks(item_of(address, j));
            if (!line.empty()) P_PrintLine(y, "\t" + f_PrintSafeText(item_of(address, j)), true);
        }
        const int y1 = y;
        if (code_on(p.AdrTelDrucken.Code)) {
            // The contact rows stand beside the address, so y goes back to its first line.
            // Afterwards the lower end counts: an address ending at 300 and contacts ending at 260
            // give 300, and the next text runs into neither.
            y = y0;
            print_contact_rows(y, address);
        }
        y = std::max(y1, y);
        P_SetDefaultTabStops();
    });
}

void P_PrintAddressLines(int& y, std::int32_t address)
{
    if (f_OutputKind() == 0 || address < 1 || address > 4) return;
    kept_together(y, [&](int) {
        // All five items are handed over here, blank ones too, whereas P_PrintRecipientAddress
        // skips those.
        for (int j = 1; j <= 5; ++j) P_PrintLine(y, f_PrintSafeText(item_of(address, j)), true, true);
    });
}

// ---- header blocks ----------------------------------------------------------------

bool f_AddressHasLines(std::int32_t address)
{
    if (address < 1 || address > 4) return false;
    for (int j = 1; j <= 5; ++j)
        if (!vx::trim_blanks(item_of(address, j)).empty()) return true;
    return false;
}

bool f_HeaderBlockSelected(std::int32_t kind)
{
    // The kind is also the number of the address it shows, so being switched on is not enough:
    // without a filled line among items 1 to 5 the block is not selected. Kind 1 depends on no
    // setting, and kind 2 can also be selected by the edition.
    bool selected = false;
    switch (kind) {
    case 1: selected = true; break;
    case 2: selected = code_on(UserCfg.DruBV.Code) || f_EditionWosk(); break;
    case 3: selected = code_on(UserCfg.DruBSM.Code); break;
    case 4: selected = code_on(UserCfg.DruFirma.Code); break;
    default: return false;
    }
    return selected && f_AddressHasLines(kind);
}

bool f_AnyHeaderBlock() { return f_HeaderBlockSelected(2) || f_HeaderBlockSelected(3) || f_HeaderBlockSelected(4); }

void P_PrintHeaderBlocks(int& y)
{
    // A second call in the same printout does nothing once a block has been printed. If none was
    // selected, the flag stays false and the next call tests again.
    if (vx::gPrintout.HeaderBlocksPrinted) return;
    for (std::int32_t kind = 2; kind <= 4; ++kind)
        if (f_HeaderBlockSelected(kind)) {
            P_PrintHeaderBlock(y, kind);
            vx::gPrintout.HeaderBlocksPrinted = true;
        }
    if (vx::gPrintout.HeaderBlocksPrinted) P_PrintBlankLines(y, 1);
}

void P_PrintHeaderBlock(int& y, std::int32_t kind)
{
    if (f_OutputKind() == 0 || kind < 2 || kind > 4) return;
    const TDrucker& p = f_PrintLayout();
    const std::string heading = kind == 2 ? f_AdrKindCaption(1) : f_Text1(st[kind == 3 ? 519 : 290]);
    kept_together(y, [&](int) {
        P_SetTabStops({0, 55, mm(p.AdrTelX), mm(p.AdrTelX) + 20, 170});
        P_PrintBlankLines(y, 1);
        const int kindOut = f_OutputKind();
        if (f_IsCanvasOutput(0)) {
            P_PrintLine(y, f_BoldStartText(heading));
            P_PrintQuarterLines(y, 1);
            // Address lines and contact rows are set side by side here as well; y continues from
            // the longer of the two columns.
            const int y0 = y;
            for (int j = 1; j <= 5; ++j)
                if (!vx::trim_blanks(item_of(kind, j)).empty()) P_PrintLine(y, f_PrintSafeText(item_of(kind, j)));
            const int y1 = y;
            y = y0;
            print_contact_rows(y, kind);
            y = std::max(y1, y);
        } else {
            // Output kind 5 marks the heading as bold with a control line and uses the other
            // caption form for kind 2; the remaining outputs use the bold start text.
            if (kindOut == 5) {
                P_PrintLine(y, "<<<2>>>");
                P_PrintLine(y, "<<<Bold>>>" + (kind == 2 ? f_AdrKindCaption(0) : heading));
                P_PrintLine(y, "<<<1>>>");
                P_PrintLine(y, "<<<1>>>");
            } else {
                P_PrintLine(y, f_BoldStartText(heading));
                P_PrintLine(y, "<<<1>>>");
            }
            P_PrintHalfLines(y, 1);
            for (int j = 1; j <= 5; ++j) {
                const std::string item = item_of(kind, j);
                const std::string t =
                    vx::trim_blanks(item).empty() ? std::string() : f_FitToWidth(f_PrintSafeText(item), 200);
                std::string caption, value;
                if (j <= 4) {
                    const int k = kContactItems[j - 1];
                    value = vx::trim_blanks(item_of(kind, k));
                    if (!value.empty()) caption = f_AdrItemCaption(k, 1);
                }
                if (!t.empty()) {
                    if (!value.empty())
                        P_PrintRow3(y, t, caption, "", f_PrintSafeText(value), 255, true);
                    else
                        P_PrintLine(y, t);
                    P_PrintLine(y, "<<<0>>>");
                }
                P_PrintQuarterLines(y, 1);
            }
        }
        P_SetDefaultTabStops();
    });
}

// ---- remarks ----------------------------------------------------------------------

bool f_RemarksPrintable()
{
    if (!f_IsCanvasOutput(0) || !code_on(UserCfg.DruBem.Code)) return false;
    // Not a mere question: it loads the remarks into PrintBuffer, and P_PrintRemarksBlock prints
    // what it finds there. Nothing that fills the buffer may come between the two. The load's
    // result is not checked; whether the buffer has text decides.
    f_LoadRtf(EDaten.AdrE.Bemerkung.Text, *PrintBuffer, 0);
    return f_EditorHasText(*PrintBuffer);
}

// The setting is tested first, so the buffer is touched only when it matters. First page and end
// test the same setting in opposite ways and so exclude each other.
bool f_RemarksOnFirstPage() { return code_on(UserCfg.DruBemSeite1.Code) && f_RemarksPrintable(); }
bool f_RemarksAtEnd() { return !code_on(UserCfg.DruBemSeite1.Code) && f_RemarksPrintable(); }
bool f_RemarksReferenceWanted() { return f_RemarksAtEnd() && code_on(UserCfg.DruBemVerweisSeite1.Code); }

void P_PrintRemarksBlock(int& y)
{
    if (f_OutputKind() == 0) return;
    kept_together(y, [&](int pass) {
        P_PrintRule(y, 0, 0);
        P_PrintBlankLines(y, 1);
        P_PrintRichEditPages(y, pass, 0);
    });
}

void P_PrintRemarksFirstPage(int& y)
{
    // f_RemarksOnFirstPage comes last because it loads the buffer: when an earlier condition
    // already ends the function, PrintBuffer is left as it was. If it holds, the remarks are ready
    // for the block below.
    if (f_OutputKind() == 0 || !f_PrintRemarksSelected() || vx::gPrintout.RemarksPrinted || !f_RemarksOnFirstPage())
        return;
    P_PrintRemarksBlock(y);
    // The page is noted outside the draw pass only, and P_PrintRemarksReference puts the number
    // into its text.
    if (!f_IsDrawPass() && DruCtrl.PageCount > 0) DruCtrl.RemarkRefPage = DruCtrl.PageCount;
    // The footer belongs to the page with the remarks, so it must be printed before P_NewPage
    // moves on.
    P_PrintPageFooter();
    P_NewPage(y);
    vx::gPrintout.RemarksPrinted = true;
}

void P_PrintRemarksAtEnd(int& y)
{
    if (f_OutputKind() == 0 || !f_PrintRemarksSelected() || vx::gPrintout.RemarksPrinted || !f_RemarksAtEnd()) return;
    P_PrintRemarksBlock(y);
    // Here the remarks end the printout, so neither footer nor page change follows; the noted page
    // serves the reference on an earlier page.
    if (!f_IsDrawPass()) DruCtrl.RemarkRefPage = DruCtrl.PageCount;
    vx::gPrintout.RemarksPrinted = true;
}

void P_PrintRemarksReference(int y)
{
    if (f_OutputKind() == 0 || !f_PrintRemarksSelected() || vx::gPrintout.RemarksRefPrinted ||
        !f_RemarksReferenceWanted())
        return;
    // y comes by value and the line is set at a local position two line heights above it, so the
    // caller's position does not move. With a line height of 40 and y at 1000 it stands at 920.
    int at = y - static_cast<int>(std::lround(2.0 * DruCtrl.LineHeight));
    std::string text = f_Text1(st[481]);
    vx::replace_all(text, "%%", std::to_string(DruCtrl.RemarkRefPage));
    // The reference is set one size larger than the layout's font: 10 becomes 11.
    P_PrintLine(at, "[@F+][@G" + f_RealToStr(f_PrintLayout().SchriftGrad.Value + 1) + "]" + text);
    vx::gPrintout.RemarksRefPrinted = true;
}

// ---- note texts -------------------------------------------------------------------

void P_PrintNoteTexts(int& y)
{
    if (f_OutputKind() == 0) return;
    kept_together(y, [&](int pass) {
        if (f_PrintHintExpert())
            P_PrintTextFileSection(y, f_Text1(st[1143]), program_file("vbx_tgut_DEU.txt"), pass, "", "", "");
        const std::string mode = f_ModeSelectionText();
        // The moisture and icing notes: the report output heads them with a
        // bold report line of its own.
        const auto note = [&](int title, const char* file) {
            if (f_IsReportOutput(0)) {
                P_PrintLine(y, "<<<2>>>");
                P_PrintLine(y, "<<<Bold>>>" + f_Text1(st[title]));
                P_PrintLine(y, "<<<2>>>");
                // The title argument is empty because the bold line above already shows it;
                // passing it again would print it twice.
                P_PrintTextFileSection(y, "", program_file(file), pass, mode, "", "");
            } else {
                P_PrintTextFileSection(y, f_Text1(st[title]), program_file(file), pass, mode, "", "");
            }
        };
        if (f_PrintHintMoisture()) {
            // With a heat generator of the pellet category the text comes from a separate file,
            // and the title goes directly to the section call, in the report too.
            if (f_AnyWerzPelletKategorie())
                P_PrintTextFileSection(y, f_Text1(st[1186]), program_file("vbx_tfeu_pellets_DEU.txt"), pass, mode,
                                       "", "");
            else
                note(1186, "vbx_tfeu_DEU.txt");
        }
        if (f_PrintHintIcing()) note(1187, "vbx_teis_DEU.txt");
    });
}

// ---- attachments ------------------------------------------------------------------

void P_PrintFirstAttachment(int& y)
{
    if (f_OutputKind() == 0 || !code_on(UserCfg.DruAnhang[0].Code)) return;
    // Slot 0 is the attachment with a page change of its own. The page changes even when the file
    // could not be loaded, because print_attachment_file does not report that.
    print_attachment_file(y, UserCfg.AnhangPfad[0].Text);
    P_NewPage(y);
}

void P_PrintAttachment(int& y, std::int32_t slot)
{
    // Slot 0 is turned away because P_PrintFirstAttachment prints it. Unlike there, no new page is
    // begun here, so that is up to the caller.
    if (f_OutputKind() == 0 || slot < 1 || slot > 9 || !code_on(UserCfg.DruAnhang[slot].Code)) return;
    print_attachment_file(y, UserCfg.AnhangPfad[slot].Text);
}

void P_PrintIvsAttachment(int& y, std::int32_t which)
{
    if (f_OutputKind() == 0 || which != 1) return;
    // Has to run before IvsState is read below, so that the test sees the result for the current
    // data.
    P_IvsSootFireCalc();
    const TRuBE& r = EDaten.RuBE;
    // The sheet is printed only with a positive state, a diameter above 0, a height above 1, and
    // order number and client of more than two characters each: an order number of two characters
    // is not enough, one of three is.
    if (IvsState[3] <= 0 || r.IVSAuftragnummer.Text.size() <= 2 || r.IVSAuftraggeber.Text.size() <= 2 ||
        !f_RealGT(r.DurchmesserE.Value, 0) || !f_RealGT(r.IVSBauhoehe.Value, 1.0))
        return;
    print_attachment_file(y, f_ProgramPath("vbx_attach_ivspk.rtf"));
}

// ---- texts for the section writers ------------------------------------------------

// Catalogue names are printed in the language of the printout.
std::string f_SelectionText(const TAuswahl& selection) { return f_CatalogueNameInLanguage(selection.Text); }

std::string f_ProductMakerText(const TAuswahl& selection)
{
    const std::int32_t code = selection.Code;
    // For these codes a fixed maker text is printed, without the catalogue lookup by language that
    // other makers go through.
    if (code == 60 || code == 88 || code == 90) return "tervalunde / NK-Vomel ";
    return f_SelectionText(selection);
}
