// A project may come from a file with any finite number in a field: the
// reader takes it as stored, and the input check refuses to compute a value
// outside the range of its quantity, naming the value, and so no absurd
// result is ever called valid. The reference projects hold no such value.
#include "calc/run/compute_all.h"
#include "core/files/file_load_save.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "pages/check_list.h"
#include "pages/input_check.h"
#include "pages/pages_service.h"
#include "support/env_testing.h"
#include "support/fixtures_x99a.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class ValueRangeCheck : public vx::testing::ProgramRootTest {
protected:
    bool open_example()
    {
        vx::test::reset_engine_project();
        P_SetProgramFolder();
        return vx::test::open_project_fixture(vx::test::kProjectFixtures[0],
                                              std::string(VX_FIXTURES_DIR) + "/projects");
    }
    static std::string findings()
    {
        std::string all;
        for (const std::string& l : CheckList) all += l + "\n";
        return all;
    }
};

TEST_F(ValueRangeCheck, TheReferenceProjectsHoldNoValueOutsideItsRange)
{
    for (const vx::test::ProjectFixture& f : vx::test::kProjectFixtures) {
        SCOPED_TRACE(f.file);
        vx::test::reset_engine_project();
        P_SetProgramFolder();
        ASSERT_TRUE(vx::test::open_project_fixture(f, std::string(VX_FIXTURES_DIR) + "/projects"));
        f_CheckInput(true, true);
        EXPECT_EQ(findings().find("M96420"), std::string::npos) << findings();
    }
}

// Values written into the project as a damaged or hand-edited file would
// hold them, saved and read back: the check names each one (its value and
// caption) and the run gives no results.
TEST_F(ValueRangeCheck, AValueOutsideItsRangeFromAFileIsRefusedAndNamed)
{
    struct Row {
        const char* what;
        std::function<TZahl&()> field;
        double value;     // base unit
        std::string shown; // as the finding names it (synthetic message: value, lower bound)
        const char* caption;
    };
    const Row rows[] = {
        {"a chimney of 1E308 m", []() -> TZahl& { return EDaten.AKGeoE[1].L; }, 1e308, "1E308 m 0 m", "T998"},
        {"a site below the sea's bed", []() -> TZahl& { return CommonData0.HGeo; }, -200, "-200 m -100 m", "T981"},
        {"a safety coefficient of 5", []() -> TZahl& { return EDaten.UmgE.SE; }, 5, "5 1", "T2247"},
        {"flue gas of 20000 degC", []() -> TZahl& { return EDaten.WerzE[1].TW[2]; }, 20273, "", "T63"},
        {"a fan pressure of 200 hPa", []() -> TZahl& { return EDaten.WerzE[1].PW[2]; }, -20000, "-20000 Pa -10000 Pa",
         "T1796"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_TRUE(open_example());
        r.field().Value = r.value;
        const std::string file = root + "/edited.vbq";
        ASSERT_TRUE(f_SaveFile(file, '.', false));
        ASSERT_TRUE(open_example());
        ASSERT_TRUE(f_LoadFile(file, '-', false));
        EXPECT_EQ(r.field().Value, r.value) << "the reader keeps a finite value as stored";
        EXPECT_FALSE(f_ComputeAll(false, ""));
        EXPECT_EQ(ResultsValid, 0);
        const std::string all = findings();
        const std::size_t at = all.find("M96420 " + r.shown);
        ASSERT_NE(at, std::string::npos) << all;
        const std::string line = all.substr(all.rfind('\n', at) + 1, all.find('\n', at) - all.rfind('\n', at) - 1);
        EXPECT_NE(line.find(r.caption), std::string::npos) << line;
    }
}

} // namespace
