#pragma once
// The value records: the unit of every stored input field. Each carries its
// kind letter and a 32-bit state word (bit 0: the program set the value
// itself). The stored form is written and read by the value codec.
#include "core/numbers/undefined.h"

#include <cstdint>
#include <string>

struct TZahl {
    char Kind = 'R';
    std::int32_t State = 0;
    double Value = 0.0;        // in the base unit of Quantity
    std::uint8_t Quantity = 0; // index into the unit table
    std::uint8_t Unit = 1;     // display unit system 1..4
};

struct TAuswahl {
    char Kind = 'A'; // 'A', or 'L' for list-box selections ('D' for dates)
    std::int32_t State = 0;
    std::int32_t Code = 0;
    std::string Text;
};

struct TAuswahlCode {
    char Kind = 'C';
    std::int32_t State = 0;
    std::int32_t Code = 0; // 2 yes, 1 no
};

struct TString {
    char Kind = 'S';
    std::int32_t State = 0;
    std::string Text;
};

struct TNotiz {
    char Kind = 'M';
    std::int32_t State = 0;
    std::string Text;
};

struct TE2BVar {
    char Kind = 'E';
    std::int32_t State = 0;
    std::string Text;
};
