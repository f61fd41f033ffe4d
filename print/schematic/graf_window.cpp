#include "print/schematic/graf_window.h"

#include "calc/topology/flue_paths.h"
#include "core/records/working_records.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/ceramic_liner/interim_tessmar_templates.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "platform/widgets/rich_edit.h"
#include "print/schematic/schematic_state.h"
#include "print/schematic/schematic_symbols.h"
#include "shell/graf_form.h"
#include "shell/startup.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/picture_pack.h"
#include "ui/page_table.h"

#include <algorithm>

namespace {

constexpr int kGroundStrip = 16;

bool template_due() { return f_TessmarApplicable() && TessmarState < 2; }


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
    const TAblaRec& entry = Abla[std::clamp(page, 0, 179)];
    if (!entry.Pictures[1].Name.empty()) {
        for (int i = 1; i <= 3; ++i) {
            const TAblaGrafImage& p = entry.Pictures[i];
            if (p.Name.empty()) continue;
            std::int32_t x = (form.ClientWidth() - p.Width) / 2;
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
        form.TextPane->SetBounds(8, top, form.ClientWidth() - 16, std::max(0, form.ClientHeight() - top - 8));
        form.TextPane->SetVisible(true);
    }
}

} // namespace

void P_SizeGrafArea(bool reset, int index, int width, int height)
{
    if (template_due())
        P_SizePicturePanel(reset, index, width, height);
    else
        P_SizeDrawingArea(reset);
}

void P_SizeDrawingArea(bool reset)
{
    TGrafForm* form = f_GrafForm();
    if (form == nullptr || !form->DrawPanel) return;
    const int w = std::max(0, vx::gGrafWindow.DrawnWidth), h = std::max(0, vx::gGrafWindow.DrawnHeight);
    const bool changed = w != form->DrawPanel->Width() || h != form->DrawPanel->Height();
    int left = 0;
    const int hRange = std::max(form->ClientWidth(), w);
    // The vertical bar keeps the ground line in view after a reset or when
    // the drawing changed its height.
    int top = form->DrawPanel->Top();
    if (form->ClientHeight() < h + kGroundStrip) {
        form->ScrollBarVisible = true;
        form->ScrollRange = h + kGroundStrip;
        if (reset || changed) {
            form->ScrollPos = h + kGroundStrip - form->ClientHeight();
            top = form->ClientHeight() - h - kGroundStrip;
        }
    } else {
        form->ScrollBarVisible = false;
        form->ScrollRange = 0;
        form->ScrollPos = 0;
        top = form->ClientHeight() - h - kGroundStrip;
    }
    form->DrawPanel->SetBounds(left, top, w, h);
    form->GroundStrip->SetBounds(left, top + h, hRange, kGroundStrip);
    form->LandscapePanel->SetBounds(w + left, form->ClientHeight() - 216, hRange, 200);
}

void P_SizePicturePanel(bool reset, int index, int width, int height)
{
    TGrafForm* form = f_GrafForm();
    if (form == nullptr || index <= 0 || index > form->Panels.Size) return;
    TDatPanel& panel = form->Panels[index];
    const bool changed = height != panel.Height();
    if (form->ClientHeight() < height) {
        form->ScrollBarVisible = true;
        form->ScrollRange = height;
        if (reset || changed) form->ScrollPos = height - form->ClientHeight();
    } else {
        form->ScrollBarVisible = false;
        form->ScrollPos = 0;
    }
    panel.SetBounds(0, form->ClientHeight() - height, width, height);
}

void P_LayoutGrafElements(TGrafForm& form)
{
    if (!form.DrawPanel) return;
    vx::schematic::TGrafLayout layout = vx::schematic::f_GrafLayout(SchemaView);
    vx::gGrafWindow.DrawnWidth = layout.DrawingWidth;
    vx::gGrafWindow.DrawnHeight = layout.DrawingHeight;
    P_SizeGrafArea(false, 0, 0, 0);
    std::vector<vx::widgets::TRaster> images;
    vx::schematic::P_DrawGrafElements(layout, images);
    for (int kind = 1; kind <= 17; ++kind) form.Pools[kind].clear();
    for (std::size_t i = 0; i < layout.Items.size(); ++i) {
        const vx::schematic::TGrafPlacement& p = layout.Items[i];
        TGrafImage* image = form.Pools[p.Kind].take();
        if (image == nullptr) continue;
        image->SetBounds(p.Screen.Left, p.Screen.Top, p.W, p.H);
        image->Page = p.ActionPage;
        image->Element = p.ActiveElem;
        image->LetterIndex = std::abs(p.ElemNo);
        image->SetPicture(vx::widgets::bitmap_with_alpha(images[i]));
        image->SetHint(p.Hint);
        image->SetVisible(true);
    }
}

void P_UpdateGrafForm()
{
    ++vx::gGrafWindow.Updates;
    TGrafForm* form = f_GrafForm();
    if (form == nullptr || !UiVisible) return;
    const std::int32_t page = CurrentForm ? CurrentForm->PageNo : 0;
    const bool pictures = page >= 0 && page <= 179 && !Abla[page].Pictures[1].Name.empty();
    if (CommonData0.DispGrafikTree.Code == 2) {
        if (form->GrafTreeView) form->GrafTreeView->SetVisible(true);
        return;
    }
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
    // The trees keep their shapes; the panel paints them in the colours of
    // the scheme.
    form->LandscapePanel->SetColor(vx::gForms.Colours.DrawBack);
    form->DrawPanel->SetColor(vx::gForms.Colours.DrawBack);
    form->LandscapePanel->OnPaint = [](vx::widgets::TCanvas& canvas) { vx::schematic::P_DrawLandscape(canvas); };
    vx::gGrafWindow.ColoursChanged = false;
    P_LayoutGrafElements(*form);
}

void P_RedrawGrafForm()
{
    if (f_GrafForm() == nullptr || !UiVisible || CommonData0.DispGrafikTree.Code == 2) return;
    P_SizeGrafArea(true, 0, 0, 0);
}
