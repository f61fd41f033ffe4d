/*
 * Fills the colour block in gForms that forms draw from, and applies the program font, both out of
 * the user configuration. P_InitColours works down the block in a fixed order because later
 * colours are derived from earlier ones. The shades come from darken and lighten, which first turn
 * a system colour into real red, green and blue values. Nothing is repainted here.
 */
#include "ui/forms/colours.h"

#include "core/records/working_records.h"
#include "exchange/exchange_service.h"
#include "texts/languages/languages.h"
#include "ui/forms/forms_state.h"

#include <algorithm>
#include <cmath>

namespace vx {
using namespace widgets;

namespace {
bool names(const std::string& channels, char letter) { return channels.find(letter) != std::string::npos; }
} // namespace

// Each channel stops at 0. For example rgb(200, 200, 200) darkened by 15 with "RB" gives 185, 190,
// 185: green is not named and loses only 15 * 2 / 3 = 10.
TColor darken(TColor colour, int amount, const std::string& channels)
{
    const TColor c = resolve_color(colour);
    if (amount >= 255) return c;
    // An unnamed red or green channel follows at two thirds; blue stays.
    const int side = amount * 2 / 3;
    const int r = std::max(0, red_of(c) - (names(channels, 'R') ? amount : side));
    const int g = std::max(0, green_of(c) - (names(channels, 'G') ? amount : side));
    const int b = std::max(0, blue_of(c) - (names(channels, 'B') ? amount : 0));
    return rgb(r, g, b);
}

TColor lighten(TColor colour, int amount, const std::string& channels)
{
    const TColor c = resolve_color(colour);
    // Without this exit an amount of 255 would turn every named channel to 255. Unlike in darken,
    // channels that are not named keep their value.
    if (amount >= 255) return c;
    // Saturates at 255: with amount 15, 200 becomes 215, while 240 and above become 255.
    auto up = [amount](int v) { return v >= 255 - amount ? 255 : v + amount; };
    const int r = names(channels, 'R') ? up(red_of(c)) : red_of(c);
    const int g = names(channels, 'G') ? up(green_of(c)) : green_of(c);
    const int b = names(channels, 'B') ? up(blue_of(c)) : blue_of(c);
    return rgb(r, g, b);
}
} // namespace vx

void P_InitColours()
{
    using namespace vx;
    using namespace vx::widgets;
    if (f_AutomatNachSetupStarten()) return;
    TColourScheme& s = gForms.Colours;
    const int n = UserCfg.Farbsatz.Code;
    // The colour-set number is read digit by digit: 1002 gives white bands by its thousands digit
    // and the second palette by its last. TvxForm::Paint takes the background pattern from the two
    // digits between.
    const bool white_bands = (n / 1000) % 10 > 0;
    // Last digits other than 1 and 2 take the first (system-based) value.
    const int d = n % 10;
    auto pick = [d](TColor first, TColor second) { return d == 2 ? second : first; };

    // Band, BandLabelText, LabelText, Page and DrawBack must be set before the lines below that
    // read them; moved later, those would copy the previous scheme's values.
    s.Band = white_bands ? clWhite : darken(clBtnFace, 15, "RGB");
    s.BandLabelText = white_bands ? clWhite : clBtnText;
    s.LeftHeadingText = white_bands ? clWhite : clBtnText;
    s.MainBack = clBtnFace;
    s.Page = clBtnFace;
    s.LabelText = clBtnText;
    s.HelpBack = rgb(255, 255, 239);
    s.EditorPaper = clWhite;
    s.PopupBack = rgb(255, 255, 239);
    s.GrafBack = clBtnFace;
    s.TableBand = s.Band;
    s.PanelBack = rgb(255, 255, 239);
    s.RowNameText = s.BandLabelText;
    s.FieldBack = clWindow;
    s.FocusedFieldBack = lighten(s.Page, UserCfg.HighlightFeld.Code, "RGB");
    s.FieldText = clWindowText;
    s.FieldUnderMouse = lighten(s.Page, UserCfg.HighlightMaus.Code, "RGB");
    s.MainBars = clWindow;
    s.ElementMark = rgb(170, 0, 0);
    s.UnitText = s.LabelText;
    // Each entry is background, text, italic. States 1 and 2 have a negative twin on the highlight
    // background; 3 and 4 look the same under either sign.
    s.ValueState[1] = {clWhite, clWindowText, false};
    s.ValueState[-1] = {clHighlight, clHighlightText, false};
    s.ValueState[2] = {clWhite, clGrayText, true};
    s.ValueState[-2] = {clHighlight, pick(clGrayText, clWhite), true};
    s.ValueState[3] = s.ValueState[-3] = {s.Page, s.LabelText, true};
    s.ValueState[4] = s.ValueState[-4] = {clWhite, clHighlight, false};
    s.HeadingText = clBtnText;
    s.GrafPanel = pick(darken(s.Band, 15, "RGB"), rgb(192, 192, 192));
    s.DrawBack = pick(lighten(s.Page, 15, "RGB"), rgb(197, 217, 239));
    s.DrawBack2 = s.DrawBack;
    s.InfoFill = s.InfoFill2 = pick(clInfoBk, rgb(255, 255, 179));
    s.DrawWindowFill = pick(clWindow, clWhite);
    s.DrawBandFill = s.DrawBandFill2 = pick(s.Band, rgb(199, 236, 163));
    s.DrawGreen = rgb(0, 128, 0);
    s.DrawBlue = rgb(0, 0, 255);
    s.DrawGrey = rgb(128, 128, 128);
    s.DrawRedBrown = s.DrawRedBrown2 = rgb(216, 73, 64);
    s.DrawBlack = s.DrawBlack2 = s.DrawBlack3 = 0;
    s.DrawFace = pick(clBtnFace, rgb(192, 192, 192));
    s.DrawPageFill = s.DrawPageFill2 = pick(s.Page, rgb(224, 224, 224));
    s.DrawCaption = pick(clActiveCaption, rgb(191, 130, 102));
    s.DrawBackShade = s.DrawBackShade2 = pick(s.DrawBack, rgb(224, 224, 224));
    s.DrawWhite = s.DrawWhite2 = clWhite;
    s.DrawGreen2 = rgb(153, 194, 143);
    s.DrawViolet = rgb(143, 151, 199);
    s.DrawFrameLight = pick(clWindowFrame, rgb(176, 176, 176));
    s.DrawFrameDark = pick(clWindowFrame, rgb(128, 128, 128));
    const TColor fixed[] = {rgb(204, 250, 191), rgb(199, 236, 163), rgb(178, 217, 153), rgb(153, 194, 143),
                            rgb(158, 186, 143)};
    // The first palette steps down from DrawBack by 20, 25, 30, 35 and 40 in red and blue, with
    // green at two thirds, so 13 for the first shade and 26 for the last. The second takes the
    // fixed row, which counts from 0.
    for (int i = 1; i <= 5; ++i) s.DrawShade[i] = pick(darken(s.DrawBack, 15 + 5 * i, "RB"), fixed[i - 1]);
}

// A chosen font counts only with a code above 0 and a name of at least three characters; otherwise
// Arial is used. The style is cleared, so a caller wanting bold must set it afterwards.
void P_SetFont(vx::widgets::TFont& font, int size)
{
    const TAuswahl& choice = UserCfg.BSchrift;
    font.Name = (choice.Code > 0 && choice.Text.size() >= 3) ? choice.Text : "Arial";
    const double configured = UserCfg.BSchriftgrad.Value;
    // An undefined configured size keeps the window layer's default. The
    // windows show no program font above 9 pt, and a size from a damaged
    // settings file is held to 1..9 pt before it is rounded (rounding a
    // number beyond an int is undefined).
    font.Size = size != -1                 ? size
                : std::isfinite(configured) ? static_cast<int>(std::lround(std::clamp(configured, 1.0, 9.0)))
                                            : 8;
    font.Charset = f_LanguageCharset();
    font.Style = 0;
    // Also caps a size passed in by the caller: 12 becomes 9.
    if (font.Size > 9) font.Size = 9;
}

std::string f_DefaultLayoutCode() { return "N.X2"; }
