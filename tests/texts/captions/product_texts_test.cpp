// Flue-product texts: the cross-section description (shape, dimensions or
// area and side ratio, corner radius, grille) and the connection kinds of a
// product by its category digits and the installation.
#include "shell/editions/editions.h"
#include "texts/texts_state.h"
#include "support/project_builder.h"
#include "texts/captions/designations.h"
#include "texts/captions/product_texts.h"
#include "texts/lists/selection_lists.h"

#include <gtest/gtest.h>

namespace {

using vx::test::num;
using vx::test::ProjectBuilder;
using vx::test::sel;

// These numbers tell num which kind of quantity it holds. The same Unit number then means cm for a
// length and cm2 for an area.
constexpr std::uint8_t kLength = 1, kArea = 2;

TZahl length_cm(double m)
{
    // The value stays in metres and only its display unit changes, so 0.2 is shown as 20 cm.
    TZahl z = num(m, kLength);
    z.Unit = 2; // cm
    return z;
}

class ProductTexts : public ::testing::Test {
protected:
    ProjectBuilder b;
    void SetUp() override
    {
        // The long codes are the number of flues times 10000 plus the shape: three rectangular
        // flues are 3 * 10000 + 4 = 30004. The short codes 1 and 4 name the shape alone.
        AwlList = {"#;200;Querschnittsformen", ";1;;00;;;;rund", ";4;;00;;;;rechteckig", ";10001;;00;;;;rund",
                   ";10004;;00;;;;rechteckig", ";30004;;00;;;;3 x rechteckig"};
    }
};

TEST_F(ProductTexts, CrossSectionByDimensionsOrByArea)
{
    TQuerschnittE q{};
    // AlterXY decides which input leads the text: 1 takes the dimensions, 2 the area.
    q.AlterXY = sel(1);
    q.QForm = sel(1);
    q.QZ = sel(1);
    q.QX = length_cm(0.2);
    q.QA = num(0.0314, kArea);
    q.QA.Unit = 2; // cm2
    // The first flag asks for the shape name, the second for the area in brackets. Without the
    // name, as in the next check, the separating blank remains in front.
    EXPECT_EQ(f_CrossSectionText(q, true, true), "rund 20 cm (314 cm\xB2)");
    EXPECT_EQ(f_CrossSectionText(q, false, false), " 20 cm");
    // Dimensions without a stored area: the area follows from them.
    TQuerschnittE d = q;
    // A stored area of 0 counts as not given: pi / 4 * 0.2 * 0.2 = 0.031416 m2, shown as 314,2
    // cm2, where the stored value above reads 314.
    d.QA = num(0, kArea);
    d.QA.Unit = 2;
    EXPECT_EQ(f_CrossSectionText(d, true, true), "rund 20 cm (314,2 cm\xB2)");

    TQuerschnittE r = q;
    r.QForm = sel(4);
    r.QZ = sel(3);
    r.QY = length_cm(0.3);
    EXPECT_EQ(f_CrossSectionText(r, true, false), "3 x rechteckig 20 x 30 cm");

    // Given by area: the side ratio only when it is not 1.
    TQuerschnittE a = q;
    a.AlterXY = sel(2);
    a.QSV = num(1);
    // The area already leads the text here, so it is not repeated in brackets although the flag is
    // set.
    EXPECT_EQ(f_CrossSectionText(a, true, true), "rund 314 cm\xB2");
    a.QSV = num(1.5);
    EXPECT_EQ(f_CrossSectionText(a, true, true), "rund 314 cm\xB2 / 1:1,5");
}

TEST_F(ProductTexts, CornerRadiusAndGrilleNotes)
{
    TQuerschnittE q{};
    q.AlterXY = sel(1);
    q.QForm = sel(4);
    q.QZ = sel(1);
    q.QX = length_cm(0.2);
    q.QY = length_cm(0.3);
    // The radius is given in metres without the help of length_cm, yet it reads 2 cm beside the
    // dimensions.
    q.EckenRadius = num(0.02, kLength);
    q.Gitter = vx::test::yes();
    EXPECT_EQ(f_CrossSectionText(q, true, false), "rechteckig 20 x 30 cm (T704 2 cm) (T1010)");
    // A round section has no corner radius text.
    q.QForm = sel(1);
    q.Gitter = vx::test::no();
    EXPECT_EQ(f_CrossSectionText(q, true, false), "rund 20 cm");
    // The radius of 0.02 m is still stored at this point; the round shape alone suppresses its
    // text.
    EXPECT_EQ(f_CornerRadiusText(q, 1, false), "");
}

TEST_F(ProductTexts, ProductSectionChecksItsIndices)
{
    EDaten.AKManE[5].QS[2].AlterXY = sel(1);
    EDaten.AKManE[5].QS[2].QForm = sel(1);
    EDaten.AKManE[5].QS[2].QX = length_cm(0.15);
    // The last two arguments are the section and the product, so this reads section 2 of product 5
    // as filled above.
    EXPECT_EQ(f_ProductSectionText(2, 2, 5), "rund 15 cm");
    EXPECT_EQ(f_ProductSectionText(2, 3, 5), "");
    // Product numbers beyond either end of the range give an empty text, so a caller need not
    // check them first.
    EXPECT_EQ(f_ProductSectionText(2, 1, 96), "");
    EXPECT_EQ(f_ProductSectionText(2, 1, -1), "");
}

TEST_F(ProductTexts, ConnectionKindsByCategoryDigits)
{
    // The fuel takes part in the choice: category 30101 gives T54 with this appliance and T48 with
    // the oil appliance of a later test.
    b.strand(1).heater(1, 20, 400, 10, 50, 60).finish(); // a solid-fuel appliance
    struct Row {
        int a, category, b;
        bool note, industrial;
        const char* expected;
    };
    // Counted from the left, the second digit of the category is the shaft kind and the third
    // tells whether there is an air shaft. Going from 30001 to 30101 turns T1261 (T32) into T54,
    // and going from 36001 to 36101 leaves T1525 without T317 and the brackets.
    const Row rows[] = {
        {34, 30001, 1, false, false, "T51"},
        {34, 30001, 1, true, false, "T2511 (T32)"},
        {1, 30001, 1, false, false, "T1261 (T32)"}, // no air shaft (digit 2 is 0)
        {1, 30101, 1, false, false, "T54"},         // German
        {1, 30101, 1, false, true, "T51"},
        {1, 30001, 2, false, false, ""},            // no shaft
        {1, 32001, 2, false, false, "T1524"},
        {1, 36001, 2, false, false, "T317 (T1525)"},
        {1, 36101, 2, false, false, "T1525"},
        {1, 37001, 2, false, true, "T327/T2398"},
        {1, 35001, 2, false, false, ""},
    };
    for (const Row& r : rows) {
        // The mode is set for every row, false included, since a row would otherwise inherit
        // industrial from the one before.
        b.industrial(r.industrial);
        EDaten.AKManE[r.a].Kategorie = sel(r.category);
        EXPECT_EQ(f_VerKindText(r.a, r.b, r.note), r.expected) << r.a << " " << r.category << " " << r.b;
    }
    EXPECT_EQ(f_VerKindText(96, 1, false), "");
}

TEST_F(ProductTexts, KindLabelIsBracketedOnce)
{
    b.strand(1).heater(1, 20, 400, 10, 50, 60).finish();
    struct Row {
        int category;
        const char* expected;
    };
    // A text that already carries a bracket, as for 36001, stays as it is. Other texts are put in
    // brackets, and an empty one gets no empty pair.
    for (const Row& r : {Row{36001, "T317 (T1525)"}, Row{36101, "(T1525)"}, Row{32001, "(T1524)"},
                         Row{30001, ""}}) {
        EDaten.AKManE[1].Kategorie = sel(r.category);
        EXPECT_EQ(f_VerKindLabel(1), r.expected) << r.category;
    }
}

TEST_F(ProductTexts, FlueGasPipeWithoutSolidFuel)
{
    b.strand(1).heater(1, 20, 400, 10, 30, 10).finish(); // oil
    EDaten.AKManE[1].Kategorie = sel(30101);
    EXPECT_EQ(f_VerKindText(1, 1, false), "T48");
}

TEST_F(ProductTexts, SpecialCaseIsAPipeInAShaftClassifiedForThePipe)
{
    // Three conditions have to meet: a designation is asked for, the category is a pipe in a
    // shaft, and the classification is for the pipe. The steps below break one at a time and
    // restore it before the next.
    CommonData0.AlterSystemKlass[2] = sel(1);
    TAKManE& p = EDaten.AKManE[1];
    p.Kategorie = sel(36001);
    p.KlassifizFuer = sel(1);
    EXPECT_TRUE(f_IsSpecialProductCase(1, 2));
    // For connecting pieces, part 1, the same product data make no special case.
    EXPECT_FALSE(f_IsSpecialProductCase(1, 1));
    p.KlassifizFuer = sel(2);
    EXPECT_FALSE(f_IsSpecialProductCase(1, 2));
    p.KlassifizFuer = sel(1);
    p.Kategorie = sel(35001); // shaft digit 5
    EXPECT_FALSE(f_IsSpecialProductCase(1, 2));
    p.Kategorie = sel(36001);
    CommonData0.AlterSystemKlass[2] = sel(0); // no designation
    EXPECT_FALSE(f_IsSpecialProductCase(1, 2));
}

} // namespace

namespace {

TEST(DimensionCaption, ByInputKindShapeAndFlues)
{
    ProjectBuilder b;
    struct Row {
        int shape, flues, kind, dim;
        const char* expected;
    };
    // The number of the dimension is shown from the second on, as in "T697 2", and T1288 follows
    // when there is more than one flue. Input kind 2 has two captions of its own, T2018 for the
    // first value and T2233 for the second.
    const Row rows[] = {
        {4, 3, 1, 2, "T1455 2 T1288"}, {1, 1, 1, 1, "T697"},   {2, 1, 1, 2, "T697 2"},
        {10009, 1, 1, 1, "T862"},       {3, 2, 1, 1, "T1455 T1288"}, {4, 1, 2, 1, "T2018"},
        {4, 1, 2, 2, "T2233"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(f_DimensionCaption(r.shape, r.flues, r.kind, 1, r.dim), r.expected) << r.shape << " " << r.kind;
}

TEST(PartList, FirstTwoFittingsThenDots)
{
    ProjectBuilder b;
    AwlList = {"#;8630;Formstuecke", ";1;;00;;;;Bogen 90", ";2;;00;;;;Bogen 45", ";3;;00;;;;T-Stueck",
               "#;8631;Formstuecke Mehrzahl", ";1;;00;;;;Boegen 90"};
    Arr<TWidE, 1, 9> w{};
    // A fitting is listed by its count, so zero in every place makes the list empty, and that
    // reads as T1324.
    for (int i = 1; i <= 9; ++i) w[i].Anz = sel(0);
    EXPECT_EQ(f_PartList(w, 9, 8630, true, -1, -1), "T1324");
    w[1].Art = sel(1);
    w[1].Anz = sel(2);
    w[2].Art = sel(2);
    w[2].Anz = sel(1);
    w[3].Art = sel(3);
    w[3].Anz = sel(1);
    // A count of 2 is shown and takes the plural from list 8631; a count of 1 is not shown and
    // takes the singular from 8630. The third fitting is reduced to the dots.
    EXPECT_EQ(f_PartList(w, 9, 8630, true, -1, -1), "2 Boegen 90, Bogen 45...");
    // With 3 and 2 as the last arguments the text covers entries 2 and 3, in array order and
    // without dots.
    EXPECT_EQ(f_PartList(w, 9, 8630, false, 3, 2), "Bogen 45, T-Stueck");
    // A typed fitting shows its own text unchanged.
    w[2].Art = sel(1000001, "Sonderteil");
    EXPECT_EQ(f_PartDescription(w[2], 8630, true), "Sonderteil");
    EXPECT_EQ(f_PartDescription(w[4], 8630, true), "");
}

// Texts joined into one line read on as a phrase: after a count or a comma
// the next list or table text starts in lower case, except in German where
// nouns keep their capital.
TEST(PartList, JoinedTextsReadAsOnePhrase)
{
    struct Case {
        int Language;
        const char *Bends, *Coefficient, *Fittings, *OutletTail;
    };
    for (const Case& c : {
             Case{1, "Boegen, mittel", "Widerstandsbeiwert", "2 Boegen, mittel, Bogen 45",
                  ", Widerstandsbeiwert = 0"},
             Case{2, "Bends, medium", "Resistance coefficient", "2 bends, medium, Bogen 45",
                  ", resistance coefficient = 0"},
         }) {
        // This entry and the language are global and outlast the loop, so the old text is kept
        // here and put back at the end of the pass, where the language also returns to 1.
        const std::string keptCoefficient = st[2695];
        SCOPED_TRACE(c.Language);
        ProjectBuilder b;
        UserCfg.Sprache.Code = c.Language;
        AwlList = {"#;8630;Formstuecke", ";1;;00;;;;Bogen 90", ";2;;00;;;;Bogen 45", "#;8631;Formstuecke Mehrzahl",
                   std::string(";1;;00;;;;") + c.Bends};
        st[2695] = c.Coefficient;
        Arr<TWidE, 1, 9> w{};
        for (int i = 1; i <= 9; ++i) w[i].Anz = sel(0);
        w[1].Art = sel(1);
        w[1].Anz = sel(2);
        w[2].Art = sel(2);
        w[2].Anz = sel(1);
        // The list of fittings joins its entries with ", " itself.
        EXPECT_EQ(f_PartList(w, 9, 8630, true, -1, -1), c.Fittings);
        EDaten.KonzepE.MuendWid.Zeta = num(0, 0);
        // The front part comes from f_OutletSelectionText itself, so the comparison pins down the
        // joined tail and its first letter, whatever the outlet text says.
        EXPECT_EQ(f_OutletSelectionLine(), f_OutletSelectionText() + c.OutletTail);
        st[2695] = keptCoefficient;
        UserCfg.Sprache.Code = 1;
    }
}

TEST(Approvals, NumberFormAndKind)
{
    ProjectBuilder b;
    // In a number that begins with Z-7 the second dot becomes a hyphen: Z-7.17.1234 gives
    // Z-7.17-1234. With a single dot, as in z-7.4-1100, nothing changes, and the Z-8 and CE
    // numbers are left alone.
    const std::pair<const char*, const char*> forms[] = {
        {"Z-7.17.1234", "Z-7.17-1234"}, {"z-7.4-1100", "z-7.4-1100"}, {"Z-7.1-3.5", "Z-7.1-3-5"},
        {"Z-8.1.2", "Z-8.1.2"},         {"CE-0123", "CE-0123"}};
    for (const auto& [in, out] : forms) EXPECT_EQ(f_ApprovalNumberForm(in), out) << in;
    EXPECT_EQ(f_ApprovalKindText(""), "");
    EXPECT_EQ(f_ApprovalKindText("0036-CPD-123"), "T523"); // the default kind "CERT"
    EXPECT_EQ(f_ApprovalKindText("Z-7.4-1100"), "DIBt-T2734");
}

TEST(Approvals, UpdateOnlyTextsOnAutomatic)
{
    ProjectBuilder b;
    TAKManE& p = EDaten.AKManE[3];
    p.DownZ1.Text = "Z-7.4-1100";
    // State 1 marks a text that follows the approval number, 0 one entered by hand. "alt" is
    // therefore replaced, while "von Hand" is kept.
    p.BezZ1.State = 1;
    p.BezZ1.Text = "alt";
    p.DownCE.Text = "0036-CPD-1";
    p.BezCE.State = 0;
    p.BezCE.Text = "von Hand";
    EXPECT_TRUE(f_UpdateApprovalTexts(3));
    EXPECT_EQ(p.BezZ1.Text.rfind("DIBt-T2734 ", 0), 0u) << p.BezZ1.Text;
    EXPECT_EQ(p.BezCE.Text, "von Hand");
    // An index beyond the products returns true as well, so the result does not tell whether a
    // text was changed.
    EXPECT_TRUE(f_UpdateApprovalTexts(96));
}

TEST(TextBeforeBracket, CutsAfterTheFirstClosingBracket)
{
    ProjectBuilder b;
    EXPECT_EQ(f_TextBeforeBracket("  ", "b", "c"), "T1327");
    // Outer blanks are trimmed, the text is cut after the first closing bracket, and the two
    // further texts follow with T1139 between them. Without a bracket, as in the last check, they
    // are dropped.
    EXPECT_EQ(f_TextBeforeBracket(" Typ A (rund) Zusatz ", "b", "c"), "Typ A (rund). b. T1139 c");
    EXPECT_EQ(f_TextBeforeBracket("Typ A", "", ""), "Typ A");
    EXPECT_EQ(f_TextBeforeBracket("x", "b", "c"), "x");
}

} // namespace

// A layer material the catalogue names by its list code reads in the
// current wording of the material list, whatever language the catalogue
// copy kept its text in; a catalogue's own wording, a code the list lacks
// and a material the user chose stay as they are.
TEST(LayerMaterial, ACatalogueMaterialReadsInTheCurrentLanguage)
{
    struct Case {
        const char* list; // the material list's wording of code 200
        std::int32_t code, catalogueState, userState;
        const char* kept; // the catalogue copy's text
        const char* shown;
    };
    // Bit 8 in the catalogue state marks the catalogue's own wording, so the third row keeps its
    // text although 200 is in the list. The fourth keeps its text because 777 has no row there.
    const Case cases[] = {
        {"Edelstahl", 200, 21, 21, "Stainless steel", "Edelstahl"},
        {"Stainless steel", 200, 21, 21, "Edelstahl", "Stainless steel"},
        {"Edelstahl", 200, 21 | 8, 21, "Edelstahl 1.4404 (Werksangabe)", "Edelstahl 1.4404 (Werksangabe)"},
        {"Edelstahl", 777, 21, 21, "Sonderwerkstoff", "Sonderwerkstoff"},
        {"Edelstahl", 200, 21, 0, "Stainless steel", "Edelstahl"}, // chosen by the user
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " / " + c.kept);
        ProjectBuilder b;
        AwlList = {"#;8512;Werkstoffe", std::string(";200;1;00;;;;") + c.list, ";400;;00;;;;Mineralwolle"};
        // AKManH holds the catalogue copy and AKManE the product in the project. Both get the same
        // text, so a different result can only have come from the list.
        TAuswahl& own = EDaten.AKManH[2].Schicht(1, 1).Mat;
        own.Code = c.code;
        own.State = c.catalogueState;
        own.Text = c.kept;
        TAuswahl& used = EDaten.AKManE[2].Schicht(1, 1).Mat;
        // The project holds 200 even where the catalogue has 777, so that row passes only if the
        // catalogue's code decides the lookup.
        used.Code = 200;
        used.State = c.userState;
        used.Text = c.kept;
        EXPECT_EQ(f_LayerMaterialText(2, 1, 1), c.shown);
    }
}
