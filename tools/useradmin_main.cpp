// Writes the user-administration file of an installation from a plain list,
// with every password hashed:
//
//   vx_useradmin <plain list> <administration file>
//
// The plain list holds, one per line, first the administrator line
// "passwords asked;administrator name;administrator password" (passwords
// asked: 1 or true), then one line per user "active;number;name;password".
// The administration file is "vbx_ULNBV_<customer number>.TX$" in the
// program folder. The plain list holds clear passwords: delete it after use.
// Exit code 0 when the file was written, 1 when the list is unusable or the
// file could not be written, 2 on usage.
#include "core/text/text_helpers.h"
#include "platform/system/files.h"
#include "shell/users/users.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines_of(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = vx::trim_blanks(std::string_view(bytes).substr(start, end - start));
        if (!line.empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vx_useradmin <plain list> <administration file>\n");
        return 2;
    }
    std::string bytes;
    if (!vx::sys::read_file_whole(argv[1], bytes, -1, 4 * 1024 * 1024)) {
        std::fprintf(stderr, "vx_useradmin: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<std::string> lines = lines_of(bytes);
    if (lines.empty()) {
        std::fprintf(stderr, "vx_useradmin: %s holds no administrator line\n", argv[1]);
        return 1;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (vx::user_name_allowed(f_SemiField(lines[i], 3))) continue;
        std::fprintf(stderr, "vx_useradmin: line %zu names no usable user\n", i + 1);
        return 1;
    }
    const std::string file = vx::make_user_admin_file(lines);
    if (file.empty() || !vx::sys::write_file_atomic(argv[2], file)) {
        std::fprintf(stderr, "vx_useradmin: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s: %zu users\n", argv[2], lines.size() - 1);
    return 0;
}
