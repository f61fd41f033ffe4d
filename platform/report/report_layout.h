#pragma once
// The report laid out into pages: plain C++ that places texts, rules and
// pictures in millimetres on the page, and draws them on any device through
// TReportPainter. The layout reads the rows through a row source and the
// variables as data; it makes two passes, the first only to learn the page
// count N that the footer of the second prints as "n ... N".
//
// Body rows by layout key (the template gives each key its style): the
// plain row and the keyed rows print their left text at the left margin
// and their right text in the value column, both in the row's font, tabs
// moving to the template's tab stops; a row with pictures puts the left
// picture in the left column and the right picture in the value column; a
// rule key draws its rule; a row of the plain key whose left text is
// "<<<NewP>>>" starts a new page and prints nothing. A change of the group
// title opens a group band with the title and its pictograms.
#include "platform/report/report_table.h"
#include "platform/report/report_template.h"
#include "platform/report/report_variables.h"
#include "platform/richtext/rich_document.h"

#include <string>
#include <vector>

namespace vx::report {

struct TReportFont {
    std::string Name;
    double Size = 10.0; // points
    bool Bold = false;
    bool Italic = false;
    friend bool operator==(const TReportFont&, const TReportFont&) = default;
};

enum class TItemKind : unsigned char { Text, Line, Frame, Picture };

// One thing on a page. Text: X, Y the top-left of the text. Line: from
// (X, Y) to (X + W, Y + H). Frame: the rectangle's outline. Picture: the
// encoded picture scaled into the box.
struct TReportItem {
    TItemKind Kind = TItemKind::Text;
    double X = 0, Y = 0, W = 0, H = 0;
    std::string Text; // CP1252, or the picture's bytes
    TReportFont Font;
};

struct TReportPage {
    std::vector<TReportItem> Items;
};

struct TReportDocument {
    double PageWidth = 210.0, PageHeight = 297.0;
    std::vector<TReportPage> Pages;
    // The texts of all pages in drawing order, one per line (tests).
    std::string plain_text() const;
};

// Text metrics of the target device, in millimetres.
class TReportMeasure {
public:
    virtual ~TReportMeasure() = default;
    virtual double text_width(const TReportFont& font, const std::string& text) = 0;
};

// A metric without a device: every character half the font size wide.
class TFixedMeasure : public TReportMeasure {
public:
    double text_width(const TReportFont& font, const std::string& text) override;
};

// Files the report refers to, read by the caller (so that only the folders
// it allows are read).
class TReportResources {
public:
    virtual ~TReportResources() = default;
    // The bytes of a picture file; empty when it may not or cannot be read.
    virtual std::string picture(const std::string& path) = 0;
    // A rich-text document (an attachment or the remarks); false when none.
    virtual bool document(const std::string& path, rt::Document& out) = 0;
};

// The width and height in pixels of an encoded BMP, JPEG or PNG picture;
// false when the data is none of these.
bool picture_size(const std::string& data, int& width, int& height);

// Lays the report out (two passes).
TReportDocument layout_report(const TReportTemplate& templ, TRowSource& rows, const TReportVariables& variables,
                              TReportResources& resources, TReportMeasure& measure);

// A drawing device: pages in millimetres.
class TReportPainter {
public:
    virtual ~TReportPainter() = default;
    virtual void begin_page(int index) = 0; // index from 0
    virtual void draw(const TReportItem& item) = 0;
};

void paint_report(const TReportDocument& document, TReportPainter& painter);

} // namespace vx::report
