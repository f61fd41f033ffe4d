#pragma once
// The report template: a small declarative ini file (platform/ini) that says
// how the report lays out the rows of TMP_DB and the report variables. The
// format is described in README.md of this folder; every value has a
// default, so a section or key left out keeps the built-in layout.
#include <map>
#include <string>
#include <vector>

namespace vx::report {

// How the rows of one layout key look. Lengths in millimetres, sizes in
// points (0: the template's base size).
struct TKeyStyle {
    double Size = 0.0;
    bool Bold = false;
    bool Italic = false;
    double SpaceBefore = 0.0;
    double SpaceAfter = 0.0;
    int Rule = 0;            // 0 none, 1 across the body, 2 from the value column
    double Height = -1.0;    // a row without text: its height (-1: one line)
    double PictureHeight = 30.0; // pictures of the row's picture columns
    double Indent = 0.0;     // the left column starts this far right
    friend bool operator==(const TKeyStyle&, const TKeyStyle&) = default;
};

struct TReportTemplate {
    std::string Name;
    // Page, in millimetres.
    double PageWidth = 210.0, PageHeight = 297.0;
    double MarginLeft = 10.0, MarginTop = 10.0, MarginRight = 10.0, MarginBottom = 10.0;
    std::string FontName = "Arial";
    double FontSize = 10.0;
    double LineSpacing = 1.25; // line height = size × spacing
    // Body columns: the right text column's start from the left margin, and
    // the tab stops inside a column (from the column's start).
    double ValueColumn = 95.0;
    std::vector<double> Tabs{60.0, 75.0, 90.0, 105.0, 120.0, 135.0, 150.0, 165.0};
    // Row pictograms (library pictures), heights.
    double PictoSmall = 4.0, PictoLarge = 9.0, Picto = 5.0;
    // The group band.
    double GroupHeight = 8.0, GroupSize = 11.0, GroupSpaceBefore = 3.0, GroupPictogram = 6.0;
    bool GroupFrame = true;
    // First-page furniture.
    double LetterheadHeight = 30.0;
    double ContactValueOffset = 30.0; // the contact items right of their labels
    double BodyTopFirst = 0.0;        // minimum top of the body on page 1 (0: the margin)
    // Footer.
    double FooterSize = 8.0, FooterHeight = 8.0;
    // Attachments and remarks.
    std::string RemarksTitle;
    std::map<std::string, TKeyStyle> Keys; // by key without brackets; "" the plain row

    // The style of a key ("<<<Bold1>>>" or "Bold1"); an unknown key takes
    // the plain row's.
    const TKeyStyle& style(const std::string& key) const;
};

// The layout keys every template describes ("" the plain row).
const std::vector<std::string>& report_layout_keys();

// Reads the template; false with the reason when the file is missing or
// holds no [Page] section.
bool load_report_template(const std::string& file, TReportTemplate& out, std::string& error);

} // namespace vx::report
