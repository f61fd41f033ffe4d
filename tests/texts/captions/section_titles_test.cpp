// Item and section titles: when the letters show, which caption (one item or
// several) heads them, how runs compress and how a suffix attaches. Texts
// are synthetic: text N reads "T<N>", so "t2465" is the lower-cased and-word.
#include "shell/editions/editions.h"
#include "texts/texts_state.h"
#include "support/project_builder.h"
#include "texts/captions/section_titles.h"

#include <gtest/gtest.h>

namespace {

using vx::test::ProjectBuilder;

struct TitleCase {
    int heaters;
    const char* letters;
    int part;
    const char* suffix;
    const char* expected;
};

class SectionTitles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(SectionTitles, HeatGeneratorTitle)
{
    const TitleCase& c = GetParam();
    ProjectBuilder b;
    b.strand(c.heaters).finish();
    ASSERT_EQ(f_WerzCount(), c.heaters);
    EXPECT_EQ(f_WerzSectionTitle(c.letters, c.part, c.suffix), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SectionTitles,
    ::testing::Values(
        // One heat generator: the one-item caption alone, whatever the letters.
        TitleCase{1, "ABC", 1, "", "T2644"}, TitleCase{1, "B", 2, "", "T2644"},
        TitleCase{1, "A", 1, "Sx|Sy", "T2644 - Sx"},
        // Several: the several-items caption with the compressed letters.
        TitleCase{3, "ABC", 1, "", "T2641 A...C"}, TitleCase{3, "ABD", 1, "", "T2641 A, B t2465 D"},
        TitleCase{3, "B", 1, "", "T2644 B"},
        // A suffix in the selected part; an empty one adds nothing.
        TitleCase{3, "AB", 2, "Sx|Sy", "T2641 A t2465 B - Sy"}, TitleCase{3, "AB", 1, "", "T2641 A t2465 B"},
        // No letters: the one-item caption.
        TitleCase{3, "", 1, "S", "T2644 - S"}));

TEST(SectionTitle, InstallationRoomsUseThreeCaptions)
{
    ProjectBuilder b;
    b.strand(1).finish();
    EXPECT_EQ(f_ARSectionTitle("A", 1, ""), "T283");
    ProjectBuilder c;
    c.strand(3).finish();
    EXPECT_EQ(f_ARSectionTitle("A", 1, ""), "T281 A");
    EXPECT_EQ(f_ARSectionTitle("ABC", 1, ""), "T280 A...C");
}

TEST(SectionTitle, JunctionsCountTheNodes)
{
    ProjectBuilder b;
    b.strand(1, 2).finish(); // the heat generator runs straight into the base node
    ASSERT_EQ(f_NodeCount(), 1);
    EXPECT_EQ(f_KnoSectionTitle("1", 1, ""), "T736");
    ProjectBuilder c;
    c.strand(3).finish();
    ASSERT_GT(f_NodeCount(), 1);
    EXPECT_EQ(f_KnoSectionTitle("123", 1, ""), "T735 1...3");
}

TEST(SectionTitle, ItemLetterCaptionOnlyWithSeveralItems)
{
    ProjectBuilder b;
    b.strand(1).chimney(1).finish();
    ASSERT_EQ(f_SchoSectionCount(), 1);
    EXPECT_EQ(f_ItemLetterCaption(2, 1), "");
    ProjectBuilder c;
    c.strand(1).chimney(3).finish();
    ASSERT_EQ(f_SchoSectionCount(), 3);
    EXPECT_EQ(f_ItemLetterCaption(2, 2), "T94 2");
    EXPECT_EQ(f_ItemLetterCaption(3, 2), "");
}

TEST(SectionTitle, LetterAndRangeTitles)
{
    ProjectBuilder b;
    b.strand(3).finish();
    // A heat generator's run is named after the heat generator, not as a
    // section whose number would be read as a section's; its end is named
    // a junction.
    EXPECT_EQ(f_SectionRangeTitle(10, 12), "T2644 A, T736 C");
    // The kind caption of the data set that holds the letter: a dryer.
    b.sets(60, {"3", "12"}).heater(1, 20, 400, 10, 100).heater(2, 20, 400, 10, 30);
    EXPECT_EQ(f_SectionLetterTitle(3), "T2645 3 (T1511)");
    EXPECT_EQ(f_SectionLetterTitle(1), "T2645 1 (T59)");
    // In English the kind inside the brackets is written as a common noun
    // within the row's words; German keeps its capital noun.
    st[59] = "Heat generator";
    UserCfg.Sprache.Code = 2;
    EXPECT_EQ(f_SectionLetterTitle(1), "T2645 1 (heat generator)");
    st[736] = "Junction";
    EXPECT_EQ(f_SectionRangeTitle(10, 12), "T2644 A, junction C");
    UserCfg.Sprache.Code = 1;
    EXPECT_EQ(f_SectionLetterTitle(1), "T2645 1 (Heat generator)");
}

TEST(SectionTitle, WerzTitleTakesPluralPartsAndCategory)
{
    ProjectBuilder b;
    b.strand(3).sets(60, {"ABC"});
    AwlList = {"#;6010;Kategorien", ";30;;00;;;;Kessel Oel"};
    EDaten.WerzE[1].Kategorie.Code = 30;
    EXPECT_EQ(f_WerzTitle(1, "Sx|Sy", false), "T2641 A...C - Sy");
    EXPECT_EQ(f_WerzTitle(1, "", true), "T2641 A...C - Kessel Oel");
}

TEST(SectionTitle, KindCaptions)
{
    ProjectBuilder b;
    EXPECT_EQ(f_ItemKindCaption(2), "T516");
    EXPECT_EQ(f_ItemKindCaption(4), "T1515");
    EXPECT_EQ(f_ItemKindCaption(7), "T1748");
    EXPECT_EQ(f_ProductKindCaption(), "T1152");
    b.industrial();
    EXPECT_EQ(f_ProductKindCaption(), "T1249");
    EXPECT_EQ(f_ItemKindsList(), "T1324");
}

} // namespace

TEST(SectionTitle, ASingleChimneySectionIsNamedByTheLongFormOfTheFlueCaptionInEveryPart)
{
    ProjectBuilder b;
    b.strand(1).chimney(1).finish();
    ASSERT_EQ(f_SchoSectionCount(), 1);
    const std::string kept = st[2181];
    st[2181] = "Lang|Kurz";
    struct Case {
        int part;
        const char* suffix;
        const char* expected;
    };
    for (const Case& c : {Case{0, "", "Lang"}, Case{1, "", "Lang"}, Case{2, "", "Lang"},
                          Case{2, "Geo|Geos", "Lang - Geos"}}) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(f_SchSectionTitle("1", c.part, c.suffix), c.expected);
    }
    st[2181] = kept;
}
