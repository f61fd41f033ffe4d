/*
 * Answers two fixed questions about domain codes with switch tables and keeps no state.
 */
#include "core/text/interim_domain_codes.h"

bool f_WKatWithFan(int k)
{
    switch (k) {
    case 10: case 20: case 60: case 65: case 70: case 71: case 75: case 100: return true;
    default: return false;
    }
}

// Codes can share a letter: 12, 13 and 14 all give "W", 30 and 31 both give "S".
std::string f_FuelLetter(int fuel)
{
    switch (fuel) {
    case 101: return "1";
    case 102: return "2";
    case 15: return "B";
    case 11: return "D";
    case 20: return "E";
    case 40: return "F";
    case 86: return "G";
    case 80: return "H";
    case 50: return "K";
    case 21: return "L";
    case 25: return "M";
    case 85: return "P";
    case 70: return "R";
    case 30: case 31: return "S";
    case 60: return "T";
    case 12: case 13: case 14: return "W";
    case 90: return "X";
    case 81: return "Z";
    // One byte, not a UTF-8 sequence.
    case 10: return "\xD6"; // "O" with diaeresis in CP1252
    default: return {};
    }
}
