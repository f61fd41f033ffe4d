// The ceramic-liner limits check, the check-and-calculate command and the
// model of the check page.
#include "core/text/text_helpers.h"
#include "core/records/working_records.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "pages/after_calculation_check.h"
#include "pages/ceramic_liner_limits.h"
#include "pages/check_list.h"
#include "pages/check_page.h"
#include "texts/texts_state.h"

#include "support/ceramic_liner_project.h"
#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vx::test::num;

// Covers the ceramic-liner limits, the modes that the check-and-calculate command refuses, and the
// page that lists findings and leads the user to them. f_CheckTessmarLimits and P_AddCheck put
// lines into the CheckList; P_FillCheckPageList picks the shown kinds into the page's lines, and
// P_CheckEntryChosen turns one of these into a message and a jump target. The page's lines must
// therefore be filled before an entry is chosen by its index. The helper reads message ids back
// from field 18, which holds the id plus one, and skips lines with fewer than 19 closed fields.
std::vector<std::int32_t> messages()
{
    std::vector<std::int32_t> ids;
    for (const std::string& line : CheckList) {
        std::vector<std::string> f;
        std::string cur;
        for (char c : line) {
            if (c == ';') {
                f.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        if (f.size() >= 19) ids.push_back(std::stoi(f[18]) - 1);
    }
    return ids;
}

class CeramicLinerLimits : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::reset_engine_project();
        vx::test::set_ceramic_liner_applicable(true);
        // Stops the test if the module does not apply: the limits check would then add nothing,
        // and an expected absence of findings would prove nothing.
        ASSERT_TRUE(f_TessmarApplicable());
        CommonData0.HGeo = num(200);
    }
};

TEST_F(CeramicLinerLimits, AltitudeBoundsAndTheConnectingPieceCategory)
{
    // A first run at the valid 200 m counts the breaches the project has apart from the altitude.
    f_CheckTessmarLimits();
    const std::int32_t base = TessmarErrorCount;
    // Both bounds belong to the allowed range: 0 and 650 pass, while a tenth beyond either one
    // fails.
    const std::pair<double, bool> rows[] = {{650.0, false}, {650.1, true}, {-0.1, true}, {0.0, false}};
    for (const auto& [altitude, fails] : rows) {
        SCOPED_TRACE(altitude);
        CheckList.clear();
        CommonData0.HGeo = num(altitude);
        // The result is false for the valid altitudes too, so the outcome has to be read from the
        // list.
        EXPECT_FALSE(f_CheckTessmarLimits());
        const auto ids = messages();
        const bool found = std::find(ids.begin(), ids.end(), 60240) != ids.end();
        EXPECT_EQ(found, fails);
        if (fails) {
            EXPECT_NE(CheckList.front().find(";0 m - 650 m;"), std::string::npos);
        }
        // The mode must be off again after the call, or later ordinary errors would count into
        // TessmarErrorCount.
        EXPECT_FALSE(TessmarCheckMode);
        EXPECT_EQ(ErrorCount, 0); // the breaches count apart
        // The rows 650.1 and -0.1 follow each other and both give base + 1, so each run starts the
        // count anew.
        EXPECT_EQ(TessmarErrorCount, base + (fails ? 1 : 0));
    }
    EDaten.E2B.VManEN = 2;
    EDaten.AKManE[34].Kategorie.Code = 31001;
    EDaten.AKManE[35].Kategorie.Code = 36001;
    f_CheckTessmarLimits();
    EXPECT_EQ(EDaten.AKManE[34].Kategorie.Code, 31100);
    EXPECT_EQ(EDaten.AKManE[35].Kategorie.Code, 31100);
}

TEST_F(CeramicLinerLimits, NothingWhenTheModuleDoesNotApplyOrHasFinished)
{
    // 900 m would breach the altitude limit, so an empty list shows that the check did not run.
    CommonData0.HGeo = num(900);
    TessmarState = 2;
    f_CheckTessmarLimits();
    EXPECT_TRUE(CheckList.empty());
    EXPECT_EQ(TessmarErrorCount, 0);
    // With the state back at 0, only the missing applicability can keep the list empty.
    TessmarState = 0;
    vx::test::set_ceramic_liner_applicable(false);
    f_CheckTessmarLimits();
    EXPECT_TRUE(CheckList.empty());
}

TEST_F(CeramicLinerLimits, ProductsAndHeaterSetsCompareByCodesAndSections)
{
    TAKManE& a = EDaten.AKManE[1];
    TAKManE& b = EDaten.AKManE[2];
    b = a;
    EXPECT_TRUE(f_AKManEqual(1, 2));
    // One differing section dimension is enough to make the products unequal, although their codes
    // still match.
    b.QS[1].QX = num(0.2);
    EXPECT_FALSE(f_AKManEqual(1, 2));
    EXPECT_TRUE(f_AKManEqual(2, 2));
    EDaten.WerzE[2] = EDaten.WerzE[1];
    EXPECT_TRUE(f_WerzEqualsFirst(2));
    EDaten.WerzE[2].PW[2] = num(7);
    EXPECT_FALSE(f_WerzEqualsFirst(2));
}

class CheckPage : public ::testing::Test {
protected:
    void SetUp() override { vx::test::reset_engine_project(); }
};

TEST_F(CheckPage, OnlyModesOneAndSixAct)
{
    for (std::int32_t mode : {0, 2, 5, 7}) EXPECT_FALSE(f_CheckBeforeCalculation(mode)) << mode;
    EXPECT_EQ(CheckShowErrors.Code, 2); // untouched
}

TEST_F(CheckPage, ListByKindAndTheExtraLines)
{
    // No errors: the no-errors line; choosing it explains with message 30008.
    P_FillCheckPageList();
    ASSERT_EQ(vx::gCheck.CheckPageLines.size(), 1u);
    EXPECT_EQ(vx::gCheck.CheckPageLines[0].substr(0, 13), "986;;00;Aw_OK");
    P_CheckEntryChosen(0);
    EXPECT_NE(vx::gTexts.MeldRec.text.find("M30008"), std::string::npos);
    EXPECT_EQ(vx::gTexts.MeldRec.title, "T825");

    TZahl z = num(3);
    P_AddCheck(kCheckError, false, "P", "Cap", 50600, "a;b", "", 63, &z, 4, 8, 2);
    P_AddCheck(kCheckWarning, false, "P", "Cap", 50598, "", "", 63, &z, 4, -1, -1);
    // Neither this line nor the next is a finding; both must stay out of the page even when errors
    // and warnings are shown, where the count is 2.
    CheckList.push_back("xx not a check line");
    CheckList.push_back("-1 hidden");
    // State after the command: errors shown, warnings hidden.
    CheckShowErrors.Code = 2;
    CheckShowWarnings.Code = 1;
    P_FillCheckPageList();
    ASSERT_EQ(vx::gCheck.CheckPageLines.size(), 1u);
    EXPECT_EQ(vx::gCheck.CheckPageLines[0], CheckList[0]);
    EXPECT_EQ(vx::gCheck.CheckPageChosen, 0);

    // Switching off the last shown kind switches the other on.
    CheckShowErrors.Code = 1;
    // One kind has to stay visible: with both codes at 1, this call sets the warnings to 2, and
    // the reverse case below sets the errors.
    P_CheckErrorsToggled();
    EXPECT_EQ(CheckShowWarnings.Code, 2);
    CheckShowWarnings.Code = 1;
    P_CheckWarningsToggled();
    EXPECT_EQ(CheckShowErrors.Code, 2);
    CheckShowWarnings.Code = 2;
    P_FillCheckPageList();
    ASSERT_EQ(vx::gCheck.CheckPageLines.size(), 2u);
    EXPECT_EQ(vx::gCheck.CheckPageLines[1], CheckList[1]);

    // A chosen finding repeats its own words (place, filled message), then
    // explains itself with the values of field 16, and sends the user to
    // its page and element.
    vx::gTexts.MeldRec = {};
    P_CheckEntryChosen(0);
    EXPECT_TRUE(vx::gTexts.MeldRec.text.starts_with("P: M50600 a b\r\nM50601 a b")) << vx::gTexts.MeldRec.text;
    EXPECT_EQ(vx::gTexts.MeldRec.title, "Cap");
    EXPECT_EQ(vx::gTexts.MeldRec.kind, 3);
    EXPECT_EQ(vx::gCheck.GotoPage, 63);
    EXPECT_EQ(vx::gCheck.GotoElements[1], 4);
    EXPECT_EQ(vx::gCheck.GotoElements[2], 8);
    EXPECT_EQ(vx::gCheck.GotoElements[3], 2);
    EXPECT_EQ(vx::gCheck.GotoRecord, f_CheckRecordIdentity(&z));
}

// The message of a jump says the finding once: an explanation that only
// repeats the finding's words is left out, a line without words of its own
// (the no-errors line) shows its explanation alone.
TEST_F(CheckPage, TheJumpMessageSaysTheFindingOnce)
{
    struct Row {
        const char* words;
        std::int32_t explanation;
        const char* shown;
    } rows[] = {
        {"M30009", 30009, "Ort M30009"}, // synthetic text "M30009 %% %%", nothing to fill
        {"", 30008, "M30008"},
        {"Der Ort fehlt.", 30008, "Ort Der Ort fehlt.\r\nM30008"},
    };
    for (const Row& r : rows) {
        vx::gCheck.CheckPageLines.clear();
        P_AddCheckPageLine(310001, "Aw_Fehler", "Ort", r.words, r.explanation, "Titel");
        vx::gTexts.MeldRec = {};
        P_CheckEntryChosen(0);
        // Trimming removes the blanks that empty placeholders leave. A line without words drops
        // its place as well, so the second row shows "M30008" and not "Ort M30008".
        EXPECT_EQ(vx::trim_blanks(vx::gTexts.MeldRec.text), r.shown) << r.words;
    }
}

TEST_F(CheckPage, PlausibilityWarningsAfterErrorsOnlyCountTheLines)
{
    TZahl z = num(3);
    P_AddCheck(kCheckError, false, "P", "Cap", 50600, "", "", 63, &z, 4, 8, 2);
    P_AddCheck(kCheckWarning, false, "P", "Cap", 50598, "", "", 63, &z, 4, -1, -1);
    // The result 2 is the one error plus the one warning already listed, and the unchanged list
    // size shows that no plausibility finding was added.
    EXPECT_EQ(f_CheckAfterCalculation(true), 2);
    EXPECT_EQ(CheckList.size(), 2u);
    EXPECT_TRUE(CheckWarningsFound);
}

} // namespace
