#pragma once
// Ini files: single string values by section and key, in place of the
// private-profile calls of the platform the program came from. Section and key
// names compare without regard to letter case (CP1252 letters included); the
// file is CP1252 text with CR LF line ends and is created by the first write.
// Every read opens the file anew and every write replaces it whole through
// the atomic writer, so a crash never leaves a half-written file.
//
// Layout, line by line:
//   [Section]        a section header (blanks around the name are ignored)
//   Key=Value        a value; blanks around key and value are ignored, and one
//                    pair of double quotes around the value is removed
//   ;comment         ignored, like any other line without "="
#include <string>

namespace vx::ini {

// True and the value when the file has the key in the section.
bool read_value(const std::string& file, const std::string& section, const std::string& key,
                std::string& value);

// The value, or def when the file, the section or the key is missing.
std::string read_string(const std::string& file, const std::string& section,
                        const std::string& key, const std::string& def);

// Writes key=value into the section, creating the file and the section when
// missing and keeping every other line. False when the file cannot be
// written, or when the names or the value would break the line format (a
// line break anywhere, "]" in the section name, "=" in the key, an empty key).
bool write_value(const std::string& file, const std::string& section, const std::string& key,
                 const std::string& value);

// Letter-case folding of CP1252 names, shared with the registry store.
std::string fold_case(const std::string& s);

} // namespace vx::ini
