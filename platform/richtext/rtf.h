#pragma once
// Reading and writing the RTF subset of the program's rich texts.
//
// The reader takes "\rtf1 \ansi \ansicpg \deff \fonttbl \colortbl \par \pard
// \plain \b \i \ul \ulnone \fs \f \cf \ql \qc \qr \qj \li \ri \fi \tx \tab
// \line \'hh \uN \ucN", the escapes "\\ \{ \}" and the symbols "\~ \- \_";
// other control words are skipped, and groups it does not know (pictures,
// objects, "{\*...}" destinations) are kept raw. It is hardened against
// hostile input: every limit below is checked and an input past one is
// refused with a status, never read in part.
//
// The writer writes the same subset: "\'hh" for characters of CP1252, "\uN"
// for the others, "\", "{" and "}" escaped. Reading what it wrote gives the
// same document, and writing that again the same bytes.
#include "platform/richtext/rich_document.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vx::rt {

inline constexpr std::size_t kMaxInputBytes = 32u * 1024u * 1024u;
inline constexpr int kMaxGroupDepth = 64;
inline constexpr std::size_t kMaxControlWordLetters = 32;

enum class ReadStatus : std::uint8_t {
    Ok,
    NotRtf,          // does not open with "{\rtf"
    TooLarge,        // more than kMaxInputBytes
    TooDeep,         // groups nested deeper than kMaxGroupDepth
    WordTooLong,     // a control word of more than kMaxControlWordLetters
    BadBinary,       // "\binN" longer than the bytes left, or negative
    Unbalanced,      // a "}" without its "{", or a raw group left open
};

struct ReadResult {
    ReadStatus Status = ReadStatus::Ok;
    std::size_t Offset = 0; // byte where the reading stopped
    bool ok() const { return Status == ReadStatus::Ok; }
};

// A readable description of the status ("group depth above 64" ...).
std::string describe(const ReadResult& result);

// True when the bytes open with "{\rtf" (the test that decides between rich
// and plain text).
bool looks_like_rtf(std::string_view bytes);

// Reads the bytes into the document; on a refusal the document is left as
// an empty document.
ReadResult read_rtf(std::string_view bytes, Document& document);

std::string write_rtf(const Document& document);

// The RTF form of a plain text, for inserting values into RTF built by the
// program: "\", "{" and "}" escaped, bytes from 0x80 as "\'hh", a line
// break as "\par ". The text is CP1252.
std::string rtf_escape(std::string_view cp1252);

} // namespace vx::rt
