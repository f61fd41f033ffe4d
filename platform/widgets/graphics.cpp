/*
 * Resolves colour values, reads and writes uncompressed BMP images, and strips accelerator marks
 * from captions. Both BMP readers go through layout_of, which checks the headers against the bytes
 * available and works out where the rows lie, so that decoding can index the data without further
 * bounds checks. Decoded pixels are stored top row first, blue in the low byte and red in the
 * third, with alpha in the top byte when a 32-bit image has it. The functions keep no state
 * between calls.
 */
#include "platform/widgets/graphics.h"

#include <cstdlib>

namespace vx::widgets {

// A value without kSystemBit is already a colour and only loses its top byte. Otherwise the low
// byte picks from a fixed table, and an index not listed gives the same light grey as 15.
TColor resolve_color(TColor c)
{
    if ((c & kSystemBit) == 0) return c & 0x00FFFFFFu;
    switch (c & 0xFF) {
    case 0: return rgb(200, 200, 200);
    case 2: return rgb(153, 180, 209);
    case 5: return rgb(255, 255, 255);
    case 6: return rgb(100, 100, 100);
    case 8: return rgb(0, 0, 0);
    case 13: return rgb(0, 120, 215);
    case 14: return rgb(255, 255, 255);
    case 15: return rgb(240, 240, 240);
    case 17: return rgb(109, 109, 109);
    case 18: return rgb(0, 0, 0);
    case 24: return rgb(255, 255, 225);
    default: return rgb(240, 240, 240);
    }
}

namespace {
// The top byte is widened to unsigned before its shift, since a byte of 128 or more would
// otherwise reach the sign bit of int.
std::uint32_t u32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::int32_t i32(const unsigned char* p) { return static_cast<std::int32_t>(u32(p)); }

// Pictures of the user interface are small; anything larger is damage.
constexpr std::int32_t kMaxSide = 4096;

struct Layout {
    std::size_t length = 0, offset = 0, stride = 0, palette = 0;
    int width = 0, height = 0, bits = 0;
    bool top_down = false;
};

// Fills l as it goes, so its fields mean something only when the result is true. Bytes after the
// image are accepted, but the header's size and pixel offset must match the computed ones exactly.
bool layout_of(const unsigned char* d, std::size_t avail, Layout& l)
{
    if (avail < 14 + 40 || d[0] != 'B' || d[1] != 'M') return false;
    const std::uint32_t size = u32(d + 2), off = u32(d + 10), info = u32(d + 14);
    if (info != 40 && info != 108 && info != 124) return false;
    if (avail < 14 + std::size_t(info)) return false;
    const std::int32_t w = i32(d + 18), h = i32(d + 22);
    const int planes = u16(d + 26), bits = u16(d + 28);
    const std::uint32_t compression = u32(d + 30), used = u32(d + 46);
    if (planes != 1 || compression != 0) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    // A negative height marks rows stored top first. Bounding both sides here also keeps std::abs
    // away from the smallest int and the size sums below from overflowing.
    if (w <= 0 || w > kMaxSide || h == 0 || h < -kMaxSide || h > kMaxSide) return false;
    std::size_t palette = 0;
    if (bits <= 8) {
        const std::uint32_t full = 1u << bits;
        if (used > full) return false;
        // A count of 0 stands for the full table, for example 16 entries at 4 bits.
        palette = used ? used : full;
    } else if (used > 256) {
        return false;
    } else {
        palette = used; // an optional table that true-colour images may carry
    }
    l.width = w;
    l.height = std::abs(h);
    l.top_down = h < 0;
    l.bits = bits;
    l.palette = palette;
    // Rows are padded to whole 4-byte units: 5 pixels at 24 bits are 120 bits, which round up to
    // 128, so 16 bytes.
    l.stride = ((std::size_t(w) * bits + 31) / 32) * 4;
    l.offset = 14 + std::size_t(info) + palette * 4;
    l.length = l.offset + l.stride * std::size_t(l.height);
    return size == l.length && off == l.offset && l.length <= avail;
}
} // namespace

std::size_t bmp_length(const unsigned char* data, std::size_t avail)
{
    Layout l;
    return layout_of(data, avail, l) ? l.length : 0;
}

// On failure out is left as it was.
bool decode_bmp(const unsigned char* d, std::size_t avail, TBitmap& out)
{
    Layout l;
    if (!layout_of(d, avail, l)) return false;
    out = TBitmap{};
    out.Width = l.width;
    out.Height = l.height;
    out.Pixels.assign(std::size_t(l.width) * l.height, 0);
    const unsigned char* pal = d + 14 + u32(d + 14);
    for (int row = 0; row < l.height; ++row) {
        const unsigned char* src = d + l.offset + l.stride * row;
        const int y = l.top_down ? row : l.height - 1 - row;
        std::uint32_t* line = out.Pixels.data() + std::size_t(y) * l.width;
        // True colour row by row (the print library's pictures).
        if (l.bits == 24) {
            // Four bytes at a time, the fourth (the next pixel's) dropped;
            // the row's last pixel by its three, which may end the file.
            int x = 0;
            for (; x + 1 < l.width; ++x, src += 3) line[x] = u32(src) & 0xFFFFFFu;
            line[x] = (std::uint32_t(src[2]) << 16) | (std::uint32_t(src[1]) << 8) | src[0];
            continue;
        }
        if (l.bits == 32) {
            for (int x = 0; x < l.width; ++x, src += 4) line[x] = u32(src);
            continue;
        }
        for (int x = 0; x < l.width; ++x) {
            std::uint32_t px = 0;
            const int per_byte = 8 / l.bits;
            const int byte = src[x / per_byte];
            // The leftmost pixel sits in the highest bits. At 4 bits, pixel 3 is in byte 1 with
            // shift 0, the low half.
            const int shift = (per_byte - 1 - x % per_byte) * l.bits;
            const std::size_t index = (byte >> shift) & ((1 << l.bits) - 1);
            // An index past a shortened palette leaves the pixel black instead of reading row data
            // as a colour.
            if (index < l.palette) {
                const unsigned char* p = pal + index * 4;
                px = (std::uint32_t(p[2]) << 16) | (p[1] << 8) | p[0];
            }
            line[x] = px;
        }
    }
    // A 32-bit image whose fourth bytes are not all zero carries its alpha
    // channel there (the drawn pictures of the bitmap library); otherwise
    // the bytes are padding and the image is opaque.
    if (l.bits == 32) {
        bool alpha = false;
        for (std::uint32_t p : out.Pixels) alpha = alpha || (p >> 24) != 0;
        if (!alpha)
            for (std::uint32_t& p : out.Pixels) p &= 0xFFFFFFu;
        out.Alpha = alpha;
    }
    return true;
}

std::string encode_bmp24(const TBitmap& b)
{
    const std::size_t stride = ((std::size_t(b.Width) * 24 + 31) / 32) * 4;
    const std::size_t length = 54 + stride * b.Height;
    // The zero fill supplies the row padding and the header fields not set below, such as
    // compression.
    std::string s(length, '\0');
    auto put32 = [&s](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 255);
    };
    s[0] = 'B';
    s[1] = 'M';
    put32(2, static_cast<std::uint32_t>(length));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(b.Width));
    put32(22, static_cast<std::uint32_t>(b.Height));
    s[26] = 1;
    s[28] = 24;
    put32(34, static_cast<std::uint32_t>(stride * b.Height));
    put32(38, 3780); // 96 dpi
    put32(42, 3780);
    for (int y = 0; y < b.Height; ++y) {
        // The positive height written above means bottom-up rows, so picture row 0 goes last.
        const std::size_t row = 54 + stride * (b.Height - 1 - y);
        for (int x = 0; x < b.Width; ++x) {
            const std::uint32_t px = b.pixel(x, y);
            s[row + x * 3] = static_cast<char>(px & 255);
            s[row + x * 3 + 1] = static_cast<char>((px >> 8) & 255);
            s[row + x * 3 + 2] = static_cast<char>((px >> 16) & 255);
        }
    }
    return s;
}

// "Save &As" gives "Save As" with position 5, a byte index into the result; "A && B" gives "A & B"
// with -1. Later marks are removed too, but only the first is reported. A lone & at the very end
// is kept.
std::string strip_accelerator(const std::string& caption, int* accel_pos)
{
    std::string out;
    int pos = -1;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != '&' && pos < 0) pos = static_cast<int>(out.size());
        }
        out += caption[i];
    }
    if (accel_pos) *accel_pos = pos;
    return out;
}

} // namespace vx::widgets
