// Picture names of domain codes, the six-digit key, the terms title and the
// fixed captions.
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/topology/installation_topology.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "texts/lists/picture_keys.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

namespace {

// The picture functions take a code and answer a name, but some also read global records, such as
// HausIndustrie, WdwGruppenWert or the language in UserCfg. The fixture therefore resets that
// state around each test and sets HausIndustrie to 1, the domestic case, after the reset so that
// the reset cannot overwrite it.
class PictureKeys : public ::testing::Test {
public:
    void SetUp() override
    {
        vx::reset_texts_state();
        vx::reset_working_records();
        EDaten.KonzepE.HausIndustrie.Code = 1;
    }
    void TearDown() override
    {
        vx::reset_texts_state();
        vx::reset_working_records();
        EDaten.KonzepE.HausIndustrie.Code = 1;
    }
};

TEST_F(PictureKeys, FittingPicturesByKindAndAngle)
{
    // The angle is sorted into steps, and a limit belongs to the step below it: 80 gives 60 but
    // 80.1 gives 87, 88 gives 87 but 88.5 gives 90, and 40 gives 30 but 40.1 gives 45. An
    // undefined angle counts as 90. Kinds 53, 56 and 59 bring their number with the kind, so angle
    // 0 does not matter there. Kinds without a picture, such as 4, 52 and 74, give an empty name.
    struct Case {
        int kind;
        double angle;
        const char* name;
    } cases[] = {
        {1, 88, "W_Bog87"},       {1, 88.5, "W_Bog90"},     {1, Undefiniert, "W_Bog90"}, {1, 40, "W_Bog30"},
        {2, 80, "W_Bog60"},       {3, 80.1, "W_Bog87"},     {3, 55, "W_Bog45"},          {3, 40.1, "W_Bog45"},
        {11, 90, "W_Knick90"},    {11, 0, "W_Knick30"},     {45, 60, "W_T60"},           {49, 89, "W_T90"},
        {21, 45, "W_SegBog2"},    {26, 45, "W_SegBog3"},    {29, 45, "W_SegBog4"},       {50, 45, "W_RedScharf"},
        {51, 0, "W_RedRund"},     {53, 0, "W_Red30"},       {56, 0, "W_Red60"},          {59, 0, "W_Red90"},
        {70, 0, "W_Offen"},       {80, 0, "W_Offen"},       {73, 0, "W_Gitter"},         {81, 0, "W_Gitter"},
        {4, 90, ""},              {52, 0, ""},              {74, 0, ""},                 {0, 90, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(f_FittingPicName(c.kind, c.angle), c.name) << c.kind << " " << c.angle;
}

TEST_F(PictureKeys, CodeToPictureTables)
{
    EXPECT_EQ(f_PressureClassPicName(150), "S_DruckHH");
    // The sign is ignored, so -150 finds the same picture as 150. A known tens digit is not
    // enough: 10 has a picture, 12 has none.
    EXPECT_EQ(f_PressureClassPicName(-150), "S_DruckHH");
    EXPECT_EQ(f_PressureClassPicName(12), "");
    EXPECT_EQ(f_PressureClassPicName(10), "S_DruckN");
    EXPECT_EQ(f_PressureClassPicName(21), "S_DruckP");
    EXPECT_EQ(f_PressureClassPicName(32), "S_DruckH");
    EXPECT_EQ(f_PressureClassPicName(41), "S_DruckM");
    EXPECT_EQ(f_PressureClassPicName(99), "");

    // The number is padded to two digits, so 5 becomes "05" and 0 becomes "00".
    EXPECT_EQ(f_AwLuftPicName(5), "Aw_Luft05");
    EXPECT_EQ(f_AwLuftPicName(0), "Aw_Luft00");
    EXPECT_EQ(f_AwLuftPicName(42), "Aw_Luft42");

    // The second argument can rule a picture out: with 3 there is none, while 2 and 4 share one.
    EXPECT_EQ(f_OpeningSidesPicName(1, 3), "");
    EXPECT_EQ(f_OpeningSidesPicName(1, 2), "OK_1seit");
    EXPECT_EQ(f_OpeningSidesPicName(1, 4), "OK_1seit");
    EXPECT_EQ(f_OpeningSidesPicName(3, 2), "OK_3seitOval");
    EXPECT_EQ(f_OpeningSidesPicName(4, 4), "OK_4seit");
    EXPECT_EQ(f_OpeningSidesPicName(5, 4), "");

    EXPECT_EQ(f_OpeningShapePicName(6, 1, 2), "OK_Bogen");
    // Only the part below 10000 names the shape: 20007 leaves 7.
    EXPECT_EQ(f_OpeningShapePicName(20007, 1, 2), "OK_Korb"); // two flues of shape 7
    // The two sides are compared with a tolerance, so a difference of 1e-12 still makes a square.
    // Otherwise the longer side decides between the two rectangles.
    EXPECT_EQ(f_OpeningShapePicName(4, 0.5, 0.5 + 1e-12), "OK_Quad");
    EXPECT_EQ(f_OpeningShapePicName(4, 0.6, 0.5), "OK_Recht1");
    EXPECT_EQ(f_OpeningShapePicName(4, 0.5, 0.6), "OK_Recht2");

    // Targets 1 to 4 have pictures; 0 and 5 test the values just outside.
    for (int t = 0; t <= 5; ++t) {
        const char* names[] = {"", "SB_ToPrinter", "SB_ToClip", "SB_ToScreen", "SB_ToFile", ""};
        EXPECT_EQ(f_OutputTargetPicName(t), names[t]);
    }
    EXPECT_EQ(f_MoistureClassPicName(2), "S_FU");
    EXPECT_EQ(f_MoistureClassPicName(1), "S_FE");
    EXPECT_EQ(f_MoistureClassPicName(0), "S_FE");
    EXPECT_EQ(f_AnnularFlowPicName(501), "RS_KeinStrom");
    EXPECT_EQ(f_AnnularFlowPicName(520), "RS_Gleichstrom");
    EXPECT_EQ(f_AnnularFlowPicName(530), "RS_Gegenstrom");
    EXPECT_EQ(f_AnnularFlowPicName(510), "");
    EXPECT_EQ(f_SMArtPicName(1), "SMArt_Wlz");
    EXPECT_EQ(f_SMArtPicName(2), "SMArt_Wdw");
    EXPECT_EQ(f_SMArtPicName(3), "");
    EXPECT_EQ(f_AKatPicName(12), "AKat_DA");
    EXPECT_EQ(f_AKatPicName(59), "AKat_SS");
    EXPECT_EQ(f_AKatPicName(60), "");
    EXPECT_EQ(f_AKatPicName(5), "");
    EXPECT_EQ(f_CheckPicName(true), "CheckOk");
    EXPECT_EQ(f_CheckPicName(false), "CheckNOk");
    EXPECT_EQ(f_AlterPicName(1, 1, 1), "SB_F5Alter1");
    EXPECT_EQ(f_AlterPicName(2, 1, 2), "SB_F5Alter2");
    EXPECT_EQ(f_AlterPicName(3, 1, 2), "");

    EXPECT_EQ(f_WdwModePicName(1), "WdwExakt");
    // The argument is an index into WdwGruppenWert, and the code stored there picks the picture.
    // Only entry 2 is changed, so entry 1 has to keep its answer.
    CommonData3.WdwGruppenWert[2].Code = 2;
    EXPECT_EQ(f_WdwModePicName(2), "WdwGruppe");
    EXPECT_EQ(f_WdwModePicName(1), "WdwExakt");
    EXPECT_EQ(f_WdwModePicName(3), "");
}

TEST_F(PictureKeys, ChimneyCategoryPicturesDomesticAndIndustrial)
{
    // The setting changes the letter S to F only for some codes: 36000 goes from S1 to F1 and
    // 38000 from S3 to F3, while the _LS names, S0 and the plain R names stay the same.
    struct Case {
        std::int32_t code;
        const char* domestic;
        const char* industrial;
    } cases[] = {
        {30001, "SKAT_R1", "SKAT_R1"},       {10002, "SKAT_R2", "SKAT_R2"}, // normalised by code mod 10000
        {32001, "SKAT_R1xR1", "SKAT_R1xR1"}, {31002, "SKAT_R1xR2", "SKAT_R1xR2"},
        {36000, "SKAT_S1", "SKAT_F1"},       {37001, "SKAT_S1xR1", "SKAT_F1xR1"},
        {36002, "SKAT_S1xR2", "SKAT_F1xR2"}, {36100, "SKAT_S1_LS", "SKAT_S1_LS"},
        {38000, "SKAT_S3", "SKAT_F3"},       {38100, "SKAT_S3_LS", "SKAT_S3_LS"},
        {39000, "SKAT_S0", "SKAT_S0"},       {30003, "", ""},
    };
    for (const auto& c : cases) {
        // The lookup reads this global at each call, so it has to be set before each of the two
        // checks.
        EDaten.KonzepE.HausIndustrie.Code = 1;
        EXPECT_EQ(f_SystemCategoryPicName(c.code), c.domestic) << c.code;
        EDaten.KonzepE.HausIndustrie.Code = 2;
        EXPECT_EQ(f_SystemCategoryPicName(c.code), c.industrial) << c.code;
    }
}

TEST_F(PictureKeys, SixDigitKeyAndTermsTitle)
{
    // The results are the second to seventh digit of the number after padding it with zeros to
    // seven digits. 123456789 gives 234567, 42 becomes 0000042 and gives 000042, and 10000000
    // loses its leading 1 and its last digit.
    EXPECT_EQ(f_SixDigitKey(123456789), "234567");
    EXPECT_EQ(f_SixDigitKey(42), "000042");
    EXPECT_EQ(f_SixDigitKey(9999999), "999999");
    EXPECT_EQ(f_SixDigitKey(10000000), "000000");
    EXPECT_EQ(f_SixDigitKey(0), "000000");

    UserCfg.Sprache.Code = 1;
    // The literal is split because a hex escape takes in all hex digits that follow it; unsplit,
    // the f of "fts" would become part of \xE4.
    EXPECT_EQ(f_TermsTitle(), "Tolm Allgemeine Gesch\xE4" "ftsbedingungen");
    UserCfg.Sprache.Code = 2;
    EXPECT_EQ(f_TermsTitle(), "Tolm General Terms and Conditions");
    // A language other than 1 falls back to the English title, not only language 2.
    UserCfg.Sprache.Code = 5;
    EXPECT_EQ(f_TermsTitle(), "Tolm General Terms and Conditions");
}

TEST_F(PictureKeys, FixedCaptionsAreTheStoredEntries)
{
    vx::install_synthetic_texts();
    // This has to come after the synthetic texts, which would otherwise overwrite the entry.
    st[2512] = "AL|Anschlussleitung"; // returned with its "|" forms, unexpanded
    EXPECT_EQ(f_CapConnectorShort(), "AL|Anschlussleitung");
    struct Case {
        std::string (*fn)();
        int entry;
    } cases[] = {
        {f_CapConnector, 2511},        {f_CapConnectors, 2510},       {f_CapConnectorSection, 2504},
        {f_CapConnectorSections, 2503}, {f_CapConnectorRead, 2505},   {f_CapConnectorSave, 2508},
        {f_CapConnectorData, 2506},    {f_CapConnectorDataMenu, 2507}, {f_CapConnectorMissing, 2509},
        {f_CapConnectorRoute, 2513},   {f_CapWithConnector, 1644},    {f_CapWithoutConnector, 1885},
        {f_CapFlueSection, 2172},      {f_CapFlueSections, 2171},     {f_CapFlueRead, 2173},
        {f_CapFlueSave, 2176},         {f_CapFlueData, 2174},         {f_CapFlueDataMenu, 2175},
    };
    // Each synthetic text carries its own entry number, so a caption that reads a neighbouring
    // entry shows up at once.
    for (const auto& c : cases) EXPECT_EQ(c.fn(), "T" + std::to_string(c.entry));
    // Only 3 is seen to give entry 2181; 1 and 0 both give 2182.
    EXPECT_EQ(f_CapFlueVertical(3), "T2181");
    EXPECT_EQ(f_CapFlueVertical(1), "T2182");
    EXPECT_EQ(f_CapFlueVertical(0), "T2182");
}

} // namespace
