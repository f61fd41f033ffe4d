// Mode, case, pressure-regime and result-kind texts.
#include "shell/editions/editions.h"
#include "texts/texts_state.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "support/project_builder.h"
#include "texts/captions/mode_texts.h"
#include "texts/lists/selection_lists.h"

#include <gtest/gtest.h>

namespace {

using vx::test::ProjectBuilder;
using vx::test::sel;

// The caption names the norm in force and changes nothing: a code the
// settings never carry (the withdrawn 121) is named as it stands.
TEST(ModeTexts, ModeCaptionNamesTheNormInForceAndLeavesIt)
{
    ProjectBuilder b;
    b.strand(1).industrial().finish();
    AwlList = {"#;1321;Normen Industrie", ";121;;00;;;;EN 13384-1 alt", ";221;;00;;;;EN 13384-1 Industrie",
               "#;1311;Normen", ";111;;00;;;;EN 13384-1"};
    // AwlList is replaced directly, so the list code has to be told before the next lookup.
    vx::selection_lists_changed();
    ASSERT_TRUE(f_IsEFBCalc());
    // Index 2 holds the norm for industrial projects and index 1 the one for domestic projects.
    // They are looked up in different lists, 1321 and 1311.
    CommonData2.NormEFB[2] = sel(221);
    EXPECT_EQ(f_ModeSelectionText(), "EN 13384-1 Industrie");
    CommonData2.NormEFB[2] = sel(121);
    EXPECT_EQ(f_ModeSelectionText(), "EN 13384-1 alt");
    // Showing a caption must not alter the project, so the withdrawn code has to be found
    // unchanged after the call.
    EXPECT_EQ(CommonData2.NormEFB[2].Code, 121);
    b.industrial(false);
    CommonData2.NormEFB[1] = sel(111);
    EXPECT_EQ(f_ModeSelectionText(), "EN 13384-1");
    // Code 0 has no row in list 1311, which gives a question mark and not an empty caption.
    CommonData2.NormEFB[1] = sel(0);
    EXPECT_EQ(f_ModeSelectionText(), "?");
}

TEST(ModeTexts, CaseModeTextJoinsBothOrFallsBack)
{
    ProjectBuilder b;
    b.strand(1).finish();
    // Neither the existing-shaft variant nor the draught stabiliser.
    EXPECT_EQ(f_CaseModeText(0), "T33");
    // Text entries read as T and their number in these tests, so the T33 above is a fallback
    // entry. This second function has no such fallback and stays empty.
    EXPECT_EQ(f_CaseModeText1(2), "");
}

TEST(ModeTexts, ResultGradeTexts)
{
    ProjectBuilder b;
    // The letters do not follow the numbers throughout: (e) belongs to kind 15, while 5, the
    // number after (d), has no text.
    const std::pair<int, const char*> rows[] = {{1, "T660 (a)"}, {2, "T660 (b)"}, {3, "T660 (c)"}, {4, "T660 (d)"},
                                                {15, "T660 (e)"}, {5, ""},        {0, ""},         {16, ""}};
    for (const auto& [kind, text] : rows) EXPECT_EQ(f_ResultGradeText(kind), text) << kind;
}

// The output strings start as "x", so one that P_ResultKindTexts leaves untouched cannot pass for
// an empty text.
class ResultKindTexts : public ::testing::Test {
protected:
    ProjectBuilder b;
    std::string caption, t2, t3, message;
    void SetUp() override
    {
        b.strand(1).heater(1, 20, 400, 10, 30, 10).finish();
        caption = t2 = t3 = message = "x";
    }
};

TEST_F(ResultKindTexts, InactiveAndUnknownKindsGiveFourEmptyTexts)
{
    for (int kind : {14, 16, -1}) {
        P_ResultKindTexts(kind, caption, t2, t3, message);
        EXPECT_EQ(caption + t2 + t3 + message, "") << kind;
    }
    for (int kind = 0; kind <= 15; ++kind) {
        // Which kinds are active depends on the project built in SetUp, so the predicate is asked
        // and no fixed list is kept here.
        if (f_ResultTypeActive(kind)) continue;
        P_ResultKindTexts(kind, caption, t2, t3, message);
        EXPECT_EQ(caption + t2 + t3 + message, "") << kind;
    }
}

TEST(ResultKindText, OperatingPressureMessageIsFilled)
{
    // Two heat generators on one strand, one of them with positive pressure,
    // combustion air led to them: the operating-pressure proof is made.
    ProjectBuilder b;
    // The -50 gives the first heat generator positive pressure, while the 10 leaves the second
    // with negative pressure.
    b.strand(2).air(1, 21).heater(1, 20, 400, -50, 30, 20).heater(2, 20, 400, 10, 30, 20).sets(60, {"2", "1"});
    b.finish();
    // The message joins this number with the text of the selected row: "5000 Pa" from here, then
    // "bis 5000 Pa" from code 2 of list 1265.
    CommonData1.GutachterMaxBetriebsdruck = vx::test::num(5000, 14);
    CommonData1.GutachterMaxBetriebsdruckAuswahl = sel(2);
    AwlList = {"#;1265;Gutachten", ";1;;00;;;;bis 200 Pa", ";2;;00;;;;bis 5000 Pa"};
    vx::selection_lists_changed();
    // An inactive kind gives four empty texts, so this has to hold before the message can be
    // checked.
    ASSERT_TRUE(f_ResultTypeActive(result_type::OperatingPressure));
    std::string caption, t2 = "x", t3 = "x", message;
    P_ResultKindTexts(12, caption, t2, t3, message);
    EXPECT_EQ(caption, "T432");
    EXPECT_EQ(message, "M40680 5000 Pa bis 5000 Pa");
    EXPECT_EQ(t2 + t3, "");
    EXPECT_EQ(f_ResultKindText(12), "T432");
}

TEST(PressureTexts, FollowThePressureRegime)
{
    ProjectBuilder b;
    b.strand(1).heater(1, 20, 400, 10, 30, 10).finish();
    std::string symbol;
    ASSERT_FALSE(f_PositivePressureOperation());
    // The sign turns with the regime, 1 for negative and -1 for positive pressure, and the keys,
    // captions and symbols checked below change with it.
    EXPECT_EQ(f_PressureSign(), 1);
    EXPECT_EQ(f_PressureKey1(), "$UnterdruckAnAbgaseinfuehrungAbk");
    EXPECT_EQ(f_PressureText2(1), "T1800");
    P_PressureCaption1(symbol);
    EXPECT_EQ(symbol, "P[@T+]Z[@T-]");
    EDaten.KonzepE.Betriebsweise = sel(2);
    // State is set after the assignment above, since that replaces the whole record.
    EDaten.KonzepE.Betriebsweise.State = 0;
    ASSERT_TRUE(f_PositivePressureOperation());
    EXPECT_EQ(f_PressureSign(), -1);
    EXPECT_EQ(f_PressureKey1(), "$UeberdruckAnAbgaseinfuehrungAbk");
    EXPECT_EQ(f_PressureText1(1), "T2426");
    P_PressureCaption1(symbol);
    // The positive-pressure symbol differs between the norm series, so the expected text follows
    // the series in force.
    EXPECT_EQ(symbol, f_NormSeries2() ? "P[@T+]ZO[@T-]" : "P[@T+]Z\xDC[@T-]");
}

} // namespace
