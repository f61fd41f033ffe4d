#pragma once
// The text editor window: the program's small word processor with a
// toolbar, a millimetre ruler and four rich-text panes, one shown at a
// time: 0 the result text, 1 the remarks of the project, 2 the letterhead,
// 3 the screen text. The panes live as long as the editor state, with or
// without the window; the file layer loads and saves them by kind.
#include "ui/editor/editor_pane.h"
#include "ui/forms/form_base.h"
#include "ui/ui_service.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A toolbar button: its glyph name is the upper-cased key of the bitmap
// library.
class TSB : public TvxSpeedButton {
public:
    using TvxSpeedButton::TvxSpeedButton;
    std::string GlyphName;
    std::string Name; // "SB_Neu" ...
    bool Down = false;
    int GroupIndex = 0;
};

class TVCLForm : public TvxForm {
public:
    TVCLForm();
    ~TVCLForm() override;

    vx::widgets::TPanel ToolBar{this};
    vx::widgets::TPanel Ruler{this};
    // The ruler's scale (800 x 13) and tab-mark (800 x 3) pictures, drawn
    // through the ruler's own painting.
    std::vector<std::string> RulerMarks; // how the tab marks were drawn last
    std::vector<std::unique_ptr<TSB>> Buttons; // left to right

    void FormCreate();
    void P_ShowResultText();
    void P_ShowRemarks();
    void P_ShowLetterhead();
    void P_ShowScreenText();
    // Fills the result pane from the detail lists of the cases whose digit
    // codes the list holds, and shows it.
    void P_ShowCaseText(const std::string& caseList);
    void P_ShowPane(int pane, const std::string& title);
    void P_SetButtonStates(int pane, bool withGlyphs);
    void P_ToolButtonClick(TSB& button);
    void P_DrawTabMarks(int pane);
    void P_ShowPaneHelp(int fromButton);
    TSB* button(const std::string& name);

    void Activate() override;
    void DoClose(bool& allow) override;
    void Resize() override;
    // The pane's keys reach the window first: Esc closes it, F1 shows the
    // pane's help.
    void KeyDown(int& key, std::uint8_t shift) override;
    // Set while the window shows its own help, which must not close it.
    bool KeepOpen = false;
    bool keep_open() const override { return KeepOpen; }

private:
    void show_only(int pane);
    void paint_ruler(vx::widgets::TCanvas& canvas);
};

namespace vx {
struct TEditorState {
    TEditorState();
    std::array<std::shared_ptr<TEditor>, 4> Panes;
    std::unique_ptr<TVCLForm> VCLForm;
    int CurrentPane = 0;
    bool EditorShown = false;
    bool ResultTextFromCase = false;
};
extern TEditorState gEditor;
void reset_editor_state();

// The rows of the result text of the cases, as P_ShowCaseText adds them to
// the pane: lines of level up to detailLevel - 10 (all with bit 0 of
// testFlags), markup removed, rules of 88 characters, "TAB" lines setting
// the columns.
std::vector<std::string> case_text_lines(const std::string& caseList, int detailLevel, int testFlags);

} // namespace vx

inline int& EditorPaneIndex = vx::gEditor.CurrentPane;
inline bool& EditorShown = vx::gEditor.EditorShown;
inline bool& ResultTextFromCase = vx::gEditor.ResultTextFromCase;

// The pane of index 0..3; null for other indices.
TEditor* f_PaneOfIndex(int index);
// Creates the window (start-up, every run mode).
TVCLForm& P_CreateVCLForm();
// 170 mm in screen pixels, rounded.
int f_PaneWidth();
