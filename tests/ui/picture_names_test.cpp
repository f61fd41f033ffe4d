// The names of the bitmap library against the code and the language data:
// every name a picture call, a glyph field or a list picture column gives
// has a drawing in data/pictures/pictures.lst, and every drawing there is
// named by the code (whole, or as the stem a number or suffix completes) or
// by the data. The drawing tool refuses a table with a name it cannot draw.
#include "ui/forms/widgets/bitmap_library.h"
#include "chimney/outlet_2021.h"
#include "chimney/pages/outlet_pages.h"
#include "core/environment/environment_state.h"
#include "core/state/reset_all_state.h"
#include "support/project_builder.h"
#include "ui/forms/widgets/picture_pack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

std::string upper_of(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string read_all(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> split(const std::string& line, char sep)
{
    std::vector<std::string> out;
    std::string part;
    std::stringstream ss(line);
    while (std::getline(ss, part, sep)) out.push_back(part);
    return out;
}

// Upper-cased names of the table.
std::set<std::string> library_names()
{
    std::set<std::string> names;
    std::ifstream table(std::string(VX_SOURCE_DIR) + "/data/pictures/pictures.lst");
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') continue;
        names.insert(upper_of(line.substr(0, line.find(';'))));
    }
    return names;
}

struct Source {
    std::string Path, Text; // Text without its comments
};

// The text with every comment blanked out (an apostrophe in a comment would
// otherwise open a character literal).
std::string without_comments(const std::string& t)
{
    std::string out = t;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        if (c == '"' || c == '\'') {
            for (++i; i < out.size() && out[i] != c; ++i)
                if (out[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
            const std::size_t end = out.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n') out[i] = ' ';
            --i;
        }
    }
    return out;
}

// The program's own sources (no tests, no build-time tools).
const std::vector<Source>& program_sources()
{
    static const std::vector<Source> sources = [] {
        std::vector<Source> out;
        const fs::path root = VX_SOURCE_DIR;
        for (const char* dir : {"air", "app", "calc", "chimney", "core", "exchange", "heaters", "modules", "pages",
                                "platform", "print", "printout", "shell", "texts", "ui"}) {
            if (!fs::exists(root / dir)) continue;
            for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
                const std::string ext = e.path().extension().string();
                if (e.is_regular_file() && (ext == ".cpp" || ext == ".h"))
                    out.push_back({fs::relative(e.path(), root).string(), without_comments(read_all(e.path()))});
            }
        }
        return out;
    }();
    return sources;
}

bool name_like(const std::string& s)
{
    if (s.empty() || s.size() > 16 || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// The string literals of text[from, to), skipping character literals. A
// literal followed by "+" is a stem that the code completes; with stems
// given, it goes there instead.
std::vector<std::string> literals_in(const std::string& text, std::size_t from, std::size_t to,
                                     std::vector<std::string>* stems = nullptr)
{
    std::vector<std::string> out;
    for (std::size_t i = from; i < to; ++i) {
        if (text[i] == '\'') {
            ++i;
            while (i < to && text[i] != '\'') i += text[i] == '\\' ? 2 : 1;
        } else if (text[i] == '"') {
            std::string lit;
            ++i;
            while (i < to && text[i] != '"') {
                if (text[i] == '\\') lit += text[i++];
                lit += text[i++];
            }
            std::size_t k = i + 1;
            while (k < to && text[k] == ' ') ++k;
            if (stems && k < to && text[k] == '+')
                stems->push_back(lit);
            else
                out.push_back(lit);
        }
    }
    return out;
}

// Skips a literal starting at i; returns the position after it.
std::size_t skip_literal(const std::string& t, std::size_t i)
{
    const char q = t[i++];
    while (i < t.size() && t[i] != q) i += t[i] == '\\' ? 2 : 1;
    return i + 1;
}

// The end of the expression that begins at i: the first top-level ",", ";"
// or closing bracket.
std::size_t expression_end(const std::string& t, std::size_t i)
{
    int depth = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c == '"' || c == '\'') {
            i = skip_literal(t, i);
            continue;
        }
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') {
            if (depth == 0) return i;
            --depth;
        }
        if ((c == ',' || c == ';') && depth == 0) return i;
        ++i;
    }
    return i;
}

// The top-level argument spans of the call whose "(" is at open.
std::vector<std::pair<std::size_t, std::size_t>> call_arguments(const std::string& t, std::size_t open)
{
    std::vector<std::pair<std::size_t, std::size_t>> args;
    for (std::size_t start = open + 1; start < t.size();) {
        const std::size_t end = expression_end(t, start);
        args.emplace_back(start, end);
        if (end >= t.size() || t[end] != ',') break;
        start = end + 1;
    }
    return args;
}

bool ident_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct Use {
    std::string Name, Where;
    bool Stem = false; // completed by the code
};

// Names the code hands to the bitmap library: the picture argument of the
// picture calls, and what glyph and picture fields and variables are set to.
std::vector<Use> names_the_code_gives()
{
    // Call -> index of the argument that names a picture.
    static const std::map<std::string, int> calls = {
        {"P_AddPicture", 5}, {"f_PrintPicto", 2}, {"P_PrintTitle", 2}, {"P_PrintTitle0", 2}, {"P_PrintTitle1", 2},
        {"f_SetGlyph", 0},   {"f_SetPicture", 0}, {"f_Bitmap", 0},     {"load_glyph", 1},    {"P_AddCheckPageLine", 1},
    };
    std::vector<Use> uses;
    for (const Source& s : program_sources()) {
        const std::string& t = s.Text;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (!ident_char(t[i]) || (i > 0 && ident_char(t[i - 1]))) continue;
            std::size_t j = i;
            while (j < t.size() && ident_char(t[j])) ++j;
            const std::string word = t.substr(i, j - i);
            std::size_t k = j;
            while (k < t.size() && t[k] == ' ') ++k;
            const auto call = calls.find(word);
            if (call != calls.end() && k < t.size() && t[k] == '(') {
                const auto args = call_arguments(t, k);
                if (static_cast<int>(args.size()) > call->second) {
                    const auto [a, b] = args[static_cast<std::size_t>(call->second)];
                    std::vector<std::string> stems;
                    for (const std::string& lit : literals_in(t, a, b, &stems)) uses.push_back({lit, s.Path + " " + word});
                    for (const std::string& stem : stems) uses.push_back({stem, s.Path + " " + word, true});
                }
            }
            // Fields and variables that hold a picture name.
            std::string lower = word;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const bool holder = lower == "glyph" || lower == "glyphalt" || lower == "extraglyph" || lower == "icon" ||
                                lower == "warning" ||
                                (lower.size() > 5 && lower.compare(lower.size() - 5, 5, "glyph") == 0);
            if (holder && k + 1 < t.size() && (t[k] == '=' && t[k + 1] != '=')) {
                const std::size_t end = expression_end(t, k + 1);
                std::vector<std::string> stems;
                for (const std::string& lit : literals_in(t, k + 1, end, &stems)) uses.push_back({lit, s.Path + " " + word});
                for (const std::string& stem : stems) uses.push_back({stem, s.Path + " " + word, true});
            }
            i = j - 1;
        }
    }
    return uses;
}

// Names the language data gives as pictures: the picture column of the
// selection lists, the icon column of the place lists and the three
// picture columns of the catalogues.
std::vector<Use> names_the_data_gives()
{
    std::vector<Use> uses;
    const fs::path data = fs::path(VX_SOURCE_DIR) / "data";
    auto column = [&uses](const fs::path& file, std::size_t marker, std::size_t first, std::size_t last,
                          bool entryLinesOnly) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#' || (entryLinesOnly && line[0] != ';')) continue;
            const std::vector<std::string> f = split(line, ';');
            if (f.size() <= marker || f[marker] != "00") continue; // headings and notes
            for (std::size_t i = first; i <= last && i < f.size(); ++i)
                if (!f[i].empty()) uses.push_back({f[i], file.filename().string()});
        }
    };
    // ";value;code set;code;picture;..." and "code;;00;icon;...".
    column(data / "lists" / "vbx_AWL.CSV", 3, 4, 4, true);
    for (const auto& e : fs::directory_iterator(data / "places")) column(e.path(), 2, 3, 3, false);
    // "number;code set;00;picture 1;picture 2;picture 3;..."
    for (const auto& e : fs::directory_iterator(data / "catalogues")) column(e.path(), 2, 3, 5, false);
    return uses;
}

TEST(PictureNames, EveryNameTheCodeAndTheDataGiveHasADrawing)
{
    const std::set<std::string> names = library_names();
    ASSERT_GT(names.size(), 300u);
    std::vector<Use> uses = names_the_code_gives();
    // The scan must see the known call sites, or it proves nothing.
    const auto seen = [&uses](const std::string& n) {
        return std::any_of(uses.begin(), uses.end(), [&n](const Use& u) { return u.Name == n; });
    };
    for (const char* known : {"ErgOK", "SB_Ab_Kon", "Stempel", "SB_Open", "Aw_OK", "KippFen", "WIN"})
        EXPECT_TRUE(seen(known)) << known << " not found at a picture call";
    const std::vector<Use> data = names_the_data_gives();
    EXPECT_TRUE(std::any_of(data.begin(), data.end(), [](const Use& u) { return u.Name == "flag_d0"; }));
    uses.insert(uses.end(), data.begin(), data.end());
    for (const Use& u : uses) {
        if (!name_like(u.Name)) continue; // paths, hints, formats and pack pictures (".L...")
        if (u.Stem) {
            const std::string stem = upper_of(u.Name);
            const auto next = names.lower_bound(stem);
            EXPECT_TRUE(next != names.end() && next->compare(0, stem.size(), stem) == 0 && *next != stem)
                << u.Name << "... (" << u.Where << ") completes no drawn name";
        } else {
            EXPECT_TRUE(names.count(upper_of(u.Name))) << u.Name << " (" << u.Where << ") has no drawing";
        }
    }
}

TEST(PictureNames, EveryDrawingIsNamedByTheCodeOrTheData)
{
    std::set<std::string> literals; // upper-cased
    std::set<std::string> stems;
    for (const Source& s : program_sources())
        for (const std::string& whole : literals_in(s.Text, 0, s.Text.size()))
            // "a/b" lists several pictures; "VBX_HG%02d" composes a stem and a number.
            for (std::string lit : split(whole, '/')) {
                const std::size_t format = lit.find('%');
                if (format != std::string::npos) lit.resize(format);
                if (!name_like(lit)) continue;
                literals.insert(upper_of(lit));
                if (lit.size() >= 3) stems.insert(upper_of(lit));
            }
    for (const Use& u : names_the_data_gives()) literals.insert(upper_of(u.Name));
    std::vector<std::string> unused;
    for (const std::string& name : library_names()) {
        if (literals.count(name)) continue;
        // A stem the code completes with a number or a suffix.
        const bool composed = std::any_of(stems.begin(), stems.end(), [&name](const std::string& stem) {
            return stem.size() < name.size() && name.compare(0, stem.size(), stem) == 0;
        });
        if (!composed) unused.push_back(name);
    }
    EXPECT_TRUE(unused.empty()) << "drawn but never named: " << ::testing::PrintToString(unused);
}

// The outlet sketches lie in the picture pack (the pages name them with
// ".L"): every name the outlet pages and the detailed calculation compose,
// over rule version, heat input, roof pitch and method, is packed at the
// size of its picture slot, and every sketch of pack-sketches.lst is one of
// them.
TEST(PictureNames, EveryOutletSketchTheOutletPagesComposeIsPackedAtItsSlotSize)
{
    vx::reset_all_state();
    std::map<std::string, std::pair<int, int>> composed; // upper-cased name -> slot size
    for (const int version : {1, 2})
        for (const double qf : {25.0, 2000.0})
            for (const int pitch : {1000, 1015, 1019, 1020, 1030}) {
                vx::test::ProjectBuilder().strand(1).finish();
                TBImschV& b = EDaten.KonzepE.BImSchVE;
                b.BImSchV_2010 = vx::test::sel(version);
                b.Brennstoffgruppe = vx::test::sel(1);
                b.QFGesamt = vx::test::num(qf);
                b.QNGesamt = vx::test::num(qf * 0.9);
                b.Dachneigung = vx::test::sel(pitch);
                std::string first, second;
                P_BImSchVPicture(1, first);
                P_BImSchVPicture(2, second);
                composed[upper_of(first)] = {283, 142};
                composed[upper_of(second)] = {371, 340};
                for (const int method : {1, 2, 3, 4}) {
                    b.calAuswahl2021 = vx::test::sel(method);
                    std::string calc;
                    P_BImSchV2021CalcName(pitch, calc);
                    composed[upper_of(calc)] = {282, 142};
                }
            }
    EXPECT_EQ(composed.size(), 20u) << "six old and two new slot-1 sketches, four slot-2, eight calculation sketches";
    ProgramFolder = std::string(VX_BUILT_PROG_DIR) + "/";
    for (const auto& [name, size] : composed) {
        const auto picture = f_PackPicture(name);
        EXPECT_EQ(picture->Width, size.first) << name << " is not packed at its slot width";
        EXPECT_EQ(picture->Height, size.second) << name;
    }
    std::set<std::string> drawn;
    std::ifstream table(std::string(VX_SOURCE_DIR) + "/data/pictures/pack-sketches.lst");
    std::string line;
    while (std::getline(table, line))
        if (!line.empty() && line[0] != '#') drawn.insert(upper_of(line.substr(0, line.find(';'))));
    for (const std::string& name : drawn) EXPECT_TRUE(composed.count(name)) << name << " is drawn but never named";
    vx::reset_all_state();
}

// The drawing tool on tables of its own: a name it cannot draw fails the run.
class PictureRender : public ::testing::Test {
protected:
    fs::path dir_ = fs::path(VX_TEST_TMP) / "picture-render";
    void SetUp() override
    {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(dir_ / "family.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 20 20\"><defs>"
                                              "<g id=\"disc\"><circle cx=\"10\" cy=\"10\" r=\"8\" fill=\"#1f6fc5\"/></g>"
                                              "<g id=\"bar\"><rect x=\"2\" y=\"9\" width=\"16\" height=\"2\" fill=\"#d0342c\"/></g>"
                                              "</defs></svg>";
    }
    int run(const std::string& table)
    {
        std::ofstream(dir_ / "table.lst") << table;
        const std::string cmd = std::string("\"") + VX_PICRENDER + "\" \"" + (dir_ / "table.lst").string() + "\" \"" +
                                dir_.string() + "\" \"" + (dir_ / "s.bms").string() + "\" \"" +
                                (dir_ / "p.bms").string() + "\" >/dev/null 2>&1";
        return std::system(cmd.c_str());
    }
};

TEST_F(PictureRender, DrawsEachNameAtItsSizeAndRefusesWhatItCannotDraw)
{
    ASSERT_EQ(run("# comment\nDisc;20x20;disc\nDiscOff;16x16;disc bar@r90 ~off\n"), 0);
    TvxBitmapList screen((dir_ / "s.bms").string(), 1000);
    ASSERT_EQ(screen.Count(), 2);
    TvxBitmap* on = screen.f_Bitmap("DISC");
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->Width, 20);
    EXPECT_TRUE(on->Alpha);
    EXPECT_EQ(on->pixel(0, 0) >> 24, 0u) << "the corner lies outside the disc";
    EXPECT_EQ(on->pixel(10, 10), 0xFF1F6FC5u);
    TvxBitmap* off = screen.f_Bitmap("DISCOFF");
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->Width, 16);
    const std::uint32_t grey = off->pixel(8, 8);
    EXPECT_EQ((grey >> 16) & 255, grey & 255) << "a disabled picture is grey";
    EXPECT_LT(grey >> 24, 255u) << "and faded";
    TvxBitmapList print((dir_ / "p.bms").string(), 1000);
    TvxBitmap* big = print.f_Bitmap("DISC");
    ASSERT_NE(big, nullptr);
    EXPECT_GE(big->Width, 100) << "print pictures are drawn several times larger";
    EXPECT_FALSE(big->Alpha);
    EXPECT_EQ(big->pixel(0, 0), 0xFFFFFFu) << "print pictures lie on white";

    struct Bad {
        const char* table;
        const char* why;
    };
    for (const Bad& bad : {Bad{"Disc;20x20;disc\nRing;20x20;ring\n", "unknown symbol"},
                           Bad{"Disc;20x20;\n", "no drawing"},
                           Bad{"Disc;20x20;disc@q5\n", "unknown operation"},
                           Bad{"Disc;20x20;disc\nDISC;16x16;bar\n", "a name twice"},
                           Bad{"Disc;20;disc\n", "no size"}})
        EXPECT_NE(run(bad.table), 0) << bad.why;

    // For the picture pack: one JPEG per name at its size, flattened on
    // white; pack names may be longer than the library's 16 characters.
    std::ofstream(dir_ / "pack.lst") << "Disc_for_the_pack;30x20;disc\n";
    fs::create_directories(dir_ / "jpg");
    const std::string cmd = std::string("\"") + VX_PICRENDER + "\" --jpg \"" + (dir_ / "pack.lst").string() + "\" \"" +
                            dir_.string() + "\" \"" + (dir_ / "jpg").string() + "\" >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const vx::widgets::TBitmap jpeg = f_PictureFile((dir_ / "jpg" / "Disc_for_the_pack.jpg").string());
    EXPECT_EQ(jpeg.Width, 30);
    EXPECT_EQ(jpeg.Height, 20);
    EXPECT_GT(jpeg.Pixels.at(0) & 0xFFFFFFu, 0xF0F0F0u) << "the corner lies on white";
}

// Grades are told apart without their colours, as on a grey printout: in
// outline and light marks, met, not met and the warning differ in many
// pixels.
TEST(PictureNames, GradesDifferInShapeNotOnlyInColour)
{
    TvxBitmapList list(std::string(VX_BUILT_PROG_DIR) + "/vbx_PIC.bms", 1000);
    auto mask = [&list](const char* name) {
        TvxBitmap* b = list.f_Bitmap(name);
        EXPECT_NE(b, nullptr) << name;
        std::vector<int> m;
        if (!b) return m;
        // Grey classes: outside, a dark or mid tone, a light mark.
        for (std::uint32_t p : b->Pixels) {
            const int grey = (((p >> 16) & 255) * 299 + ((p >> 8) & 255) * 587 + (p & 255) * 114) / 1000;
            m.push_back((p >> 24) <= 128 ? 0 : grey > 200 ? 2 : 1);
        }
        return m;
    };
    const char* shapes[][2] = {{"ErgOK", "ErgNOK"}, {"Aw_ErgOK1", "Aw_ErgNOK1"}, {"ErgOK", "Warnung"},
                               {"ErgNOK", "Warnung"}, {"Aw_ErgOK2", "Aw_ErgNOK2"}};
    for (const auto& pair : shapes) {
        const std::vector<int> a = mask(pair[0]), b = mask(pair[1]);
        ASSERT_EQ(a.size(), b.size()) << pair[0] << " " << pair[1];
        std::size_t differ = 0;
        for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
        EXPECT_GE(differ, a.size() / 12) << pair[0] << " and " << pair[1] << " have nearly the same outline";
    }
}

} // namespace
