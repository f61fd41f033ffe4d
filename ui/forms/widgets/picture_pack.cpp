/*
 * Places picture panels on a form and loads what they show from a picture file, the picture pack
 * or the bitmap library. P_AddPicture and P_AddPaintPanel both get their panel from take_panel,
 * set up its image and then move the caller's x on through advance, so successive calls fill a
 * row. The loaders report failure by an empty picture, not by an error, so a panel keeps its place
 * in the row even when its picture could not be read.
 */
#include "ui/forms/widgets/picture_pack.h"

#include "core/environment/environment_state.h"
#include "core/files/file_utils.h"
#include "core/text/text_case.h"
#include "platform/system/files.h"
#include "platform/widgets/jpeg.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using vx::widgets::TBitmap;

namespace {

constexpr int kBorder = 1;
constexpr int kDefaultArea = 21;
constexpr int kGap = 3;
// Hint line above every picture hint.
constexpr int kPictureHintText = 2338;

// The result points into the caller's text and is valid only as long as that text lives.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Lets a unique_ptr close the file on every way out of f_PackPicture; a unique_ptr holding null
// does not call it.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The hint of a panel: the general picture hint and the given one, each by
// its plural part, joined by a line break; keepEmpty keeps all three parts.
std::string panel_hint(const std::string& hint, bool keepEmpty)
{
    const std::string a = f_Text2(st[kPictureHintText]), b = f_Text2(hint);
    if (keepEmpty) return a + "\n" + b;
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "\n" + b;
}

// The panel set-up shared by both kinds of panel.
TDatPanel* take_panel(TvxForm* form, std::int32_t x, int y, int width, int height, const std::string& hint,
                      vx::widgets::TColor colour, bool keepEmptyHint)
{
    if (form == nullptr) return nullptr;
    TDatPanel* p = form->Panels.take();
    if (p == nullptr) return nullptr;
    p->BevelOuter = vx::widgets::TBevel::None;
    p->BorderWidth = kBorder;
    // The border is added on both sides, so a picture area of 21 gives a panel 23 wide. A negative
    // x still places the panel at its absolute value.
    p->SetBounds(std::abs(x), y, width + 2 * kBorder, height + 2 * kBorder);
    p->SetColor(colour);
    p->SetHint(panel_hint(hint, keepEmptyHint));
    p->SetVisible(true);
    // Clears the callback and both flags, so that nothing set on the panel earlier affects its new
    // picture.
    p->Image.OnPaint = nullptr;
    p->Image.Stretch = p->Image.Center = false;
    return p;
}

// A positive x is a running position: x 10 with width 21 becomes 34. The bordered panel covers 10
// to 32, which leaves one free pixel. Zero or a negative x is a fixed place and stays unchanged.
void advance(std::int32_t& x, int width)
{
    if (x > 0) x += width + kGap;
}

} // namespace

namespace vx {

std::int64_t pack_offset(const std::string& indexText, const std::string& name)
{
    std::size_t pos = 0;
    while (pos < indexText.size()) {
        std::size_t end = indexText.find('\n', pos);
        if (end == std::string::npos) end = indexText.size();
        std::string_view line(indexText.data() + pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t semi = line.find(';');
        // Without a semicolon the whole line is compared. The comparison is exact, so the caller
        // has to pass the name in the index's upper case.
        if (line.substr(0, semi) != name) continue;
        // The first line of the name decides, usable or not.
        if (semi == std::string_view::npos) return -1;
        std::string_view rest = line.substr(semi + 1);
        // Cuts off the length field: "1024;500" becomes "1024".
        rest = trimmed(rest.substr(0, rest.find(';')));
        std::int64_t offset = -1;
        const auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), offset);
        // The whole field must be a number: an empty field, "12x", a negative value or one too
        // large for 64 bits gives -1.
        if (ec != std::errc() || p != rest.data() + rest.size() || offset < 0) return -1;
        return offset;
    }
    return -1;
}

} // namespace vx

std::unique_ptr<TBitmap> f_PackPicture(const std::string& name)
{
    auto picture = std::make_unique<TBitmap>();
    const std::string idx = ProgramFolder + "vbx_JPG.idx", jps = ProgramFolder + "vbx_JPG.jps";
    if (name.empty() || !f_FileExists(idx) || !f_FileExists(jps)) return picture;
    std::string index;
    if (!vx::sys::read_file_whole(idx, index)) return picture;
    const std::int64_t offset = vx::pack_offset(index, vx::cp1252_upper(name));
    if (offset < 0) return picture;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(vx::sys::os_path(jps).c_str(), "rb"));
    if (!file) return picture;
    // Seeking beyond the end of a file can succeed, so the offset is checked against the file size
    // first.
    if (offset > vx::sys::file_size(jps) || fseeko(file.get(), static_cast<off_t>(offset), SEEK_SET) != 0)
        return picture;
    vx::widgets::decode_jpeg_file(file.get(), *picture);
    return picture;
}

TBitmap f_PictureFile(const std::string& path)
{
    TBitmap picture;
    std::string bytes;
    if (!f_FileExists(path) || !vx::sys::read_file_whole(path, bytes)) return picture;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The content decides, not the file extension: FF D8 opens a JPEG, and anything else is tried
    // as a BMP.
    if (bytes.size() >= 2 && data[0] == 0xFF && data[1] == 0xD8)
        vx::widgets::decode_jpeg(data, bytes.size(), picture);
    else if (!vx::widgets::decode_bmp(data, bytes.size(), picture))
        picture = TBitmap{};
    return picture;
}

void P_AddPicture(TvxForm* form, std::int32_t& x, int y, int width, int height, const std::string& picture,
                  const std::string& hint, bool transparent, vx::widgets::TColor colour)
{
    if (picture.empty() || form == nullptr) return;
    // One negative size is enough to stretch in both directions; the signs are dropped below, so
    // -40 gives an area of 40.
    const bool stretch = width < 0 || height < 0;
    const int w = width == 0 ? kDefaultArea : std::abs(width);
    const int h = height == 0 ? kDefaultArea : std::abs(height);
    TDatPanel* panel = take_panel(form, x, y, w, h, hint, colour, false);
    if (panel == nullptr) return;
    TDatImage& image = panel->Image;
    image.SetBounds(0, 0, w, h);
    image.SetTransparent(transparent);
    image.Stretch = stretch;

    // Pictures of files and of the pack lie at the panel's inner corner;
    // library bitmaps are centred by their own size.
    int picW = 0, picH = 0;
    bool byOwnSize = false;
    // Tested before the pack form, so a relative path such as "./a.jpg" is read as a file although
    // it starts with a dot.
    if (picture.find('\\') != std::string::npos || picture.find('/') != std::string::npos) {
        image.SetPicture(f_PictureFile(picture));
    } else if (picture.size() >= 2 && picture[0] == '.' &&
               vx::cp1252_upper(picture[1]) >= 'A' && vx::cp1252_upper(picture[1]) <= 'Z') {
        // Drops the dot and the letter: ".Clogo" asks the pack for "logo".
        image.SetPicture(*f_PackPicture(picture.substr(2)));
        image.Center = vx::cp1252_upper(picture[1]) == 'C';
    } else {
        TvxBitmap* bitmap = BitmapList ? BitmapList->f_Bitmap(vx::cp1252_upper(picture)) : nullptr;
        if (bitmap == nullptr) {
            image.SetPicture(TBitmap{});
            // The hidden panel still advances x, so the panels after it keep their places.
            panel->SetVisible(false);
        } else {
            image.SetPicture(*bitmap);
            picW = bitmap->Width;
            picH = bitmap->Height;
            byOwnSize = true;
            // Picture and size are taken before the release; the bitmap is not touched afterwards.
            P_ReleaseBitmap(bitmap);
        }
    }
    if (panel->Visible()) {
        // With w 21 and picW 16 the left edge is 1 + 5 / 2 = 3. A picture larger than the area
        // gets a negative shift, so it overlaps evenly on both sides.
        if (byOwnSize && !stretch)
            image.SetBounds(kBorder + (w - picW) / 2, kBorder + (h - picH) / 2, w, h);
        else
            image.SetBounds(kBorder, kBorder, w, h);
    }
    advance(x, w);
}

void P_AddPaintPanel(TvxForm* form, std::int32_t& x, int y, int width, int height,
                     const std::function<void(vx::widgets::TCanvas&)>& paint, const std::string& hint,
                     vx::widgets::TColor colour)
{
    // Width and height go in as given: the default for 0 and the stretching by sign belong to
    // P_AddPicture alone.
    TDatPanel* panel = take_panel(form, x, y, width, height, hint, colour, true);
    if (panel == nullptr) return;
    TDatImage& image = panel->Image;
    image.SetPicture(TBitmap{});
    image.SetTransparent(false);
    image.SetBounds(kBorder, kBorder, width, height);
    // The image is drawn by the callback whenever it shows.
    image.OnPaint = paint;
    image.Invalidate();
    advance(x, width);
}
