/*
 * Checks how a heat generator's emission values become an appliance type, a limit, a stage and a
 * sentence. The fixture builds a project with one heater before each test; the tests write
 * straight into that heater's record and then call the functions with its number. The
 * stage-and-type check and the type filter take no number and rely on the current heater set in
 * SetUp. The limits for a type decide which stage is met, and that stage selects the message text.
 */
#include "heaters/emission_stages.h"

#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "shell/project/current_items.h"
#include "texts/texts_state.h"

#include "support/project_builder.h"

#include <gtest/gtest.h>

namespace {

class Emissions : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).heater(1, 8.0, 520.0, 12.0, 50, 50).finish();
        CurrentWerz = 1;
    }
    static TWerzE& E() { return EDaten.WerzE[1]; }
    static void measured(int type, double co, double dust, double eta)
    {
        E().BIVFeuKat.Code = type;
        E().BIVCO.Value = co;
        E().BIVStaub.Value = dust;
        E().BIVEta.Value = eta;
    }
};

TEST_F(Emissions, ApplianceTypeProposedByCategory)
{
    // A proposal of -1 means the present type stays: category 51 with type 11 gives -1, while type
    // 41 gives 51 and is replaced by it.
    const struct {
        int category, present, proposal;
    } cases[] = {
        {50, 300, 11}, {50, -1, 11}, {50, 62, -1}, {51, 11, -1}, {51, 41, 51}, {52, 51, 11}, {52, 91, -1},
        {53, 42, -1},  {53, 11, 41}, {54, 30, -1}, {54, 20, 30}, {57, 62, -1}, {59, 11, 61}, {91, 20, -1},
        {91, 61, 20},  {80, 11, -1}, {30, 0, -1},
    };
    for (const auto& c : cases) {
        E().Kategorie.Code = c.category;
        E().BIVFeuKat.Code = c.present;
        EXPECT_EQ(f_BImSchVTypeOfWerz(1), c.proposal) << c.category << "/" << c.present;
        P_SetBImSchVTypeOfWerz(1);
        EXPECT_EQ(E().BIVFeuKat.Code, c.proposal >= 0 ? c.proposal : c.present) << c.category << "/" << c.present;
    }
}

TEST_F(Emissions, MeasuredValuesNeedDateValueAndProgramMark)
{
    E().BIVCO = TZahl{'R', 1, 25.0};
    EXPECT_FALSE(f_WerzHasEmissionA(1)); // no date
    E().BIVCODatum.Text = "12.05.2025";
    EXPECT_TRUE(f_WerzHasEmissionA(1));
    // Value and date are still there, so State 4 alone makes the measurement not count.
    E().BIVCO.State = 4;
    EXPECT_FALSE(f_WerzHasEmissionA(1));
    E().BIVStaub = TZahl{'R', 1, 0.02};
    E().BIVStaubDatum.Text = "x";
    E().BIVEta = TZahl{'R', 1, 0.8};
    E().BIVEtaDatum.Text = "x";
    E().BIVQuelle.Code = 2;
    EXPECT_TRUE(f_WerzHasEmissionB(1));
    EXPECT_TRUE(f_WerzHasEmissionC(1));
    P_ClearWerzEmissions(1);
    EXPECT_FALSE(f_WerzHasEmissionB(1));
    EXPECT_FALSE(f_WerzHasEmissionC(1));
    EXPECT_EQ(E().BIVEta.Value, 0.0); // 0, not undefined
    EXPECT_EQ(E().BIVEta.State, 1);
    EXPECT_EQ(E().BIVQuelle.Code, -1);
}

TEST_F(Emissions, LimitTable)
{
    // A type or letter without limits gives -1.0; a stage of 3 gives undefined instead, as the
    // last check shows.
    const struct {
        int stage, type;
        char letter;
        double want;
    } cases[] = {
        {0, 11, 'C', 4.0},  {1, 11, 'C', 2.0},    {2, 91, 'C', 1.25}, {1, 12, 'C', 2.5},   {2, 52, 'C', 1.5},
        {1, 61, 'S', 0.05}, {2, 62, 'S', 0.02},   {0, 41, 'S', 0.15}, {2, 30, 'W', 0.75},  {0, 62, 'W', 0.9},
        {1, 92, 'W', 0.7},  {1, 99, 'C', -1.0},   {1, 11, 'X', -1.0}, {1, 0, 'C', -1.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(f_BImSchVLimit(c.stage, c.type, c.letter), c.want) << c.stage << c.letter << c.type;
    // Stages count from 0, so stage 1 picks the second part, 2.5.
    EXPECT_DOUBLE_EQ(f_PickStageValue(1, "4.0/2.5/1.25"), 2.5);
    EXPECT_DOUBLE_EQ(f_PickStageValue(1, "4,0/2,5/1,25"), 2.5);
    EXPECT_TRUE(f_IsUndefined(f_PickStageValue(3, "4.0/2.5/1.25")));
    EXPECT_TRUE(f_IsUndefined(f_PickStageValue(-1, "4.0/2.5/1.25")));
    EXPECT_TRUE(f_IsUndefined(f_BImSchVLimit(3, 11, 'C')));
}

TEST_F(Emissions, StageMet)
{
    // Wanted is the highest stage whose limits are all kept. Type 11 with CO 3.9 keeps the 4.0 of
    // stage 0 but not the 2.0 of stage 1, so it gets 0; -1 means no stage.
    const struct {
        int type;
        double co, dust, eta;
        int want;
    } cases[] = {
        {61, 0.3, 0.02, 0.86, 1},         // stage 2 fails on CO (0.25)
        {11, 1.25, 0.04, 0.73, 2},        // limits are inclusive
        {11, 1.25 + 2e-9, 0.04, 0.73, 1}, // beyond the tolerance
        {11, 1.25, 0.04, 0.0, -1},        // no efficiency
        {11, Undefiniert, 0.04, 0.8, -1}, // no CO
        {11, 3.9, 0.1, 0.8, 0},
        {99, 0.1, 0.01, 0.9, -1}, // a type without limits
    };
    for (const auto& c : cases) {
        measured(c.type, c.co, c.dust, c.eta);
        EXPECT_EQ(f_WerzBImSchVStage(1), c.want) << c.type << " " << c.co;
    }
}

TEST_F(Emissions, StageSentence)
{
    vx::gTexts.SyntheticMessages = false;
    vx::gTexts.MldList = {"43100;;Meets %%1 (%%1)", "43110;;zero", "43111;;one", "43112;;two"};
    std::string text = "old";
    measured(61, 0.3, 0.02, 0.86);
    // Stage 1 selects message 43110 + 1, and its text fills the sentence of message 43100.
    P_WerzBImSchVStageText(1, text);
    EXPECT_EQ(text, "Meets one (%%1)"); // the first placeholder only
    measured(11, 1.0, 0.03, 0.8);
    P_WerzBImSchVStageText(1, text);
    EXPECT_EQ(text, "Meets two (%%1)");
    // CO 5.0 meets no stage; the text must be emptied, not left at the previous sentence.
    measured(61, 5.0, 0.02, 0.86);
    P_WerzBImSchVStageText(1, text);
    EXPECT_EQ(text, "");
}

TEST_F(Emissions, StageAndTypeOfTheCurrentHeaterAndTheTypeFilter)
{
    E().BIVStufe.Code = 0;
    E().BIVFeuKat.Code = 11;
    EXPECT_TRUE(f_BImSchVStageAndTypeSet());
    E().BIVStufe.Code = -1;
    EXPECT_FALSE(f_BImSchVStageAndTypeSet());
    E().BIVStufe.Code = 12;
    E().BIVFeuKat.Code = 0;
    EXPECT_FALSE(f_BImSchVStageAndTypeSet());
    const std::pair<int, const char*> filters[] = {{50, "F"}, {51, "H"}, {52, "K"}, {53, "C"}, {54, "E"},
                                                   {55, ""},  {57, "P"}, {59, "P"}, {91, ""}};
    // The string is reused, so the empty results for 55 and 91 also prove that the previous letter
    // is cleared.
    std::string f;
    for (auto [category, want] : filters) {
        E().Kategorie.Code = category;
        P_BImSchVTypeFilter(f);
        EXPECT_EQ(f, want) << category;
    }
    // The loop leaves category 91 in the record, so this check is about that category.
    EXPECT_TRUE(f_WerzBurnsSolidFuel(1));
}

} // namespace
