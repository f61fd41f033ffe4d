#pragma once
// The pending message (the message kinds are in texts/texts_service.h).
#include "texts/texts_service.h"

#include <cstdint>
#include <string>

// The pending message, held by the message window.
struct TMeldRec {
    bool modal = false;   // being shown modally
    bool pending = false; // prepared and not yet shown
    bool append = false;  // the next prepared message is appended to this one
    std::int32_t kind = mkInformation;
    std::string title;
    std::string text;
    // The text's markup is expanded already (before its values were filled
    // in, so that a value such as a file name is shown as it is).
    bool textExpanded = false;
    std::string soundCodes; // recorded-speech codes, "," separated
    bool answer = false;    // the user pressed OK
    // A question with a way back (three buttons): the user pressed its
    // Cancel button, Escape or the window's close box.
    bool back = false;
};

// The answer to a question with a way back.
enum class TMeldChoice { Yes, No, Back };

// A message as it was handed to the display (or recorded in its place).
struct TMeldShown {
    std::int32_t kind = 0;
    std::string title;
    std::string text;
    std::string soundCodes;
    bool modal = false;
    int buttons = 0; // 0 none, 1 OK, 2 OK and Cancel, 3 Yes, No and Cancel
};
