/*
 * Paints canvas calls into a TRaster in memory and converts rasters to bitmaps and PNG data.
 * Shapes end in fill, put or blend, which limit themselves to clip(), so callers may pass
 * coordinates outside the picture. Text goes to the process-wide painter and meter set by
 * set_raster_text, with a plain estimate when they are missing. The canvas holds only a reference,
 * so the raster has to outlive it. encode_png and decode_png share the chunk layout and the
 * unfiltered row format, and a change to one has to be matched in the other.
 */
#include "platform/widgets/raster_canvas.h"

#include "platform/system/files.h"

#include <algorithm>
#include <cstdlib>
#include <zlib.h>

namespace vx::widgets {

namespace {

// The text services of the window backend; installed with the backend and
// kept for the program run like the backend itself.
struct TRasterTextServices {
    TRasterTextPainter Painter;
    TRasterTextMeter Meter;
};
TRasterTextServices& text_services()
{
    static TRasterTextServices services;
    return services;
}

// Without a backend: the metric font of the recording printer at screen
// resolution, half an em per character.
TPoint plain_text_size(const TFont& font, const std::string& text)
{
    // Size 12 at 96 dpi gives 16 pixels of height and 8 per byte of text. The inner limits keep
    // tiny fonts at one pixel or more, where the integer division would give 0.
    const int size = std::max(1, font.Size);
    return {static_cast<int>(text.size()) * std::max(1, size * 96 / 144), std::max(1, size * 96 / 72)};
}

void put_be32(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

// The caller makes sure that four bytes exist at this place. The casts through unsigned char stop
// bytes from 0x80 up from being sign-extended into the higher ones.
std::uint32_t get_be32(const std::string& s, std::size_t at)
{
    return (std::uint32_t(static_cast<unsigned char>(s[at])) << 24) |
           (std::uint32_t(static_cast<unsigned char>(s[at + 1])) << 16) |
           (std::uint32_t(static_cast<unsigned char>(s[at + 2])) << 8) | std::uint32_t(static_cast<unsigned char>(s[at + 3]));
}

// The length field counts only the data, while the checksum covers the four type letters and the
// data, as PNG demands.
void put_chunk(std::string& out, const char* type, const std::string& data)
{
    put_be32(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    put_be32(out, static_cast<std::uint32_t>(
                      crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// Bounds what decode_png allocates: 16384 rows of 1 + 4 * 16384 bytes are about 1 GiB.
constexpr int kMaxPngSide = 16384;

} // namespace

// Negative sides become 0. Pixels is sized from the members, not the parameters, which works
// because Width and Height are declared before it.
TRaster::TRaster(int w, int h, std::uint32_t argb)
    : Width(std::max(0, w)), Height(std::max(0, h)), Pixels(static_cast<std::size_t>(Width) * Height, argb)
{
}

std::uint32_t opaque_argb(TColor c)
{
    const TColor v = resolve_color(c);
    return 0xFF000000u | (std::uint32_t(red_of(v)) << 16) | (std::uint32_t(green_of(v)) << 8) | std::uint32_t(blue_of(v));
}

void set_raster_text(TRasterTextPainter painter, TRasterTextMeter meter)
{
    text_services().Painter = std::move(painter);
    text_services().Meter = std::move(meter);
}

// The set clip cut down to the raster. When the two do not meet, the result is empty or inverted,
// and the pixel tests and loops then paint nothing.
TRect TRasterCanvas::clip() const
{
    TRect r{0, 0, raster_.Width, raster_.Height};
    if (clipped_) {
        r.Left = std::max(r.Left, clip_.Left);
        r.Top = std::max(r.Top, clip_.Top);
        r.Right = std::min(r.Right, clip_.Right);
        r.Bottom = std::min(r.Bottom, clip_.Bottom);
    }
    return r;
}

void TRasterCanvas::put(int x, int y, std::uint32_t argb)
{
    const TRect c = clip();
    if (x < c.Left || y < c.Top || x >= c.Right || y >= c.Bottom) return;
    raster_.at(x, y) = argb;
}

void TRasterCanvas::blend(int x, int y, std::uint32_t argb)
{
    const TRect c = clip();
    if (x < c.Left || y < c.Top || x >= c.Right || y >= c.Bottom) return;
    std::uint32_t& d = raster_.at(x, y);
    const std::uint32_t a = argb >> 24, da = d >> 24;
    // Straight alpha, source over destination.
    const std::uint32_t oa = a * 255 + da * (255 - a);
    // Both pixels are fully transparent; going on would divide by zero.
    if (oa == 0) return;
    std::uint32_t out = ((oa + 127) / 255) << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t sc = (argb >> shift) & 255, dc = (d >> shift) & 255;
        out |= ((sc * a * 255 + dc * da * (255 - a) + oa / 2) / oa) << shift;
    }
    d = out;
}

// Right and bottom are exclusive. An empty or inverted rectangle paints nothing.
void TRasterCanvas::fill(int l, int t, int r, int b, std::uint32_t argb)
{
    const TRect c = clip();
    l = std::max(l, c.Left);
    t = std::max(t, c.Top);
    r = std::min(r, c.Right);
    b = std::min(b, c.Bottom);
    if (r <= l) return;
    for (int y = t; y < b; ++y)
        std::fill_n(raster_.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * raster_.Width + l, std::max(0, r - l), argb);
}

// A pen dot: PenWidth pixels square around the point.
void TRasterCanvas::dot(int x, int y, std::uint32_t argb)
{
    const int w = std::max(1, PenWidth);
    if (w == 1) {
        put(x, y, argb);
        return;
    }
    // Even widths reach one pixel further right and down: width 4 at x = 10 covers 9 to 12, width
    // 3 covers 9 to 11.
    const int l = x - (w - 1) / 2, t = y - (w - 1) / 2;
    fill(l, t, l + w, t + w, argb);
}

void TRasterCanvas::FillRect(const TRect& r)
{
    if (BrushColor == clNone) return;
    fill(r.Left, r.Top, r.Right, r.Bottom, opaque_argb(BrushColor));
}

void TRasterCanvas::FrameRect(const TRect& r)
{
    // Without this test an inverted rectangle would still get some of its edges. The frame is one
    // pixel wide whatever PenWidth says.
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    const std::uint32_t c = opaque_argb(PenColor);
    fill(r.Left, r.Top, r.Right, r.Top + 1, c);
    fill(r.Left, r.Bottom - 1, r.Right, r.Bottom, c);
    fill(r.Left, r.Top, r.Left + 1, r.Bottom, c);
    fill(r.Right - 1, r.Top, r.Right, r.Bottom, c);
}

void TRasterCanvas::Line(int x1, int y1, int x2, int y2)
{
    const std::uint32_t c = opaque_argb(PenColor);
    // Far outside points would make the walk long: a drawing never needs
    // more than a few screens.
    constexpr int kFar = 1 << 20;
    if (std::abs(x1) > kFar || std::abs(x2) > kFar || std::abs(y1) > kFar || std::abs(y2) > kFar) return;
    if (x1 == x2 || y1 == y2) {
        // Level and upright lines (every pipe of a drawing) are the pen's
        // squares side by side: one rectangle, not a square per pixel, which
        // a wide pen on a fine print drawing makes thousands of times dearer.
        const int w = std::max(1, PenWidth), back = (w - 1) / 2;
        // Both end points are included, as in the dot walk. From x = 5 to 2 at y = 10 with width
        // 3, columns 1 to 6 and rows 9 to 11 are filled.
        fill(std::min(x1, x2) - back, std::min(y1, y2) - back, std::max(x1, x2) - back + w,
             std::max(y1, y2) - back + w, c);
        return;
    }
    // Bresenham's walk with dy kept negative, so one error term serves every direction. From (0,0)
    // to (3,1) it visits (0,0), (1,0), (2,1) and (3,1).
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        dot(x1, y1, c);
        if (x1 == x2 && y1 == y2) break;
        // Taken once before both tests, so that a diagonal step judges x and y by the same error.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void TRasterCanvas::TextOut(int x, int y, const std::string& text)
{
    if (text.empty()) return;
    const TRasterTextServices& s = text_services();
    // A painter that answers false falls through to the bar, just as a missing one does.
    if (s.Painter && s.Painter(raster_, clip(), x, y, Font, text)) return;
    const TPoint size = plain_text_size(Font, text);
    // The bar is one row high, second from the bottom of the estimated box: size 12 at y = 100
    // paints row 114.
    const int base = y + size.Y - 2;
    fill(x, base, x + size.X, base + 1, opaque_argb(Font.Color));
}

int TRasterCanvas::TextWidth(const std::string& text)
{
    const TRasterTextServices& s = text_services();
    return s.Meter ? s.Meter(Font, text).X : plain_text_size(Font, text).X;
}

int TRasterCanvas::TextHeight(const std::string& text)
{
    const TRasterTextServices& s = text_services();
    return s.Meter ? s.Meter(Font, text).Y : plain_text_size(Font, text).Y;
}

void TRasterCanvas::DrawPart(int x, int y, const TBitmap& bitmap, int w, int h)
{
    // The part is taken from the bitmap's top-left corner and never scaled; a larger w or h is cut
    // to the bitmap.
    w = std::min(w, bitmap.Width);
    h = std::min(h, bitmap.Height);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (bitmap.opaque_at(i, j)) {
                // Only an Alpha bitmap has a meaningful top byte. For others it is replaced by
                // 0xFF, otherwise the raster would take on whatever alpha it holds.
                if (bitmap.Alpha)
                    blend(x + i, y + j, bitmap.pixel(i, j));
                else
                    put(x + i, y + j, 0xFF000000u | (bitmap.pixel(i, j) & 0xFFFFFFu));
            }
}

void TRasterCanvas::DrawRaster(int x, int y, const TRaster& raster)
{
    for (int j = 0; j < raster.Height; ++j)
        for (int i = 0; i < raster.Width; ++i) {
            // Pixels with any alpha replace the target together with that alpha; unlike in
            // DrawPart, nothing is mixed.
            const std::uint32_t p = raster.at(i, j);
            if ((p >> 24) != 0) put(x + i, y + j, p);
        }
}

void TRasterCanvas::Rectangle(const TRect& r)
{
    if (BrushColor != clNone) fill(r.Left, r.Top, r.Right, r.Bottom, opaque_argb(BrushColor));
    // The border grows inwards from r, so a wide pen does not reach outside a rectangle that is
    // large enough to hold it.
    const int w = std::max(1, PenWidth);
    const std::uint32_t c = opaque_argb(PenColor);
    fill(r.Left, r.Top, r.Right, r.Top + w, c);
    fill(r.Left, r.Bottom - w, r.Right, r.Bottom, c);
    fill(r.Left, r.Top, r.Left + w, r.Bottom, c);
    fill(r.Right - w, r.Top, r.Right, r.Bottom, c);
}

void TRasterCanvas::Polygon(const std::vector<TPoint>& points)
{
    if (points.empty()) return;
    // Filled by scan lines (even-odd), then outlined.
    if (BrushColor != clNone && points.size() >= 3) {
        const std::uint32_t c = opaque_argb(BrushColor);
        int top = points[0].Y, bottom = points[0].Y;
        for (const TPoint& p : points) {
            top = std::min(top, p.Y);
            bottom = std::max(bottom, p.Y);
        }
        const TRect cl = clip();
        // Limiting the rows first spares the edge search for rows that fill would discard. bottom
        // is inclusive here, hence the - 1.
        top = std::max(top, cl.Top);
        bottom = std::min(bottom, cl.Bottom - 1);
        std::vector<int> xs;
        for (int y = top; y <= bottom; ++y) {
            xs.clear();
            // Sampling at the middle of the row means that no integer corner lies on the scan
            // line, so a corner is not counted twice.
            const double yc = y + 0.5;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const TPoint& a = points[i];
                const TPoint& b = points[(i + 1) % points.size()];
                // Skips edges that do not cross this row. Level edges always drop out here, which
                // keeps the division below from meeting a zero height.
                if ((a.Y <= yc) == (b.Y <= yc)) continue;
                // For the triangle (0,0), (10,0), (0,10) at y = 4, the slanted edge gives 10 - 4.5
                // + 0.5 = 6 and the upright one 0, so pixels 0 to 6 are filled.
                xs.push_back(static_cast<int>(a.X + (yc - a.Y) * (b.X - a.X) / double(b.Y - a.Y) + 0.5));
            }
            std::sort(xs.begin(), xs.end());
            // A closed outline crosses a row an even number of times; the sorted crossings pair up
            // as entry and exit.
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2) fill(xs[i], y, xs[i + 1] + 1, y + 1, c);
        }
    }
    TCanvas::Polygon(points);
}

void TRasterCanvas::SetClip(const TRect& r)
{
    // Stored as given and cut to the raster in clip() at each use.
    clip_ = r;
    clipped_ = true;
}

void TRasterCanvas::ClearClip() { clipped_ = false; }

TBitmap bitmap_of_raster(const TRaster& raster, TColor background)
{
    TBitmap out;
    out.Width = raster.Width;
    out.Height = raster.Height;
    out.Pixels.resize(raster.Pixels.size());
    const std::uint32_t bg = opaque_argb(background);
    for (std::size_t i = 0; i < raster.Pixels.size(); ++i) {
        const std::uint32_t p = raster.Pixels[i];
        const std::uint32_t a = p >> 24;
        std::uint32_t mixed = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            // Weighted by alpha and rounded: white at alpha 128 on black gives (255 * 128 + 127) /
            // 255 = 128. The top byte of the result stays 0.
            const std::uint32_t c = ((p >> shift) & 255) * a + ((bg >> shift) & 255) * (255 - a);
            mixed |= ((c + 127) / 255) << shift;
        }
        out.Pixels[i] = mixed;
    }
    return out;
}

TBitmap bitmap_with_alpha(const TRaster& raster)
{
    TBitmap out;
    out.Width = raster.Width;
    out.Height = raster.Height;
    // Makes DrawPart blend these pixels instead of painting them opaque.
    out.Alpha = true;
    out.Pixels = raster.Pixels;
    return out;
}

std::string encode_png(const TRaster& raster)
{
    if (raster.empty()) return {};
    std::string rows;
    // Each row takes one filter byte and four per pixel, so a width of 10 needs 41 bytes.
    rows.reserve(static_cast<std::size_t>(raster.Height) * (1 + 4 * static_cast<std::size_t>(raster.Width)));
    for (int y = 0; y < raster.Height; ++y) {
        rows += '\0'; // no filter
        for (int x = 0; x < raster.Width; ++x) {
            const std::uint32_t p = raster.at(x, y);
            // PNG wants the order R, G, B, A, while the raster keeps alpha in the top byte.
            rows += static_cast<char>(p >> 16);
            rows += static_cast<char>(p >> 8);
            rows += static_cast<char>(p);
            rows += static_cast<char>(p >> 24);
        }
    }
    // Goes in as the room available, enough for the worst case, and comes back from compress2 as
    // the size used; the string is then cut to it.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                  static_cast<uLong>(rows.size()), 6) != Z_OK)
        return {};
    packed.resize(packedSize);
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    put_be32(ihdr, static_cast<std::uint32_t>(raster.Width));
    put_be32(ihdr, static_cast<std::uint32_t>(raster.Height));
    // The explicit length is needed because the literal contains zero bytes, at which a plain
    // conversion would stop.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA
    put_chunk(out, "IHDR", ihdr);
    put_chunk(out, "IDAT", packed);
    put_chunk(out, "IEND", {});
    return out;
}

bool save_png(const TRaster& raster, const std::string& path)
{
    const std::string data = encode_png(raster);
    return !data.empty() && vx::sys::write_file_atomic(path, data);
}

bool decode_png(const std::string& data, TRaster& out)
{
    // The signature plus one complete IHDR chunk: 4 length, 4 type, 13 data and 4 checksum bytes.
    if (data.size() < 8 + 25 || data.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) return false;
    std::size_t at = 8;
    std::uint32_t w = 0, h = 0;
    int channels = 0;
    std::string packed;
    while (at + 12 <= data.size()) {
        const std::uint32_t len = get_be32(data, at);
        // The 12 bytes are the length, type and checksum around the data. The loop condition
        // guarantees them, so the subtraction cannot wrap below zero.
        if (len > data.size() - at - 12) return false;
        const std::string type = data.substr(at + 4, 4);
        const std::string body = data.substr(at + 8, len);
        if (type == "IHDR") {
            if (len != 13) return false;
            w = get_be32(body, 0);
            h = get_be32(body, 4);
            if (body[8] != 8 || body[10] != 0 || body[11] != 0 || body[12] != 0) return false;
            // Colour type 6 is RGBA, 2 is RGB; other types leave channels at 0 and are refused.
            channels = body[9] == 6 ? 4 : body[9] == 2 ? 3 : 0;
            if (channels == 0 || w == 0 || h == 0 || w > kMaxPngSide || h > kMaxPngSide) return false;
        } else if (type == "IDAT") {
            // The compressed stream may be split over several IDAT chunks, so it is joined before
            // unpacking.
            packed += body;
        } else if (type == "IEND") {
            break;
        }
        at += 12 + len;
    }
    // Still 0 when no IHDR chunk was met, so the size is unknown.
    if (channels == 0) return false;
    const std::size_t stride = 1 + static_cast<std::size_t>(w) * channels;
    std::string rows(stride * h, '\0');
    uLongf size = static_cast<uLongf>(rows.size());
    // The unpacked data has to fill the rows exactly: an RGB picture 2 pixels wide has 7 bytes a
    // row, and a shorter or longer stream is refused.
    if (uncompress(reinterpret_cast<Bytef*>(rows.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        size != rows.size())
        return false;
    out = TRaster(static_cast<int>(w), static_cast<int>(h));
    for (std::uint32_t y = 0; y < h; ++y) {
        const unsigned char* row = reinterpret_cast<const unsigned char*>(rows.data()) + y * stride;
        if (row[0] != 0) return false; // only unfiltered rows, as written here
        for (std::uint32_t x = 0; x < w; ++x) {
            const unsigned char* p = row + 1 + x * channels;
            const std::uint32_t a = channels == 4 ? p[3] : 255;
            out.at(static_cast<int>(x), static_cast<int>(y)) = (a << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        }
    }
    return true;
}

} // namespace vx::widgets
