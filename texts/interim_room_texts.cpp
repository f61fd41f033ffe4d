/*
 * Turns a string of room digits into a readable list. Labels are collected first so that the last
 * is known when separators are chosen: "123" gives text 279, then 1, the and-word and 2.
 */
#include "texts/interim_room_texts.h"

#include "core/numbers/number_text.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <vector>

namespace {
std::string room_number_text(int n)
{
    if (n == 1) return f_Text1(st[279]);
    return std::to_string(n - 1);
}
} // namespace

std::string f_RoomListText(const std::string& rooms)
{
    std::vector<std::string> labels;
    for (char c : rooms) labels.push_back(room_number_text(f_DigitValue(c)));
    std::string out;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) out += i + 1 == labels.size() ? " " + f_LowerFirst(f_Text1(st[2465])) + " " : ", ";
        out += labels[i];
    }
    return out;
}
