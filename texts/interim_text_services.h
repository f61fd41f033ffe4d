#pragma once
// Interim: the few text services that the project reset, the file layer and
// its dialogs ask of the texts subsystem and that it does not offer yet.
#include <cstdint>
#include <string>

// The title of combustion-air network n; interim: its number.
std::string f_LetterTitleA(std::int32_t n);

// The caption of the main window: the product line with the logged-in user's
// name in brackets.
std::string f_UserProductLine();

// Refills the approval texts of chimney product a from the catalogue; true
// when any text was set. Interim: nothing set.
bool f_UpdateApprovalTexts(int a);

// The dimension text of heat generator i; the cross-section text of section
// b of chimney product a. Interim: empty texts.
std::string f_WerzSizeText(int i);
std::string f_ProductSectionText(int one, int b, int a);
