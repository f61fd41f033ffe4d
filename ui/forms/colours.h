#pragma once
// The colour scheme and the program font. All forms and page elements take
// their colours from one block of values that P_InitColours fills at start-up
// and again when the user changes a colour setting; most of them derive from
// the window system's colours so that the program follows the desktop, and a
// second, fixed palette is chosen by the last digit of the colour-set number.
#include "core/base/arr.h"
#include "platform/widgets/graphics.h"

#include <cstdint>
#include <string>

namespace vx {
using widgets::TColor;

struct TStateColours {
    TColor Back = 0, Text = 0;
    bool Italic = false;
};

struct TColourScheme {
    TColor MainBack = widgets::clBtnFace;
    TColor Page = widgets::clBtnFace;
    TColor LabelText = widgets::clBtnText;
    TColor Band = 0;
    TColor BandLabelText = widgets::clBtnText;
    TColor HelpBack = 0;
    TColor EditorPaper = widgets::clWhite;
    TColor PopupBack = 0;
    TColor GrafBack = widgets::clBtnFace;
    TColor TableBand = 0;
    TColor PanelBack = 0;
    TColor RowNameText = 0;
    TColor FieldBack = widgets::clWindow;
    TColor FocusedFieldBack = 0;
    TColor FieldText = widgets::clWindowText;
    TColor FieldUnderMouse = 0;
    TColor MainBars = widgets::clWindow;
    TColor ElementMark = 0;
    TColor UnitText = 0;
    Arr<TStateColours, -4, 4> ValueState{}; // by value state; 0 unused
    TColor HeadingText = widgets::clBtnText;
    TColor LeftHeadingText = widgets::clBtnText;
    TColor GrafPanel = 0, DrawBack = 0, DrawBack2 = 0, InfoFill = 0, InfoFill2 = 0, DrawWindowFill = 0;
    TColor DrawBandFill = 0, DrawBandFill2 = 0, DrawGreen = 0, DrawBlue = 0, DrawGrey = 0;
    TColor DrawRedBrown = 0, DrawRedBrown2 = 0, DrawBlack = 0, DrawBlack2 = 0, DrawBlack3 = 0;
    TColor DrawFace = 0, DrawPageFill = 0, DrawPageFill2 = 0, DrawCaption = 0;
    TColor DrawBackShade = 0, DrawBackShade2 = 0, DrawWhite = 0, DrawWhite2 = 0, DrawGreen2 = 0, DrawViolet = 0;
    TColor DrawFrameLight = 0, DrawFrameDark = 0;
    Arr<TColor, 1, 5> DrawShade{};
};

// darken and lighten of the scheme; channels is a set of the letters "R",
// "G", "B". Amount 255 leaves the colour unchanged (system colours come back
// resolved).
TColor darken(TColor colour, int amount, const std::string& channels);
TColor lighten(TColor colour, int amount, const std::string& channels);
} // namespace vx

// Fills the colour scheme from the user configuration (nothing in the
// calculation-engine run mode).
void P_InitColours();
// Sets the font to the program font; size -1 takes the configured size.
void P_SetFont(vx::widgets::TFont& font, int size);
// Default layout code of input rows.
std::string f_DefaultLayoutCode();
