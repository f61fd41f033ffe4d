// Command-line front end of the data-file compiler: the build runs it over the
// sources in data/ and writes the data files into the program folder.
//
//   vx_datac <target folder> <source file>...
//
// Exit code 0 when every source compiled cleanly, 1 when one fits no row of
// the data-file table, could not be compiled or had lines skipped, 2 on usage.
#include "core/datafiles/compile_sources.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: vx_datac <target folder> <source file>...\n");
        return 2;
    }
    const std::string target = argv[1];
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        std::vector<std::string> messages;
        const bool fileOk = vx::compile_source_file(argv[i], target, messages);
        for (const auto& m : messages) std::fprintf(fileOk ? stdout : stderr, "%s\n", m.c_str());
        ok = ok && fileOk;
    }
    return ok ? 0 : 1;
}
