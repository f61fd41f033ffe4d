#include "print/engine/titles.h"

#include "core/editor/editor_helpers.h"
#include "core/files/file_utils.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/printer_selection.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using vx::widgets::TBitmap;
using vx::widgets::TCanvas;

namespace {

constexpr double kTitleBandMm = 8.0;
constexpr double kTitlePictoMm = 7.0;
constexpr std::uint32_t kWhite = 0xFFFFFF;

bool pictures_on() { return f_PrintLayout().PictoGenerell.Code == 2; }
bool pictos_in_titles() { return f_PrintLayout().PictoInTitel.Code == 2; }

// The report line of a title: the title and, when the first name is given,
// every non-empty pictogram name, each after a ";".
std::string with_pictogram_names(std::string line, const std::vector<std::string>& pictograms)
{
    if (pictograms.empty() || vx::trim_blanks(pictograms[0]).empty()) return line;
    for (const std::string& name : pictograms)
        if (!name.empty()) line += ";" + name;
    return line;
}

void print_band_title(int& y, const std::string& title, const std::string& tag, double size,
                      const std::vector<std::string>& pictograms)
{
    const int top = y;
    const int bottom = y + f_MmToPixY(2, kTitleBandMm);
    const int design = f_PrintLayout().TitelDesign.Code;
    if (design == 21 || design == 22) {
        const vx::widgets::TColor fill = design == 22 ? vx::widgets::rgb(224, 224, 224) : vx::widgets::clWhite;
        P_PrintRect(top, bottom, fill, 0.5, vx::widgets::clBlack, 1, 0, 0);
    } else {
        P_PrintHLine(top, 0, 0);
        P_PrintHLine(bottom, 0, 0);
    }
    const double f = size <= 10 + 1e-9 ? 0.2 - (size - 10) * 0.05 : 0.2 - (size - 10) * 0.1;
    int ty = top + static_cast<int>(vx::round_half_even((bottom - top) * f));
    P_PrintLine(ty, tag + title);
    if (pictos_in_titles()) {
        double x = DruCtrl.PrintWidthMm;
        bool first = true;
        for (const std::string& name : pictograms) {
            if (name.empty()) continue;
            f_PrintPicto(top + f_MmToPixY(2, 0.5), x, name, kTitlePictoMm, true, true, 2);
            x -= 0.5;
            if (first) x -= kTitlePictoMm;
            first = false;
        }
    }
    y = bottom + DruCtrl.LineHeight / 2;
}

// A copy of the library's picture of the name; empty when it has none.
TBitmap library_picture(const std::string& name)
{
    if (!BitmapList) return {};
    TvxBitmap* entry = BitmapList->f_Bitmap(name);
    if (!entry) return {};
    TBitmap copy = *entry;
    P_ReleaseBitmap(entry);
    return copy;
}

// The pictogram of the name in a box of H pixels' height: the box follows
// the screen picture's size, the drawing in it comes from the print library
// where it has the name, sharp on paper. Made once per output job; null
// when the library has no picture of the name.
const TPrintedPicto* printed_picto(const std::string& name, int H, bool whiteBackground)
{
    std::string key = name;
    key += '\x01';
    key += std::to_string(H);
    key += whiteBackground ? "W" : "";
    auto& pictos = vx::gPrintEngine.Pictos;
    auto known = pictos.find(key);
    if (known == pictos.end()) {
        TPrintedPicto picto;
        TBitmap bitmap = library_picture(name);
        if (!bitmap.empty()) {
            bitmap.Transparent = false;
            if (whiteBackground || bitmap.Alpha) vx::print::whiten_background(bitmap);
            const TBitmap sharp = f_PrintLibraryPicture(name);
            picto.Width = bitmap.Width;
            picto.Height = bitmap.Height;
            const int k = H / bitmap.Height;
            if (k > 0)
                picto.Scaled = vx::print::box_resample(
                    sharp.Width >= bitmap.Width && sharp.Height >= bitmap.Height ? sharp : bitmap, k * bitmap.Width,
                    k * bitmap.Height);
        }
        known = pictos.emplace(std::move(key), std::move(picto)).first;
    }
    return known->second.Width > 0 ? &known->second : nullptr;
}

} // namespace

namespace vx::print {

void whiten_background(TBitmap& bitmap)
{
    if (bitmap.empty()) return;
    if (bitmap.Alpha) {
        // A drawn picture: laid on white by its alpha channel.
        for (std::uint32_t& p : bitmap.Pixels) {
            const std::uint32_t a = p >> 24;
            std::uint32_t out = 0;
            for (int shift = 0; shift <= 16; shift += 8)
                out |= ((((p >> shift) & 255) * a + 255 * (255 - a) + 127) / 255) << shift;
            p = out;
        }
        bitmap.Alpha = false;
        return;
    }
    const std::uint32_t corner = bitmap.pixel(0, 0);
    if (corner == kWhite) return;
    for (std::uint32_t& p : bitmap.Pixels)
        if (p == corner) p = kWhite;
}

namespace {

// A whole-number enlargement (the pictograms): every target pixel covers
// one source pixel, so the box is that pixel without its alpha byte, and a
// target row repeats the row before it.
void enlarge_whole(const TBitmap& bitmap, TBitmap& out)
{
    const int width = out.Width, height = out.Height;
    const int kx = width / bitmap.Width, ky = height / bitmap.Height;
    for (int ty = 0; ty < height; ++ty) {
        std::uint32_t* row = out.Pixels.data() + static_cast<std::size_t>(ty) * width;
        if (ty % ky != 0) {
            std::copy_n(row - width, width, row);
            continue;
        }
        const std::uint32_t* src = bitmap.Pixels.data() + static_cast<std::size_t>(ty / ky) * bitmap.Width;
        for (int sx = 0; sx < bitmap.Width; ++sx) std::fill_n(row + sx * kx, kx, src[sx] & 0xFFFFFFu);
    }
}

// The source columns each target column covers, [columns, columnEnds): at
// least one. They are the same for every row.
struct TBoxColumns {
    std::vector<int> columns, columnEnds;
    TBoxColumns(int sourceWidth, int width)
        : columns(static_cast<std::size_t>(width) + 1), columnEnds(static_cast<std::size_t>(width))
    {
        for (int tx = 0; tx < width; ++tx) {
            columns[static_cast<std::size_t>(tx)] = tx * sourceWidth / width;
            columnEnds[static_cast<std::size_t>(tx)] =
                std::max(columns[static_cast<std::size_t>(tx)] + 1, (tx + 1) * sourceWidth / width);
        }
    }
};

// Whether the three channels of a box's sum fit 21 bits each, so that
// resample_lanes may sum them at once.
bool lanes_hold(const TBitmap& bitmap, int height)
{
    const int highest = (bitmap.Height + height - 1) / height + 1;
    return static_cast<std::int64_t>(bitmap.Width) * highest * 255 < (std::int64_t{1} << 21);
}

// The three channels are summed at once, 21 bits apart, as long as no sum
// can reach the next (lanes_hold): per target row, the column sums of its
// source rows, added up along the row, whose differences are the boxes'
// sums.
void resample_lanes(const TBitmap& bitmap, const TBoxColumns& boxes, TBitmap& out)
{
    const int width = out.Width, height = out.Height;
    const std::vector<int>& columns = boxes.columns;
    const std::vector<int>& columnEnds = boxes.columnEnds;
    constexpr std::uint64_t kLane = (std::uint64_t{1} << 21) - 1;
    const auto spread = [](std::uint64_t p) { return (p & 0xFFu) | ((p & 0xFF00u) << 13) | ((p & 0xFF0000u) << 26); };
    // A box of 2^s pixels: each channel's sum shifted by s is its mean,
    // at most 255 and so within its lane's low byte; the bits that come
    // down from the next lane lie above it.
    const auto mean_of = [](std::uint64_t box, int s) {
        const std::uint64_t m = box >> s;
        return static_cast<std::uint32_t>(((m >> 26) & 0xFF0000u) | ((m >> 13) & 0xFF00u) | (m & 0xFFu));
    };
    const auto power_of_two = [](int n) { return (n & (n - 1)) == 0 ? std::countr_zero(static_cast<unsigned>(n)) : -1; };
    std::vector<int> columnShift(static_cast<std::size_t>(width));
    for (int tx = 0; tx < width; ++tx)
        columnShift[static_cast<std::size_t>(tx)] =
            power_of_two(columnEnds[static_cast<std::size_t>(tx)] - columns[static_cast<std::size_t>(tx)]);
    const auto sw = static_cast<std::size_t>(bitmap.Width);
    std::vector<std::uint64_t> running(sw + 1, 0);
    for (int ty = 0; ty < height; ++ty) {
        const int y0 = ty * bitmap.Height / height;
        const int y1 = std::max(y0 + 1, (ty + 1) * bitmap.Height / height);
        const std::uint32_t* row = bitmap.Pixels.data() + static_cast<std::size_t>(y0) * sw;
        std::uint64_t sum = 0;
        if (y1 - y0 == 1) {
            for (std::size_t sx = 0; sx < sw; ++sx) running[sx + 1] = sum += spread(row[sx]);
        } else {
            for (std::size_t sx = 0; sx < sw; ++sx) {
                std::uint64_t column = 0;
                for (const std::uint32_t* p = row + sx; p < row + static_cast<std::size_t>(y1 - y0) * sw; p += sw)
                    column += spread(*p);
                running[sx + 1] = sum += column;
            }
        }
        const int rowShift = power_of_two(y1 - y0);
        std::uint32_t* target = out.Pixels.data() + static_cast<std::size_t>(ty) * width;
        for (int tx = 0; tx < width; ++tx) {
            const auto x0 = static_cast<std::size_t>(columns[static_cast<std::size_t>(tx)]);
            const auto x1 = static_cast<std::size_t>(columnEnds[static_cast<std::size_t>(tx)]);
            const std::uint64_t box = running[x1] - running[x0];
            const int shift = columnShift[static_cast<std::size_t>(tx)];
            if (rowShift >= 0 && shift >= 0) {
                target[tx] = mean_of(box, rowShift + shift);
                continue;
            }
            const auto n = static_cast<std::uint32_t>((y1 - y0) * (x1 - x0));
            const auto r = static_cast<std::uint32_t>((box >> 42) & kLane);
            const auto g = static_cast<std::uint32_t>((box >> 21) & kLane);
            const auto b = static_cast<std::uint32_t>(box & kLane);
            target[tx] = (r / n) << 16 | (g / n) << 8 | b / n;
        }
    }
}

// Each channel of each box summed on its own: for sources too wide for the
// lanes.
void resample_channels(const TBitmap& bitmap, const TBoxColumns& boxes, TBitmap& out)
{
    const int width = out.Width, height = out.Height;
    for (int ty = 0; ty < height; ++ty) {
        const int y0 = ty * bitmap.Height / height;
        const int y1 = std::max(y0 + 1, (ty + 1) * bitmap.Height / height);
        std::uint32_t* target = out.Pixels.data() + static_cast<std::size_t>(ty) * width;
        for (int tx = 0; tx < width; ++tx) {
            const int x0 = boxes.columns[static_cast<std::size_t>(tx)];
            const int x1 = boxes.columnEnds[static_cast<std::size_t>(tx)];
            if (y1 - y0 == 1 && x1 - x0 == 1) {
                target[tx] = bitmap.pixel(x0, y0) & 0xFFFFFFu; // a box of one pixel
                continue;
            }
            const auto n = static_cast<std::uint64_t>(y1 - y0) * static_cast<std::uint64_t>(x1 - x0);
            std::uint64_t r = 0, g = 0, b = 0;
            for (int sy = y0; sy < y1; ++sy) {
                const std::uint32_t* row = bitmap.Pixels.data() + static_cast<std::size_t>(sy) * bitmap.Width;
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint32_t p = row[sx];
                    r += (p >> 16) & 255;
                    g += (p >> 8) & 255;
                    b += p & 255;
                }
            }
            target[tx] = static_cast<std::uint32_t>(((r / n) << 16) | ((g / n) << 8) | (b / n));
        }
    }
}

} // namespace

TBitmap box_resample(const TBitmap& bitmap, int width, int height)
{
    TBitmap out;
    if (bitmap.empty() || width <= 0 || height <= 0) return out;
    out.Width = width;
    out.Height = height;
    out.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (width % bitmap.Width == 0 && height % bitmap.Height == 0) {
        enlarge_whole(bitmap, out);
        return out;
    }
    const TBoxColumns boxes(bitmap.Width, width);
    if (lanes_hold(bitmap, height))
        resample_lanes(bitmap, boxes, out);
    else
        resample_channels(bitmap, boxes, out);
    return out;
}

} // namespace vx::print

namespace {

// An element letter of a list: a digit or a Latin letter.
bool list_letter(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The length of the letter or run ("4", "1...y") at `at`, 0 where there is none.
std::size_t letter_item(const std::string& s, std::size_t at)
{
    if (at >= s.size() || !list_letter(s[at])) return 0;
    if (s.compare(at + 1, 3, "...") == 0 && at + 4 < s.size() && list_letter(s[at + 4])) return 5;
    return 1;
}

// Whether s from `at` to its end is a letter list: items separated by ", ",
// the last one after " <conjunction> " where the conjunction is given.
bool letter_list_to_end(const std::string& s, std::size_t at, const std::string& conjunction)
{
    std::size_t n = letter_item(s, at);
    if (n == 0) return false;
    at += n;
    while (s.compare(at, 2, ", ") == 0 && (n = letter_item(s, at + 2)) != 0) at += 2 + n;
    if (at == s.size()) return true;
    if (conjunction.empty() || s.compare(at, 1, " ") != 0 || s.compare(at + 1, conjunction.size(), conjunction) != 0 ||
        s.compare(at + 1 + conjunction.size(), 1, " ") != 0)
        return false;
    at += conjunction.size() + 2;
    n = letter_item(s, at);
    return n != 0 && at + n == s.size();
}

// A blank as the C locale knows it.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The letter list at the end of a title part, as the title routines write
// it ("1...y", "1, 4 and A"): each run printed as a range with a dash, and
// each letter past 9 followed by its number in brackets, "1-y (1-60)", "1, 4
// and A (10)". The letters are those of the schematic's badges; the numbers
// spare a reviewer counting through the alphabet. The list is what follows
// the first blank, after a non-blank and with no line break before it, from
// which the rest of the part reads as a list.
std::string numbered_letter_list(const std::string& part, const std::string& conjunction)
{
    const bool plainWord = !conjunction.empty() && std::all_of(conjunction.begin(), conjunction.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
    const std::string& joiner = plainWord ? conjunction : std::string();
    std::size_t split = std::string::npos;
    for (std::size_t at = 1; at + 1 < part.size() && part[at - 1] != '\n' && part[at - 1] != '\r'; ++at) {
        if (part[at] == ' ' && !blank(part[at - 1]) && letter_list_to_end(part, at + 1, joiner)) {
            split = at;
            break;
        }
    }
    if (split == std::string::npos) return part;
    const std::string letters = part.substr(split + 1);
    // A lone small letter ends ordinary words too ("results of a").
    if (letters.size() == 1 && !std::isupper(static_cast<unsigned char>(letters[0]))) return part;
    std::string out;
    for (std::size_t at = 0; at < letters.size();) {
        const bool run = letters.compare(at + 1, 3, "...") == 0;
        const char first = letters[at], last = run ? letters[at + 4] : first;
        const int a = f_DigitValue(first), b = f_DigitValue(last);
        if (run) {
            out += std::string(1, first) + "\x96" + last;
            if (a >= 10 || b >= 10) out += " (" + std::to_string(a) + "\x96" + std::to_string(b) + ")";
        } else {
            out += first;
            if (a >= 10) out += " (" + std::to_string(a) + ")";
        }
        at += run ? 5 : 1;
        // The separator to the next letter: ", " or the conjunction.
        const std::size_t next = letters.find_first_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
                                                       letters.compare(at, 2, ", ") == 0 ? at + 2
                                                                                        : at + conjunction.size() + 2);
        if (at >= letters.size() || next == std::string::npos) break;
        out += letters.substr(at, next - at);
        at = next;
    }
    return part.substr(0, split) + " " + out;
}

// The letter lists of a printed title, part by part (" - " separates them);
// a run of letters elsewhere reads as a range too, not as an omission.
std::string printed_letters(const std::string& title)
{
    const std::string conjunction = f_LowerFirst(f_Text1(st[2465]));
    std::string text;
    for (std::size_t from = 0;;) {
        const std::size_t at = title.find(" - ", from);
        text += numbered_letter_list(title.substr(from, at == std::string::npos ? std::string::npos : at - from),
                                     conjunction);
        if (at == std::string::npos) break;
        text += " - ";
        from = at + 3;
    }
    const auto letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = text.find("..."); at != std::string::npos; at = text.find("...", at + 1))
        if (at > 0 && at + 3 < text.size() && letter(text[at - 1]) && letter(text[at + 3])) text.replace(at, 3, "\x96");
    return text;
}

} // namespace

void P_PrintTitle(int& y, const std::string& title, const std::vector<std::string>& pictograms, int level)
{
    const std::string text = printed_letters(f_Text2(title));
    const int kind = f_OutputKind();
    if (f_IsCanvasOutput(kind)) {
        const double base = f_LayoutPoints(f_PrintLayout().SchriftGrad, false);
        const double size = level <= 0 ? base + 1 : base;
        const std::string tag = "[@F+][@G" + f_RealToStr(size) + "]";
        if (level <= 1) {
            print_band_title(y, text, tag, size, pictograms);
        } else {
            y += DruCtrl.LineHeight / 6;
            P_PrintLine(y, tag + text);
            if (level == 2)
                P_PrintHalfLines(y, 1);
            else
                y += DruCtrl.LineHeight / 6;
        }
        return;
    }
    if (f_IsReportOutput(kind)) {
        if (level <= 1) {
            P_PrintLine(y, with_pictogram_names("<<<DataSet>>>;[@F+]" + text + "[@F-]", pictograms));
        } else {
            P_PrintLine(y, with_pictogram_names("<<<Bold>>>" + text, pictograms));
            P_PrintLine(y, "<<<1>>>");
        }
        return;
    }
    P_PrintLine(y, text);
}

void P_PrintTitle0(int& y, const std::string& title, const std::vector<std::string>& pictograms)
{
    P_PrintTitle(y, title, pictograms, 0);
}
void P_PrintTitle1(int& y, const std::string& title, const std::vector<std::string>& pictograms)
{
    P_PrintTitle(y, title, pictograms, 1);
}
void P_PrintTitle2(int& y, const std::string& title) { P_PrintTitle(y, title, {}, 2); }
void P_PrintTitle3(int& y, const std::string& title) { P_PrintTitle(y, title, {}, 3); }

void P_DrawBitmapScaled(TCanvas& canvas, int x, int y, int width, int height, const TBitmap& bitmap)
{
    if (!f_PageInRange()) return;
    const TBitmap scaled = vx::print::box_resample(bitmap, width, height);
    if (!scaled.empty()) canvas.Draw(x, y, scaled);
}

bool f_PrintPicto(int y, double& xMm, const std::string& name, double heightMm, bool withFrame,
                  bool whiteBackground, int align)
{
    if (!pictures_on() || !f_IsDrawPass() || !f_PageInRange()) return false;
    const int H = f_MmToPixY(2, heightMm);
    const TPrintedPicto* picto = printed_picto(name, H, whiteBackground);
    if (!picto) return false;
    const int k = H / picto->Height;
    const int m = (H - k * picto->Height) / 2;
    const int boxWidth = 2 * m + k * picto->Width;
    const int xp = DruCtrl.LeftX + f_MmToPixX(2, xMm);
    TCanvas& canvas = *DruCtrl.DrawCanvas;
    const int left = align == 1 ? xp : xp - boxWidth;
    if (!picto->Scaled.empty()) canvas.Draw(left + m, y + m, picto->Scaled);
    if (withFrame) {
        const vx::widgets::TColor pen = canvas.PenColor;
        canvas.PenColor = vx::widgets::clBlack;
        if (align == 1)
            canvas.FrameRect({xp, y, xp + boxWidth, y + H});
        else
            canvas.FrameRect({xp - boxWidth, y, xp - 1, y + H - 1});
        canvas.PenColor = pen;
    }
    xMm -= f_DevToMmX(boxWidth, 2);
    return true;
}

bool f_PrintPicture(int& y, double& xMm, const std::string& name, double heightMm)
{
    if (heightMm <= 1e-9 || !pictures_on() || !f_PageInRange()) return false;
    if (!f_IsDrawPass()) {
        y += f_MmToPixY(2, heightMm);
        return true;
    }
    const std::unique_ptr<TBitmap> picture = f_PackPicture(name);
    // A name the pack does not hold gives an empty picture: nothing to place.
    if (picture->empty()) return false;
    const int h = f_MmToPixY(2, heightMm);
    const int w = picture->Width * h / picture->Height;
    const int left = DruCtrl.LeftX + f_MmToPixX(2, xMm);
    DruCtrl.DrawCanvas->StretchDraw({left, y, left + w, y + h}, *picture);
    xMm += f_DevToMmX(w, 2);
    y += h;
    return true;
}

void P_PrintBitmapFile(const std::string& fileName, bool whiteBackground, double yMm, double xMm, double heightMm)
{
    if (!pictures_on() || !f_IsDrawPass() || !f_FileExists(fileName)) return;
    TBitmap bitmap = f_PictureFile(fileName);
    // A file that is no readable picture prints nothing.
    if (bitmap.empty()) return;
    if (whiteBackground) vx::print::whiten_background(bitmap);
    const int h = f_MmToPixY(2, heightMm);
    const int w = bitmap.Width * h / bitmap.Height;
    P_DrawBitmapScaled(*DruCtrl.DrawCanvas, f_MmToPixX(2, xMm) - DruCtrl.PhysOffsetX,
                       f_MmToPixY(2, yMm) - DruCtrl.PhysOffsetY, w, h, bitmap);
}
