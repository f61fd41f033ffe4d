#pragma once
// The standard output of a shell command (pdftotext, pdfinfo, ...), for the
// tests that read back what the printer wrote.
#include <cstdio>
#include <string>

namespace vx::test {
inline std::string command_output(const std::string& command)
{
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}
} // namespace vx::test
