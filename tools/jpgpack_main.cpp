// Packs the JPEG pictures of one or more folders into the picture pack:
//   vx_jpgpack <picture folder>... <index file> <data file>
// Every "*.jpg" file of the folders becomes one picture named by its file name
// without the extension, upper-cased; the pictures follow one another in the
// data file in name order, and the index gets one line "NAME;offset;length"
// per picture. A file that does not decode as a JPEG stops the packer.
#include "core/text/text_case.h"
#include "platform/system/files.h"
#include "platform/widgets/jpeg.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: vx_jpgpack <picture folder>... <index file> <data file>\n";
        return 2;
    }
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (int k = 1; k < argc - 2; ++k)
        for (const auto& e : fs::directory_iterator(argv[k])) {
            std::string ext = e.path().extension().string();
            if (e.is_regular_file() && vx::cp1252_upper(ext) == ".JPG") files.push_back(e.path());
        }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return vx::cp1252_upper(a.stem().string()) < vx::cp1252_upper(b.stem().string());
    });
    for (std::size_t k = 1; k < files.size(); ++k)
        if (vx::cp1252_upper(files[k - 1].stem().string()) == vx::cp1252_upper(files[k].stem().string())) {
            std::cerr << "vx_jpgpack: picture named twice: " << files[k].string() << "\n";
            return 1;
        }
    std::string data, index;
    for (const fs::path& f : files) {
        std::string bytes;
        vx::widgets::TBitmap check;
        if (!vx::sys::read_file_whole(f.string(), bytes) ||
            !vx::widgets::decode_jpeg(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), check)) {
            std::cerr << "vx_jpgpack: not a readable JPEG: " << f.string() << "\n";
            return 1;
        }
        const std::string name = vx::cp1252_upper(f.stem().string());
        if (name.find(';') != std::string::npos) {
            std::cerr << "vx_jpgpack: \";\" in a picture name: " << f.string() << "\n";
            return 1;
        }
        index += name + ";" + std::to_string(data.size()) + ";" + std::to_string(bytes.size()) + "\r\n";
        data += bytes;
    }
    if (!vx::sys::write_file_atomic(argv[argc - 1], data) || !vx::sys::write_file_atomic(argv[argc - 2], index)) {
        std::cerr << "vx_jpgpack: cannot write the pack\n";
        return 1;
    }
    return 0;
}
