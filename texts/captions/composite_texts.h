#pragma once
// Short composite texts: list texts shortened to a count or to a width, the
// start and status lines, address captions, the installation summary, the
// feature list of the flue system, accessory captions and the summary of
// the print parts.
#include "texts/texts_service.h"

#include <functional>
#include <string>

// ";"-separated list: the first n texts longer than one character, joined
// with ", ", "..." when more were counted; the default when none.
std::string f_FirstTextsOfList(const std::string& list, int n, const std::string& defaultText);
// As many texts of the list as fit in w x 12 pixels of the text-measure
// service; the listing ends at the first empty text.
std::string f_TextsFittingWidth(const std::string& list, int w, const std::string& defaultText);

std::string f_StartFormLine1();
// The second line of the start window: the program title.
std::string f_StartFormLine2();

std::string f_AdrItemCaption(int item, int part);
std::string f_AdrKindCaption(int part);
// Title of the address page: one text with the shared user administration,
// another without.
std::string f_AdrTitleCaption();
// Where addresses are kept: the user configuration's storage place, or with
// the shared user administration its language, storage place and switch.
std::string f_AddressLine();
std::string f_RotatePicName(int code);

std::string f_CountsLine();
std::string f_WithWithoutConnector();
void P_ProjectFeatureList(std::string& text);
std::string f_SilencerCaption(int n);
std::string f_AccessoryCaptionA();
std::string f_AccessoryCaptionB();
std::string f_AccessoryCaptionC();
std::string f_HintTextA();
std::string f_HintTextB();
std::string f_HintText();
std::string f_HintTextList();

std::string f_PrintContentsList(int width);
std::string f_PrintFileList1(int width);
std::string f_PrintFileList2(int width);

namespace vx {
// Pixel width of a text on the canvas of the form that shows it. The page
// framework installs the measure of its canvas; without one every byte
// counts 7 pixels. Tests install a fixed metric.
void set_text_measure(std::function<int(const std::string&)> measure);
int measure_text(const std::string& text);
} // namespace vx
