/*
 * Fills the graphics window beside the pages with one of three views: a tree, a page's pictures
 * with text, or the schematic drawing. P_UpdateGrafForm makes the choice; for the drawing it sets
 * colours and then has P_LayoutGrafElements compute the layout, store its size in vx::gGrafWindow
 * and place one image per element. The sizing functions read that stored size, so it has to be
 * written before they run. They fit panels and scroll bars to the window and keep the bottom edge,
 * where the ground lies, in view.
 */
#include "print/schematic/graf_window.h"

#include "calc/topology/flue_paths.h"
#include "core/records/working_records.h"
#include "exchange/exchange_service.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/ceramic_liner/tessmar_templates.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "platform/widgets/rich_edit.h"
#include "print/schematic/schematic_state.h"
#include "print/schematic/schematic_symbols.h"
#include "shell/graphics/graf_form.h"
#include "shell/start/startup.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/page_table.h"

#include <algorithm>

namespace {

// Pixel height of the strip below the drawing. It is part of the vertical scroll range, and the
// offset 216 used for the landscape panel is its 200 pixels plus this strip, so the two must
// change together.
constexpr int kGroundStrip = 16;

bool template_due() { return f_TessmarApplicable() && TessmarState < 2; }


// Hides the drawing and the old panels first, then stacks pictures from the top down, with y
// carrying the next free position, and gives the text pane what remains below.
void show_pictures(TGrafForm& form, std::int32_t page)
{
    using vx::widgets::clWhite;
    form.DrawPanel->SetVisible(false);
    form.GroundStrip->SetVisible(false);
    form.LandscapePanel->SetVisible(false);
    for (int i = 1; i <= form.Panels.Size; ++i) form.Panels[i].SetVisible(false);
    form.Panels.Used = 0;
    int y = 0;
    bool added = false;
    // The clamp keeps the index valid, since a due template brings the caller here with whatever
    // number the page has.
    const TAblaRec& entry = Abla[std::clamp(page, 0, 179)];
    // The first slot decides: an entry with an empty first name counts as having no pictures, even
    // if later slots are filled.
    if (!entry.Pictures[1].Name.empty()) {
        // The page's pictures are not scrolled: bars left from the drawing go.
        form.SetScrollBar(vx::widgets::TScrollKind::Horizontal, false, 0);
        form.SetScrollBar(vx::widgets::TScrollKind::Vertical, false, 0);
        for (int i = 1; i <= 3; ++i) {
            const TAblaGrafImage& p = entry.Pictures[i];
            if (p.Name.empty()) continue;
            std::int32_t x = (form.ClientWidth() - p.Width) / 2;
            // A mirrored picture is passed with negative width, while x is centred with the
            // positive one.
            P_AddPicture(&form, x, y, p.Mirrored ? -p.Width : p.Width, p.Height, ".L" + p.Name, "", false, clWhite);
            y += p.Height;
            added = true;
        }
        form.TextPane->Clear();
        form.TextPane->AddLine(entry.PictureText);
    } else {
        std::string name;
        P_TessmarTemplateName(false, name);
        const int height = f_TessmarTemplateHeight();
        std::int32_t x = (form.ClientWidth() - 300) / 2;
        P_AddPicture(&form, x, y, 300, height, ".L" + name, "", false, clWhite);
        y += height;
        added = true;
        form.TextPane->Clear();
        form.TextPane->AddLine(st[494]);
        P_SizeGrafArea(true, 1, 300, height);
    }
    if (added) {
        form.SetColor(form.TextPane->Color());
        const int top = y + 8;
        // Margins of 8 pixels all round: in a window 500 high with pictures down to 300, the text
        // starts at 308 and is 184 high. Pictures that fill the window give height 0 instead of a
        // negative one.
        form.TextPane->SetBounds(8, top, form.ClientWidth() - 16, std::max(0, form.ClientHeight() - top - 8));
        form.TextPane->SetVisible(true);
    }
}

} // namespace

// Only the panel branch uses index, width and height; there an index of 0 changes nothing.
void P_SizeGrafArea(bool reset, int index, int width, int height)
{
    if (template_due())
        P_SizePicturePanel(reset, index, width, height);
    else
        P_SizeDrawingArea(reset);
}

void P_SizeDrawingArea(bool reset)
{
    using vx::widgets::TScrollKind;
    TGrafForm* form = f_GrafForm();
    if (form == nullptr || !UiVisible || !form->DrawPanel) return;
    TGrafPanel& panel = *form->DrawPanel;
    const int w = std::max(0, vx::gGrafWindow.DrawnWidth), h = std::max(0, vx::gGrafWindow.DrawnHeight);
    // Compared before SetBounds below overwrites the panel's old size; afterwards a change could
    // no longer be noticed.
    const bool wider = w != panel.Width(), higher = h != panel.Height();
    if (form->ClientWidth() < w) {
        form->SetScrollBar(TScrollKind::Horizontal, true, w);
        if (reset || wider) {
            form->SetScrollPosition(TScrollKind::Horizontal, 0);
            panel.SetLeft(0);
            form->GroundStrip->SetLeft(0);
        }
    } else {
        form->SetScrollBar(TScrollKind::Horizontal, false, 0);
        panel.SetLeft(0);
        form->GroundStrip->SetLeft(0);
    }
    // The vertical bar brings the ground line into view after a reset or
    // when the drawing changed its height; otherwise the user's position stays.
    const int range = h + kGroundStrip;
    bool setTops = true;
    if (form->ClientHeight() < range) {
        form->SetScrollBar(TScrollKind::Vertical, true, range);
        // Scrolls to the very bottom: a drawing 800 high in a window of 600 has range 816 and
        // position 216, so the panel's top becomes -216 and the strip covers 584 to 600.
        if (reset || higher)
            form->SetScrollPosition(TScrollKind::Vertical, range - form->ClientHeight());
        else
            setTops = false;
    } else {
        form->SetScrollBar(TScrollKind::Vertical, false, 0);
    }
    // Without a scroll bar the drawing also stands on the bottom edge: 800 high in a window of
    // 900, its top is 84 and the strip starts at 884.
    if (setTops) {
        panel.SetTop(form->ClientHeight() - range);
        form->GroundStrip->SetTop(panel.Top() + h);
    }
    const vx::widgets::TScrollBar& hbar = form->ScrollBar(TScrollKind::Horizontal);
    // The strip spans the whole scrollable width, so that the ground doesn't end early when the
    // user scrolls right.
    const int stripWidth = std::max(form->ClientWidth(), hbar.Visible ? hbar.Range : 0);
    panel.SetBounds(panel.Left(), panel.Top(), w, h);
    form->GroundStrip->SetBounds(form->GroundStrip->Left(), form->GroundStrip->Top(), stripWidth, kGroundStrip);
    // Starts at the drawing's right edge and ends where a strip at the window's bottom begins.
    form->LandscapePanel->SetBounds(w + panel.Left(), form->ClientHeight() - 216, stripWidth, 200);
}

// Works like P_SizeDrawingArea for a single panel, without ground strip; panels count from 1. The
// panel is aligned to the bottom, and its scroll position survives unless reset is set or its size
// changed.
void P_SizePicturePanel(bool reset, int index, int width, int height)
{
    using vx::widgets::TScrollKind;
    TGrafForm* form = f_GrafForm();
    if (form == nullptr || !UiVisible || index <= 0 || index > form->Panels.Size) return;
    TDatPanel& panel = form->Panels[index];
    const bool wider = width != panel.Width(), higher = height != panel.Height();
    if (form->ClientWidth() < width) {
        form->SetScrollBar(TScrollKind::Horizontal, true, width);
        if (reset || wider) {
            form->SetScrollPosition(TScrollKind::Horizontal, 0);
            panel.SetLeft(0);
        }
    } else {
        form->SetScrollBar(TScrollKind::Horizontal, false, 0);
        panel.SetLeft(0);
    }
    if (form->ClientHeight() < height) {
        form->SetScrollBar(TScrollKind::Vertical, true, height);
        if (reset || higher) {
            form->SetScrollPosition(TScrollKind::Vertical, height - form->ClientHeight());
            panel.SetTop(form->ClientHeight() - height);
        }
    } else {
        form->SetScrollBar(TScrollKind::Vertical, false, 0);
        panel.SetTop(form->ClientHeight() - height);
    }
    panel.SetBounds(panel.Left(), panel.Top(), width, height);
}

void P_LayoutGrafElements(TGrafForm& form)
{
    if (!UiVisible || !form.DrawPanel || form.Pools[vx::schematic::gkBuilding].Size() == 0) return;
    vx::schematic::TGrafLayout layout = vx::schematic::f_GrafLayout(SchemaView);
    vx::gGrafWindow.DrawnWidth = layout.DrawingWidth;
    vx::gGrafWindow.DrawnHeight = layout.DrawingHeight;
    // Must follow the two assignments above, because P_SizeDrawingArea takes the drawing's size
    // from there.
    P_SizeGrafArea(false, 0, 0, 0);
    std::vector<vx::widgets::TRaster> images;
    vx::schematic::P_DrawGrafElements(layout, images);
    // The pools are emptied before images are taken again, so each layout starts from unused ones.
    for (int kind = 1; kind <= 17; ++kind) form.Pools[kind].clear();
    for (std::size_t i = 0; i < layout.Items.size(); ++i) {
        const vx::schematic::TGrafPlacement& p = layout.Items[i];
        TGrafImage* image = form.Pools[p.Kind].take();
        // A pool with no image to give costs only this element; the rest are still placed.
        if (image == nullptr) continue;
        image->SetBounds(p.Screen.Left, p.Screen.Top, p.W, p.H);
        image->Page = p.ActionPage;
        image->Element = p.ActiveElem;
        // The sign of the element number is dropped: -3 and 3 give the same letter index.
        image->LetterIndex = std::abs(p.ElemNo);
        image->SetPicture(vx::widgets::bitmap_with_alpha(images[i]));
        image->SetHint(p.Hint);
        image->SetVisible(true);
    }
}

void P_UpdateGrafForm()
{
    // Counts every call, including those that return early below.
    ++vx::gGrafWindow.Updates;
    TGrafForm* form = f_GrafForm();
    // While a job file is read the project changes field by field: the
    // drawing waits for the job to be done.
    if (form == nullptr || !UiVisible || ParsingJob) return;
    const std::int32_t page = CurrentForm ? CurrentForm->PageNo : 0;
    const bool pictures = page >= 0 && page <= 179 && !Abla[page].Pictures[1].Name.empty();
    if (CommonData0.DispGrafikTree.Code == 2) {
        if (form->GrafTreeView) form->GrafTreeView->SetVisible(true);
        return;
    }
    // A page's own pictures win over a due template, as show_pictures tests them first.
    if (pictures || template_due()) {
        show_pictures(*form, page);
        return;
    }
    if (form->GrafTreeView) form->GrafTreeView->SetVisible(false);
    for (int i = 1; i <= form->Panels.Size; ++i) form->Panels[i].SetVisible(false);
    form->TextPane->SetVisible(false);
    form->DrawPanel->SetVisible(true);
    form->GroundStrip->SetVisible(true);
    form->LandscapePanel->SetVisible(true);
    form->SetColor(vx::gForms.Colours.DrawBack);
    P_BuildPaths();
    // The landscape is built at start-up and after the colour scheme was
    // rebuilt (and the first time the window shows the drawing); the trees
    // keep their shapes and are painted in the scheme's colours.
    if (vx::gStartup.StartingUp || vx::gGrafWindow.ColoursChanged || !form->LandscapePanel->OnPaint) {
        form->LandscapePanel->SetColor(vx::gForms.Colours.DrawBack);
        form->DrawPanel->SetColor(vx::gForms.Colours.DrawBack);
        form->LandscapePanel->OnPaint = [](vx::widgets::TCanvas& canvas) { vx::schematic::P_DrawLandscape(canvas); };
        form->LandscapePanel->Invalidate();
    }
    vx::TSchematicState& drawn = vx::schematic_state();
    // Cleared before the layout below, so that marks from the previous drawing don't carry over
    // into this one.
    drawn.NLVDrawn = drawn.VEVDrawn = drawn.ASDDrawn = false;
    vx::gGrafWindow.ColoursChanged = false;
    P_LayoutGrafElements(*form);
}

// Only resets size and scroll position from the stored drawing size; no layout is computed and no
// element is drawn anew.
void P_RedrawGrafForm()
{
    if (f_GrafForm() == nullptr || !UiVisible || ParsingJob || CommonData0.DispGrafikTree.Code == 2) return;
    P_SizeGrafArea(true, 0, 0, 0);
}
