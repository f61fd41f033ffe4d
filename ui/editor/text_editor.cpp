/*
 * Runs the text editor window, which shows one of four rich-text panes at a time: result text,
 * project remarks, letterhead and screen text. The panes live in the shared gEditor state, not in
 * the window, so they can be loaded and read by index without a window. To show one, show_only
 * makes it current and hides the others, then P_ShowPane sizes it and refreshes the buttons.
 * Toolbar clicks, keys, resizing and closing act on gEditor.CurrentPane. Remarks are loaded from
 * the project record when shown and written back in DoClose.
 */
#include "ui/editor/text_editor.h"

#include "core/ids/action_codes.h"
#include "ui/editor/pane_helpers.h"
#include "core/files/file_load_save.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "calc/detail/detail_lists.h"
#include "calc/detail/detail_protocol.h"
#include "platform/regional/regional.h"
#include "platform/widgets/application.h"
#include "shell/shell_service.h"
#include "texts/info/help_texts.h"
#include "texts/languages/languages.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/navigation.h"
#include "ui/page_switch.h"

#include <cmath>

using namespace vx::widgets;

namespace vx {
TEditorState gEditor;

TEditorState::TEditorState()
{
    for (auto& p : Panes) p = std::make_shared<MemoryEditor>();
}

void reset_editor_state() { gEditor = TEditorState{}; }
} // namespace vx

namespace {

constexpr int kPixelsPerInch = 96;
// Height of the toolbar (31) plus the ruler (16), which FormCreate stacks above the panes.
constexpr int kPaneTop = 47;

struct PaneInfo {
    int Title;
    int OpenAction, SaveAction;
    int HelpInfo;
};
// Indexed by pane number, so the order must match the pane indexes used by the P_Show methods and
// DoClose. Title is an index into the text table st.
constexpr PaneInfo kPanes[4] = {
    {2382, 72, 73, 10001}, {380, 74, 75, 10002}, {873, 76, 77, 10003}, {460, 83, 84, 10004}};

// Toolbar buttons from left to right, "|" a divider of 10 pixels, with the
// table text of their hint.
struct ButtonInfo {
    const char* Name;
    int Hint;
};
// FormCreate lays the buttons out in this order and P_ToolButtonClick picks the command by Name,
// so a renamed entry must be renamed there and in P_SetButtonStates too.
constexpr ButtonInfo kButtons[] = {
    {"SB_Neu", 1507},      {"SB_Open", 1445},    {"SB_Save", 2270},      {"SB_Print", 663},   {"|", 0},
    {"SB_Cut", 316},       {"SB_Copy", 1400},    {"SB_Paste", 723},      {"SB_Undo", 2119},   {"|", 0},
    {"SB_Schrift", 2191},  {"|", 0},             {"SB_JustL", 87},       {"SB_JustZ", 89},    {"SB_JustR", 88},
    {"|", 0},              {"SB_Ind1Minus", 85}, {"SB_Ind1Plus", 86},    {"SB_IndMinus", 83}, {"SB_IndPlus", 84},
    {"|", 0},              {"SB_Tab05", 2345},   {"SB_Tab10", 2346},     {"SB_Tab20", 2347},  {"|", 0},
    {"SB_F1Hilfe", 1385},
};

int round_int(double v) { return static_cast<int>(std::lround(v)); }

std::string upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool pane_has_text(const TEditor& pane) { return f_EditorHasText(pane); }

// Gives one cell more than there are semicolons and keeps empty ones: "a;;b" yields "a", "" and
// "b", and an empty text yields one empty cell.
std::vector<std::string> split_cells(const std::string& text)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(';', start);
        cells.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return cells;
        start = at + 1;
    }
}

} // namespace

// The pane stays owned by gEditor; callers get a plain pointer, or null for an index outside 0 to
// 3.
TEditor* f_PaneOfIndex(int index)
{
    if (index < 0 || index > 3) return nullptr;
    return vx::gEditor.Panes[static_cast<std::size_t>(index)].get();
}

bool f_LoadPaneText(int index, const std::string& text)
{
    TEditor* pane = f_PaneOfIndex(index);
    if (!pane || !f_LoadRtf(text, *pane, 0)) return false;
    // Loading is not an edit by the user, so the change mark is cleared after the text is in.
    pane->Modified = 0;
    return true;
}

bool f_PaneText(int index, std::string& text)
{
    const TEditor* pane = f_PaneOfIndex(index);
    return pane && f_EditorText(*pane, text);
}

void P_PaneSaved(int index)
{
    if (TEditor* pane = f_PaneOfIndex(index)) pane->Modified = 0;
}

void P_RefreshEditorButtons()
{
    if (TVCLForm* editor = vx::gEditor.VCLForm.get()) editor->P_SetButtonStates(vx::gEditor.CurrentPane, false);
}

// 170 mm at 96 pixels per inch: 642.52, rounded to 643 pixels.
int f_PaneWidth() { return round_int(kPixelsPerInch * 170 / 25.4); }

namespace vx {
// Turns each character of caseList into a list number and lays that list's lines out as plain text
// for a fixed-width font. A TAB line prints nothing but sets the column positions for the lines
// after it; they stay in force, across cases too, until the next TAB line.
std::vector<std::string> case_text_lines(const std::string& caseList, int detailLevel, int testFlags)
{
    std::vector<std::string> rows;
    std::vector<int> columns; // at most 11 character positions
    for (char code : caseList) {
        const int c = f_DigitValue(code);
        if (c < 0 || c > 123) continue;
        for (std::string line : DetailLists[c]) {
            if (line.empty() || !f_DetailLineShown(line, detailLevel, (testFlags & 1) != 0)) continue;
            // The first character has served the visibility test above and is not part of the
            // text, so it must go before the rule and TAB checks.
            line.erase(0, 1);
            P_StripMarkup(line);
            if (line == "-" || line == "*" || line == "=") {
                rows.push_back(std::string(88, line[0]));
                continue;
            }
            if (line.size() >= 3 && upper(line.substr(0, 3)) == "TAB") {
                columns.clear();
                for (const auto& field : split_cells(line.substr(3))) {
                    if (columns.size() >= 11) break;
                    // The factor equals 88/170, so position 170 falls on column 88, the width of
                    // the rules. "TAB50;100" gives columns 26 and 52.
                    columns.push_back(round_int(f_StrToReal(field) * 0.5176470588235294118));
                }
                continue;
            }
            const auto cells = split_cells(line);
            std::string row = cells.empty() ? std::string() : cells[0];
            for (std::size_t k = 1; k < cells.size(); ++k) {
                // A cell without a column position is appended as it is.
                if (k - 1 < columns.size()) {
                    // Cell 0 starts the row, so cell k belongs to column k - 1. With a column at
                    // 26, a first cell "abc" is padded with 23 blanks before the next cell is
                    // added.
                    const std::size_t pos = static_cast<std::size_t>(std::max(0, columns[k - 1]));
                    if (row.size() < pos) row.append(pos - row.size(), ' ');
                    else row.resize(pos + 1);
                }
                row += cells[k];
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}
} // namespace vx

TVCLForm& P_CreateVCLForm()
{
    auto& e = vx::gEditor;
    if (!e.VCLForm) {
        // The window's unit sets the program's short date format at start.
        vx::apply_program_date_format();
        // The window is stored in gEditor before FormCreate runs, so code reached from there can
        // already find it. Later calls return the same window.
        e.VCLForm = std::make_unique<TVCLForm>();
        e.VCLForm->FormCreate();
    }
    return *e.VCLForm;
}

TVCLForm::TVCLForm() = default;

TVCLForm::~TVCLForm()
{
    // The panes outlive the window.
    for (auto& p : vx::gEditor.Panes)
        if (p && p->Parent() == this) p->SetParent(nullptr);
}

TSB* TVCLForm::button(const std::string& name)
{
    for (auto& b : Buttons)
        if (b->Name == name) return b.get();
    return nullptr;
}

// The order matters: the buttons must exist before the panes get their OnSelectionChange handler,
// because P_SetButtonStates uses the three alignment buttons without a null check.
void TVCLForm::FormCreate()
{
    const TColor back = vx::gForms.Colours.Page;
    clear_pools();
    enter_form(fkEditor, 0);
    BackColour = back;
    PageNo = 0;
    CentreOnScreen = true;
    SetHeight(vx::gForms.Metrics.EditorMaxHeight);
    AutoScroll = false;
    HorzScrollBarVisible = VertScrollBarVisible = false;
    BorderStyle = TBorderStyle::Sizeable;
    SetCaption("");
    SetColor(back);

    ToolBar.SetBounds(0, 0, ClientWidth(), 31);
    ToolBar.SetColor(back);
    ToolBar.BevelOuter = TBevel::Lowered;

    Ruler.SetBounds(0, 31, ClientWidth(), 16);
    Ruler.SetColor(back);
    Ruler.BevelOuter = TBevel::Raised;
    Ruler.OnPaint = [this](TCanvas& c) { paint_ruler(c); };

    // Buttons are 25 pixels wide and touch each other: the first four start at 10, 35, 60 and 85,
    // and after the divider SB_Cut starts at 120.
    int x = 10;
    for (const auto& info : kButtons) {
        if (std::string(info.Name) == "|") {
            x += 10;
            continue;
        }
        auto b = std::make_unique<TSB>(&ToolBar);
        b->Name = info.Name;
        b->GlyphName = upper(info.Name);
        b->Flat = true;
        b->SetBounds(x, 3, 25, 25);
        if (b->Name == "SB_JustL" || b->Name == "SB_JustZ" || b->Name == "SB_JustR") b->GroupIndex = 3;
        // The handler captures the raw pointer because b is moved into Buttons next; the button
        // itself does not move, so the pointer stays valid.
        TSB* raw = b.get();
        b->OnClick = [this, raw] { P_ToolButtonClick(*raw); };
        Buttons.push_back(std::move(b));
        x += 25;
    }

    for (auto& p : vx::gEditor.Panes) {
        p->SetParent(this);
        p->SetBounds(6, kPaneTop, f_PaneWidth(), std::max(0, ClientHeight() - kPaneTop));
        p->SetColor(vx::gForms.Colours.EditorPaper);
        p->SetHint("");
        p->Hide();
        TEditor* pane = p.get();
        // Pane 1 holds the project remarks, so a change there also marks the project as modified
        // and not auto-saved, except during program start. The other panes only mark themselves.
        p->OnChange = [pane] {
            pane->Modified = 1;
            if (pane == f_PaneOfIndex(1) && !vx::gForms.StartingUp) P_SetModified(true), ProjectAutoSaved = false;
        };
        p->OnSelectionChange = [this] { P_SetButtonStates(vx::gEditor.CurrentPane, false); };
    }
    // Glyphs are set here once; the later refreshes pass false and update only states and hints.
    P_SetButtonStates(0, true);
}

void TVCLForm::paint_ruler(TCanvas& canvas)
{
    // The scale: a green line and the number for every centimetre.
    canvas.Font = TFont{};
    canvas.Font.Name = "Arial";
    canvas.Font.Size = 8;
    canvas.PenColor = rgb(0, 128, 0);
    for (int n = 0; n <= 20; ++n) {
        // Centimetre 1 is 37.8 pixels, rounded to 38, and is drawn at 43 with the offset of 5 that
        // the tab marks share.
        const int x = round_int(n * kPixelsPerInch * 10 / 25.4);
        canvas.Line(x + 5, 2, x + 5, 13);
        canvas.TextOut(x + 8, 0, std::to_string(n));
    }
    // The tab marks of the current pane's paragraph.
    canvas.BrushColor = rgb(160, 160, 160);
    // Painted after the scale, so the grey band covers the lower ends of the green lines and the
    // tab marks stand on it.
    canvas.FillRect({0, 11, 800, 14});
    canvas.PenColor = clBlack;
    const TEditor* pane = f_PaneOfIndex(vx::gEditor.CurrentPane);
    if (!pane) return;
    for (auto twips : pane->Paragraph().Tabs) {
        // Twips to points to pixels: a stop of 560 twips is 28 points or 37 pixels, so its mark is
        // centred on 42 and three pixels wide.
        const int x = round_int(twips / 20.0 * kPixelsPerInch / 72) + 5;
        for (int dx = -1; dx <= 1; ++dx) canvas.Line(x + dx, 11, x + dx, 13);
    }
}

// Keeps the mark positions as texts in RulerMarks and requests a repaint. The painting itself
// reads the tabs again from the current pane, not from the pane passed here.
void TVCLForm::P_DrawTabMarks(int pane)
{
    RulerMarks.clear();
    const TEditor* p = f_PaneOfIndex(pane);
    if (!p) return;
    for (auto twips : p->Paragraph().Tabs)
        RulerMarks.push_back(std::to_string(round_int(twips / 20.0 * kPixelsPerInch / 72) + 5));
    Ruler.Invalidate();
}

// Must run before P_ShowPane, which does not touch CurrentPane: the ruler, resizing and toolbar
// clicks all go by it.
void TVCLForm::show_only(int pane)
{
    vx::gEditor.CurrentPane = pane;
    for (int i = 0; i < 4; ++i)
        if (i != pane) f_PaneOfIndex(i)->Hide();
}

void TVCLForm::P_ShowPane(int pane, const std::string& title)
{
    TEditor* p = f_PaneOfIndex(pane);
    if (!p) return;
    SetCaption(f_Text2(title));
    SetColor(vx::gForms.Colours.EditorPaper);
    p->SetHeight(std::max(0, ClientHeight() - kPaneTop));
    p->SetWidth(f_PaneWidth());
    SetWidth(p->Width() + 6);
    ToolBar.SetWidth(ClientWidth());
    Ruler.SetWidth(ClientWidth());
    // Without a user interface nothing is put on screen, but sizes, default format and button
    // states are still set.
    if (vx::gForms.HasUserInterface) {
        ShowForm();
        ToolBar.Show();
        Ruler.Show();
        p->Show();
    }
    // A pane without text that nobody has changed gets the default format. The reset can raise
    // OnChange, so the change mark is put back afterwards.
    if (p->Modified == 0 && !pane_has_text(*p)) {
        const std::uint8_t modified = p->Modified;
        p->P_ResetFormat();
        p->Modified = modified;
    }
    P_SetButtonStates(pane, false);
    vx::gEditor.EditorShown = true;
}

void TVCLForm::P_ShowResultText()
{
    show_only(0);
    P_ShowPane(0, st[kPanes[0].Title]);
}

void TVCLForm::P_ShowRemarks()
{
    show_only(1);
    TEditor* p = f_PaneOfIndex(1);
    // Loading and formatting can run the OnChange handler, which would mark pane and project as
    // modified merely because the remarks were opened. The three flags are therefore remembered
    // here and restored at the end.
    const std::uint8_t modified = p->Modified;
    const bool projectModified = ProjectModified;
    const bool autoSaved = ProjectAutoSaved;
    const bool loaded = f_LoadRtf(EDaten.AdrE.Bemerkung.Text, *p, 0);
    if (loaded) P_ShowPane(1, st[kPanes[1].Title]);
    p->Modified = modified;
    P_SetModified(projectModified);
    ProjectModified = projectModified;
    ProjectAutoSaved = autoSaved;
}

void TVCLForm::P_ShowLetterhead()
{
    show_only(2);
    P_ShowPane(2, st[kPanes[2].Title]);
}

void TVCLForm::P_ShowScreenText()
{
    show_only(3);
    P_ShowPane(3, st[kPanes[3].Title]);
}

void TVCLForm::P_ShowCaseText(const std::string& caseList)
{
    show_only(0);
    P_SetMeld(mkWait, st[1991], st[1992], {}, "00050");
    if (vx::gForms.HasUserInterface) {
        f_ShowMeld(false, 0);
        // Lets the wait message be painted before the text is built.
        process_messages();
    }
    TEditor* p = f_PaneOfIndex(0);
    p->Clear();
    auto f = p->DefaultFormat;
    vx::rt::Document doc = p->Document();
    f.Font = vx::rt::font_index(doc, U"Courier New");
    f.Size = 18;
    f.Bold = f.Italic = f.Underline = false;
    // The document with the new font goes in before DefaultFormat, because f.Font is an index into
    // its fonts. Courier New is needed since case_text_lines aligns cells by character position.
    p->ReplaceDocument(std::move(doc));
    p->DefaultFormat = f;
    for (const auto& row : vx::case_text_lines(caseList, UserCfg.DetailStufe.Code, TestFlags)) p->AddLine(row);
    p->Select({}, {});
    P_ShowPane(0, st[kPanes[0].Title]);
    // Cleared last, since filling and showing the pane can raise OnChange; generated text does not
    // count as an edit.
    p->Modified = 0;
    vx::gEditor.ResultTextFromCase = true;
}

void TVCLForm::P_SetButtonStates(int pane, bool withGlyphs)
{
    P_DrawTabMarks(pane);
    TEditor* p = f_PaneOfIndex(pane);
    if (!p) return;
    const bool hasLines = f_EditorHasLines(*p);
    // With no window backend there is no clipboard to ask, and Paste stays disabled.
    const bool clip = backend() && !backend()->clipboard().empty();
    for (auto& b : Buttons) {
        const std::string& n = b->Name;
        bool enabled = true;
        if (n == "SB_Neu" || n == "SB_Save" || n == "SB_Print") enabled = hasLines;
        else if (n == "SB_Cut" || n == "SB_Copy") enabled = p->HasSelection();
        else if (n == "SB_Paste") enabled = clip;
        else if (n == "SB_Undo") enabled = p->CanUndo();
        b->SetEnabled(enabled);
        for (const auto& info : kButtons)
            if (n == info.Name) b->SetHint(f_Text2(st[info.Hint]));
        if (withGlyphs && BitmapList)
            if (TvxBitmap* g = BitmapList->f_Bitmap(b->GlyphName)) b->SetGlyph(*g);
    }
    // Justified paragraphs show the left button as pressed, as there is no button of their own.
    const auto align = p->Paragraph().Alignment;
    button("SB_JustL")->Down = align == vx::rt::Align::Left || align == vx::rt::Align::Justify;
    button("SB_JustZ")->Down = align == vx::rt::Align::Centre;
    button("SB_JustR")->Down = align == vx::rt::Align::Right;
}

void TVCLForm::P_ToolButtonClick(TSB& b)
{
    const int pane = vx::gEditor.CurrentPane;
    TEditor* p = f_PaneOfIndex(pane);
    if (!p) return;
    const std::string& n = b.Name;
    // Safe to index only after the null check above, which limits pane to 0 to 3.
    const PaneInfo& info = kPanes[pane];
    if (n == "SB_Neu") {
        // The question is asked only if there is text to lose; an empty pane is left as it is.
        if (pane_has_text(*p) && f_MeldOKCancel(mkWarning, st[2384], 10030)) {
            p->Clear();
            p->ClearUndo();
            p->P_ResetFormat();
        }
    } else if (n == "SB_Open") {
        P_AktiviereAktion(info.OpenAction);
        p->ClearUndo();
    } else if (n == "SB_Save") {
        if (pane_has_text(*p)) {
            P_AktiviereAktion(info.SaveAction);
            p->ClearUndo();
        }
    } else if (n == "SB_Print") {
        // Printing a pane belongs to the print engine; nothing without it.
    } else if (n == "SB_Cut") {
        p->CutToClipboard();
    } else if (n == "SB_Copy") {
        p->CopyToClipboard();
    } else if (n == "SB_Paste") {
        p->PasteFromClipboard();
    } else if (n == "SB_Undo") {
        p->Undo();
    } else if (n == "SB_Schrift") {
        p->ClearUndo();
    } else if (n == "SB_JustL") {
        p->P_SetAlignment(vx::rt::Align::Left);
    } else if (n == "SB_JustZ") {
        p->P_SetAlignment(vx::rt::Align::Centre);
    } else if (n == "SB_JustR") {
        p->P_SetAlignment(vx::rt::Align::Right);
    } else if (n == "SB_Ind1Minus") {
        p->P_StepIndent(TIndentStep::FirstBack);
    } else if (n == "SB_Ind1Plus") {
        p->P_StepIndent(TIndentStep::FirstForward);
    } else if (n == "SB_IndMinus") {
        p->P_StepIndent(TIndentStep::LeftBack);
    } else if (n == "SB_IndPlus") {
        p->P_StepIndent(TIndentStep::LeftForward);
    } else if (n == "SB_Tab05" || n == "SB_Tab10" || n == "SB_Tab20") {
        p->P_SetTabs(n == "SB_Tab05" ? 5.0 : n == "SB_Tab10" ? 10.0 : 20.0);
        // Dropping the history means Undo cannot go back past the new tab stops.
        p->ClearUndo();
    } else if (n == "SB_F1Hilfe") {
        P_ShowPaneHelp(1);
    }
    // Runs after each command, because it may have changed the selection, undo state, clipboard or
    // alignment the buttons show.
    P_SetButtonStates(pane, false);
}

void TVCLForm::P_ShowPaneHelp(int fromButton)
{
    const int pane = vx::gEditor.CurrentPane;
    if (pane < 0 || pane > 3) return;
    KeepOpen = true;
    // Reached with fromButton 1 from the toolbar and 0 from F1; the fourth argument is true only
    // for F1. KeepOpen is held just for this call.
    P_ShowInfoText({kPanes[pane].HelpInfo}, st[kPanes[pane].Title], "", fromButton == 0, true);
    KeepOpen = false;
}

// Pulls a window that starts above or left of the screen back to 0 and caps its height at the
// value FormCreate gave it.
void TVCLForm::Activate()
{
    TvxForm::Activate();
    const int maxHeight = vx::gForms.Metrics.EditorMaxHeight;
    if (Top() < 0) SetTop(0);
    if (Height() > maxHeight) SetHeight(maxHeight);
    if (Left() < 0) SetLeft(0);
}

// Pane-specific work comes first, before the base class handles the close: remarks go back into
// the project record, from which P_ShowRemarks will reload them, and a changed letterhead is saved
// only if the user agrees.
void TVCLForm::DoClose(bool& allow)
{
    const int pane = vx::gEditor.CurrentPane;
    if (pane == 1) {
        std::string text;
        f_EditorText(*f_PaneOfIndex(1), text);
        EDaten.AdrE.Bemerkung.Text = text;
    } else if (pane == 2) {
        TEditor* p = f_PaneOfIndex(2);
        if (p->Modified != 0 && f_MeldOKCancel(mkWarning, st[878], 10050))
            P_AktiviereAktion(action_code::SaveLetterhead);
    } else if (pane == 0) {
        vx::gEditor.ResultTextFromCase = false;
    }
    if (f_HelpWindowVisible()) P_CloseHelpWindow();
    P_RefreshPage(0, 0);
    TvxForm::DoClose(allow);
}

// The base class sees the key first and can consume it by setting it to 0; then no branch below
// matches. Each branch that handles a key also zeroes it.
void TVCLForm::KeyDown(int& key, std::uint8_t shift)
{
    TvxForm::KeyDown(key, shift);
    // The global short-cut hook has the first say over the editor's own keys.
    if (key != 0 && f_GlobalKey(key, shift)) {
        key = 0;
    } else if (key == kKeyEscape) {
        key = 0;
        Close();
    } else if (key == kKeyF1) {
        key = 0;
        P_ShowPaneHelp(0);
    }
}

// Only the height follows the user. The width returns to the pane's 643 plus 6 pixels, and hidden
// panes catch up in P_ShowPane.
void TVCLForm::Resize()
{
    TvxForm::Resize();
    TEditor* p = f_PaneOfIndex(vx::gEditor.CurrentPane);
    if (!p) return;
    p->SetHeight(std::max(0, ClientHeight() - kPaneTop));
    p->SetWidth(f_PaneWidth());
    SetWidth(p->Width() + 6);
}
