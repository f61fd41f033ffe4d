#pragma once
// Interim: the picture name of a grade mark, until the result-line output
// of the printed and shown results lands here under the same name.
#include <string>

// The mark is "#n" or "n": "Aw_ErgNOK" followed by |n| when n < 0,
// "Aw_ErgOK" followed by n when n > 0, empty for 0, an empty mark or a mark
// that is no integer.
std::string f_GradeIconName(const std::string& mark);
