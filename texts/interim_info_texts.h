#pragma once
// Interim: the least of the text services that the data files, the notice
// lists and the editor helpers call, until the text module lands here.
// Joining runs on one track (no singular/plural split), key references are
// left as they are, and message texts are looked up in MldList as loaded.
#include <cstdint>
#include <string>
#include <vector>

using TStringList = std::vector<std::string>;

// Texts at even positions, separators at odd positions; an empty text and
// the separator before it vanish.
std::string f_JoinTexts(const std::vector<std::string>& items);
// As f_JoinTexts, but an empty text keeps its separator (once the result is
// not empty).
std::string f_JoinTextsKeepEmpty(const std::vector<std::string>& items);

// Resolves "$Key" references (part 1 = singular). Interim: leaves the text.
void P_ExpandKeyRefs(std::string& text, int part, bool expand);

// The message catalogue as loaded (lines "id;sound codes;text").
inline TStringList MldList;
// Text of message id; empty when the catalogue has no such message.
std::string f_MeldText(std::int64_t id);

// Rich-text frame of the two info-text files, set when the files open.
inline std::string InfoRtfHeader;
inline std::string UpdateRtfHeader;
inline std::string InfoRtfTrailer;
// Block 0 of info file kind 1 or 2, as stored; empty when absent.
std::string f_InfoHeader(int kind);
std::string f_InfoTrailer();

// Font character set of the current language (0 = Western).
std::uint8_t f_LanguageCharset();
