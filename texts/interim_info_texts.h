#pragma once
// Interim: the info-text frame that the data files and the editor helpers
// use, until the info texts land here. The text joining, key references and
// the message catalogue are the real ones.
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <cstdint>
#include <string>
#include <vector>

using TStringList = std::vector<std::string>;

// Rich-text frame of the two info-text files, set when the files open.
inline std::string& InfoRtfHeader = vx::gTexts.InfoRtfHeader;
inline std::string& UpdateRtfHeader = vx::gTexts.UpdateRtfHeader;
inline std::string& InfoRtfTrailer = vx::gTexts.InfoRtfTrailer;
// Block 0 of info file kind 1 or 2, as stored; empty when absent.
std::string f_InfoHeader(int kind);
std::string f_InfoTrailer();

