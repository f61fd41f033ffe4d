// Writes a product search list ("vbx_WSRC.txt", "vbx_SSRC.txt") from a plain
// source: in a line with a "|" the text after it is the tail the program
// keeps scrambled (the heat generators' further values); it is scrambled with
// the program's own line scrambler and the "|" dropped. Lines without "|"
// are copied as they are. Lines end in CR LF as the shipped lists do.
//
//   vx_searchfiles <source> <target>
#include "core/datafiles/scrambler.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: vx_searchfiles <source> <target>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    // Fixed start letters: the same source always gives the same file.
    vx::reset_scrambler_random();
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t bar = line.find('|');
        if (bar != std::string::npos) line = line.substr(0, bar) + f_ScrambleText(line.substr(bar + 1));
        out << line << "\r\n";
    }
    std::ofstream target(argv[2], std::ios::binary | std::ios::trunc);
    target << out.str();
    if (!target.flush()) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
