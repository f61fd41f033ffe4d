#pragma once
// Interim: the selection-list texts and list ids that the default settings
// and the project reset ask of the selection-list service, until the texts
// subsystem provides that service. The text of a code is left empty (a
// selection without text shows its list's text once the lists are read);
// the list ids follow the edition rules the callers rely on.
#include "core/values/value_records.h"

#include <cstdint>
#include <initializer_list>
#include <string>

// The list's text for the record's code; interim: always empty.
std::string f_AuswahlText(const TAuswahl& value, std::initializer_list<std::int32_t> listIds);

std::int32_t f_AwlIdWerzCategory(); // heat-generator categories
std::int32_t f_AwlId4142();         // air-supply kinds (4142, or 4143 when every heat generator burns gas)
std::int32_t f_AwlId8014();         // chimney categories
std::int32_t f_AwlId8634A();        // standard resistances of transition pieces (38634 in edition 90)
std::int32_t f_AwlId8636(std::int32_t nodeSet); // node fittings (38636 in edition 90)
std::string f_LetterTitleA(std::int32_t n);     // the title of combustion-air network n

// The caption of the main window: the product line with the logged-in user's
// name in brackets.
std::string f_UserProductLine();

// A parsed catalogue line, as far as the project migration reads it: the
// bracket tag of the remark (the text between "[" and "]", such as "/POR/").
struct TAuswRec {
    std::string RemarkTag;
};
// The catalogue line that begins with the number and ";" in the catalogue of
// the list id; empty when not found. Interim: no catalogue is read, so every
// number counts as not found.
std::string f_CatalogueLineByNumber(std::int32_t number, std::int32_t listId);
void P_ParseCatalogueLine(const std::string& line, int a, bool b, TAuswRec& rec);
// Refills the approval texts of chimney product a from the catalogue; true
// when any text was set. Interim: no catalogue, nothing set.
bool f_UpdateApprovalTexts(int a);

// Text-table keys of the captions of the product file dialogs (reading,
// saving, the data) of connecting pieces and chimney products; the dialogs
// take their singular text. Interim: no captions yet, empty texts.
std::string f_CapConnectorRead();
std::string f_CapConnectorSave();
std::string f_CapConnectorData();
std::string f_CapFlueRead();
std::string f_CapFlueSave();
std::string f_CapFlueData();
// The dimension text of heat generator i; the cross-section text of section
// b of chimney product a. Interim: empty texts.
std::string f_WerzSizeText(int i);
std::string f_ProductSectionText(int one, int b, int a);
