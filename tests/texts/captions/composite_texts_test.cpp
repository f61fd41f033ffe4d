// Composite lines: list shortening by count and by width, the status line,
// the feature list of the flue system and its shortening to 50 characters.
#include "core/environment/environment_state.h"
#include "core/files/project_state.h"
#include "platform/system/files.h"
#include "shell/editions/editions.h"
#include "shell/users/users.h"
#include "support/project_builder.h"
#include "texts/captions/composite_texts.h"
#include "texts/texts_state.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using vx::test::ProjectBuilder;

TEST(FirstTextsOfList, CountsOnlyTextsLongerThanOneCharacter)
{
    struct Row {
        const char* list;
        int n;
        const char* expected;
    };
    const Row rows[] = {
        {"Aa;Bb;Cc", 2, "Aa, Bb..."},
        {"Aa;Bb;Cc", 3, "Aa, Bb, Cc"},
        {"Aa;x;Bb", 2, "Aa, Bb"},         // "x" neither shown nor counted
        {"Aa;Bb;x;", 2, "Aa, Bb"},
        {"Aa|Ap;Bb|Bp;Cc", 1, "Aa..."},  // singular parts
        {"x;;y", 2, "def"},
        {"", 2, "def"},
    };
    for (const Row& r : rows) EXPECT_EQ(f_FirstTextsOfList(r.list, r.n, "def"), r.expected) << r.list;
}

class FittingWidth : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_texts_state();
        vx::install_synthetic_texts();
        // A fixed metric: 10 pixels per byte.
        vx::set_text_measure([](const std::string& s) { return 10 * static_cast<int>(s.size()); });
    }
    void TearDown() override { vx::reset_texts_state(); }
};

TEST_F(FittingWidth, StopsAtTheWidthAndAtAnEmptyEntry)
{
    // Width 3 gives 36 pixels: "Aa, Bb" (60) does not fit.
    EXPECT_EQ(f_TextsFittingWidth("Aa;Bb;Cc", 3, "def"), "Aa...");
    EXPECT_EQ(f_TextsFittingWidth("Aa;Bb;Cc", 9, "def"), "Aa, Bb, Cc");
    EXPECT_EQ(f_TextsFittingWidth("Aa;;Cc", 9, "def"), "Aa");
    EXPECT_EQ(f_TextsFittingWidth(";Aa", 9, "def"), "def");
    EXPECT_EQ(f_TextsFittingWidth("Aaaaaaa", 1, "def"), "def...");
}

TEST(UserProductLine, UserAndProjectParts)
{
    ProjectBuilder b;
    vx::reset_users_state();
    vx::reset_project_file_state();
    UserName = "Anna";
    ProjectFileName.Text = "Haus";
    EXPECT_EQ(f_UserProductLine(), "   tolm-vorbex [Anna] [Haus]");
    // An unsaved project carries the name of st[1761] (plural part).
    ProjectFileName.Text = "T1761";
    EXPECT_EQ(f_UserProductLine(), "   tolm-vorbex [Anna]");
    const std::pair<int, const char*> hidden[] = {{90, "vorbex"}, {160, "Gruppo Corvinal S.p.A"}, {100, "oLumb"},
        {31, "tolm-vorbex"}, {110, "vorbex"}, {150, "tolm-vorbex"}, {120, "vorbex"}};
    for (const auto& [edition, title] : hidden) {
        EditionCode = edition;
        EXPECT_EQ(f_UserProductLine(), std::string("   ") + title) << edition;
    }
    EditionCode = 121;
    EXPECT_EQ(f_UserProductLine(), "   vorbex [Anna]");
    vx::reset_users_state();
    vx::reset_project_file_state();
}

TEST(ProjectFeatureList, ShortenedPairByPairUntilFiftyCharacters)
{
    ProjectBuilder b;
    b.strand(1).finish();
    std::string text;
    P_ProjectFeatureList(text);
    EXPECT_EQ(text, "T1324");

    // Every feature; long captions whose short forms are long as well, so
    // that each pair has to be replaced in turn.
    EDaten.KonzepE.Verlaengerung = vx::test::yes();
    EDaten.KonzepE.DueseVorh = vx::test::yes();
    EDaten.KonzepE.ASDVorh = vx::test::yes();
    st[2525] = "Verlaengerung-lang";   st[2526] = "V-kurz";
    st[692] = "Duese";
    st[55] = "Schalldaempfer-lang";    st[56] = "SD";
    st[1658] = "Schalldaempfer-Schacht"; st[1659] = "SDS";
    // 18 + 2 + 19 + 2 + 5 = 46 characters: nothing is shortened.
    P_ProjectFeatureList(text);
    EXPECT_EQ(text, "Verlaengerung-lang, Schalldaempfer-lang, Duese");
    st[692] = "Duese mit sehr langem Namen";
    P_ProjectFeatureList(text);
    // 68 characters: the extension piece gives way (56), the fan pair finds
    // nothing, then the silencer (39) and the shortening stops.
    EXPECT_EQ(text, "V-kurz, SD, Duese mit sehr langem Namen");
    st[2526] = "Verlaengerung-kurz";
    P_ProjectFeatureList(text);
    EXPECT_EQ(text, "Verlaengerung-kurz, SD, Duese mit sehr langem Namen");
    EXPECT_EQ(text.size(), 51u); // every pair tried, still above 50
}

TEST(CompositeTexts, SmallCaptions)
{
    ProjectBuilder b;
    EXPECT_EQ(f_RotatePicName(3), "SB_F6Dreh3");
    EXPECT_EQ(f_RotatePicName(7), "SB_F6Dreh0");
    EXPECT_EQ(f_AdrItemCaption(1, 1), "T115");
    EXPECT_EQ(f_AdrItemCaption(20, 1), "T134");
    EXPECT_EQ(f_AdrItemCaption(21, 1), "");
    EXPECT_EQ(f_SilencerCaption(1), "");
}

// Where addresses are kept: the user's own setting, or the three settings of
// the shared user administration when its file exists.
TEST(CompositeTexts, AddressCaptionsFollowTheUserAdministration)
{
    ProjectBuilder b;
    AwlList = {"#;1431;Adressen", ";1;;00;;;;im Benutzerordner", ";2;;00;;;;gemeinsam",
               "#;1110;Sprachen", ";1;;00;;;;Deutsch", ";2;;00;;;;Englisch"};
    UserCfg.AdrSaveOrt.Code = 2;
    EXPECT_EQ(f_AdrTitleCaption(), "T1965");
    EXPECT_EQ(f_AddressLine(), "gemeinsam");

    // The administration file beside the program governs the three settings.
    const std::filesystem::path dir = std::filesystem::path(VX_TEST_TMP) / "composite_texts_admin";
    std::filesystem::create_directories(dir);
    ProgramFolder = dir.string() + "/";
    vx::gEdition.CustomerNo = "4711";
    ASSERT_TRUE(vx::sys::write_file_atomic(vx::user_admin_file_path(), ""));
    auto& admin = vx::gUsers;
    admin.AnwSpracheCopy.Code = 2;
    admin.AdrSaveOrtCopy.Code = 1;
    EXPECT_EQ(f_AdrTitleCaption(), "T1966");
    EXPECT_EQ(f_AddressLine(), "Englisch, im Benutzerordner");
    admin.MitBenutzerlisteCopy.Code = 2;
    EXPECT_EQ(f_AddressLine(), "Englisch, im Benutzerordner, T1616");
    std::filesystem::remove(vx::user_admin_file_path());
}

} // namespace
