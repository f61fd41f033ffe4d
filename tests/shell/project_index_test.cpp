// The project folder index: its file and line form, the incremental update
// (kept, replaced, dropped and added lines), when it writes or deletes the
// file, and the run modes that keep no index.
#include "shell/project/project_index.h"

#include "shell/editions/editions.h"
#include "support/env_testing.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Opens an index file and is no project line: the update's returned list leaves it out, and the
// parser finds no name in it.
constexpr const char* kHeaderLine = "x;Code;Kenn;Upd;Bmp;Bez1;Bez2;Bez3;Info;FName;FTime;...";

// The helpers build their paths from the folder member at the time of the call, so a test that
// points folder elsewhere moves the project files, the update and the index path together.
class ProjectIndex : public vx::testing::ProgramRootTest {
protected:
    std::string folder; // trailing "/"

    void SetUp() override
    {
        ProgramRootTest::SetUp();
        folder = root + "/projekte/";
        std::filesystem::create_directories(folder);
    }

    std::string index_path() const { return folder + kProjectIndexName; }

    // A project file: a 79-byte header, the summary block padded to 1000
    // bytes and a little payload; its modification time is set to mtime.
    void write_project(const std::string& name, const std::string& summary, std::time_t mtime) const
    {
        std::string text(79, 'H');
        std::string block = summary;
        // Short summaries are filled with blanks and longer ones would be cut at 1000. The helper
        // line() pads the same way, so expected lines include the trailing blanks. A finished file
        // has 79 + 1000 + 7 = 1086 bytes.
        block.resize(1000, ' ');
        text += block + "PAYLOAD";
        write_raw(name, text, mtime);
    }
    void write_raw(const std::string& name, const std::string& bytes, std::time_t mtime) const
    {
        // The temporary stream closes at the end of this statement. The time must be set after
        // that, because a later flush would replace it with the current time.
        std::ofstream(folder + name, std::ios::binary) << bytes;
        set_time(folder + name, mtime);
    }
    static void set_time(const std::string& path, std::time_t t)
    {
        const utimbuf times{t, t};
        // A failed ASSERT leaves just this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_EQ(::utime(path.c_str(), &times), 0);
    }
    static std::time_t file_time(const std::string& path)
    {
        struct stat st {};
        // A missing file gives 0, which differs from kOld as well. Tests that compare with kOld
        // therefore need another check that the file exists.
        return ::stat(path.c_str(), &st) == 0 ? st.st_mtime : 0;
    }

    std::vector<std::string> update()
    {
        std::vector<std::string> list;
        P_UpdateProjectIndex(list, folder, false, nullptr);
        return list;
    }
    std::vector<std::string> index_lines() const
    {
        const std::string text = vx::testing::slurp(index_path());
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                // A last piece without its line end gets a marker, so that a comparison with
                // expected lines fails instead of overlooking the missing CR LF.
                lines.push_back(text.substr(start) + "<no CR LF>");
                break;
            }
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }
    // Builds the expected index line in the header's column order. The name stands in Bez1 and
    // again in FName, the packed DOS time in FTime, and the padded summary takes the rest. The
    // columns Kenn to Bmp and Bez2 to Info stay empty.
    static std::string line(const std::string& name, std::int32_t time, const std::string& summary)
    {
        std::string block = summary;
        block.resize(1000, ' ');
        return ";00;;;;" + name + ";;;;" + name + ";" + std::to_string(time) + ";" + block;
    }
    // Writes the lines as given, so the caller has to supply the header. The time is set last, for
    // the same reason as with project files.
    void write_index(const std::vector<std::string>& lines, std::time_t mtime) const
    {
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        std::ofstream(index_path(), std::ios::binary) << text;
        set_time(index_path(), mtime);
    }
};

constexpr std::time_t kT1 = 1700000000; // 2023-11-14
// One hour after kT1, far more than the two-second step of a DOS time, so the two packed values
// differ.
constexpr std::time_t kT2 = 1700003600;
// Index files are set back to this time before an update; a rewrite stamps the current time and so
// becomes visible.
constexpr std::time_t kOld = 1600000000;

TEST_F(ProjectIndex, FileAndListCarryOneLinePerProject)
{
    // b.vbq is written first and is the older one, yet a.vbq is expected in front: new lines
    // follow neither creation order nor age.
    write_project("b.vbq", "/TD/;14.11.2023;/A/;Meier;", kT1);
    write_project("a.vbq", "/U/;Otto;/TD/;13.11.2023;", kT2);
    write_raw("notiz.txt", "not a project", kT1);
    const std::int32_t ta = vx::dos_file_time(kT2);
    const std::int32_t tb = vx::dos_file_time(kT1);

    const auto list = update();
    EXPECT_EQ(index_lines(), (std::vector<std::string>{kHeaderLine, line("a.vbq", ta, "/U/;Otto;/TD/;13.11.2023;"),
                                                      line("b.vbq", tb, "/TD/;14.11.2023;/A/;Meier;")}));
    // A list entry is the index line behind a running number. As the line itself starts with a
    // semicolon, the first entry begins ";1;;00;;;;a.vbq".
    EXPECT_EQ(list, (std::vector<std::string>{";1;" + line("a.vbq", ta, "/U/;Otto;/TD/;13.11.2023;"),
                                              ";2;" + line("b.vbq", tb, "/TD/;14.11.2023;/A/;Meier;")}));

    // The next update finds every line current and leaves the file alone.
    set_time(index_path(), kOld);
    EXPECT_EQ(update(), list);
    EXPECT_EQ(file_time(index_path()), kOld);
}

// The program folder, where the example lies and which the project search
// starts in, keeps no index file: the lines live in memory.
TEST_F(ProjectIndex, TheProgramFolderKeepsNoIndexFile)
{
    // Has to come before the project is written, as the helpers read folder when called.
    folder = prog;
    write_project("a.vbq", "/TD/;13.11.2023;", kT2);
    const auto list = update();
    EXPECT_EQ(list, (std::vector<std::string>{";1;" + line("a.vbq", vx::dos_file_time(kT2), "/TD/;13.11.2023;")}));
    EXPECT_FALSE(std::filesystem::exists(index_path()));
}

// Lines that stay keep their order, and newly read ones go to the end. With a.vbq outdated, the
// index {a, b} therefore becomes {b, a}.
TEST_F(ProjectIndex, LinesFollowTheFilesOfTheFolder)
{
    const std::int32_t t1 = vx::dos_file_time(kT1);
    const std::int32_t t2 = vx::dos_file_time(kT2);
    struct Case {
        const char* name;
        std::vector<std::string> index; // without the header
        std::vector<std::string> expected;
        bool rewritten;
    };
    // Every case runs on the folder: a.vbq (kT1, summary "/TD/;neu;") and
    // b.vbq (kT1, "/TD/;b;").
    const std::string a = line("a.vbq", t1, "/TD/;neu;");
    const std::string b = line("b.vbq", t1, "/TD/;b;");
    const Case cases[] = {
        {"current lines stay", {a, b}, {a, b}, false},
        {"names compare without case", {line("A.VBQ", t1, "/TD/;neu;"), b}, {line("A.VBQ", t1, "/TD/;neu;"), b}, false},
        {"a changed time gives a new line", {line("a.vbq", t2, "/TD/;alt;"), b}, {b, a}, true},
        {"of two lines the one with the file's time stays",
         {a, line("a.vbq", t2, "/TD/;alt;"), b},
         {a, b},
         true},
        {"a line without summary block is read again", {line("a.vbq", t1, "/X/;neu;"), b}, {b, a}, true},
        {"a gone file loses its line", {a, b, line("c.vbq", t1, "/TD/;c;")}, {a, b}, true},
        {"a file without line gets one", {b}, {b, a}, true},
        {"a damaged line is dropped", {"Unsinn", a, b}, {a, b}, true},
    };
    // Both project files and the index are written anew for each case, so no case depends on the
    // one before. c.vbq is never created, which makes its line the one of a gone file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_project("a.vbq", "/TD/;neu;", kT1);
        write_project("b.vbq", "/TD/;b;", kT1);
        std::vector<std::string> lines{kHeaderLine};
        lines.insert(lines.end(), c.index.begin(), c.index.end());
        write_index(lines, kOld);

        update();
        std::vector<std::string> expected{kHeaderLine};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(index_lines(), expected);
        // A deleted index would count as rewritten here; the comparison of the lines above rules
        // that out.
        EXPECT_EQ(file_time(index_path()) != kOld, c.rewritten);
    }
}

TEST_F(ProjectIndex, AnIndexWithoutProjectsIsNotKept)
{
    // No projects, no index: none is made.
    EXPECT_TRUE(update().empty());
    EXPECT_FALSE(std::filesystem::exists(index_path()));

    // The last project goes: its index goes with it.
    write_project("a.vbq", "/TD/;a;", kT1);
    update();
    // Without this check the missing file at the end would prove nothing, since the index might
    // never have been written.
    ASSERT_TRUE(std::filesystem::exists(index_path()));
    std::filesystem::remove(folder + "a.vbq");
    EXPECT_TRUE(update().empty());
    EXPECT_FALSE(std::filesystem::exists(index_path()));
}

TEST_F(ProjectIndex, AnUnreadableProjectGetsNoLineAndIsNamed)
{
    // 500 bytes are fewer than the 79 + 1000 that header and summary block take up.
    write_raw("kurz.vbq", std::string(500, 'x'), kT1);
    write_project("gut.vbq", "/TD/;gut;", kT1);
    // Clears earlier messages, so that what is checked below comes from this update.
    MeldRec = TMeldRec{};
    const auto list = update();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NE(list[0].find(";gut.vbq;"), std::string::npos);
    EXPECT_TRUE(MeldRec.pending);
    EXPECT_NE(MeldRec.text.find("M20040"), std::string::npos);
    EXPECT_NE(MeldRec.text.find("kurz.vbq"), std::string::npos);
    // It is tried again at the next update.
    write_project("kurz.vbq", "/TD/;jetzt;", kT2);
    EXPECT_EQ(update().size(), 2u);
}

TEST_F(ProjectIndex, LineBreaksInASummaryCannotAddLines)
{
    // After the line break the summary imitates a complete index line for a project that does not
    // exist.
    std::string summary = "/TD/;x;\r\n;00;;;;fremd.vbq;;;;fremd.vbq;0;/TD/;";
    // The zero byte is appended on its own because a string built from a literal would end at it.
    summary += '\0';
    summary += "ende;";
    write_project("a.vbq", summary, kT1);
    const auto list = update();
    ASSERT_EQ(list.size(), 1u);
    const auto lines = index_lines();
    ASSERT_EQ(lines.size(), 2u);
    const std::string& l = lines[1];
    // The explicit length 3 takes the zero byte into the search set. CR and LF have each become a
    // blank, hence the two blanks looked for next.
    EXPECT_EQ(l.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
    EXPECT_NE(l.find("/TD/;x;  ;00;"), std::string::npos);
}

TEST_F(ProjectIndex, NameWithSemicolonGetsNoLine)
{
    // The semicolon separates the columns, so such a name would shift all columns behind it.
    write_project("a;b.vbq", "/TD/;x;", kT1);
    EXPECT_TRUE(update().empty());
    EXPECT_EQ(f_ProjectIndexLine(folder, "a;b.vbq", 5), "");
    // An empty name asks for the header instead of a project line.
    EXPECT_EQ(f_ProjectIndexLine(folder, "", 0), kHeaderLine);
}

TEST_F(ProjectIndex, EngineModesAndListedInstallationsKeepNoIndex)
{
    write_project("a.vbq", "/TD/;a;", kT1);
    // The list starts filled to show that a switched-off update leaves the caller's entries alone
    // and does not clear them.
    const std::vector<std::string> before{"bleibt"};
    for (const int mode : {8, 9}) {
        ParameterAutomat = mode;
        std::vector<std::string> list = before;
        P_UpdateProjectIndex(list, folder, true, nullptr);
        EXPECT_EQ(list, before);
        EXPECT_FALSE(std::filesystem::exists(index_path()));
    }
    // Back to 0 first, so that the two answers below depend on the customer list alone. The
    // customer number stays set when the list is emptied.
    ParameterAutomat = 0;
    vx::gEdition.CustomerNo = "4711";
    vx::gProjectIndex.NoIndexCustomers = {"4711"};
    EXPECT_FALSE(f_ProjectIndexEnabled());
    vx::gProjectIndex.NoIndexCustomers.clear();
    EXPECT_TRUE(f_ProjectIndexEnabled());
}

TEST(ProjectIndexNames, TheIndexFileIsKnownInAnyCase)
{
    EXPECT_TRUE(f_IsProjectIndexFile("/home/u/Projekte/@projektinformation.AXP"));
    EXPECT_TRUE(f_IsProjectIndexFile("C:\\Daten\\@Projektinformation.axp"));
    EXPECT_TRUE(f_IsProjectIndexFile("@Projektinformation.axp"));
    // The whole last path component must match: neither a longer name nor a folder of that name
    // counts.
    EXPECT_FALSE(f_IsProjectIndexFile("/home/u/@Projektinformation.axp.vbq"));
    EXPECT_FALSE(f_IsProjectIndexFile("/home/@Projektinformation.axp/a.vbq"));
}

TEST(ProjectIndexNames, FileTimeIsThePackedDosDateAndTime)
{
    std::tm t{};
    // A DOS date counts years from 1980, which gives the 43 below. From 2044 on the year part
    // reaches 64 and sets the top bit, so the packed value turns negative as a signed number.
    t.tm_year = 2023 - 1900;
    t.tm_mon = 10; // November
    t.tm_mday = 14;
    t.tm_hour = 13;
    t.tm_min = 45;
    // DOS time stores seconds in steps of two: 31 / 2 gives 15, and the odd second is lost.
    t.tm_sec = 31;
    // Lets mktime decide on summer time. The fields are local time, so the expected value holds in
    // any time zone.
    t.tm_isdst = -1;
    const std::time_t s = std::mktime(&t);
    // Date (43 << 9 | 11 << 5 | 14) in the high word, time (13 << 11 | 45 << 5 | 15) in the low.
    EXPECT_EQ(vx::dos_file_time(s), static_cast<std::int32_t>((43u << 9 | 11u << 5 | 14u) << 16 |
                                                              (13u << 11 | 45u << 5 | 15u)));
}

TEST(ProjectIndexNames, ParsedNameAndTimeNeedASummaryBlock)
{
    struct Case {
        std::string text;
        std::string name;
        std::int32_t time;
    };
    // The texts have the list form with a number in front. The summary must begin with /TD/
    // directly after the time or after one /U/ pair; with /A/ in between, the line is refused. An
    // empty time reads as 0, and negative times are valid.
    const Case cases[] = {
        {";0;;00;;;;a.vbq;;;;a.vbq;123;/TD/;x;", "a.vbq", 123},
        {";0;;00;;;;a.vbq;;;;a.vbq;;/TD/;x;", "a.vbq", 0},
        {";0;;00;;;;a.vbq;;;;a.vbq;-5;/U/;Otto;/TD/;x;", "a.vbq", -5},
        {";0;;00;;;;a.vbq;;;;a.vbq;123;/U/;Otto;/A/;/TD/;", "", 0},
        {";0;;00;;;;a.vbq;;;;a.vbq;123;/A/;x;", "", 0},
        {";0;x;Code;Kenn;Upd;Bmp;Bez1;Bez2;Bez3;Info;FName;FTime;...", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both outputs start with other values, which shows that a refused line resets them to an
        // empty name and 0 and does not leave them as they were.
        std::string name = "vorher";
        std::int32_t time = 99;
        P_ParseProjectIndexLine(c.text, name, time);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(time, c.time);
    }
}

} // namespace
