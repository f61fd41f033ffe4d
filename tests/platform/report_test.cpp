// The report platform: the SQLite report table, the variable list, the
// template file and the two-pass layout.
#include "platform/report/report_layout.h"
#include "platform/report/report_table.h"
#include "platform/report/report_template.h"
#include "platform/report/report_variables.h"
#include "platform/system/files.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/jpeg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

using namespace vx::report;

// Each call makes a new folder below VX_TEST_TMP, so tests do not meet each other's files. The
// caller removes it.
std::string temp_folder()
{
    std::filesystem::create_directories(VX_TEST_TMP);
    return vx::sys::make_temp_folder(VX_TEST_TMP, "report-");
}

// Builds a row from the four columns most tests need. The key is passed with its angle brackets,
// as in <<<Bold1>>>, and an empty key selects the plain style.
TReportRow row(const std::string& key, const std::string& left, const std::string& right = {},
               const std::string& header = {})
{
    TReportRow r;
    r[colSteuerZ] = key;
    r[colRtf1] = left;
    r[colRtf2] = right;
    r[colHeader] = header;
    return r;
}

// One flat colour is enough, because the picture tests look only at width and height.
vx::widgets::TBitmap small_bitmap(int w, int h)
{
    vx::widgets::TBitmap b;
    b.Width = w;
    b.Height = h;
    b.Pixels.assign(static_cast<std::size_t>(w * h), 0x336699);
    return b;
}

TEST(ReportTable, RowsGoInAsBoundValuesAndComeBackInOrder)
{
    const std::string folder = temp_folder();
    ASSERT_FALSE(folder.empty());
    const std::string path = folder + "/t.db";
    // The quotes and semicolon would end the statement if the text were pasted into the SQL, and
    // the last three bytes are CP1252 letters that are not valid UTF-8. Both must come back byte
    // for byte.
    TReportRow tricky = row("<<<Bold1>>>", "it's; \"quoted\"); DROP TABLE TMP_DB;--", "\xE4\xF6\xFC");
    // The length is given because a string built from the bare literal would stop at the first
    // NUL, after "BM".
    tricky[colRowBildAL] = std::string("BM\0\0\x01\x02", 6); // NUL bytes survive as a BLOB
    {
        // The inner block ends the database and its row source before the same path is created
        // again below.
        TReportDatabase db;
        ASSERT_TRUE(db.create(path)) << db.error();
        ASSERT_TRUE(db.insert({row("", "first"), tricky, row("<<<0>>>", "")}));
        EXPECT_EQ(db.count(), 3);
        auto source = db.rows();
        ASSERT_NE(source, nullptr);
        TReportRow r;
        std::vector<TReportRow> got;
        while (source->next(r)) got.push_back(r);
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[0][colRtf1], "first");
        // Compares the whole row, so the picture column with its NUL bytes is covered too.
        EXPECT_EQ(got[1], tricky);
        EXPECT_EQ(got[2][colSteuerZ], "<<<0>>>");
        // A second pass reads the same rows again.
        source->rewind();
        ASSERT_TRUE(source->next(r));
        EXPECT_EQ(r[colRtf1], "first");
    }
    // A new database at the same path starts with an empty table.
    TReportDatabase again;
    ASSERT_TRUE(again.create(path));
    // The three rows inserted above are gone: create does not continue an existing table.
    EXPECT_EQ(again.count(), 0);
    again.close();
    EXPECT_TRUE(vx::sys::remove_folder_tree(folder));
    EXPECT_FALSE(vx::sys::path_exists(folder));
}

TEST(ReportTable, ACreateInAMissingFolderFailsWithAReason)
{
    TReportDatabase db;
    // The missing parent folder is not made on the way. After the failure the object stays usable:
    // insert refuses, and rows gives a null source that callers have to check for.
    EXPECT_FALSE(db.create("/nonexistent-folder-for-report/t.db"));
    EXPECT_FALSE(db.error().empty());
    EXPECT_FALSE(db.insert({row("", "x")}));
    EXPECT_EQ(db.rows(), nullptr);
}

TEST(ReportVariables, CategoriesQuotingAndReadingBack)
{
    TReportVariables v;
    // An empty name only opens the category. Its value is dropped, and no entry for it appears in
    // the list below.
    v.add("vaA", "", true, "ignored");
    v.add("vaA", "Text", true, "it's");
    v.add("vaA", "Number", false, "0.025");
    v.add("vaB", "Other", true, "");
    v.add("vaA", "Late", true, "x"); // the category comes again: its variables move along
    // A category is an entry with a leading blank and no value. Texts are stored in single quotes
    // with inner quotes doubled, so it's becomes 'it''s', while numbers stay bare. Adding Late
    // moved vaA with Text and Number behind vaB.
    const std::vector<TReportVariable> expected{{" vaB", ""},        {"Other", "''"},     {" vaA", ""},
                                                {"Text", "'it''s'"}, {"Number", "0.025"}, {"Late", "'x'"}};
    EXPECT_EQ(v.entries(), expected);
    // text undoes the quoting that raw leaves in place.
    EXPECT_EQ(v.text("Text"), "it's");
    EXPECT_EQ(v.raw("Text"), "'it''s'");
    EXPECT_DOUBLE_EQ(v.number("Number"), 0.025);
    EXPECT_EQ(v.text("vaA"), ""); // a category is no variable
    EXPECT_EQ(v.text("Missing"), "");
}

// The test framework builds a new fixture object for each test, so each one gets its own folder,
// and TearDown removes it.
class ReportTemplateFile : public ::testing::Test {
protected:
    // Must stay declared before file: members are initialised in declaration order, and file is
    // built from this value.
    std::string folder = temp_folder();
    std::string file = folder + "/t.rpt";
    void TearDown() override { vx::sys::remove_folder_tree(folder); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // template is loaded.
    void write(const std::string& text) { std::ofstream(file) << text; }
};

TEST_F(ReportTemplateFile, MissingFileOrPageSectionIsRefused)
{
    TReportTemplate t;
    std::string error;
    EXPECT_FALSE(load_report_template(file, t, error));
    // A readable file with a row section is still refused when it has no [Page].
    write("[Row]\nBold=1\n");
    EXPECT_FALSE(load_report_template(file, t, error));
}

TEST_F(ReportTemplateFile, KeyedRowsStartFromThePlainRowAndBadValuesKeepDefaults)
{
    // The section is spelled "row linek" on purpose: it must still be found for the key LineK.
    write("[Page]\nWidth=200\nSize=900\n[Columns]\nTabs=10, 30, 20, x, 40\n[Row]\nSize=8\n"
          "[Row Bold1]\nBold=1\n[row linek]\nRule=value\nHeight=2\n");
    TReportTemplate t;
    std::string error;
    ASSERT_TRUE(load_report_template(file, t, error));
    EXPECT_EQ(t.PageWidth, 200.0);
    EXPECT_EQ(t.FontSize, 10.0); // 900 pt is beyond the bound
    // 20 is dropped because it does not lie beyond the 30 before it, and x because it is no
    // number. The stops after them are still taken.
    EXPECT_EQ(t.Tabs, (std::vector<double>{10, 30, 40}));
    EXPECT_TRUE(t.style("<<<Bold1>>>").Bold);
    // Bold1 sets no size of its own and takes the 8 from [Row], not the page's font size.
    EXPECT_EQ(t.style("<<<Bold1>>>").Size, 8.0);
    EXPECT_EQ(t.style("<<<LineK>>>").Rule, 2);
    // A key without a section falls back to the plain row and is not an error.
    EXPECT_EQ(t.style("<<<Unknown>>>"), t.style(""));
}

TEST(ReportTemplateShipped, DescribesEveryLayoutKey)
{
    const std::string file = std::string(VX_SOURCE_DIR) + "/data/report/vbx_Report.rpt";
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Ties the shipped file to the keys the layout knows: a key added in the code without a
    // section in the file fails here. The search is for the exact spelling, and the empty key
    // stands for [Row].
    for (const std::string& key : report_layout_keys())
        EXPECT_NE(text.find(key.empty() ? "[Row]" : "[Row " + key + "]"), std::string::npos) << key;
    TReportTemplate t;
    std::string error;
    EXPECT_TRUE(load_report_template(file, t, error));
}

TEST(ReportPictures, SizesOfTheThreeFormats)
{
    int w = 0, h = 0;
    EXPECT_TRUE(picture_size(vx::widgets::encode_bmp24(small_bitmap(7, 3)), w, h));
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(7, 3));
    EXPECT_TRUE(picture_size(vx::widgets::encode_jpeg(small_bitmap(9, 5), 80), w, h));
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(9, 5));
    // Only the first 24 bytes of a PNG: signature, length and type of the header chunk, then width
    // 0x0b = 11 and height 2. The length is explicit because of the NUL bytes, and no pixel data
    // is needed to find the size.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x0b\0\0\0\x02", 24);
    EXPECT_TRUE(picture_size(png, w, h));
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(11, 2));
    EXPECT_FALSE(picture_size("not a picture", w, h));
    // The start of a JPEG that ends before any header with a size in it.
    EXPECT_FALSE(picture_size(std::string("\xFF\xD8\xFF", 3), w, h));
}

// Stands in for the disk: pictures are always empty, and a document exists only if a test put its
// path into Documents.
class NoFiles : public TReportResources {
public:
    std::map<std::string, std::string> Documents;
    std::string picture(const std::string&) override { return {}; }
    bool document(const std::string& path, vx::rt::Document& out) override
    {
        auto it = Documents.find(path);
        if (it == Documents.end()) return false;
        out = vx::rt::document_from_lines({it->second});
        return true;
    }
};

// Lays out rows with a template holding just the plain style, and with footer texts from the
// variables. A test changes templ, vars or files first and then calls lay, which reads them at
// that moment.
class ReportLayout : public ::testing::Test {
protected:
    TReportTemplate templ;
    TReportVariables vars;
    NoFiles files;
    TFixedMeasure measure;
    void SetUp() override
    {
        templ.Keys[""] = TKeyStyle{};
        vars.add("f", "VersionSeite", true, "Seite ");
        vars.add("f", "VersionSeiteVon", true, "von ");
        // The markup does not reach the page: the expected footers below show the bare text.
        vars.add("f", "VersionProjekt", true, "<b><i>vorbex</i></b> 3.0.0 - Projekt X");
    }
    TReportDocument lay(std::vector<TReportRow> rows)
    {
        TVectorRowSource source(std::move(rows));
        return layout_report(templ, source, vars, files, measure);
    }
    // Keeps the order of the items and leaves out lines and frames, so the footer texts come last
    // on the pages tested here.
    static std::vector<std::string> texts(const TReportPage& page)
    {
        std::vector<std::string> out;
        for (const TReportItem& i : page.Items)
            if (i.Kind == TItemKind::Text) out.push_back(i.Text);
        return out;
    }
};

TEST_F(ReportLayout, NewPageRowBreaksThePageAndEveryFooterCountsAllPages)
{
    // The page break is recognised in the text column, not the key column, and prints nothing
    // itself.
    const TReportDocument d = lay({row("", "one"), row("", "<<<NewP>>>"), row("", "two")});
    ASSERT_EQ(d.Pages.size(), 2u);
    // The total of 2 on the first page is known only once all rows are placed, so footers cannot
    // be finished while the first page is being filled.
    EXPECT_EQ(texts(d.Pages[0]), (std::vector<std::string>{"one", "vorbex 3.0.0 - Projekt X", "Seite 1 von 2"}));
    EXPECT_EQ(texts(d.Pages[1]), (std::vector<std::string>{"two", "vorbex 3.0.0 - Projekt X", "Seite 2 von 2"}));
}

TEST_F(ReportLayout, RowsFlowOverPagesOnceEachInOrder)
{
    std::vector<TReportRow> rows;
    for (int i = 0; i < 200; ++i) rows.push_back(row("", "row " + std::to_string(i), "value"));
    const TReportDocument d = lay(rows);
    ASSERT_GT(d.Pages.size(), 2u);
    const std::string all = d.plain_text();
    std::size_t at = 0;
    for (int i = 0; i < 200; ++i) {
        // The line end in the search text keeps "row 1" from matching "row 10", and starting at
        // the previous hit makes a row that is out of order fail.
        const std::size_t next = all.find("row " + std::to_string(i) + "\n", at);
        ASSERT_NE(next, std::string::npos) << i;
        at = next;
    }
    const std::string last = "Seite " + std::to_string(d.Pages.size()) + " von " + std::to_string(d.Pages.size());
    EXPECT_NE(all.find(last), std::string::npos);
    for (const TReportPage& p : d.Pages) {
        for (const TReportItem& i : p.Items) {
            if (i.Kind == TItemKind::Text) {
                // Bottom edge of the text against the lower margin, with 0.01 allowed for rounding
                // in the sums.
                EXPECT_LE(i.Y + i.H, templ.PageHeight - templ.MarginBottom + 0.01);
            }
        }
    }
}

TEST_F(ReportLayout, AGroupBandOpensWhenTheTitleChanges)
{
    const TReportDocument d =
        lay({row("", "a", "", "G1"), row("", "b", "", "G1"), row("", "c", "", "G2"), row("", "d", "")});
    const auto t = texts(d.Pages[0]);
    // Only the first six texts are compared, since the footer follows them. The second G1 row
    // opens no new band, and the row without a title prints none.
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 6),
              (std::vector<std::string>{"G1", "a", "b", "G2", "c", "d"}));
    int frames = 0;
    for (const TReportItem& i : d.Pages[0].Items) frames += i.Kind == TItemKind::Frame;
    EXPECT_EQ(frames, 2);
}

TEST_F(ReportLayout, KeysGiveTheirStyleAndTabsMoveToTheStops)
{
    templ.Keys["Bold2"] = TKeyStyle{};
    templ.Keys["Bold2"].Bold = true;
    templ.Keys["LineG"] = TKeyStyle{};
    templ.Keys["LineG"].Rule = 1;
    templ.Tabs = {50.0};
    const TReportDocument d = lay({row("<<<Bold2>>>", "", "Title"), row("<<<LineG>>>", ""), row("", "a\tb")});
    const auto& items = d.Pages[0].Items;
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items[0].Text, "Title");
    EXPECT_TRUE(items[0].Font.Bold);
    // An empty left text does not pull the right one over: it stays in the value column.
    EXPECT_DOUBLE_EQ(items[0].X, templ.MarginLeft + templ.ValueColumn);
    EXPECT_EQ(items[1].Kind, TItemKind::Line);
    EXPECT_DOUBLE_EQ(items[1].X, templ.MarginLeft);
    // Item 2 is the "a" before the tab: the two sides of a tab become separate items, and the stop
    // is measured from the left margin.
    EXPECT_EQ(items[3].Text, "b");
    EXPECT_DOUBLE_EQ(items[3].X, templ.MarginLeft + 50.0);
}

TEST_F(ReportLayout, AttachmentsAndRemarksGetPagesOfTheirOwn)
{
    files.Documents = {{"/a0.rtf", "Anhang null"}, {"/bem.rtf", "Bemerkung eins"}};
    vars.add("a", "DruAnhangText0", true, "/a0.rtf");
    vars.add("a", "DruAnhangText1", true, "/missing.rtf");
    vars.add("b", "DruBemerkung", true, "/bem.rtf");
    const TReportDocument d = lay({row("", "body")});
    // Body, first attachment and remark make three pages. The attachment whose file is missing
    // adds no page and does not stop the remark.
    ASSERT_EQ(d.Pages.size(), 3u);
    EXPECT_EQ(texts(d.Pages[1]).front(), "Anhang null");
    EXPECT_EQ(texts(d.Pages[2]).front(), "Bemerkung eins");
    EXPECT_EQ(texts(d.Pages[2]).back(), "Seite 3 von 3");
}

TEST_F(ReportLayout, FirstPageFurnitureFromTheVariablesPushesTheBodyDown)
{
    vars.add("vaTitleAdress", "MitAdressfeld", true, "2");
    vars.add("vaTitleAdress", "Adressfeld", true, "Frau A\r\nWeg 1");
    vars.add("vaTitleAdress", "AdressfeldY", false, "0.045");
    vars.add("vaTitleAdress", "AdressfeldX", false, "0.02");
    vars.add("vaTitleAdress", "MitAdressfeldTel", false, "2");
    // The blank field between the tabs yields no text of its own. Label and number become two
    // items, the number shifted by ContactValueOffset.
    vars.add("vaTitleAdress", "AdressfeldTel", true, "Tel\t                 \t0123");
    vars.add("vaTitleAdress", "AdressfeldTelY", false, "0.045");
    vars.add("vaTitleAdress", "AdressfeldTelX", false, "0.12");
    const TReportDocument d = lay({row("", "body")});
    const auto& items = d.Pages[0].Items;
    std::map<std::string, const TReportItem*> byText;
    // The pointers refer into d, which has to outlive the map and stay unchanged.
    for (const TReportItem& i : items) byText[i.Text] = &i;
    // Needed before the lookups below, because operator[] on a missing text would insert a null
    // pointer that is then followed.
    ASSERT_TRUE(byText.count("Frau A") && byText.count("Weg 1") && byText.count("Tel") && byText.count("0123"));
    EXPECT_DOUBLE_EQ(byText["Frau A"]->X, 20.0);
    // Positions in the variables are scaled by 1000 to page units: 0.045 becomes 45.
    EXPECT_DOUBLE_EQ(byText["Frau A"]->Y, 45.0);
    EXPECT_DOUBLE_EQ(byText["0123"]->X, 120.0 + templ.ContactValueOffset);
    EXPECT_GT(byText["body"]->Y, byText["Weg 1"]->Y);
}

} // namespace
