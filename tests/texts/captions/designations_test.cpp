// Product designations: element order and shapes per standard, the
// standard's name with its part, the EN 13063 class string, the pipe-in-shaft
// distance rule with its notices and the writes into the project, and the
// thermal-resistance class text.
#include "shell/editions/editions.h"
#include "texts/texts_state.h"
#include "platform/regional/regional.h"
#include "support/project_builder.h"
#include "texts/captions/designations.h"
#include "texts/lists/selection_lists.h"

#include <gtest/gtest.h>

namespace {

using vx::test::num;
using vx::test::ProjectBuilder;
using vx::test::sel;

// The shipped German rows of the pressure-class, condensate and
// thermal-resistance lists.
const std::vector<std::string> kAwl = {
    "#;8130;Druckklassen",
    ";10;;00;;;;N1 - Unterdruck",
    ";20;;00;;;;P1 - \xDC" "berdruck bis 200 Pa",
    ";30;;00;;;;H1 - \xDC" "berdruck bis 5000 Pa",
    "#;8152;Kondensatbest\xE4ndigkeit",
    ";1;;00;;;;D - trocken",
    ";2;;00;;;;W - feucht",
    "#;8510;Mantelbezeichnungen Verbindungsst\xFC" "ck",
    ";-1;;00;Aw_Loe;;;keine",
    ";100;;00;;;;ohne W\xE4rmed\xE4mmung",
    ";112;;00;;;;W\xE4rmedurchlasswiderstand 0,12 m\xB2K/W",
    ";122;;00;;;;W\xE4rmedurchlasswiderstand 0,22 m\xB2K/W",
    ";140;;00;;;;W\xE4rmedurchlasswiderstand 0,40 m\xB2K/W",
    ";165;;00;;;;W\xE4rmedurchlasswiderstand 0,65 m\xB2K/W",
};

// The designation code reads and writes global project data, so the fixture builds one strand with
// one chimney, loads the German lists and sets the comma before a test runs. The tests then change
// single fields of a product and compare the resulting text.
class Designations : public ::testing::Test {
protected:
    ProjectBuilder b;

    void SetUp() override
    {
        b.strand(1).chimney(1);
        AwlList = kAwl;
        // Index 1 covers connecting pieces and index 2 the chimney; with code 0 no designation
        // would be asked for.
        CommonData0.AlterSystemKlass[1] = sel(1);
        CommonData0.AlterSystemKlass[2] = sel(1);
        vx::set_decimal_separator(',');
    }
    // The separator outlives a test, and one test here switches to the point. Without the reset,
    // later tests that expect a decimal comma would depend on the run order.
    void TearDown() override { vx::set_decimal_separator(','); }

    // A single-wall metal product of the example: T400, N1, W, V2, liner 50
    // of 0.40 mm, not soot-fire resistant at 50 mm.
    static TAKManE& metal(int a)
    {
        // The reference points into the global project, so a test can go on changing the product
        // after this call. A second call restores the fields set below and leaves others, such as
        // XXL or Mantel, as they were.
        TAKManE& p = EDaten.AKManE[a];
        p.Kategorie = sel(30001);
        p.Hersteller = sel(5, "Maker");
        p.Typ = sel(7, "Type");
        p.Schicht(1, 1).Mat = sel(211);
        // Temperatures are held in kelvin: 673.15 - 273.15 = 400, shown as T400.
        p.Tmax = num(673.15);
        p.NPH = sel(10);
        p.FU = sel(2);
        p.Korr = sel(2);
        p.XV = sel(2);
        // Material code 50 and thickness code 40 join to L50040; the thickness is in hundredths of
        // a millimetre, padded to three digits.
        p.XLMat = sel(50);
        p.XLDicke = sel(40);
        p.RussB = sel(1);
        p.XC = sel(50, "50");
        p.XL = sel(-1);
        for (TAuswahl* x : {&p.XOrt, &p.XBrand, &p.XAussen}) *x = sel(-1);
        p.Klassifiz = sel(1);
        // Part 0 leaves the choice to the item: index 1 gets EN 1856-1, index 34 as a connecting
        // piece EN 1856-1/2.
        p.KlassifizTeil = sel(0);
        return p;
    }

    static std::string designation(int a)
    {
        std::string t;
        return f_Designation(a, t);
    }

    // Designation after DIN V 18160-1 for a domestic project.
    static void use_installation_standard()
    {
        // Index 1 is the domestic setting. With CountryEdition 0 the name is DIN V 18160-1, with 1
        // it becomes EN 15287.
        CommonData2.UseAnlagenNorm[1] = vx::test::yes();
        CountryEdition = 0;
    }
};

TEST_F(Designations, MetalProductNameByItemKindAndPart)
{
    metal(1);
    EXPECT_EQ(designation(1), "EN 1856-1 - T400 N1 W V2 L50040 O50");
    // The last call also leaves the standard's name in a global, without the element list.
    EXPECT_EQ(DesignationNormName, "EN 1856-1");
    metal(34); // a connecting piece
    EXPECT_EQ(designation(34), "EN 1856-1/2 - T400 N1 W V2 L50040 O50");
    EDaten.AKManE[1].KlassifizTeil = sel(2);
    EXPECT_EQ(designation(1), "EN 1856-2 - T400 N1 W V2 L50040 O50");
    EDaten.AKManE[1].KlassifizVorspann.Text = "Z-Norm";
    EXPECT_EQ(designation(1), "Z-Norm - T400 N1 W V2 L50040 O50");
    std::string t;
    // Asking for the product's own standard passes over the prefix text, which is still set at
    // this point.
    P_BuildDesignation(1, kDesigOwnStandard, false, t);
    EXPECT_EQ(t, "EN 1856-2 - T400 N1 W V2 L50040 O50");
}

TEST_F(Designations, ElementListAloneWithoutStandardName)
{
    TAKManE& p = metal(1);
    p.Klassifiz = sel(99);
    // 353 - 273.15 = 79.85, rounded to 80 and padded to three digits as T080.
    p.Tmax = num(353);
    EXPECT_EQ(designation(1), "T080 N1 W V2 L50040 O50");
    EXPECT_EQ(DesignationNormName, "");
    p.Klassifiz = sel(1);
    p.Typ = sel(0);
    EXPECT_EQ(designation(1), "T080 N1 W V2 L50040 O50");
    p.Typ = sel(7);
    p.XLDicke = sel(999); // thickness not stated
    p.XV = sel(7);
    EXPECT_EQ(designation(1), "EN 1856-1 - T080 N1 W Vm L50### O50");
}

TEST_F(Designations, CeramicPartFollowsTheClassString)
{
    struct Row {
        int fu, korr, russ, luftversorgung;
        const char* expected;
    };
    // Moisture letter, corrosion digit and soot letter together pick the part: D 3 G gives part 1,
    // W 2 O gives part 2 or, with Luftversorgung 2, part 3.
    const Row rows[] = {
        {1, 3, 3, 1, "EN 13063-1 - T400 N1 D 3 G50"},
        {2, 3, 3, 1, "T400 N1 W 3 G50"}, // W3G: no standard name
        {2, 2, 1, 2, "EN 13063-3 - T400 N1 W 2 O50"},
        {2, 2, 1, 1, "EN 13063-2 - T400 N1 W 2 O50"},
        {1, 1, 1, 1, "EN 13063 - T400 N1 D 1 O50"}, // any other class: the name unchanged
    };
    for (const Row& r : rows) {
        // Restoring the product first makes a row independent of the one before. Material 310 then
        // switches it to the ceramic elements, with one corrosion digit where metal shows V2
        // L50040.
        TAKManE& p = metal(1);
        p.Schicht(1, 1).Mat = sel(310);
        p.FU = sel(r.fu);
        p.Korr = sel(r.korr);
        p.RussB = sel(r.russ);
        EDaten.KonzepE.Luftversorgung = sel(r.luftversorgung);
        EXPECT_EQ(designation(1), r.expected) << r.fu << r.korr << r.russ;
    }
}

TEST_F(Designations, ThermalResistanceInBracketsFollowsTheDecimalSeparator)
{
    // Layer material outside every product standard: order 1 2 5 6 4 8 7.
    TAKManE& p = metal(1);
    p.Schicht(1, 1).Mat = sel(400);
    p.MArt[1] = sel(2);
    p.Mantel[1].Bez = sel(120);
    p.Mantel[1].Dicke = num(0.05);
    // The bracket shows this value itself with two decimals, 0.2 as R0,20. It is not worked out
    // from the thickness, which would give 0.05 / 0.2 = 0.25.
    p.Mantel[1].Wdw = num(0.2);
    p.XL = sel(30, "30");
    // Read against the order above, 1 is T400, 2 is N1, 5 is W, 6 the corrosion digit, 4 the
    // distance with its letter, 8 is L30 and 7 the bracket.
    EXPECT_EQ(designation(1), "T400 N1 W 2 O50 L30 (R0,20)");
    vx::set_decimal_separator('.');
    EXPECT_EQ(designation(1), "T400 N1 W 2 O50 L30 (R0.20)");
}

TEST_F(Designations, PipeInShaftDistanceRuleUnderDinV18160)
{
    use_installation_standard();
    TAKManE& p = metal(1);
    p.Kategorie = sel(36001); // inner pipe in a shaft
    p.KlassifizFuer = sel(1);
    p.Tmax = num(573);        // 300 degC
    p.Korr = sel(-1);
    p.RiSpaMatE = sel(500);   // closed gap
    p.MArt[2] = sel(2);
    p.Mantel[2].Bez = sel(120);
    p.Mantel[2].Dicke = num(0.05);
    p.Mantel[2].Wdw = num(0.10);
    p.XXL = sel(60, "60");
    // Numbers that are no notices go in first, so the checks below pass only if the call writes
    // both places.
    DesignationNotes(1, 1) = 1;
    DesignationNotes(1, 2) = 2;
    std::string t;
    f_InstallationNormDesignation(1, t);
    EXPECT_EQ(t.rfind("DIN V 18160-1 - T300 N1 W O?? L60", 0), 0u) << t;
    EXPECT_EQ(DesignationNotes(1, 1), 30212);
    EXPECT_EQ(DesignationNotes(1, 2), 30200);

    // The shaft's fire resistance not stated: -1 is written into the
    // project, the notice 30210 given, the fire resistance unknown ("L??")
    // and the distance the product's own.
    p.XXL = sel(60, "");
    f_InstallationNormDesignation(1, t);
    EXPECT_EQ(p.XXL.Code, -1);
    EXPECT_EQ(DesignationNotes(1, 1), 30210);
    // Both places are written anew by the second call: the 30200 of the first one gives way to 0.
    EXPECT_EQ(DesignationNotes(1, 2), 0);
    EXPECT_EQ(t, "DIN V 18160-1 - T300 N1 W O50 L??");
}

TEST_F(Designations, DistanceRuleCases)
{
    use_installation_standard();
    struct Row {
        int russ;
        double tmax; // K
        int g;       // min
        int notice1, notice2;
        const char* distance;
    };
    // At 300 degC (573 K) and letter O, 20 minutes gives notice 30216 and an open distance, 90
    // minutes the distance 50. At 60 minutes the temperature decides: 00 at 100 degC, 50 at 180
    // degC. With letter G at 300 degC, 60 minutes gives notice 30218 and 90 minutes the distance
    // 50.
    const Row rows[] = {
        {1, 573, 20, 30216, 0, "??"},   {1, 373, 60, 0, 0, "00"},      {1, 453, 60, 0, 0, "50"},
        {1, 573, 90, 0, 0, "50"},       {1, 773, 90, 30214, 30200, "??"}, {3, 573, 60, 30218, 0, "??"},
        {3, 573, 90, 0, 0, "50"},
    };
    for (const Row& r : rows) {
        // The same item serves all rows, so a zero expected after a row with notices also shows
        // that the old ones are cleared.
        TAKManE& p = metal(1);
        p.Kategorie = sel(36001);
        p.KlassifizFuer = sel(1);
        p.Tmax = num(r.tmax);
        p.RussB = sel(r.russ);
        p.RiSpaMatE = sel(500);
        p.XXL = sel(r.g, std::to_string(r.g));
        std::string t;
        f_InstallationNormDesignation(1, t);
        const std::string letter = r.russ == 3 ? " G" : " O";
        // The blanks on both sides tie the match to the whole element, so a longer one that merely
        // contains it does not count.
        EXPECT_NE(t.find(letter + r.distance + " "), std::string::npos) << t;
        EXPECT_EQ(DesignationNotes(1, 1), r.notice1) << t;
        EXPECT_EQ(DesignationNotes(1, 2), r.notice2) << t;
    }
}

TEST_F(Designations, InstallationDesignationClearsTheNotesOfTheItem)
{
    use_installation_standard();
    metal(1);
    DesignationNotes(1, 1) = 30212;
    DesignationNotes(1, 2) = 30200;
    std::string t;
    f_InstallationNormDesignation(1, t);
    // The installation standard has its own element list: this metal product shows the corrosion
    // digit 2 in place of V2 L50040.
    EXPECT_EQ(t, "DIN V 18160-1 - T400 N1 W 2 O50");
    EXPECT_EQ(DesignationNotes(1, 1), 0);
    EXPECT_EQ(DesignationNotes(1, 2), 0);
    CountryEdition = 1;
    f_InstallationNormDesignation(1, t);
    EXPECT_EQ(t, "EN 15287 - T400 N1 W 2 O50");
    // Connecting pieces get no installation-standard designation.
    metal(34);
    EXPECT_EQ(f_InstallationNormDesignation(34, t), "");
    EXPECT_EQ(f_InstallationNormDesignation(96, t), "");
}

TEST_F(Designations, ElementTemplateDiffersFromTheBuildOrder)
{
    metal(1);
    EXPECT_FALSE(f_DesigHasElement(1, 6)); // metal: no corrosion digit
    EXPECT_TRUE(f_DesigHasElement(1, 11));
    EDaten.AKManE[1].Schicht(1, 1).Mat = sel(310);
    EXPECT_TRUE(f_DesigHasElement(1, 6));
    EXPECT_FALSE(f_DesigHasElement(1, 7));
    // An industrial project has no product standard, so element 6 disappears although the material
    // is still ceramic.
    b.industrial();
    EXPECT_EQ(f_DesignationNorm(1), kDesigNone);
    EXPECT_FALSE(f_DesigHasElement(1, 6));
}

TEST_F(Designations, ResistanceClassText)
{
    std::string t;
    // The number is the resistance in hundredths with at least two digits: 1.2 gives 120, 0.05
    // gives 05. A negative value is held at 00.
    EXPECT_EQ(f_ResistanceClassText(2, t, 1.2), "R120");
    EXPECT_EQ(f_ResistanceClassText(2, t, 0.05), "R05");
    EXPECT_EQ(f_ResistanceClassText(2, t, -0.3), "R00");
    EXPECT_EQ(f_ResistanceClassText(2, t, Undefiniert), "?");
    use_installation_standard();
    CommonData3.WdwGruppenWert[2] = vx::test::yes();
    // With groups in use the value falls to the next lower row of list 8510, whose codes are 100
    // plus the hundredths: 0.3 looks for 130 and lands on 122, while 0.1 looks for 110 and lands
    // on 100.
    EXPECT_EQ(f_ResistanceClassText(2, t, 0.3), "W\xE4rmedurchlasswiderstand 0,22 m\xB2K/W");
    EXPECT_EQ(f_ResistanceClassText(2, t, 0.65), "W\xE4rmedurchlasswiderstand 0,65 m\xB2K/W");
    EXPECT_EQ(f_ResistanceClassText(2, t, 0.1), "ohne W\xE4rmed\xE4mmung");
    EXPECT_EQ(f_ResistanceClassText(1, t, 1.2), "R120"); // groups not used for connecting pieces
}

TEST(FileNameNoExt, FolderAndExtensionDropped)
{
    std::string t;
    // Just the last extension is dropped, so the dot inside the name stays. Backslash and slash
    // both end the folder part.
    EXPECT_EQ(f_FileNameNoExt("C:\\Projekte\\Haus.Nord.vbq", t), "Haus.Nord");
    EXPECT_EQ(f_FileNameNoExt("/home/a/anlage.pdf", t), "anlage");
    EXPECT_EQ(f_FileNameNoExt("ohne", t), "ohne");
}

} // namespace
