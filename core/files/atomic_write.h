#pragma once
// The one whole-file writer of the program. Every file the program writes as
// a whole (projects, settings, registry and ini stores, lists) goes through
// write_file_atomic: the bytes go to a temporary file in the same folder,
// which then replaces the target by rename. A failure at any step removes the
// temporary file and leaves the old target untouched, so a crash or a full
// disk never leaves a half-written file behind.
//
// Callers that report failures through numbered messages and retry use
// f_WriteStringToFile (core/files/file_utils.h), which is built on this.
#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

// Writes the bytes as the whole content of path (a CP1252 path; "\" and "/"
// separate folders). True when the target holds exactly these bytes. An
// existing target keeps its permission bits; a link is followed and its
// target replaced.
bool write_file_atomic(const std::string& path, std::string_view bytes);

// Reads count bytes from the start of the file (count < 0: the whole file).
// True only when that many bytes were read; out is left unchanged otherwise.
bool read_file_whole(const std::string& path, std::string& out, std::int64_t count = -1);

} // namespace vx
