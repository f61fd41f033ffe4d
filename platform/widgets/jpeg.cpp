/*
 * Converts between JPEG data and TBitmap through libjpeg. Both decode entry points refuse a
 * missing source, then pass decode_with a lambda that attaches theirs; it owns the library object
 * and lets run_decoder do the reading. ErrorManager ties the library's C callbacks to that frame:
 * a fatal error jumps back into run_decoder, a warning is counted and judged at the end.
 * encode_jpeg goes the other way, row by row into a memory buffer.
 */
#include "platform/widgets/jpeg.h"

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace vx::widgets {
namespace {

// The library reports fatal errors through error_exit, which must not
// return: it jumps back to the decoding frame. Warnings (corrupt data the
// library would paper over) are counted and make the picture fail too.
struct ErrorManager {
    // Has to stay the first member: the library holds only a jpeg_error_mgr pointer, which the
    // callbacks cast back to ErrorManager.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    int warnings;
};

void on_error(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void on_message(j_common_ptr info, int level)
{
    // libjpeg passes -1 for a warning and zero or more for trace messages, which are ignored.
    if (level < 0) ++reinterpret_cast<ErrorManager*>(info->err)->warnings;
}

void silent(j_common_ptr) {}

// The source is set by the caller before this is entered. No object with a
// destructor lives in this frame between setjmp and a jump: out and rows
// belong to the caller, so a jump leaks nothing.
bool run_decoder(jpeg_decompress_struct& info, ErrorManager& err, TBitmap& out, std::vector<unsigned char>& row)
{
    // A longjmp from on_error makes setjmp return 1 here, so this has to come before the library
    // calls below.
    if (setjmp(err.jump) != 0) return false;
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    if (info.image_width == 0 || info.image_height == 0) return false;
    // Multiplied as long long so that large sides cannot overflow: 4096 x 4096 is just accepted,
    // 4097 x 4096 is refused.
    if (static_cast<long long>(info.image_width) * info.image_height > kMaxJpegPixels) return false;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) return false;
    const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
    row.resize(static_cast<std::size_t>(w) * 3);
    out.Width = w;
    out.Height = h;
    out.Pixels.assign(static_cast<std::size_t>(w) * h, 0);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row.data()};
        const int y = static_cast<int>(info.output_scanline);
        if (jpeg_read_scanlines(&info, rows, 1) != 1) return false;
        std::uint32_t* dst = out.Pixels.data() + static_cast<std::size_t>(y) * w;
        // Bytes 0x12, 0x34, 0x56 become 0x00123456; the top byte stays 0.
        for (int x = 0; x < w; ++x)
            dst[x] = (std::uint32_t(row[3 * x]) << 16) | (std::uint32_t(row[3 * x + 1]) << 8) | row[3 * x + 2];
    }
    // Finishing reads on to the end marker and can still raise warnings, so they are checked after
    // it.
    jpeg_finish_decompress(&info);
    return err.warnings == 0;
}

template <typename SetSource>
bool decode_with(SetSource set_source, TBitmap& out)
{
    out = TBitmap{};
    jpeg_decompress_struct info;
    ErrorManager err{};
    info.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = on_error;
    err.pub.emit_message = on_message;
    err.pub.output_message = silent;
    // Creation clears the struct except for a few fields such as err, so the error manager goes in
    // before it, the memory limit and the source after it.
    jpeg_create_decompress(&info);
    // Bounds the library's own working memory (progressive images buffer
    // their coefficients).
    info.mem->max_memory_to_use = 256L * 1024 * 1024;
    std::vector<unsigned char> row;
    set_source(info);
    const bool ok = run_decoder(info, err, out, row);
    jpeg_destroy_decompress(&info);
    if (!ok) out = TBitmap{};
    return ok;
}

} // namespace

bool decode_jpeg_file(std::FILE* file, TBitmap& out)
{
    if (file == nullptr) {
        out = TBitmap{};
        return false;
    }
    return decode_with([file](jpeg_decompress_struct& info) { jpeg_stdio_src(&info, file); }, out);
}

bool decode_jpeg(const unsigned char* data, std::size_t size, TBitmap& out)
{
    if (data == nullptr || size == 0) {
        out = TBitmap{};
        return false;
    }
    return decode_with(
        [data, size](jpeg_decompress_struct& info) {
            jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
        },
        out);
}

std::string encode_jpeg(const TBitmap& bitmap, int quality)
{
    if (bitmap.empty()) return {};
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer and size 0, the library allocates with malloc and grows as needed.
    // Pointer and size are final only after jpeg_finish_compress, and the buffer is then freed
    // here.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(bitmap.Width);
    info.image_height = static_cast<JDIMENSION>(bitmap.Height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // Quality is clamped, 0 to 1 and 150 to 100; TRUE keeps the quantization tables within
    // baseline limits.
    jpeg_set_quality(&info, quality < 1 ? 1 : quality > 100 ? 100 : quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(bitmap.Width) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < bitmap.Width; ++x) {
            const std::uint32_t p = bitmap.pixel(x, y);
            row[3 * x] = static_cast<unsigned char>(p >> 16);
            row[3 * x + 1] = static_cast<unsigned char>(p >> 8);
            row[3 * x + 2] = static_cast<unsigned char>(p);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

} // namespace vx::widgets
