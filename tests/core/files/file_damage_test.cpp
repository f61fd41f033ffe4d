// Damaged and hostile project files: every one is refused with message 20040
// and leaves the project in memory and the file as they were, or it loads
// exactly what was saved, with every value read from it inside its bounds.
#include "calc/run/compute_all.h"
#include "core/files/file_utils.h"
#include "core/files/lzhuf.h"
#include "core/files/project_file_format.h"
#include "core/numbers/undefined.h"
#include "file_layer_fixture.h"
#include "fixtures/legacy/legacy_project_files.h"
#include "platform/system/files.h"
#include "support/record_testing.h"
#include "ui/progress.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include <sys/stat.h>
#include <utime.h>

namespace {

using vx::fixtures::LegacyProject;

class DamagedFile : public vx::testing::FileLayerTest {
protected:
    // Writes the text as a file and opens it as a project; true when the
    // load was refused with exactly message 20040 and changed neither the
    // project in memory nor the file.
    ::testing::AssertionResult refused(const std::string& text)
    {
        const std::string file = path("kaputt.vbq");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        // Taken once: between refusals the project stays as it is.
        if (before_.empty()) {
            EDaten.AdrE.Sachbearbeiter.Text = "vorher";
            before_ = stored_project();
        }
        const std::string& before = before_;
        clear_melds();
        if (f_LoadFile(file, '-', true)) return ::testing::AssertionFailure() << "loaded";
        if (meld_heads() != std::vector<std::string>{"M20040"})
            return ::testing::AssertionFailure() << "messages " << ::testing::PrintToString(meld_heads());
        if (stored_project() != before) return ::testing::AssertionFailure() << "project changed";
        if (slurp(file) != text) return ::testing::AssertionFailure() << "file changed";
        return ::testing::AssertionSuccess();
    }

    std::string before_;
    std::string head_; // header and summary block of the present format

    // A project file of the present format around a payload, without a
    // checksum (as written before it existed) or with one.
    std::string project_text(const std::string& payload, bool checksum = false)
    {
        if (head_.empty()) {
            head_ = vx::fixtures::legacy_project_text(EDaten, LegacyProject{});
            head_.resize(vx::kFileHeaderLength + vx::kSummaryBlockLength);
        }
        std::string text = head_ + payload;
        if (checksum) vx::stamp_file_checksum(text);
        return text;
    }
};

// Payloads the record reader could not take used to load as the empty start
// project; the next save then overwrote the user's file with it.
TEST_F(DamagedFile, PayloadsThatAreNoProjectAreRefused)
{
    const std::string record = stored_project();
    const std::string packed = f_LzpPack(record);
    std::vector<std::pair<std::string, std::string>> rows = {
        {"no payload", ""},
        {"header only", "-"},
        {"zero packed length", std::string(vx::kLzpMarker) + std::string(4, '\0') + packed.substr(11)},
        {"negative packed length", std::string(vx::kLzpMarker) + "\xFF\xFF\xFF\xFF" + packed.substr(11)},
        {"length field cut", std::string(vx::kLzpMarker) + "\x10\x00"},
        {"text instead of a record", "Dies ist kein Projekt."},
        {"a record of another type", f_SaveRec_TAdresse(TAdresse{})},
        {"packed text that is no record", f_LzpPack("Dies ist kein Projekt.")},
    };
    // Every single-bit change of the packing marker.
    for (std::size_t i = 0; i < vx::kLzpMarker.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            std::string p = packed;
            p[i] = static_cast<char>(p[i] ^ (1 << bit));
            rows.emplace_back("marker byte " + std::to_string(i) + " bit " + std::to_string(bit), p);
        }
    ASSERT_EQ(rows.size(), 8u + 56u);
    for (const auto& [what, payload] : rows) {
        SCOPED_TRACE(what);
        // "header only" cuts the file inside the summary block.
        const std::string text = what == std::string("header only")
                                     ? project_text("").substr(0, vx::kFileHeaderLength)
                                     : project_text(payload);
        EXPECT_TRUE(refused(text));
        if (what != std::string("header only")) {
            EXPECT_TRUE(refused(project_text(payload, true)));
        }
    }
    // The intact payloads of both forms open.
    for (const std::string& payload : {packed, record}) {
        std::ofstream(path("gut.vbq"), std::ios::binary | std::ios::trunc) << project_text(payload);
        EXPECT_TRUE(f_LoadFile(path("gut.vbq"), '-', true));
    }
}

TEST_F(DamagedFile, FormatLetterIsAByte)
{
    // A byte of 0x80 or above used to compare below "C" as a signed char and
    // opened as format "A", with the old-format migration run over it.
    for (unsigned char letter : {0x80, 0xC3, 0xFF, 0x01, 0x09, 0x7F}) {
        SCOPED_TRACE(static_cast<int>(letter));
        std::string text = project_text(f_LzpPack(stored_project()));
        text[7] = static_cast<char>(letter);
        EXPECT_TRUE(refused(text));
    }
}

// Every file the program saves carries its checksum: a changed bit anywhere
// either leaves a file that loads exactly as saved or one that is refused.
TEST_F(DamagedFile, EveryFlippedBitLoadsTheSavedProjectOrIsRefused)
{
    EDaten.AdrE.SubAdresse[1].Item[1].Text = "Anlage mit Pr\xFC" "fsumme";
    EDaten.WerzE[1].QN[2].Value = 24.5;
    struct Form {
        const char* name;
        char kind;
        std::size_t stride; // bits of the first 4 KB: every one, or every n-th
    };
    // The unpacked file holds the whole record (megabytes), which every load
    // reads and checks: its first 4 KB are sampled one bit in eight, each
    // bit position of a byte in turn.
    for (const Form& form : {Form{"packed", '.', 1}, Form{"unpacked", '4', 8}}) {
        SCOPED_TRACE(form.name);
        const std::string file = path(std::string(form.name) + ".vbq");
        ASSERT_TRUE(f_SaveFile(file, form.kind, false));
        const std::string original = slurp(file);
        // What the intact file opens as: the saved project after the
        // migration steps that every load runs.
        ASSERT_TRUE(f_LoadFile(file, '-', false));
        const std::string saved = stored_project();
        ASSERT_EQ(vx::file_checksum(original), vx::FileChecksum::Matches);
        std::vector<std::size_t> bits;
        const std::size_t head = std::min<std::size_t>(original.size(), 4096) * 8;
        for (std::size_t b = 0; b < head; b += form.stride) bits.push_back(b + (b / 8) % form.stride);
        for (std::size_t b = head; b < original.size() * 8; b += 7919) bits.push_back(b);
        P_ResetProject();
        // A refused load returns before it touches the project (shown with
        // whole records elsewhere); this mark tells it cheaply here.
        EDaten.AdrE.Sachbearbeiter.Text = "unberuehrt";
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        auto put = [&f](std::size_t at, char c) {
            f.seekp(static_cast<std::streamoff>(at));
            f.put(c);
            f.flush();
        };
        int loaded = 0;
        for (std::size_t b : bits) {
            const std::size_t at = b / 8;
            put(at, static_cast<char>(original[at] ^ (1 << (b % 8))));
            if (f_LoadFile(file, '-', false)) {
                ++loaded;
                ASSERT_TRUE(stored_project() == saved) << "bit " << b;
                EDaten.AdrE.Sachbearbeiter.Text = "unberuehrt";
            } else {
                ASSERT_EQ(EDaten.AdrE.Sachbearbeiter.Text, "unberuehrt") << "bit " << b;
            }
            put(at, original[at]);
        }
        // The checksum leaves no changed bit unnoticed.
        EXPECT_EQ(loaded, 0);
        EXPECT_GT(bits.size(), 4000u);
    }
}

TEST_F(DamagedFile, FilesWithoutChecksumAreTrustedAsBefore)
{
    const std::string text = project_text(f_LzpPack(stored_project()));
    ASSERT_EQ(vx::file_checksum(text), vx::FileChecksum::Absent);
    std::ofstream(path("alt.vbq"), std::ios::binary) << text;
    EXPECT_TRUE(f_LoadFile(path("alt.vbq"), '-', true));
    // A checksum field that holds anything but blanks or hex digits is damage.
    std::string odd = text;
    odd.replace(vx::kChecksumOffset, vx::kChecksumWidth, "0000000G");
    EXPECT_TRUE(refused(odd));
}

// One field at a time set to a value no program writes, in a file of the
// present version (or of the version the migration row needs). Each file
// opens, the value is brought into its bounds at the record boundary, and
// computing the project ends in normal time.
TEST_F(DamagedFile, HostileSingleFieldsAreBoundedWhereTheyAreRead)
{
    static constexpr double inf = std::numeric_limits<double>::infinity();
    static constexpr double otherNaN = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* field;
        std::function<void(TEDaten&)> set;
        std::function<bool(const TEDaten&)> bounded;
        const char* version = "3.0.0";
    };
    const Row rows[] = {
        {"SchoSubAbs INT_MAX", [](TEDaten& e) { e.KonzepE.SchoSubAbs.Code = INT_MAX; },
         [](const TEDaten& e) { return e.KonzepE.SchoSubAbs.Code + e.KonzepE.xAnzE.Code <= 33; }},
        {"xAnzE INT_MAX", [](TEDaten& e) { e.KonzepE.xAnzE.Code = INT_MAX; },
         [](const TEDaten& e) { return e.KonzepE.xAnzE.Code == 30; }},
        {"xAnzE INT_MIN", [](TEDaten& e) { e.KonzepE.xAnzE.Code = INT_MIN; },
         [](const TEDaten& e) { return e.KonzepE.xAnzE.Code == 1; }},
        {"AnzWiE INT_MAX",
         [](TEDaten& e) {
             e.KonzepE.xAnzE.Code = 3;
             for (int s = 1; s <= 3; ++s) e.KonzepE.AnzWiE[s].Code = INT_MAX;
         },
         [](const TEDaten& e) {
             int n = 0;
             for (int s = 1; s <= 3; ++s) n += e.KonzepE.AnzWiE[s].Code % 100;
             return n <= 30;
         }},
        {"AnzWiE INT_MIN", [](TEDaten& e) { e.KonzepE.AnzWiE[1].Code = INT_MIN; },
         [](const TEDaten& e) { return e.KonzepE.AnzWiE[1].Code == 0; }},
        {"VerbSubAbs INT_MAX", [](TEDaten& e) { e.KonzepE.VerbSubAbs[1].Code = INT_MAX; },
         [](const TEDaten& e) { return e.KonzepE.VerbSubAbs[1].Code <= 62; }},
        {"ASDAnzahl INT_MAX", [](TEDaten& e) { e.KonzepE.ASDAnzahl.Code = INT_MAX; },
         [](const TEDaten& e) { return e.KonzepE.ASDAnzahl.Code == 31; }},
        {"WerzEN INT_MAX", [](TEDaten& e) { e.E2B.WerzEN = INT_MAX; },
         [](const TEDaten& e) { return e.E2B.WerzEN == 30; }},
        {"VManEN negative", [](TEDaten& e) { e.E2B.VManEN = -5; }, [](const TEDaten& e) { return e.E2B.VManEN == 0; }},
        {"KnoEN INT_MAX", [](TEDaten& e) { e.E2B.KnoEN = INT_MAX; }, [](const TEDaten& e) { return e.E2B.KnoEN == 60; }},
        {"LKSubAbs INT_MAX", [](TEDaten& e) { e.LvbE[1].LKSubAbs[1].Code = INT_MAX; },
         [](const TEDaten& e) { return e.LvbE[1].LKSubAbs[1].Code == 3; }},
        {"RKippFenAnzE INT_MAX", [](TEDaten& e) { e.LvbE[1].RaumE[1].RKippFenAnzE.Code = INT_MAX; },
         [](const TEDaten& e) { return e.LvbE[1].RaumE[1].RKippFenAnzE.Code == 3; }},
        {"ZugAnz INT_MAX", [](TEDaten& e) { e.HGZE[1].ZugAnz.Code = INT_MAX; },
         [](const TEDaten& e) { return e.HGZE[1].ZugAnz.Code == 20; }},
        {"AnzLayerE INT_MIN", [](TEDaten& e) { e.RuBE.AnzLayerE.Code = INT_MIN; },
         [](const TEDaten& e) { return e.RuBE.AnzLayerE.Code == -1; }},
        {"chimney category INT_MIN", [](TEDaten& e) { e.AKManE[1].Kategorie.Code = INT_MIN; },
         [](const TEDaten& e) { return e.AKManE[1].Kategorie.Code == INT_MIN; }},
        {"maker code INT_MAX in a migrated file",
         [](TEDaten& e) {
             e.WerzE[1].Hersteller.Code = INT_MAX;
             e.WerzE[1].Typ.Code = 5;
         },
         [](const TEDaten& e) { return e.WerzE[1].Hersteller.Code == INT_MAX; }, "2.16.1"},
        {"chimney length +inf", [](TEDaten& e) { e.AKGeoE[1].L.Value = e.AKGeoE[1].H.Value = inf; },
         [](const TEDaten& e) { return f_IsUndefined(e.AKGeoE[1].L.Value) && f_IsUndefined(e.AKGeoE[1].H.Value); }},
        {"flue-gas temperature -inf", [](TEDaten& e) { e.WerzE[1].TW[1].Value = -inf; },
         [](const TEDaten& e) { return f_IsUndefined(e.WerzE[1].TW[1].Value); }},
        {"heat output other NaN", [](TEDaten& e) { e.WerzE[1].QN[1].Value = otherNaN; },
         [](const TEDaten& e) { return f_IsUndefined(e.WerzE[1].QN[1].Value); }},
        {"jacket resistance +inf", [](TEDaten& e) { e.AKManE[1].Mantel[2].Wdw.Value = inf; },
         [](const TEDaten& e) { return f_IsUndefined(e.AKManE[1].Mantel[2].Wdw.Value); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.field);
        P_ResetProject();
        auto source = std::make_unique<TEDaten>(EDaten);
        r.set(*source);
        for (bool packed : {true, false}) {
            const std::string file = path("feld.vbq");
            ASSERT_TRUE(vx::fixtures::write_legacy_project(file, *source, {.version = r.version, .packed = packed}));
            P_ResetProject();
            clear_melds();
            ASSERT_TRUE(f_LoadFile(file, '-', false));
            EXPECT_TRUE(r.bounded(EDaten));
        }
        // The engine meets the bounded project: it ends, whatever it finds.
        vx::reset_progress();
        vx::reset_run_state();
        ResultsValid = 0;
        f_ComputeAll(false, "");
    }
    vx::reset_progress();
    vx::reset_run_state();
}

TEST_F(DamagedFile, TemplatesCarryTheChecksumToo)
{
    CurrentWerz = 1;
    ASSERT_TRUE(f_SaveFile(path("kessel.vbh"), '?', true));
    std::string text = slurp(path("kessel.vbh"));
    ASSERT_EQ(vx::file_checksum(text), vx::FileChecksum::Matches);
    text[text.size() / 2] = static_cast<char>(text[text.size() / 2] ^ 0x04);
    std::ofstream(path("kessel.vbh"), std::ios::binary | std::ios::trunc) << text;
    const std::string before = stored_project();
    clear_melds();
    EXPECT_FALSE(f_LoadFile(path("kessel.vbh"), '>', true));
    EXPECT_EQ(meld_heads(), std::vector<std::string>{"M20040"});
    EXPECT_EQ(stored_project(), before);
}

// --- saving ------------------------------------------------------------------------

TEST_F(DamagedFile, SaveOverAWriteProtectedFileIsRefused)
{
    const std::string file = path("geschuetzt.vbq");
    std::ofstream(file, std::ios::binary) << "alter Stand";
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    clear_melds();
    EXPECT_FALSE(f_SaveFile(file, '.', true));
    EXPECT_EQ(meld_heads(), std::vector<std::string>{"M96604"});
    EXPECT_EQ(slurp(file), "alter Stand");
    struct stat st{};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

TEST_F(DamagedFile, StaleTemporaryFilesGoWhenTheFolderIsUsed)
{
    const std::string stale = path(".Plan.vbq.tmpAbC123");
    const std::string fresh = path(".Plan.vbq.tmpXyZ789");
    const std::string own = path(".Anlage.vbq.tmpQwE456"); // of the file saved, however young
    const std::string other = path(".Anlage.vbq.tmp"); // not of the writer's form
    for (const std::string& f : {stale, fresh, own, other}) std::ofstream(f) << "halb";
    const std::time_t twoDaysAgo = std::time(nullptr) - 2 * 24 * 60 * 60;
    const utimbuf old{twoDaysAgo, twoDaysAgo};
    ASSERT_EQ(::utime(stale.c_str(), &old), 0);
    ASSERT_EQ(::utime(other.c_str(), &old), 0);

    ASSERT_TRUE(f_SaveFile(path("Anlage.vbq"), '.', true));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(own)) << "left by an interrupted save of this very file";
    EXPECT_TRUE(std::filesystem::exists(fresh)); // a write of another file may still be running
    EXPECT_TRUE(std::filesystem::exists(other));

    // Opening a project in the folder tidies it as well.
    std::ofstream(stale) << "halb";
    std::ofstream(own) << "halb";
    ASSERT_EQ(::utime(stale.c_str(), &old), 0);
    ASSERT_TRUE(f_LoadFile(path("Anlage.vbq"), '-', true));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(own));
}

} // namespace

namespace {

// A new project opens exactly as it was saved: the migration steps that run
// on every load find nothing to change in it.
TEST_F(DamagedFile, NewProjectOpensUnchanged)
{
    P_ResetProject();
    ASSERT_TRUE(f_SaveFile(path("neu.vbq"), '.', true));
    // Compared in stored form: kind letters are not stored.
    const auto saved = std::make_unique<TEDaten>();
    P_LoadRec_TEDaten(*saved, stored_project());
    ASSERT_TRUE(f_LoadFile(path("neu.vbq"), '-', true));
    EXPECT_EQ(vx::test::first_difference(EDaten, *saved, "EDaten"), "");
}

} // namespace
