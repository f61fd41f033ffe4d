#pragma once
// The expanders of an approval's coded columns, offered by the shell to the
// texts' info composer, which writes the details of a chosen approval.
// Declarations only: the code tables stay in the shell (approval_search.cpp).
#include <string>

// The material codes of a column ("^AL,DI^") as language texts.
std::string f_ExpandMaterialCodes(const std::string& text);
// The product codes of a column ("^ALU^") as language texts.
std::string f_ExpandProductCodes(const std::string& text);
