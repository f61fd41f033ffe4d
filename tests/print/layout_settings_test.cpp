// The print layouts come from the user's settings file, which may hold any
// bytes in a number: the reader holds every margin, position, font size and
// leading to its range, and the line printer never turns a size it was
// given otherwise into an undefined number of points.
#include "print_test_support.h"

#include "core/files/file_load_save.h"
#include "core/records/read_bounds.h"
#include "core/values/value_ranges.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

namespace {

using vx::testing::PrintEngineTest;

class LayoutSettings : public PrintEngineTest {
protected:
    void SetUp() override
    {
        PrintEngineTest::SetUp();
        // Every layout with its values, as the program's defaults give them.
        for (TDrucker& l : UserCfg.Drucker) vx::testing::set_print_layout(l);
        folder = std::filesystem::path(::testing::TempDir()) / "vx_layout_settings";
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        PrintEngineTest::TearDown();
    }
    std::filesystem::path folder;
};

// Eight letters written over a number's bytes, as an editor saving the
// file as text leaves them.
double text_bytes(const char (&text)[9])
{
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | static_cast<unsigned char>(text[i]);
    return std::bit_cast<double>(bits);
}

TEST_F(LayoutSettings, ANumberOutsideItsRangeInTheSettingsFileKeepsTheLayoutsValueBeforeTheRead)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Kind {
        const char* what;
        std::function<double(const vx::TLayoutRange&)> value;
    };
    const Kind kinds[] = {
        {"NaN", [](const auto&) { return std::numeric_limits<double>::quiet_NaN(); }},
        {"a NaN of other bits", [](const auto&) { return std::bit_cast<double>(0x7FF8000000000123ULL); }},
        {"+inf", [inf](const auto&) { return inf; }},
        {"-inf", [inf](const auto&) { return -inf; }},
        {"1E308", [](const auto&) { return 1e308; }},
        {"21 digits", [](const auto&) { return 123456789012345678901.0; }},
        {"a negative value", [](const auto&) { return -1.0; }},
        {"text over the bytes", [](const auto&) { return text_bytes("12,5 pt "); }},
        {"text over the bytes, 2", [](const auto&) { return text_bytes("zehn mm!"); }},
        {"the lower edge", [](const auto& r) { return r.Min; }},
        {"the upper edge", [](const auto& r) { return r.Max; }},
        {"just below", [](const auto& r) { return r.Min - 0.001; }},
        {"just above", [](const auto& r) { return r.Max + 0.001; }},
    };
    struct Field {
        const char* name;
        int layout;
        TZahl TDrucker::* field;
        vx::TLayoutRange range; // as the layout pages take it
    };
    const Field fields[] = {
        {"SchriftGrad", 1, &TDrucker::SchriftGrad, {6, 14}},
        {"SchriftGrad", 0, &TDrucker::SchriftGrad, {0, 48}},
        {"Durchschuss", 1, &TDrucker::Durchschuss, {0, 8}},
        {"AdrSchriftGrad", 1, &TDrucker::AdrSchriftGrad, {0, 48}},
        {"AdrDurchschuss", 1, &TDrucker::AdrDurchschuss, {0, 100}},
        {"LiRand", 1, &TDrucker::LiRand, {0, 1}},
        {"Druckbreite", 1, &TDrucker::Druckbreite, {0, 1}},
        {"LogoX", 2, &TDrucker::LogoX, {0, 1}},
        {"AdrTelY", 3, &TDrucker::AdrTelY, {0, 1}},
    };
    const std::string file = (folder / "vbx_USR.cfg").string();
    int tried = 0, replaced = 0;
    for (const Field& f : fields) {
        const vx::TLayoutRange r = vx::print_layout_range(f.layout, f.name);
        EXPECT_EQ(r.Min, f.range.Min) << f.name << " of layout " << f.layout;
        EXPECT_EQ(r.Max, f.range.Max) << f.name << " of layout " << f.layout;
        for (const Kind& k : kinds) {
            SCOPED_TRACE(std::string(f.name) + " of layout " + std::to_string(f.layout) + " = " + k.what);
            TZahl& z = UserCfg.Drucker[f.layout].*(f.field);
            vx::testing::set_print_layout(UserCfg.Drucker[f.layout]);
            const double before = z.Value;
            const double stored = k.value(f.range);
            z.Value = stored;
            // The settings as the program stores them, without the save's
            // wait for the disk, which a test folder does not need.
            std::ofstream(file, std::ios::binary | std::ios::trunc) << f_SaveRec_TUserCfg(UserCfg);
            z.Value = before;
            ASSERT_TRUE(f_LoadFile(file, '\'', false));
            ++tried;
            const bool inside = std::isfinite(stored) && stored >= f.range.Min && stored <= f.range.Max;
            if (inside) {
                EXPECT_EQ(z.Value, stored) << "a value within the range is taken as stored";
            } else {
                ++replaced;
                EXPECT_EQ(z.Value, before) << "the value before the read stays";
            }
        }
    }
    RecordProperty("layout_values_tried", tried);
    RecordProperty("layout_values_replaced", replaced);
}

// Where the layout before the read held no value of the range either (a
// state never given its defaults), the value read goes to the nearer bound.
TEST_F(LayoutSettings, AValueOutsideItsRangeWithNoValueBeforeTheReadTakesTheNearerBound)
{
    Arr<TDrucker, 0, 3> before = UserCfg.Drucker;
    before[1].SchriftGrad.Value = 0;  // below the body's 6 pt
    before[1].LiRand.Value = Undefiniert;
    UserCfg.Drucker[1].SchriftGrad.Value = 1e308;
    UserCfg.Drucker[1].LiRand.Value = std::numeric_limits<double>::quiet_NaN();
    UserCfg.Drucker[1].ObRand.Value = 0.03; // in range: not named
    const auto replaced = vx::bound_print_layouts(UserCfg.Drucker, before);
    ASSERT_EQ(replaced.size(), 2u);
    EXPECT_EQ(std::string(replaced[0].Field), "SchriftGrad");
    EXPECT_EQ(replaced[0].Read, 1e308);
    EXPECT_EQ(replaced[0].Kept, 14);
    EXPECT_EQ(std::string(replaced[1].Field), "LiRand");
    EXPECT_EQ(replaced[1].Kept, 0);
    EXPECT_EQ(UserCfg.Drucker[1].SchriftGrad.Value, 14);
    EXPECT_EQ(UserCfg.Drucker[1].LiRand.Value, 0);
    EXPECT_EQ(UserCfg.Drucker[1].ObRand.Value, 0.03);
}

// A layout set by other means than the settings file (an edition's
// defaults, a program part that writes the record) still prints in whole
// points within the font size row, and its line height stays a number.
TEST_F(LayoutSettings, TheLinePrinterTakesASizeOutsideItsRangeAsTheNearerBound)
{
    struct Row {
        double size, leading;
        std::int32_t points;
    };
    const Row rows[] = {{1e308, 1e308, 48},
                        {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(), 0},
                        {-5, 2, 0},
                        {10.6, 2, 11}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.size);
        TDrucker& l = UserCfg.Drucker[1];
        l.SchriftGrad.Value = r.size;
        l.Durchschuss.Value = r.leading;
        ASSERT_TRUE(run_job(2, [&](int&) {
            P_SetBaseFont(false);
            EXPECT_EQ(DruCtrl.FontSize, r.points);
            EXPECT_GE(DruCtrl.LineHeight, 0);
            EXPECT_LE(DruCtrl.LineHeight, (48 + 100) * DruCtrl.DpiY / 72 + 1);
        }));
    }
}

} // namespace
