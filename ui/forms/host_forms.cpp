#include "ui/forms/host_forms.h"

#include "core/files/file_utils.h"
#include "platform/system/files.h"
#include "platform/widgets/application.h"
#include "platform/widgets/graphics.h"
#include "texts/languages/languages.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"

#include <cmath>

using namespace vx::widgets;
using vx::gForms;

namespace {
// What every host form shares: its kind, the kinds below it that close it,
// page colour, empty caption, sizeable border, the program font.
void common(TvxForm& f, std::uint8_t kind, std::uint32_t stackedOn)
{
    f.BackColour = gForms.Colours.Page;
    f.SetColor(gForms.Colours.Page);
    f.BorderStyle = TvxForm::f_BorderStyle(&f) == 2 ? TBorderStyle::Sizeable : TBorderStyle::Single;
    f.SetCaption("");
    TFont font = f.Font();
    P_SetFont(font, -1);
    f.SetFont(font);
    FormTable[kind] = &f;
    f.FormKind = kind;
    f.StackedOn = stackedOn;
    f.PageNo = 0;
}
void hidden_with_system_menu(TvxForm& f)
{
    f.SetVisible(false);
    f.AutoScroll = false;
    f.HorzScrollBarVisible = false;
    f.VertScrollBarVisible = false;
}
// The later input forms keep the window's vertical bar: a page taller than
// the form (the pass table of a masonry heater) scrolls.
void hidden_scrolling(TvxForm& f)
{
    f.SetVisible(false);
    f.HorzScrollBarVisible = false;
    f.VertScrollBarVisible = true;
}
} // namespace

// Pool counts below are in the order column shapes, row shapes, frames,
// labels, panels, buttons, rows, grids.
TE2BForm::TE2BForm()
{
    P_CreateKomps(1, 10, 10, 70, 5, 4, 66, 0);
    common(*this, fkE2B, 0);
    AutoScroll = true;
    HorzScrollBarVisible = false;
    VertScrollBarVisible = true;
    SetColor(gForms.Colours.Band);
    // Its band is drawn in the page colour (the kind is known only now).
    for (int i = 1; i <= ColShapes.Size; ++i) ColShapes[i].SetColor(gForms.Colours.Page);
}

TDat0Form::TDat0Form()
{
    P_CreateKomps(1, 10, 10, 20, 10, 10, 90, 0);
    common(*this, fkDat0, kind_bit(fkE2B));
    hidden_with_system_menu(*this);
    VertScrollBarVisible = true;
}

TDat1Form::TDat1Form()
{
    // The connecting-piece fittings take five rows per fitting line, eight
    // lines at most; the start page shows a flag button for each of 15
    // languages when the program's own has none, beside its start and
    // notice buttons.
    P_CreateKomps(1, 20, 20, 80, 40, 20, 45, 0);
    common(*this, fkDat1, kind_range(2, 3));
    hidden_with_system_menu(*this);
}

TDat2Form::TDat2Form()
{
    // The pass table of a masonry heater marks each of its 20 rows with a
    // picture button.
    P_CreateKomps(1, 10, 10, 30, 5, 20, 100, 1);
    common(*this, fkDat2, kind_range(2, 4));
    hidden_scrolling(*this);
}

TDat3Form::TDat3Form()
{
    P_CreateKomps(1, 10, 10, 10, 5, 3, 20, 0);
    common(*this, fkDat3, kind_range(2, 5));
    hidden_scrolling(*this);
}

TDat4Form::TDat4Form()
{
    P_CreateKomps(1, 10, 10, 70, 5, 12, 66, 0);
    common(*this, fkDat4, kind_range(2, 6));
    hidden_scrolling(*this);
}

TErg0Form::TErg0Form()
{
    // Labels for a summary entry of thirty heat generators (four a row).
    P_CreateKomps(1, 10, 10, 160, 20, 9, 10, 2);
    common(*this, fkErg0, kind_range(2, 7));
    SetWidth(gForms.Metrics.ResultWidth * 12);
}

TErg1Form::TErg1Form()
{
    P_CreateKomps(1, 10, 10, 160, 5, 5, 10, 1);
    common(*this, fkErg1, kind_range(2, 8));
}

TSimultanForm::TSimultanForm()
{
    P_CreateKomps(1, 1, 1, 1, 1, 1, 1, 0);
    common(*this, fkVariant, 0);
    SetBounds(0, 0, 0, 0);
    hidden_with_system_menu(*this);
}

TStartForm::TStartForm(const std::string& title, int pictureHeight, int labelTop)
    : Picture(this), Line1(this), Line2(this), Line3(this), Percent(this), Bar(this)
{
    const int w = 400, h = 260;
    SetBounds(0, 0, w, h);
    BorderStyle = TBorderStyle::None;
    SetCaption(title);
    TFont font;
    font.Name = "Arial";
    font.Size = 9;
    font.Charset = f_LanguageCharset();
    SetFont(font);
    SetColor(rgb(224, 224, 224));
    Picture.SetBounds(0, 0, w, h);
    for (TLabel* l : {&Line1, &Line2, &Line3, &Percent}) {
        l->Alignment = TAlignment::Center;
        l->SetTransparent(true);
    }
    TFont black = font;
    black.Color = clBlack;
    Line1.SetBounds(0, pictureHeight, w, 80);
    Line1.SetFont(font);
    TFont bold = black;
    bold.Size += 2;
    bold.Style = static_cast<std::uint8_t>(TFontStyle::Bold);
    Line2.SetBounds(0, labelTop, w, 24);
    Line2.SetFont(bold);
    Line3.SetBounds(0, labelTop + 24, w, 24);
    Line3.SetFont(black);
    TFont blue = font;
    blue.Size -= 1;
    blue.Color = clBlue;
    Percent.SetBounds(0, h - 17 - 12, w, 16);
    Percent.SetFont(blue);
    Bar.SetBounds(0, h - 8, w, 8);
    Bar.SetVisible(false);
    Bar.Min = 0;
    Bar.Max = 23;
    Bar.Step = 1;
}

void P_CreateHostForms()
{
    gForms.FormsCreating = true;
    gForms.E2BHostForm = std::make_unique<TE2BForm>();
    gForms.Dat0Form = std::make_unique<TDat0Form>();
    gForms.Dat1Form = std::make_unique<TDat1Form>();
    gForms.Dat2Form = std::make_unique<TDat2Form>();
    gForms.Dat3Form = std::make_unique<TDat3Form>();
    gForms.Dat4Form = std::make_unique<TDat4Form>();
    gForms.Erg0Form = std::make_unique<TErg0Form>();
    gForms.Erg1Form = std::make_unique<TErg1Form>();
    gForms.SimultanForm = std::make_unique<TSimultanForm>();
    gForms.FormsCreating = false;
}

void P_ShowSplash(const std::string& title, int pictureHeight, int labelTop, const std::string& pictureFile)
{
    if (!gForms.HasUserInterface) return;
    gForms.StartForm = std::make_unique<TStartForm>(title, pictureHeight, labelTop);
    TStartForm& s = *gForms.StartForm;
    std::string bytes;
    vx::widgets::TBitmap picture;
    if (!pictureFile.empty() && vx::sys::is_file(pictureFile) && f_ReadFileToString(pictureFile, bytes, false) &&
        vx::widgets::decode_bmp(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), picture))
        s.Picture.SetPicture(picture);
    s.SetBounds((gForms.Metrics.ScreenWidth - s.Width()) / 2, (gForms.Metrics.ScreenHeight - s.Height()) / 2,
                s.Width(), s.Height());
    s.Show();
    vx::widgets::sync_views();
}

void P_SplashStep(int count)
{
    if (!gForms.HasUserInterface || !gForms.StartForm) return;
    TStartForm& s = *gForms.StartForm;
    for (int i = 0; i < count && s.Bar.Position() < s.Bar.Max; ++i) {
        s.Bar.SetVisible(true);
        s.Bar.StepIt();
        const long percent = std::lround(s.Bar.Position() / (s.Bar.Max / 100.0));
        s.Percent.SetCaption(std::to_string(percent) + "%");
        process_messages();
    }
}
