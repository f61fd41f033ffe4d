/*
 * Cuts a table entry at its first "|"; without one, the whole text is returned.
 */
#include "texts/interim_text_table.h"

std::string f_Text1(const std::string& text)
{
    return text.substr(0, text.find('|'));
}
