// Packs the pictures of the bitmap library into "vbx_PIC.bms":
//   vx_picpack <name table> <picture folder> <output file>
// Each line of the name table is "name;W x H;frame;letters" ("#" starts a
// comment). The picture is <folder>/<NAME>.bmp when that file exists (upper-
// or the table's case), else a placeholder drawn here: a coloured tile with a
// frame and up to three letters on a background whose colour sits in the
// bottom-left pixel (the glyphs' transparent colour), or for the frame
// "pattern" an opaque tile for page backgrounds.
#include "platform/widgets/graphics.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {
using vx::widgets::TBitmap;

// Packs a colour as 0xRRGGBB, so px(255, 0, 255) gives 0xFF00FF. Nothing is masked: a component
// outside 0..255 would spill into its neighbours.
std::uint32_t px(int r, int g, int b) { return (std::uint32_t(r) << 16) | (g << 8) | b; }

// 3 x 5 letters, one row of three bits per entry, top row first.
const char* glyph_rows(char c)
{
    // The highest bit (4) is the left column. 'A' is 2, 5, 7, 5, 5, which draws .#., #.#, ###,
    // #.#, #.#. Rows may be zero bytes, so callers must read exactly five and not stop at a
    // terminator.
    switch (c) {
    case 'A': return "\x2\x5\x7\x5\x5"; case 'B': return "\x6\x5\x6\x5\x6"; case 'C': return "\x3\x4\x4\x4\x3";
    case 'D': return "\x6\x5\x5\x5\x6"; case 'E': return "\x7\x4\x6\x4\x7"; case 'F': return "\x7\x4\x6\x4\x4";
    case 'G': return "\x3\x4\x5\x5\x3"; case 'H': return "\x5\x5\x7\x5\x5"; case 'I': return "\x7\x2\x2\x2\x7";
    case 'J': return "\x1\x1\x1\x5\x2"; case 'K': return "\x5\x5\x6\x5\x5"; case 'L': return "\x4\x4\x4\x4\x7";
    case 'M': return "\x5\x7\x7\x5\x5"; case 'N': return "\x6\x5\x5\x5\x5"; case 'O': return "\x2\x5\x5\x5\x2";
    case 'P': return "\x6\x5\x6\x4\x4"; case 'Q': return "\x2\x5\x5\x6\x3"; case 'R': return "\x6\x5\x6\x5\x5";
    case 'S': return "\x3\x4\x2\x1\x6"; case 'T': return "\x7\x2\x2\x2\x2"; case 'U': return "\x5\x5\x5\x5\x7";
    case 'V': return "\x5\x5\x5\x5\x2"; case 'W': return "\x5\x5\x7\x7\x5"; case 'X': return "\x5\x5\x2\x5\x5";
    case 'Y': return "\x5\x5\x2\x2\x2"; case 'Z': return "\x7\x1\x2\x4\x7"; case '0': return "\x7\x5\x5\x5\x7";
    case '1': return "\x2\x6\x2\x2\x7"; case '2': return "\x6\x1\x2\x4\x7"; case '3': return "\x6\x1\x2\x1\x6";
    case '4': return "\x5\x5\x7\x1\x1"; case '5': return "\x7\x4\x6\x1\x6"; case '6': return "\x3\x4\x7\x5\x7";
    case '7': return "\x7\x1\x2\x2\x2"; case '8': return "\x7\x5\x7\x5\x7"; case '9': return "\x7\x5\x7\x1\x6";
    // A character without a glyph, lower case included, draws nothing but still takes up its
    // width.
    default: return "\x0\x0\x0\x0\x0";
    }
}

std::uint32_t hash_colour(const std::string& name)
{
    // FNV-1a over the name's bytes, with unsigned wrap-around: the same name gets the same colour
    // in each run.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Mid-dark tones so that white letters read on them.
    return px(40 + h % 140, 40 + (h >> 8) % 140, 40 + (h >> 16) % 140);
}

TBitmap placeholder(const std::string& name, int w, int h, const std::string& frame, const std::string& letters)
{
    TBitmap b;
    b.Width = w;
    b.Height = h;
    const std::uint32_t tile = hash_colour(name);
    if (frame == "pattern") {
        // A light tile with a diagonal weave, seamless at the overlap of one
        // pixel the form leaves between copies.
        b.Pixels.assign(std::size_t(w) * h, px(226, 232, 240));
        // Adding 64, a multiple of 16, leaves the diagonals where they are. Where x - y + 64 is
        // still negative the test holds too, because the remainder of a multiple of 16 is 0. The
        // OR lifts each channel of the tile colour to at least 120.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x + y) % 8 == 0 || (x - y + 64) % 16 == 0) b.Pixels[std::size_t(y) * w + x] = tile | px(120, 120, 120);
        return b;
    }
    const std::uint32_t background = px(255, 0, 255); // the bottom-left pixel: transparent
    b.Pixels.assign(std::size_t(w) * h, background);
    // The loops leave out the outermost ring of pixels, which keeps the background colour and with
    // it the bottom-left pixel.
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) b.Pixels[std::size_t(y) * w + x] = tile;
    if (frame == "box" || frame == "raised") {
        const std::uint32_t light = frame == "raised" ? px(230, 230, 230) : px(30, 30, 30);
        const std::uint32_t dark = px(30, 30, 30);
        for (int x = 1; x < w - 1; ++x) b.Pixels[std::size_t(1) * w + x] = light, b.Pixels[std::size_t(h - 2) * w + x] = dark;
        // Runs after the rows and so decides the shared corners: on a raised tile the bottom-left
        // one turns light and the top-right one dark.
        for (int y = 1; y < h - 1; ++y) b.Pixels[std::size_t(y) * w + 1] = light, b.Pixels[std::size_t(y) * w + w - 2] = dark;
    }
    // Two letters at double size need 2 * (6 + 2) - 2 = 14 pixels, which fits a tile 20 wide;
    // three stay single at 3 * (3 + 1) - 1 = 11.
    const int scale = (w >= 20 && letters.size() <= 2) ? 2 : 1;
    const int lw = 3 * scale, gap = scale;
    const int total = static_cast<int>(letters.size()) * (lw + gap) - gap;
    int x0 = (w - total) / 2;
    const int y0 = (h - 5 * scale) / 2;
    for (char c : letters) {
        const char* rows = glyph_rows(c);
        for (int r = 0; r < 5; ++r)
            for (int col = 0; col < 3; ++col)
                if (rows[r] & (4 >> col))
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx) {
                            const int x = x0 + col * scale + dx, y = y0 + r * scale + dy;
                            // Clips to the area inside the outline. This also keeps the write
                            // within the buffer when the letters are larger than the tile and x0
                            // or y0 is negative.
                            if (x > 1 && x < w - 2 && y > 1 && y < h - 2) b.Pixels[std::size_t(y) * w + x] = px(255, 255, 255);
                        }
        x0 += lw + gap;
    }
    return b;
}

// Changes ASCII letters only; other bytes pass through unchanged.
std::string upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Leaves the output untouched when the file cannot be opened, so the caller can try another
// spelling with the same buffer.
bool read_file(const std::filesystem::path& p, std::string& out)
{
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: vx_picpack <name table> <picture folder> <output>\n";
        return 2;
    }
    std::ifstream table(argv[1]);
    if (!table) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    // The whole pack is collected in memory, so a bad entry or picture ends the run before the
    // output is touched.
    std::string out;
    std::string line;
    int count = 0, lineNo = 0;
    while (std::getline(table, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        // A trailing ";" adds no empty field, so the letters may be missing altogether; an empty
        // frame passes only when letters follow it.
        for (std::string part; std::getline(ss, part, ';');) f.push_back(part);
        int w = 0, h = 0;
        // Names are limited to the 16 bytes of the record's name field, and 3 x 3 is the smallest
        // size with a pixel inside the ring.
        if (f.size() < 3 || f[0].empty() || f[0].size() > 16 || std::sscanf(f[1].c_str(), "%dx%d", &w, &h) != 2 ||
            w < 3 || h < 3 || w > 256 || h > 256) {
            std::cerr << argv[1] << ":" << lineNo << ": bad entry\n";
            return 1;
        }
        const std::string name = upper(f[0]);
        std::string bmp;
        if (!read_file(folder / (name + ".bmp"), bmp) && !read_file(folder / (f[0] + ".bmp"), bmp)) {
            // The table's size, frame and letters matter only here; a picture read from a file
            // keeps its own size.
            bmp = vx::widgets::encode_bmp24(placeholder(name, w, h, f[2], f.size() > 3 ? upper(f[3]) : ""));
        } else if (vx::widgets::bmp_length(reinterpret_cast<const unsigned char*>(bmp.data()), bmp.size()) != bmp.size()) {
            std::cerr << name << ".bmp: not an uncompressed BMP the library reads\n";
            return 1;
        }
        // Each record is the name padded with blanks to 16 bytes, then the BMP. No separate length
        // is written, which is why a file whose BMP length differs from its byte count is refused
        // above.
        std::string padded = name;
        padded.resize(16, ' ');
        out += padded;
        out += bmp;
        ++count;
    }
    const std::string tmp = std::string(argv[3]) + ".tmp";
    {
        std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
        o.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!o) {
            std::cerr << "cannot write " << tmp << "\n";
            return 1;
        }
    }
    // The inner block has closed the stream by now, so its buffer is written out before the
    // temporary file takes the target's name.
    std::filesystem::rename(tmp, argv[3]);
    std::cout << count << " pictures packed\n";
    return 0;
}
