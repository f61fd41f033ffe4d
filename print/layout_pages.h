#pragma once
// The print layout pages: the printer set-up (page 165) and its sub-pages
// for margins and fonts (166), titles and pictograms (167), logo (168),
// letterhead (169), address field (170) and the split flue path option
// (171). All edit the current print layout.
#include <string>

class TvxForm;

void PA_Drucken_DruckerEinrichten(TvxForm& form); // page 165
void PA_PrintMarginsFonts(TvxForm& form);         // page 166
void PA_PrintTitlesPictos(TvxForm& form);         // page 167
void PA_PrintLogo(TvxForm& form);                 // page 168
void PA_PrintFirKo(TvxForm& form);                // page 169
void PA_PrintAddressPosition(TvxForm& form);      // page 170
void PA_PrintMfzOption(TvxForm& form);            // page 171

// The logo's or letterhead's file name without folder and extension; the
// text for a missing file when there is none.
std::string f_LogoDisplayName();
std::string f_LetterheadDisplayName();
// The dependent logo dimension from the one given last, by the picture's
// size in pixels (nothing without a picture).
void P_LogoKeepAspect(int widthPx, int heightPx);

void P_ChooseLogoFile();
void P_ChooseLetterheadFile();
void P_ClearLogoFile();
void P_ClearLetterheadFile();
void P_EditLetterhead();
void P_OnLogoWidthChanged();
void P_OnLogoHeightChanged();

void P_RegisterLayoutPages();
