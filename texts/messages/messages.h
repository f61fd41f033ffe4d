#pragma once
// Message catalogue "vbx_MLD.TX$" and the preparation of numbered messages.
// After unscrambling an entry begins on a line whose first character is ";";
// while it holds 22 or fewer ";" the next file line is appended with a ";"
// between them. Fields after the leading ";": 1 id, 2 sound codes, 3 German,
// 4 English, 5..25 languages 3 to 23, each trimmed.
//
// In the unattended run modes MeldAllowed is false and every routine returns
// at once; f_ShowMeld shows only a pending message. Without an installed display (tests, no user interface) a shown
// message is recorded in vx::gTexts.MeldLog.
#include "texts/messages/meld_types.h"
#include "texts/texts_state.h"
#include "texts/texts_service.h"

#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

// The message kinds, TMeldArgs, TMeldWhere, MeldAllowed, f_MeldText,
// P_SetMeldById and f_MeldOK are in texts/texts_service.h.
void P_MeldLookup(std::int64_t id, std::string& text, std::string& soundCodes,
                  TMeldWhere where = TMeldWhere::current());
void P_SetMeld(std::int32_t kind, const std::string& title, const std::string& text, const TMeldArgs& args,
               const std::string& soundCodes);
bool f_ShowMeld(bool modal, int buttons);
bool f_MeldTextOK(std::int32_t kind, const std::string& title, const std::string& text,
                  const std::string& soundCodes, const TMeldArgs& args = {});
bool f_MeldOKCancel(std::int32_t kind, const std::string& title, std::int64_t id, const TMeldArgs& args = {},
                    TMeldWhere where = TMeldWhere::current());
// A question with three answers: Yes, No, and Cancel for the way back
// (also Escape and the close box). Without messages it answers No, as the
// OK/Cancel question does.
TMeldChoice f_MeldYesNoBack(std::int32_t kind, const std::string& title, std::int64_t id, const TMeldArgs& args = {},
                            TMeldWhere where = TMeldWhere::current());
void P_MeldTextRefs(const std::string& title, const std::string& text);
// Input row state flags word (bit 1: not editable; 2, 4, 128, 256 the reason).
void P_SetInputStateMeld(std::int32_t rowStateFlags);
// A deferred message waits for the message timer, which shows it (modally)
// only in the debug mode (bit 0 of TestFlags) and drops it otherwise.
void P_SetDeferredMeld(const std::string& title, const std::string& text);
bool f_ShowDeferredMeld();

namespace vx {
// Loads "vbx_MLD.TX$" of the program folder; false when it cannot be opened.
bool load_message_catalogue();
// The text between "!<" and ">!"; empty when there is none.
std::string marked_part(const std::string& text);
} // namespace vx
