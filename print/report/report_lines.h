#pragma once
// The report lines and the report table. Every line printed by report
// output becomes, without its inline print tags, one line of the report
// text; lines that need a layout of their own carry report line tags in
// triple angle brackets. Filling the report table turns each line into a
// row of TMP_DB: group lines ("<<<DataSet>>>;title;pictograms...") set the
// group of the rows after them, every other line is split at its first tab
// into the left and the right column, and the first known tag of each
// column gives the row's layout key and picture references.
#include "platform/report/report_table.h"

#include <array>
#include <string>
#include <vector>

namespace vx::print {

// One line read: layout key ("<<<Bold1>>>" or empty), the two column texts
// and the picture references (blank when none).
struct TReportLine {
    bool Group = false;
    std::string Header;                  // group lines: the title
    std::array<std::string, 5> Pictograms; // group lines: library names
    std::string Key;
    std::string Rtf1, Rtf2;
    std::string Picto, PictoSmall, PictoLarge; // library names
    std::string LeftFile, RightFile;           // picture files
    std::string LeftPack, RightPack;           // pictures of the picture pack
    // Whether the line gives a row: text beyond blanks and control
    // characters, or a key.
    bool row() const;
};

TReportLine read_report_line(const std::string& line);

// The rows of the lines, in order; the group starts empty.
std::vector<report::TReportRow> report_rows(const std::vector<std::string>& lines);

} // namespace vx::print

// Picture data for the report table (empty: no picture). The library
// picture of the upper-cased name as BMP; the picture file as BMP (PNG
// files as they are), only when it lies in the report job's folder or the
// program folder; the picture-pack picture as JPEG.
std::string f_NamedBitmapStream(const std::string& name);
std::string f_BitmapFileStream(const std::string& fileName);
std::string f_PackedJpegStream(const std::string& name);
