#include "print/report/report_lines.h"

#include "core/text/text_case.h"
#include "core/environment/environment_state.h"
#include "platform/system/files.h"
#include "platform/widgets/jpeg.h"
#include "print/report/report_job.h"
#include "print/engine/titles.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"

#include <map>

namespace vx::print {

namespace {

using report::TReportRow;

enum class Ref : unsigned char { None, Picto, Small, Large, LeftFile, RightFile, LeftPack, RightPack };

struct Tag {
    const char* Text;
    const char* Key; // nullptr: the key stays
    Ref Picture;
};

// In the order they are tested.
constexpr Tag kLeftTags[] = {
    {"<<<Bold>>>", "<<<Bold1>>>", Ref::None},     {"<<<Line>>>", "<<<LineG>>>", Ref::None},
    {"<<<0>>>", "<<<0>>>", Ref::None},            {"<<<0_1>>>", "<<<0_1>>>", Ref::None},
    {"<<<1>>>", "<<<1>>>", Ref::None},            {"<<<2>>>", "<<<2>>>", Ref::None},
    {"<<<Ref1>>>", "<<<Ref1>>>", Ref::None},      {"<<<Ref2>>>", "<<<Ref2>>>", Ref::None},
    {"<<<Ref3>>>", "<<<Ref3>>>", Ref::None},      {"<<<Ref4>>>", "<<<Ref4>>>", Ref::None},
    {"<<<BildAL>>>", "<<<Ref3>>>", Ref::LeftFile}, {"<<<BildBS_L>>>", "<<<BS_LR>>>", Ref::LeftPack},
};
constexpr Tag kRightTags[] = {
    {"<<<Bild0>>>", nullptr, Ref::Picto},
    {"<<<BildK>>>", nullptr, Ref::Small},
    {"<<<BildG>>>", nullptr, Ref::Large},
    {"<<<Bold>>>", "<<<Bold2>>>", Ref::None},
    {"<<<Line>>>", "<<<LineK>>>", Ref::None},
    {"<<<Ref1>>>", "<<<Ref1>>>", Ref::None},
    {"<<<Ref2>>>", "<<<Ref2>>>", Ref::None},
    {"<<<Ref3>>>", "<<<Ref3>>>", Ref::None},
    {"<<<Ref4>>>", "<<<Ref4>>>", Ref::None},
    {"<<<BildAR>>>", "<<<Ref3>>>", Ref::RightFile},
    {"<<<BildBS_R>>>", "<<<BS_LR>>>", Ref::RightPack},
    {"<<<TessmarBild_R>>>", "<<<Tessmar_R>>>", Ref::RightPack},
    {"<<<Bild_Diagramm>>>", "<<<KV_R>>>", Ref::RightFile},
    {"<<<Bild_SkizzeOB>>>", "<<<OB_R>>>", Ref::RightFile},
};

std::size_t find_nocase(const std::string& text, const std::string& tag)
{
    return cp1252_upper(text).find(cp1252_upper(tag));
}

std::string& reference_of(TReportLine& line, Ref ref)
{
    switch (ref) {
    case Ref::Picto: return line.Picto;
    case Ref::Small: return line.PictoSmall;
    case Ref::Large: return line.PictoLarge;
    case Ref::LeftFile: return line.LeftFile;
    case Ref::RightFile: return line.RightFile;
    case Ref::LeftPack: return line.LeftPack;
    default: return line.RightPack;
    }
}

// The text after a picture tag: up to the next ";" dropped, then the
// reference up to the following ";" (or the end); the rest is text again.
std::string take_reference(const std::string& after, std::string& reference)
{
    const std::size_t first = after.find(';');
    if (first == std::string::npos) return {};
    const std::size_t second = after.find(';', first + 1);
    reference = after.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return second == std::string::npos ? std::string() : after.substr(second + 1);
}

template <std::size_t N>
std::string read_part(const std::string& part, const Tag (&tags)[N], TReportLine& line)
{
    const std::string upper = cp1252_upper(part);
    for (const Tag& tag : tags) {
        const std::string t = cp1252_upper(tag.Text);
        const std::size_t at = upper.find(t);
        if (at == std::string::npos) continue;
        if (tag.Key != nullptr) line.Key = tag.Key;
        const std::string before = part.substr(0, at);
        std::string after = part.substr(at + t.size());
        if (tag.Picture != Ref::None) return before + take_reference(after, reference_of(line, tag.Picture));
        // A section with two views: "<<<Ref3>>>" and after it the left
        // picture file.
        if (std::string(tag.Text) == "<<<Ref3>>>" && &tags[0] == &kLeftTags[0]) {
            const std::string rest = before + after;
            const std::size_t pic = find_nocase(rest, "<<<BildAL>>>");
            if (pic != std::string::npos)
                return rest.substr(0, pic) + take_reference(rest.substr(pic + 12), line.LeftFile);
        }
        return before + after;
    }
    return part;
}

bool has_text(const std::string& s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) > ' ') return true;
    return false;
}

} // namespace

bool TReportLine::row() const { return has_text(Rtf1) || has_text(Rtf2) || !Key.empty(); }

TReportLine read_report_line(const std::string& text)
{
    TReportLine line;
    if (find_nocase(text, "<<<DataSet>>>") != std::string::npos) {
        line.Group = true;
        std::vector<std::string> fields;
        std::size_t pos = 0;
        for (;;) {
            const std::size_t end = text.find(';', pos);
            fields.push_back(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
            if (end == std::string::npos) break;
            pos = end + 1;
        }
        if (fields.size() < 2) {
            line.Header = text;
            return line;
        }
        line.Header = fields[1];
        for (std::size_t i = 0; i < 5 && i + 2 < fields.size(); ++i) line.Pictograms[i] = fields[i + 2];
        return line;
    }
    const std::size_t tab = text.find('\t');
    line.Rtf1 = read_part(text.substr(0, tab), kLeftTags, line);
    if (tab != std::string::npos) line.Rtf2 = read_part(text.substr(tab + 1), kRightTags, line);
    return line;
}

std::vector<report::TReportRow> report_rows(const std::vector<std::string>& lines)
{
    std::vector<TReportRow> rows;
    rows.reserve(lines.size());
    std::string header;
    std::array<std::string, 5> groupPictures{};
    // Library pictures repeat on many rows: each is read once per job.
    std::map<std::string, std::string> library;
    const auto named = [&library](const std::string& name) -> const std::string& {
        auto it = library.find(name);
        if (it == library.end()) it = library.emplace(name, f_NamedBitmapStream(name)).first;
        return it->second;
    };
    for (const std::string& text : lines) {
        const TReportLine line = read_report_line(text);
        if (line.Group) {
            header = line.Header;
            for (std::size_t i = 0; i < 5; ++i) groupPictures[i] = named(line.Pictograms[i]);
            continue;
        }
        if (!line.row()) continue;
        TReportRow& row = rows.emplace_back();
        row[report::colSteuerZ] = line.Key;
        row[report::colHeader] = header;
        for (int i = 0; i < 5; ++i) row[report::colHeaderBild1 + i] = groupPictures[static_cast<std::size_t>(i)];
        row[report::colRtf1] = line.Rtf1;
        row[report::colRtf2] = line.Rtf2;
        if (has_text(line.Picto)) row[report::colRowBildBlob] = named(line.Picto);
        if (has_text(line.PictoSmall)) row[report::colRowBildKlein] = named(line.PictoSmall);
        if (has_text(line.PictoLarge)) row[report::colRowBildGross] = named(line.PictoLarge);
        if (has_text(line.LeftPack)) row[report::colRowBildAL] = f_PackedJpegStream(line.LeftPack);
        if (has_text(line.RightPack)) row[report::colRowBildAR] = f_PackedJpegStream(line.RightPack);
        // A file written after a pack reference of the same column wins.
        if (has_text(line.LeftFile)) {
            std::string data = f_BitmapFileStream(line.LeftFile);
            if (!data.empty()) row[report::colRowBildAL] = std::move(data);
        }
        if (has_text(line.RightFile)) {
            std::string data = f_BitmapFileStream(line.RightFile);
            if (!data.empty()) row[report::colRowBildAR] = std::move(data);
        }
    }
    return rows;
}

} // namespace vx::print

std::string f_NamedBitmapStream(const std::string& name)
{
    if (!BitmapList || name.empty()) return {};
    TvxBitmap* bitmap = BitmapList->f_Bitmap(vx::cp1252_upper(name));
    if (bitmap == nullptr) return {};
    // The print library's drawing where it has the name: the report scales
    // a picture to its row, so the larger drawing stays sharp on paper.
    vx::widgets::TBitmap picture = f_PrintLibraryPicture(vx::cp1252_upper(name));
    if (picture.empty()) {
        picture = *bitmap;
        vx::print::whiten_background(picture);
    }
    P_ReleaseBitmap(bitmap);
    return vx::widgets::encode_bmp24(picture);
}

std::string f_BitmapFileStream(const std::string& fileName)
{
    const std::string path = f_ReportPictureFile(fileName);
    std::string bytes;
    if (path.empty() || !vx::sys::read_file_whole(path, bytes)) return {};
    if (bytes.size() > 24 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return bytes;
    const vx::widgets::TBitmap picture = f_PictureFile(path);
    return picture.empty() ? std::string() : vx::widgets::encode_bmp24(picture);
}

std::string f_PackedJpegStream(const std::string& name)
{
    if (name.empty()) return {};
    const std::unique_ptr<vx::widgets::TBitmap> picture = f_PackPicture(name);
    if (!picture || picture->empty()) return {};
    return vx::widgets::encode_jpeg(*picture, 90);
}
