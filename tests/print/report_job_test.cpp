// Report output: the report lines and the rows they give, the report
// variables and the report job from the lines to the laid-out report.
#include "print_test_support.h"
#include "support/env_testing.h"

#include "core/environment/folders.h"
#include "platform/report/report_template.h"
#include "platform/report/report_viewer.h"
#include "platform/system/files.h"
#include "platform/widgets/graphics.h"
#include "print/report/report_job.h"
#include "print/report/report_lines.h"
#include "shell/start/startup.h"
#include "texts/texts_state.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace {

using vx::print::gReportJob;
using vx::print::read_report_line;
using namespace vx::report;

// One input line and what read_report_line must make of it. Row is the expected result of row(),
// which can be true with both texts empty, as for "<<<0>>>".
struct LineCase {
    std::string Line;
    std::string Key, Rtf1, Rtf2;
    bool Row;
};

// The first tab parts the line into Rtf1 and Rtf2, and the side a tag stands on can change its
// key: Bold on the left gives "<<<Bold1>>>", on the right "<<<Bold2>>>". Later tabs stay in the
// text, so "label\tv1\tv2" gives "v1\tv2".
TEST(ReportLines, TagsGiveKeyAndColumnTexts)
{
    // Lines of blanks or control characters keep their text but are no rows. A tag that sets no
    // key, such as NewP, stays in the text and still makes a row.
    const LineCase cases[] = {
        {"<<<Bold>>>Title", "<<<Bold1>>>", "Title", "", true},
        {"\t<<<Bold>>>Title", "<<<Bold2>>>", "", "Title", true},
        {"<<<bold>>>any case", "<<<Bold1>>>", "any case", "", true},
        {"<<<Line>>>\t<<<Ref2>>>", "<<<Ref2>>>", "", "", true}, // the right part's key wins
        {"   ", "", "   ", "", false},
        {"\x01 \t \x02", "", "\x01 ", " \x02", false},
        {"<<<0>>>", "<<<0>>>", "", "", true},
        {"<<<0_1>>>", "<<<0_1>>>", "", "", true},
        // The table's order decides, not the position; a second tag stays.
        {"<<<Line>>>a<<<Bold>>>b", "<<<Bold1>>>", "<<<Line>>>ab", "", true},
        {"x<<<1>>>y<<<1>>>", "<<<1>>>", "xy<<<1>>>", "", true},
        {"<<<NewP>>>", "", "<<<NewP>>>", "", true},
        {"label\tv1\tv2", "", "label", "v1\tv2", true},
        {"a\t<<<Line>>>", "<<<LineK>>>", "a", "", true},
        {"\t<<<Ref4>>>r", "<<<Ref4>>>", "", "r", true},
        {"<<<Ref1>>>r", "<<<Ref1>>>", "r", "", true},
    };
    for (const LineCase& c : cases) {
        const auto line = read_report_line(c.Line);
        EXPECT_EQ(line.Key, c.Key) << c.Line;
        EXPECT_EQ(line.Rtf1, c.Rtf1) << c.Line;
        EXPECT_EQ(line.Rtf2, c.Rtf2) << c.Line;
        EXPECT_EQ(line.row(), c.Row) << c.Line;
    }
}

TEST(ReportLines, PictureTagsCarryTheirReferences)
{
    // The reference runs from the ";" after the tag to the next ";" or the end of the part. Tag
    // and reference are cut out and the text around them is joined: "top" and "below" become
    // "topbelow".
    auto l = read_report_line("<<<Ref3>>>top<<<BildAL>>>;/p/l.bmp;below\t<<<BildAR>>>;/p/r.png");
    EXPECT_EQ(l.Key, "<<<Ref3>>>");
    EXPECT_EQ(l.LeftFile, "/p/l.bmp");
    EXPECT_EQ(l.Rtf1, "topbelow");
    EXPECT_EQ(l.RightFile, "/p/r.png");
    EXPECT_EQ(l.Rtf2, "");

    // These tags name a pack instead of a file, so the reference goes to LeftPack or RightPack.
    // Both sides carry a key here and the right one is kept.
    l = read_report_line("<<<BildBS_L>>>;PACKNAME\t<<<TessmarBild_R>>>;T1;after");
    EXPECT_EQ(l.Key, "<<<Tessmar_R>>>");
    EXPECT_EQ(l.LeftPack, "PACKNAME");
    EXPECT_EQ(l.RightPack, "T1");
    EXPECT_EQ(l.Rtf2, "after");

    // BildK fills PictoSmall without setting a key. Only the ";" behind the tag belongs to the
    // reference; the one before it stays in "value;".
    l = read_report_line("x\tvalue;<<<BildK>>>;ErgOK");
    EXPECT_EQ(l.Key, "");
    EXPECT_EQ(l.PictoSmall, "ErgOK");
    EXPECT_EQ(l.Rtf2, "value;");

    // All three tags put their file into RightFile, so the key alone tells the kinds of picture
    // apart.
    const std::pair<std::string, std::string> rightFiles[] = {
        {"<<<Bild_Diagramm>>>", "<<<KV_R>>>"}, {"<<<Bild_SkizzeOB>>>", "<<<OB_R>>>"}, {"<<<BildAR>>>", "<<<Ref3>>>"}};
    for (const auto& [tag, key] : rightFiles) {
        l = read_report_line("\t" + tag + ";/f.png");
        EXPECT_EQ(l.Key, key) << tag;
        EXPECT_EQ(l.RightFile, "/f.png") << tag;
    }
    // A tag without a ";" after it has no reference.
    l = read_report_line("\t<<<Bild0>>>name");
    // The text behind such a tag is dropped as well: "name" reaches neither Picto nor Rtf2.
    EXPECT_EQ(l.Picto, "");
    EXPECT_EQ(l.Rtf2, "");
}

TEST(ReportLines, GroupLinesSetTitleAndPictogramsOfTheFollowingRows)
{
    // There are five pictogram slots; P6 and P7 are beyond them and are ignored.
    auto g = read_report_line("<<<DataSet>>>;Title;P1;P2;P3;P4;P5;P6;P7");
    EXPECT_TRUE(g.Group);
    EXPECT_EQ(g.Header, "Title");
    EXPECT_EQ(g.Pictograms, (std::array<std::string, 5>{"P1", "P2", "P3", "P4", "P5"}));
    // A shorter list leaves the remaining slots empty.
    g = read_report_line("<<<DataSet>>>;Other;A");
    EXPECT_EQ(g.Pictograms, (std::array<std::string, 5>{"A", "", "", "", ""}));
    // The tag counts in any letter case and anywhere in the line. With no ";" to mark off a title,
    // the whole line becomes the header.
    g = read_report_line("x <<<dataset>>> y");
    EXPECT_TRUE(g.Group);
    EXPECT_EQ(g.Header, "x <<<dataset>>> y");

    // Seven lines give three rows: group lines and the empty line add none. "Second" never shows
    // because "Third" replaces it before a row follows, and "before" has no header because no
    // group precedes it.
    const auto rows = vx::print::report_rows(
        {"before", "<<<DataSet>>>;First;P1", "a", "", "<<<DataSet>>>;Second", "<<<DataSet>>>;Third", "b"});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][colHeader], "");
    EXPECT_EQ(rows[1][colHeader], "First");
    EXPECT_EQ(rows[1][colRtf1], "a");
    EXPECT_EQ(rows[2][colHeader], "Third");
}

// A report job in a program root of its own, with the shipped template.
class ReportJob : public vx::testing::ProgramRootTest {
protected:
    // Stands in for the real preview window: it measures text with fixed values and only counts
    // how often a preview is asked for.
    class Viewer : public TReportViewer {
    public:
        TFixedMeasure Fixed;
        int Shown = 0;
        TReportMeasure& measure() override { return Fixed; }
        void preview(const TReportDocument&, const std::string&) override { ++Shown; }
    } viewer;

    void SetUp() override
    {
        // The base fixture comes first, since the lines below write into its program folder and
        // change the settings.
        ProgramRootTest::SetUp();
        UserCfg.xAktDrucker.Code = 101;
        vx::testing::set_print_layout(UserCfg.Drucker[1]);
        // copy_file throws if the target already exists, so this needs a fresh program folder for
        // each test. Tests may delete the copy without touching the shipped template.
        std::filesystem::copy_file(std::string(VX_SOURCE_DIR) + "/data/report/vbx_Report.rpt",
                                   prog + kReportTemplateFile);
        st[2230] = "Seite %%1 von %%2";
    }
    std::string user_folder() const { return f_NoTrailingBackslash(f_UserPath("")); }
    // Report folders left in the user's folder.
    int job_folders() const
    {
        // A missing user folder counts as zero; directory_iterator would throw on it.
        int n = 0;
        if (!std::filesystem::exists(user_folder())) return 0;
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a prefix test whose result adds 0 or 1.
        for (const auto& e : std::filesystem::directory_iterator(user_folder()))
            n += e.path().filename().string().rfind("vbx_Report.", 0) == 0;
        return n;
    }
    // Writes a small picture and hands the path back, so a call can stand inside a line or an
    // assignment. The folder must exist, because ofstream does not create it.
    std::string bmp_file(const std::string& path)
    {
        vx::widgets::TBitmap b;
        b.Width = 4;
        b.Height = 2;
        // The number of pixels has to equal Width times Height, here 4 * 2 = 8.
        b.Pixels.assign(8, 0xFF0000);
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the path is returned. Binary mode keeps bytes that look like line ends unchanged.
        std::ofstream(path, std::ios::binary) << vx::widgets::encode_bmp24(b);
        return path;
    }
};

TEST_F(ReportJob, LinesBecomeTheReportAndTheFolderIsRemoved)
{
    P_FinishReportJob({"<<<DataSet>>>;Group A", "<<<Bold>>>Title one", "label\tvalue", "", "<<<0>>>"});
    // Of the five lines the group line and the empty one give no row, which leaves the title, the
    // label and "<<<0>>>".
    EXPECT_EQ(gReportJob.Rows, 3);
    const std::string text = gReportJob.Document.plain_text();
    for (const char* expected : {"Group A", "Title one", "label", "value", "Seite 1 von 1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_TRUE(gReportJob.Folder.empty());
    EXPECT_EQ(job_folders(), 0);

    // The next job starts from an empty table.
    P_FinishReportJob({"only"});
    EXPECT_EQ(gReportJob.Rows, 1);
    EXPECT_EQ(gReportJob.Document.plain_text().find("Title one"), std::string::npos);
    // Jobs goes on counting over both calls, while Rows and Document are replaced by each job.
    EXPECT_EQ(gReportJob.Jobs, 2);
}

// A result table of two load cases as the result lists write it for the
// report: padded cells, the grade marks after each value. Every cell,
// the grade marks of the last column included, prints inside the print
// area, and the cells of one column stand one under the other.
TEST_F(ReportJob, ResultTableCellsAndGradeMarksStayInsideThePrintArea)
{
    // Pads each cell to its column's width and ends it with a tab, the last one too. A row may
    // have at most six cells, the number of widths.
    const auto cells = [](const std::vector<std::string>& v) {
        static const int widths[] = {80, 40, 50, 40, 50, 40};
        std::string line;
        for (std::size_t i = 0; i < v.size(); ++i) line += f_PadToWidth(v[i], widths[i]) + "\t";
        return line;
    };
    P_FinishReportJob({
        "<<<Bold>>>Bedingung\t" + cells({"Zeichen", "Einheit", "Teillast", "", "Nennlast", ""}),
        "Druckbedingung\t" + cells({"PZ - PZe", "Pa", "3,3", "++", "5,1", "+++"}),
        "Temperaturbedingung\t" + cells({"tiob - tg", "K", "-1,2", "--", "0,4", "+"}),
        "Leitfaehigkeit\t" + cells({"Lambda", "W/(m K)", "0,35", "", "0,35", ""}),
        // A layer table as the section writer counts its cells.
        "In Schichten\t" + f_PadToWidth("Schicht", 60) + "\t\t\t\t" + f_PadToWidth("Dicke", 60) + "\tLambda",
        "\t" + f_FitToWidth("Mineralwolle", 150) + "\t\t" + f_PadToWidth("30 mm", 30) + "\t\t0,04 W/mK",
    });
    // The template is loaded a second time only to learn the page width and margins to check
    // against.
    TReportTemplate templ;
    std::string error;
    ASSERT_TRUE(load_report_template(prog + kReportTemplateFile, templ, error)) << error;
    ASSERT_FALSE(gReportJob.Document.Pages.empty());
    std::map<std::string, double> x;
    for (const TReportItem& item : gReportJob.Document.Pages[0].Items) {
        if (item.Kind != TItemKind::Text) continue;
        EXPECT_GE(item.X, templ.MarginLeft - 1e-9) << item.Text;
        EXPECT_LE(item.X + item.W, templ.PageWidth - templ.MarginRight + 1e-9) << item.Text;
        // Positions are stored by text, so a text that occurs twice, such as "0,35" or "Lambda",
        // keeps the place of the item visited last.
        x[item.Text] = item.X;
    }
    // Checked before the comparisons below, because operator[] adds a missing text with position 0
    // and two missing texts would then compare equal.
    for (const char* shown : {"+++", "+", "--", "++", "Nennlast", "Lambda", "W/(m K)", "0,4", "0,04 W/mK"})
        EXPECT_TRUE(x.contains(shown)) << shown;
    // "+++" and "+" are the last-column marks of two rows, "++" and "--" those of the first load
    // case.
    EXPECT_DOUBLE_EQ(x["+++"], x["+"]);
    EXPECT_DOUBLE_EQ(x["++"], x["--"]);
    EXPECT_DOUBLE_EQ(x["Nennlast"], x["5,1"]);
    EXPECT_LT(x["5,1"], x["+++"]);
    // Unpadded last cells narrow their rows a little differently.
    EXPECT_NEAR(x["30 mm"], x["Dicke"], 6.0);
    EXPECT_NEAR(x["0,04 W/mK"], x["Lambda"], 6.0);
}

TEST_F(ReportJob, AMissingTemplateShowsTheFileMessageAndCleansUp)
{
    std::filesystem::remove(prog + kReportTemplateFile);
    // Asking for the folder creates it, so the failing job has something to remove.
    const std::string folder = f_ReportJobFolder(); // a writer put a picture there during the job
    ASSERT_FALSE(folder.empty());
    P_FinishReportJob({"x"});
    ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
    EXPECT_NE(vx::gTexts.MeldLog[0].text.find("M20040"), std::string::npos);
    EXPECT_NE(vx::gTexts.MeldLog[0].text.find(kReportTemplateFile), std::string::npos);
    EXPECT_FALSE(vx::sys::path_exists(folder));
    // A job that could not lay out its report leaves -1, which differs from the count of any
    // finished job.
    EXPECT_EQ(gReportJob.Rows, -1);
}

TEST_F(ReportJob, PicturesAreReadOnlyFromTheJobAndProgramFolders)
{
    const std::string inJob = bmp_file(f_ReportJobFolder() + "/BildAL.bmp");
    const std::string inProg = bmp_file(prog + "pic.bmp");
    const std::string outside = bmp_file(root + "/outside.bmp");
    // The last path begins with the job folder but climbs out of it through "..", so comparing the
    // beginning of the path would not be enough to refuse it.
    const auto rows = vx::print::report_rows({
        "<<<Ref3>>><<<BildAL>>>;" + inJob + "\t<<<BildAR>>>;" + root + "/missing.bmp",
        "<<<BildAL>>>;" + inProg,
        "<<<BildAL>>>;" + outside,
        "<<<BildAL>>>;" + f_ReportJobFolder() + "/../../outside.bmp",
    });
    ASSERT_EQ(rows.size(), 4u);
    // The key comes from the tag alone; a picture that is missing or refused leaves its cell empty
    // but keeps the row and its layout.
    for (const auto& r : rows) EXPECT_EQ(r[colSteuerZ], "<<<Ref3>>>");
    // The cell holds the bytes of the file, not its path: "BM" is how a bitmap file begins.
    EXPECT_EQ(rows[0][colRowBildAL].substr(0, 2), "BM");
    EXPECT_TRUE(rows[0][colRowBildAR].empty());
    EXPECT_FALSE(rows[1][colRowBildAL].empty());
    EXPECT_TRUE(rows[2][colRowBildAL].empty());
    EXPECT_TRUE(rows[3][colRowBildAL].empty());
    // Finishing a job, even one without lines, removes the folder opened above.
    P_FinishReportJob({});
}

TEST_F(ReportJob, PreviewOnlyWhenTheUserInterfaceIsVisible)
{
    set_report_viewer(&viewer);
    UiVisible = false;
    P_FinishReportJob({"a"});
    EXPECT_EQ(viewer.Shown, 0);
    // The report is laid out even when nothing is shown; only the preview depends on UiVisible.
    EXPECT_EQ(gReportJob.Document.Pages.size(), 1u);
    UiVisible = true;
    P_FinishReportJob({"a"});
    EXPECT_EQ(viewer.Shown, 1);
    // UiVisible is global, so it is set back for the tests that follow.
    UiVisible = false;
}

TEST_F(ReportJob, LogoAndLetterheadOnlyWhenTheirFilesExist)
{
    TDrucker& L = UserCfg.Drucker[1];
    L.LogoPfad.Text = root + "/no-logo.bmp";
    L.FirKoPfad.Text = bmp_file(root + "/head.bmp");
    P_SetReportVariables();
    EXPECT_EQ(gReportJob.Variables.text("LogoPath"), "");
    EXPECT_EQ(gReportJob.Variables.text("Firmenkopf"), root + "/head.bmp");
    // The existing file moves from the letterhead to the logo, so each variable is seen both
    // filled and empty.
    L.LogoPfad.Text = L.FirKoPfad.Text;
    L.FirKoPfad.Text = "";
    P_SetReportVariables();
    EXPECT_EQ(gReportJob.Variables.text("LogoPath"), root + "/head.bmp");
    EXPECT_EQ(gReportJob.Variables.text("Firmenkopf"), "");
    // Quoted and unquoted stand as the template reads them.
    EXPECT_EQ(gReportJob.Variables.raw("MitAdressfeld"), "'" + std::to_string(L.DruAdr.Code) + "'");
    EXPECT_EQ(gReportJob.Variables.raw("DruckerLiRand"), "0.025");
}

TEST_F(ReportJob, AttachmentSlotsAndRemarks)
{
    const std::string attachment = root + "/anhang.rtf";
    std::ofstream(attachment) << "{\\rtf1\\ansi Anhangtext\\par}";
    UserCfg.DruAnhang[0].Code = 2;
    UserCfg.DruAnhang[3].Code = 2;
    UserCfg.AnhangPfad[0].Text = attachment;
    UserCfg.AnhangPfad[3].Text = attachment;
    UserCfg.DruBem.Code = 2;
    // The remark is switched on but has no text, which must leave its variable empty and add no
    // page.
    EDaten.AdrE.Bemerkung.Text = "";
    P_FinishReportJob({"body"});
    for (int i = 0; i <= 9; ++i) {
        const std::string value = gReportJob.Variables.text("DruAnhangText" + std::to_string(i));
        if (i == 0 || i == 3) {
            // The variable names a copy in the job folder, numbered by its slot, and not the path
            // the user set. That is why one attachment can fill two slots.
            EXPECT_NE(value.find("/vbx_Report."), std::string::npos) << i;
            EXPECT_TRUE(value.ends_with("/DruAnhangText" + std::to_string(i) + ".rtf")) << value;
        } else {
            EXPECT_EQ(value, "") << i;
        }
    }
    EXPECT_EQ(gReportJob.Variables.text("DruBemerkung"), "");
    EXPECT_EQ(gReportJob.Document.Pages.size(), 3u); // body and two attachments
    EXPECT_NE(gReportJob.Document.plain_text().find("Anhangtext"), std::string::npos);

    EDaten.AdrE.Bemerkung.Text = "{\\rtf1\\ansi Eine Bemerkung\\par}";
    P_FinishReportJob({"body"});
    EXPECT_TRUE(gReportJob.Variables.text("DruBemerkung").ends_with("/Bemerkung_Dru.rtf"));
    EXPECT_NE(gReportJob.Document.plain_text().find("Eine Bemerkung"), std::string::npos);
    // The variables still hold their paths after the job, but the folder they point into is gone.
    EXPECT_EQ(job_folders(), 0);
}

TEST_F(ReportJob, FooterAndAddressTexts)
{
    // The page text is cut at its placeholders: the first part is what stands before "%%1", the
    // second what follows it, without the leading blank.
    EXPECT_EQ(P_FooterPageText(), "Seite ");
    EXPECT_EQ(P_FooterPageOfText(), "von ");
    st[2230] = "Page %%1 of %%2 (%%2)";
    EXPECT_EQ(P_FooterPageText(), "Page ");
    // Every "%%2" is taken out, not just the first: "of %%2 (%%2)" leaves "of ", " (" and ")",
    // hence the two blanks.
    EXPECT_EQ(P_FooterPageOfText(), "of  ()");

    TAdresse& a = EDaten.AdrE.SubAdresse[1];
    a.Item[1].Text = "Frau A";
    a.Item[3].Text = "Weg 1";
    // Address items left empty between the filled ones give no blank line.
    EXPECT_EQ(P_RecipientBlockText(), "Frau A\r\nWeg 1");

    // Length is the length of the label, Blanks the padding expected between its two tabs.
    struct Contact {
        int Length;
        int Blanks;
    };
    // A label of 10 is filled up to 20 and one of 25 up to 30; exactly 20 needs nothing, and 35 is
    // already past both stops.
    for (const Contact c : {Contact{10, 10}, Contact{20, 0}, Contact{25, 5}, Contact{35, 0}}) {
        st[125] = std::string(static_cast<std::size_t>(c.Length), 'L');
        a.Item[11].Text = "  0123  ";
        EXPECT_EQ(P_AddressContactText(),
                  st[125] + "\t" + std::string(static_cast<std::size_t>(c.Blanks), ' ') + "\t0123")
            << c.Length;
    }
    // A number of blanks only counts as empty, so item 13 is used with its own label. "T127" has 4
    // characters and gets 16 blanks to reach 20.
    a.Item[11].Text = "   ";
    a.Item[13].Text = "m@x";
    EXPECT_EQ(P_AddressContactText(), "T127\t" + std::string(16, ' ') + "\tm@x");
}

} // namespace
