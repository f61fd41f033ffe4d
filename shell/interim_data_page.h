#pragma once
// Interim: which kind of data is on screen, until the main menu provides it
// under the same name.
#include <cstdint>

// The page of the first input host form when it is one of the data pages 24,
// 61, 87, 103 and 145 and the current form is neither the element-assignment
// form nor the text editor window; otherwise 0.
std::uint8_t f_DataPageCode();
