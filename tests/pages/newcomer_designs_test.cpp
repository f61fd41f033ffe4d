// Installations a new user brings, designed through the pages as he designs
// them (PageJourney), in German and in English: a wood stove found under
// "solid fuel" keeps the flue gas its page showed and reads the category
// the proof prints, its flue products take the solid-fuel classes; an oil
// boiler whose burner fan supplies a positive pressure computes in positive
// pressure, and where a product keeps it in negative pressure the check
// says which one and leads to its class row.
#include "calc/record/calc_data.h"
#include "calc/run/compute_all.h"
#include "calc/run/run_reasons.h"
#include "air/air_service.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "calc/geometry/item_lengths.h"
#include "ui/forms/form_base.h"
#include "core/codes/codes.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_callbacks.h"
#include "core/text/text_helpers.h"
#include "pages/assignment_pages.h"
#include "pages/check_list.h"
#include "pages/pages_service.h"
#include "shell/shell_service.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/mode_texts.h"
#include "texts/lists/selection_lists.h"
#include "ui/builders/row_builders.h"

#include "support/env_testing.h"
#include "support/page_journey.h"
#include "support/page_journey_test.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace newcomer_designs_test {

using vx::test::PageJourney;

// The message ids of the check lines these journeys meet.
constexpr std::int32_t kMeldSootFireClass = 97300;
constexpr std::int32_t kMeldNegativeClassKeepsNegative = 97302;
constexpr std::int32_t kMeldBuildingLowerThanChimney = 50922;
constexpr std::int32_t kMeldOpenFireplaceNeedsMultipleMethod = 50668;

class NewcomerDesigns : public vx::test::PageJourneyTest {
protected:
    std::string faults() const { return journey->faults_text(); }
    static std::string outcome() { return vx::test::check_outcome(); }
    // The check lines of message `id` (a line carries the id of its
    // explanation, id + 1).
    static std::vector<std::string> check_lines(std::int32_t id)
    {
        std::vector<std::string> out;
        for (const std::string& l : CheckList)
            if (f_StrToIntDef(f_SemiField(l, 19), 0) == id + 1) out.push_back(l);
        return out;
    }
    // The result page's button that lists the check's warnings, enabled.
    static bool result_page_offers_warnings()
    {
        TvxForm* f = FormTable[fkErg0];
        for (int i = 1; f && f->Visible() && i <= f->Buttons.Used; ++i)
            if (f->Buttons[i].GlyphName == "Warnung") return f->Buttons[i].Visible() && f->Buttons[i].Enabled();
        return false;
    }
    std::string shown(int page, TValueRec rec)
    {
        const TMV* r = journey->row(page, rec);
        return r ? r->Text : std::string();
    }
    // A number as the page shows it in the journey's language.
    std::string number(const std::string& german) const
    {
        std::string s = german;
        if (GetParam() == 2)
            for (char& c : s)
                if (c == ',') c = '.';
        return s;
    }
    // The key a user presses on the row shown (F4, F5 ...), as the main
    // window passes it on.
    void key_on_row(TMV* r, std::uint8_t action)
    {
        ASSERT_NE(r, nullptr);
        P_ActivateElement(CurrentForm, r);
        P_AktiviereAktion(action, true);
    }
    // The first heat generator's page: a category, the generic maker and a
    // type of its list, picked as a user picks them.
    void catalogue_heater(std::int32_t category, std::int32_t type)
    {
        PageJourney& j = *journey;
        j.open(page_id::Heater, 1);
        j.pick(j.row_by_id(page_id::Heater, 6010), category);
        j.pick(j.row_by_id(page_id::Heater, 6020), 5);
        j.pick(j.row_by_id(page_id::Heater, 6030), type);
    }
    void chimney(std::int32_t category, std::int32_t type, const std::string& diameter, const std::string& height)
    {
        PageJourney& j = *journey;
        j.open(page_id::ChimneyProduct, 1);
        j.pick(j.row_by_id(page_id::ChimneyProduct, 8014), category);
        j.pick(j.row_by_id(page_id::ChimneyProduct, 8020), 5);
        j.pick(j.row_by_id(page_id::ChimneyProduct, 8050), type);
        j.type(j.row_by_id(page_id::ChimneyProduct, 8210), diameter);
        j.open(page_id::ChimneyGeometry, 1);
        j.type(j.row_by_id(page_id::ChimneyGeometry, 8700), height);
    }
    void connecting_piece(const std::string& diameter, const std::string& length)
    {
        PageJourney& j = *journey;
        j.open(page_id::ConnectorProduct, 1);
        j.type(j.row_by_id(page_id::ConnectorProduct, 8210), diameter);
        j.open(page_id::ConnectorGeometry, 1);
        j.type(j.row_by_id(page_id::ConnectorGeometry, 8705), length);
    }
    // A condensing boiler on room air taken through the shaft, with a
    // plastic liner of 80 mm in an existing shaft of 200 mm.
    void condensing_in_shaft(const std::string& height)
    {
        PageJourney& j = *journey;
        TKonzepE& k = EDaten.KonzepE;
        j.open(page_id::Concept);
        j.pick(page_id::Concept, &k.Luftversorgung, 2);
        j.pick(page_id::Concept, &k.Luftfuehrung, 21);
        catalogue_heater(70, 2);
        connecting_piece("80", "1");
        j.open(page_id::ChimneyProduct, 1);
        j.pick(j.row_by_id(page_id::ChimneyProduct, 8014), 36001);
        j.pick(j.row_by_id(page_id::ChimneyProduct, 8020), 5);
        j.pick(j.row_by_id(page_id::ChimneyProduct, 8050), 5);
        j.type(j.row_by_id(page_id::ChimneyProduct, 8210), "80");
        j.type(j.row_by_id(page_id::ChimneyProduct, 8210, 2), "200");
        j.open(page_id::ChimneyGeometry, 1);
        j.type(j.row_by_id(page_id::ChimneyGeometry, 8700), height);
    }
};

// A wood stove of 8 kW, found as a user finds it: the category "solid
// fuel", the generic maker, the 8 kW stove of the type list; a connecting
// piece of 1.5 m with two 90 degree bends, an insulated double-wall chimney
// of 6 m, at the start project's site.
TEST_P(NewcomerDesigns, WoodStoveFoundUnderSolidFuel)
{
    PageJourney& j = *journey;
    j.open(page_id::Heater, 1);
    j.pick(j.row_by_id(page_id::Heater, 6010), 50);
    j.pick(j.row_by_id(page_id::Heater, 6020), 5);
    TWerzE& stove = EDaten.WerzE[f_WerzSetOfLetter(1)];
    // The 8 kW wood stove among the types "solid fuel" lists, clicked by
    // its line (the lines of several categories share their codes).
    const std::string name = GetParam() == 2 ? "Wood stove 8 kW" : "Kaminofen 8 kW";
    const bool found = vx::test::pick_line(j.row_by_id(page_id::Heater, 6030), name, 3);
    const double eightKW = found ? stove.Typ.Code : -1;
    ASSERT_TRUE(found) << "the type list of solid fuel offers no line " << name << "\n" << faults();
    ASSERT_EQ(stove.Kategorie.Code, 51);
    ASSERT_DOUBLE_EQ(stove.QN[2].Value, 8.0);
    // The emission sheet's efficiency of 78 % as a fraction, as the proof
    // prints it at once (not 7800 %).
    EXPECT_DOUBLE_EQ(stove.BIVEta.Value, 0.78);

    // The category row reads the category the type brings, the one the
    // proof prints, and leaving that row keeps the type and its values.
    j.open(page_id::Heater, 1);
    EXPECT_EQ(shown(page_id::Heater, &stove.KategorieVorwahl), f_WerzCategoryDisplay(stove.Kategorie));
    j.open(page_id::HeaterData, 1);
    EXPECT_EQ(shown(page_id::HeaterData, &stove.mW[2]), number("7,8"));
    j.open(page_id::Heater, 1);
    j.type(j.row_by_id(page_id::Heater, 6010), shown(page_id::Heater, &stove.KategorieVorwahl));
    EXPECT_EQ(stove.Typ.Code, static_cast<std::int32_t>(eightKW));
    j.open(page_id::HeaterData, 1);
    EXPECT_EQ(shown(page_id::HeaterData, &stove.mW[2]), number("7,8"));

    connecting_piece("150", "1,5");
    // Two 90 degree bends in the connecting piece, as the stove's flue
    // leaves it at the back and turns up into the chimney.
    TWidE& bends = EDaten.AKGeoE[34].Wid[1];
    j.open(page_id::ConnectorResistances, 1);
    j.pick(page_id::ConnectorResistances, &bends.Anz, 2);
    j.pick(page_id::ConnectorResistances, &bends.Art, 2);
    j.type(page_id::ConnectorResistances, &bends.Win, "90");
    ASSERT_TRUE(j.Faults.empty()) << faults();
    EXPECT_DOUBLE_EQ(bends.Win.Value, 90.0);
    // A bend's resistance is taken from the bend's kind and angle at once,
    // before the first calculation.
    ASSERT_FALSE(f_IsUndefined(bends.Zeta.Value));
    EXPECT_GT(bends.Zeta.Value, 0.0);
    chimney(30002, 2, "150", "6");
    ASSERT_TRUE(j.Faults.empty()) << faults();

    // The connecting piece, laid out before the stove was chosen, took the
    // solid-fuel classes: dry, corrosion class 3, soot-fire resistant.
    const TAKManE& piece = EDaten.AKManE[34];
    EXPECT_EQ(f_EnSootFireText(piece.RussB.Code), "G");
    EXPECT_EQ(piece.FU.Code, 1);

    j.compute();
    // The operating mode left to the program: wet only where every chimney
    // product is moisture resistant (W), dry on any other.
    EXPECT_EQ(f_WetOperation(-1), EDaten.AKManE[1].FU.Code == 2);
    EXPECT_TRUE(check_lines(kMeldSootFireClass).empty()) << outcome();
    EXPECT_EQ(ErrorCount, 0) << outcome();
    EXPECT_TRUE(ResultsValid) << outcome();
    // The two bends stay as typed through the calculation.
    EXPECT_EQ(bends.Anz.Code, 2);
    EXPECT_DOUBLE_EQ(bends.Win.Value, 90.0);

    // A connecting piece or a chimney given as not soot-fire resistant (O)
    // is named by the check, which leads to its class row.
    // The connecting piece is set to O on its class row; the chimney is a
    // catalogue product whose sheet gives O, as the single-wall liners of
    // the catalogues do (its class row shows the sheet's class).
    struct Product {
        int a;
        int page;
    };
    const int chimneyItem = f_SManSetOfLetter(1);
    for (const Product& o : {Product{34, page_id::ConnectorProductData},
                             Product{chimneyItem, page_id::ChimneyProductData}}) {
        SCOPED_TRACE(o.page);
        TAKManE& product = EDaten.AKManE[o.a];
        const std::int32_t before = product.RussB.Code;
        if (o.a == 34) {
            j.open(o.page, 1);
            j.pick(o.page, &product.RussB, 1);
            ASSERT_TRUE(j.Faults.empty()) << faults();
        } else {
            product.RussB.Code = 1;
            EDaten.AKManH[o.a].RussB.Code = 1;
            P_InvalidateResults();
        }
        ASSERT_EQ(product.RussB.Code, 1);
        j.compute();
        EXPECT_EQ(product.RussB.Code, 1) << "the check may not turn the product's class into the one it needs";
        const std::vector<std::string> lines = check_lines(kMeldSootFireClass);
        ASSERT_EQ(lines.size(), 1u) << outcome();
        EXPECT_EQ(f_SemiField(lines[0], 4), "Aw_Warnung") << lines[0];
        EXPECT_EQ(f_StrToIntDef(f_SemiField(lines[0], 12), 0), o.page) << lines[0];
        EXPECT_EQ(f_SemiField(lines[0], 16), f_CheckRecordIdentity(&product.RussB)) << lines[0];
        EXPECT_EQ(ErrorCount, 0) << outcome();
        // The result page computed all the same, and its warning button,
        // which lists the check's warnings, is offered.
        EXPECT_TRUE(ResultsValid) << outcome();
        EXPECT_TRUE(result_page_offers_warnings());
        // Back to class G, the line goes.
        product.RussB.Code = before;
        EDaten.AKManH[o.a].RussB.Code = before;
        P_InvalidateResults();
        j.compute();
        EXPECT_TRUE(check_lines(kMeldSootFireClass).empty()) << outcome();
        EXPECT_EQ(ErrorCount, 0) << outcome();
    }
    EXPECT_DOUBLE_EQ(stove.mW[2].Value, 0.0078) << outcome();
    j.open(page_id::HeaterData, 1);
    EXPECT_EQ(shown(page_id::HeaterData, &stove.mW[2]), number("7,8"));
}

// A connecting piece whose page was never opened before F8 (as a new user
// goes from the boiler straight to the chimney) has no diameter: the check
// sizes it from the boiler's outlet, as its page does when it opens, so no
// line names a diameter of 0 mm while the page shows another one; the page
// then shows the diameter the run used.
TEST_P(NewcomerDesigns, AConnectingPieceLeftUnopenedGetsTheDiameterItsPageShows)
{
    PageJourney& j = *journey;
    catalogue_heater(10, 4);
    TWerzE& boiler = EDaten.WerzE[f_WerzSetOfLetter(1)];
    const double outlet = boiler.QS[1].QX.Value;
    ASSERT_GT(outlet, 0.0);
    j.open(page_id::ConnectorGeometry, 1);
    j.type(j.row_by_id(page_id::ConnectorGeometry, 8705), number("1,5"));
    chimney(30001, 1, "150", "12");
    ASSERT_TRUE(j.Faults.empty()) << faults();
    TQuerschnittE& piece = EDaten.AKManE[f_VManSetOfLetter(1)].QS[1];
    piece.QX.Value = 0;
    piece.QY.Value = 0;
    j.compute();
    for (const std::string& l : CheckList)
        EXPECT_NE(f_StrToIntDef(f_SemiField(l, 12), 0), page_id::ConnectorProduct) << outcome();
    EXPECT_DOUBLE_EQ(piece.QX.Value, outlet) << outcome();
    j.open(page_id::ConnectorProduct, 1);
    EXPECT_EQ(j.row_by_id(page_id::ConnectorProduct, 8210)->Text, number(f_RealToStr(outlet * 1000)));
    EXPECT_DOUBLE_EQ(piece.QX.Value, outlet);
}

// The same with two appliances joining one strand from the side: their own
// pieces and the common piece, none opened, are each sized from the
// outlets that feed them before the check reads them.
TEST_P(NewcomerDesigns, TheUnopenedPiecesOfTwoAppliancesAreSizedBeforeTheCheck)
{
    PageJourney& j = *journey;
    j.open(page_id::Concept);
    j.pick(page_id::Concept, &EDaten.KonzepE.AnzWiE[1], 202);
    ASSERT_EQ(f_WerzCount(), 2);
    catalogue_heater(40, 3);
    chimney(30001, 1, "180", "10");
    ASSERT_TRUE(j.Faults.empty()) << faults();
    const TE2B& e2b = EDaten.E2B;
    ASSERT_GE(e2b.VManEN, 2);
    for (int v = 1; v <= e2b.VManEN; ++v) {
        EDaten.AKManE[v + 33].QS[1].QX.Value = 0;
        EDaten.AKManE[v + 33].QS[1].QY.Value = 0;
    }
    j.compute();
    for (const std::string& l : CheckList)
        EXPECT_NE(f_StrToIntDef(f_SemiField(l, 12), 0), page_id::ConnectorProduct) << outcome();
    for (int v = 1; v <= e2b.VManEN; ++v) {
        SCOPED_TRACE(v);
        const double d = EDaten.AKManE[v + 33].QS[1].QX.Value;
        EXPECT_GT(d, 0.0) << outcome();
        TvxForm* f = j.open(page_id::ConnectorProductAssignment);
        for (int i = 1; f && i <= f->Rows.Used; ++i)
            if (f->Rows[i].RowVisible && f->Rows[i].LinkId == v) f->Rows[i].P_Execute();
        ASSERT_EQ(CurrentAKItem, v + 33);
        EXPECT_DOUBLE_EQ(EDaten.AKManE[v + 33].QS[1].QX.Value, d) << "the page shows what the check read";
    }
}

// A project of an earlier version kept "solid fuel" (50) as the
// preselection beside the pellet stove's own category (57). The type lists
// of the group number their types from 1 each, so the pellet stove of type
// 2 shares its number with the log-wood boiler of 25 kW and the wood stove
// of 6 kW: the type row shows the pellet stove's own line, and its list
// holds one line of that number, the pellet stove's.
TEST_P(NewcomerDesigns, ATypeKeptUnderItsGroupShowsItsOwnLine)
{
    PageJourney& j = *journey;
    j.open(page_id::Heater, 1);
    j.pick(j.row_by_id(page_id::Heater, 6010), 50);
    j.pick(j.row_by_id(page_id::Heater, 6020), 5);
    const std::string name = GetParam() == 2 ? "Pellet stove 8 kW" : "Pelletofen 8 kW";
    ASSERT_TRUE(vx::test::pick_line(j.row_by_id(page_id::Heater, 6030), name, 3)) << faults();
    TWerzE& stove = EDaten.WerzE[f_WerzSetOfLetter(1)];
    ASSERT_EQ(stove.Kategorie.Code, 57);
    ASSERT_EQ(stove.Typ.Code, 2);
    stove.KategorieVorwahl.Code = 50;
    stove.KategorieVorwahl.Text = f_AuswahlText(stove.KategorieVorwahl, {f_FuelListId()});

    j.open(page_id::Heater, 1);
    TMV* type = j.row_by_id(page_id::Heater, 6030);
    ASSERT_NE(type, nullptr) << faults();
    EXPECT_EQ(type->Text, name);
    P_ActivateElement(CurrentForm, type);
    TListElement e = type->f_ListElement();
    P_OpenOrShowSelection(e, true);
    std::vector<std::string> lines;
    for (int i = 0; i < type->Items.Count(); ++i)
        if (f_RealEQ(type->Items.f_Item(i).Value, 2)) lines.push_back(type->Items.f_Item(i).Column[0]);
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_EQ(lines[0], name);
    EXPECT_EQ(stove.Kategorie.Code, 57);
    EXPECT_DOUBLE_EQ(stove.QN[2].Value, 8.0);
}

// An oil boiler of 35 kW whose burner fan supplies the draught: F4 releases
// the catalogue's draught, F5 turns it into the fan's positive pressure, as
// F1 on that row says; a stainless pipe for positive pressure of 12 m.
TEST_P(NewcomerDesigns, BurnerFanBoilerComputesInPositivePressure)
{
    PageJourney& j = *journey;
    catalogue_heater(10, 4);
    TWerzE& boiler = EDaten.WerzE[f_WerzSetOfLetter(1)];
    ASSERT_DOUBLE_EQ(boiler.QN[2].Value, 35.0);
    j.open(page_id::HeaterData, 1);
    key_on_row(j.row(page_id::HeaterData, &boiler.PWX[2]), action_code::ToggleProgramMark);
    j.type(page_id::HeaterData, &boiler.PWX[2], "30");
    key_on_row(j.row(page_id::HeaterData, &boiler.PWX[2]), action_code::RowExtraCommand);
    EXPECT_LT(boiler.PW[2].Value, 0.0) << "the fan's positive pressure";
    ASSERT_TRUE(j.Faults.empty()) << faults();

    connecting_piece("130", "1,5");
    chimney(30001, 1, "130", "12");
    ASSERT_TRUE(j.Faults.empty()) << faults();
    j.compute();
    // Positive pressure in the boiler room asks for a supply-air device;
    // the check line leads to the room's row, and its list offers one.
    ASSERT_EQ(ErrorCount, 1) << outcome();
    ASSERT_EQ(f_StrToIntDef(f_SemiField(CheckList[0], 12), 0), page_id::AirNetwork) << outcome();
    TAuswahl& supply = EDaten.LvbE[1].RaumE[1].RZulArtE;
    j.open(page_id::AirNetwork, 1);
    for (const double e : j.entries(j.row(page_id::AirNetwork, &supply))) {
        j.pick(page_id::AirNetwork, &supply, e);
        if (f_RaumHasZulDevice(1, 1)) break;
    }
    ASSERT_TRUE(f_RaumHasZulDevice(1, 1)) << faults();
    j.compute();
    EXPECT_TRUE(f_PositivePressureOperation(-1)) << outcome();
    EXPECT_TRUE(check_lines(kMeldNegativeClassKeepsNegative).empty()) << outcome();
    EXPECT_EQ(ErrorCount, 0) << outcome();
    EXPECT_TRUE(ResultsValid) << outcome();

    // The same boiler on a chimney that is not classed for positive
    // pressure: the check names that product's class, on its class row
    // (kept in negative pressure by a class N product, or refused where the
    // class does not suit positive pressure).
    chimney(30002, 2, "130", "12");
    j.compute();
    std::vector<std::string> lines;
    for (const std::string& l : CheckList)
        if (f_StrToIntDef(f_SemiField(l, 12), 0) == page_id::ChimneyProductData) lines.push_back(l);
    ASSERT_EQ(lines.size(), 1u) << outcome();
    EXPECT_EQ(f_SemiField(lines[0], 16), f_CheckRecordIdentity(&EDaten.AKManE[1].NPH)) << lines[0];
    EXPECT_FALSE(ResultsValid && f_PositivePressureOperation(-1)) << outcome();
    if (!f_PositivePressureOperation(-1)) EXPECT_EQ(check_lines(kMeldNegativeClassKeepsNegative).size(), 1u);
}

// The other installations of the newcomer family, each from a new project:
// a room-sealed gas condensing boiler with a plastic liner in an existing
// shaft (air from the annular gap), a pellet stove with its own air duct
// (the check asks for its combustion-air connection, on a row it leads to), a gas boiler and a pellet stove on one
// stainless chimney, an oil boiler on a masonry chimney whose outlet stands
// above a flat roof, and an oil boiler of an industrial installation.
TEST_P(NewcomerDesigns, EverydayFamilyComputes)
{
    PageJourney& j = *journey;
    TKonzepE& k = EDaten.KonzepE;
    {
        SCOPED_TRACE("condensing boiler, plastic liner in an existing shaft");
        j.new_project();
        condensing_in_shaft("14");
        ASSERT_TRUE(j.Faults.empty()) << faults();
        j.compute();
        EXPECT_EQ(ErrorCount, 0) << outcome();
        EXPECT_TRUE(ResultsValid) << outcome();
    }
    {
        SCOPED_TRACE("gas boiler and pellet stove on one chimney");
        j.new_project();
        j.open(page_id::Concept);
        j.pick(page_id::Concept, &k.xAnzE, 2);
        const std::int32_t kinds[][2] = {{40, 3}, {57, 3}};
        for (int w = 1; w <= 2; ++w) {
            j.open(page_id::Heater, w);
            j.pick(j.row_by_id(page_id::Heater, 6010), kinds[w - 1][0]);
            j.pick(j.row_by_id(page_id::Heater, 6020), 5);
            j.pick(j.row_by_id(page_id::Heater, 6030), kinds[w - 1][1]);
            j.open(page_id::ConnectorProduct, w);
            j.type(j.row_by_id(page_id::ConnectorProduct, 8210), w == 1 ? "130" : "80");
            j.open(page_id::ConnectorGeometry, w);
            j.type(j.row_by_id(page_id::ConnectorGeometry, 8705), "1");
        }
        // The pellet stove made the products without a type soot-fire
        // resistant.
        for (int v = 1; v <= 2; ++v) EXPECT_EQ(f_EnSootFireText(EDaten.AKManE[v + 33].RussB.Code), "G") << v;
        vx::test::stainless_chimney_150(j);
        ASSERT_TRUE(j.Faults.empty()) << faults();
        j.compute();
        EXPECT_EQ(ErrorCount, 0) << outcome();
        EXPECT_TRUE(ResultsValid) << outcome();
    }
    {
        SCOPED_TRACE("pellet stove with an outside-air duct");
        j.new_project();
        j.open(page_id::Concept);
        j.pick(page_id::Concept, &k.Luftversorgung, 2);
        j.pick(page_id::Concept, &k.Luftfuehrung, 25); // its own air duct
        catalogue_heater(57, 2);
        connecting_piece("80", "1");
        chimney(30002, 2, "130", "7");
        ASSERT_TRUE(j.Faults.empty()) << faults();
        j.compute();
        // The stove's combustion-air connection is asked for; the line
        // leads to a row of the page it names.
        ASSERT_EQ(ErrorCount, 1) << outcome();
        const std::string& line = CheckList[0];
        const int page = f_StrToIntDef(f_SemiField(line, 12), 0);
        TvxForm* f = j.open(page, 1);
        bool rowShown = false;
        for (int i = 1; f && i <= f->Rows.Used; ++i)
            rowShown = rowShown || (f->Rows[i].RowVisible &&
                                    f_CheckRecordIdentity(f->Rows[i].ValueRec.address()) == f_SemiField(line, 16));
        EXPECT_TRUE(rowShown) << line;
    }
    {
        SCOPED_TRACE("oil boiler, masonry chimney, flat roof");
        j.new_project();
        catalogue_heater(10, 2);
        connecting_piece("130", "1,5");
        chimney(38000, 3, "180", "12");
        // The outlet above a flat roof, chosen as the roof pitch.
        j.open(page_id::OutletHeight);
        j.pick(j.row_by_id(page_id::OutletHeight, 17023), 1000);
        EXPECT_EQ(EDaten.KonzepE.BImSchVE.Dachneigung.Code, 1000);
        ASSERT_TRUE(j.Faults.empty()) << faults();
        j.compute();
        EXPECT_EQ(ErrorCount, 0) << outcome();
        EXPECT_TRUE(ResultsValid) << outcome();
    }
    {
        SCOPED_TRACE("industrial oil boiler");
        j.new_project();
        j.open(page_id::Concept);
        j.pick(page_id::Concept, &k.HausIndustrie, 2);
        catalogue_heater(10, 4);
        connecting_piece("150", "2");
        chimney(30002, 2, "200", "15");
        ASSERT_TRUE(j.Faults.empty()) << faults();
        j.compute();
        EXPECT_EQ(ErrorCount, 0) << outcome();
        EXPECT_TRUE(ResultsValid) << outcome();
    }
}

// Two appliances on one chimney, the second added to the first one's strand
// on the concept page: both then share one data set, the heat-generator
// page opens under the list of the data sets, and removing the second
// one's tick on its assignment page gives it data of its own: a wood stove
// beside a gas boiler, and the two compute.
TEST_P(NewcomerDesigns, ASecondApplianceOnTheStrandGetsItsOwnData)
{
    PageJourney& j = *journey;
    TKonzepE& k = EDaten.KonzepE;
    const TE2B& e2b = EDaten.E2B;
    j.open(page_id::Concept);
    j.pick(page_id::Concept, &k.AnzWiE[1], 202);
    ASSERT_EQ(f_WerzCount(), 2);
    ASSERT_EQ(e2b.WerzEN, 1);
    EXPECT_EQ(e2b.WerzES[1].Text, "12") << "the added appliance shares the first one's data";
    EXPECT_EQ(Abla[page_id::Heater].Parent, page_id::HeaterAssignment)
        << "the heat-generator page opens under the list of the data sets";

    j.open(page_id::HeaterAssignment);
    j.open(page_id::AssignmentButtons);
    j.pick(page_id::AssignmentButtons, &E2BLetterChecks[2], 1);
    ASSERT_TRUE(j.Faults.empty()) << faults();
    ASSERT_EQ(e2b.WerzEN, 2);
    ASSERT_NE(f_WerzSetOfLetter(1), f_WerzSetOfLetter(2));

    catalogue_heater(40, 3);
    j.open(page_id::Heater, 2);
    j.pick(j.row_by_id(page_id::Heater, 6010), 50);
    j.pick(j.row_by_id(page_id::Heater, 6020), 5);
    ASSERT_TRUE(vx::test::pick_line(j.row_by_id(page_id::Heater, 6030), GetParam() == 2 ? "Wood stove 8 kW" : "Kaminofen 8 kW", 3));
    const TWerzE& boiler = EDaten.WerzE[f_WerzSetOfLetter(1)];
    const TWerzE& stove = EDaten.WerzE[f_WerzSetOfLetter(2)];
    EXPECT_EQ(boiler.Kategorie.Code, 40);
    EXPECT_EQ(stove.Kategorie.Code, 51);
    // The pieces of both appliances and the common piece into the chimney,
    // each set's page opened by the window of its row on the overview: the
    // page shows that set, whichever set was edited before.
    const auto open_from_overview = [&j](int overview, int page, int set) {
        TvxForm* f = j.open(overview);
        for (int i = 1; f && i <= f->Rows.Used; ++i)
            if (f->Rows[i].RowVisible && f->Rows[i].LinkId == set) f->Rows[i].P_Execute();
        EXPECT_EQ(CurrentAKItem, set + 33) << "page " << page << " of set " << set;
    };
    ASSERT_GE(e2b.VManEN, 2);
    for (int set = e2b.VManEN; set >= 1; --set) {
        open_from_overview(page_id::ConnectorProductAssignment, page_id::ConnectorProduct, set);
        j.type(j.row_by_id(page_id::ConnectorProduct, 8210), "130");
    }
    for (int set = e2b.VGeoEN; set >= 1; --set) {
        open_from_overview(page_id::ConnectorGeometryAssignment, page_id::ConnectorGeometry, set);
        j.type(j.row_by_id(page_id::ConnectorGeometry, 8705), "1");
    }
    vx::test::stainless_chimney_150(j);
    ASSERT_TRUE(j.Faults.empty()) << faults();
    j.compute();
    EXPECT_EQ(ErrorCount, 0) << outcome();
    EXPECT_TRUE(ResultsValid) << outcome();
}

// The building page of a liner in a shaft, in the user's language: the row
// of the liner's height above the shaft head is captioned as that
// projection (it read "Überdruck" with the unit m) and shows in English
// too; the least building height beside the height row counts the
// projection, and a building lower than that is answered with the height
// it must reach, counting the projection.
TEST_P(NewcomerDesigns, TheBuildingPageNamesTheProjectionAndTheHeightItAsksFor)
{
    PageJourney& j = *journey;
    condensing_in_shaft("12");
    ASSERT_TRUE(j.Faults.empty()) << faults();

    const bool german = GetParam() == 1;
    const auto least_label = [&j] {
        std::string found;
        TvxForm* f = j.open(page_id::ChimneyCourse);
        for (int i = 1; f && i <= f->Labels.Used; ++i)
            if (f->Labels[i].Caption().rfind("(", 0) == 0) found = f->Labels[i].Caption();
        return found;
    };
    EXPECT_EQ(least_label(), german ? "(mindestens 12 m)" : "(at least 12 m)");
    TMV* projection = j.row(page_id::ChimneyCourse, &EDaten.HueS);
    ASSERT_NE(projection, nullptr) << j.shown_rows(page_id::ChimneyCourse);
    EXPECT_EQ(projection->Caption,
              german ? "\xDC" "berstand \xFC" "ber den Schachtkopf" : "Projection above the shaft head");

    j.type(page_id::ChimneyCourse, &EDaten.HueS, "1");
    EXPECT_EQ(least_label(), german ? "(mindestens 13 m)" : "(at least 13 m)");
    // The zones share the 12 m of the shaft; the note beneath says the
    // projection is not among them (it read "12 m including the
    // projection" beside the 13 m the building must reach).
    std::string labels;
    TvxForm* course = j.open(page_id::ChimneyCourse);
    for (int i = 1; course && i <= course->Labels.Used; ++i) labels += course->Labels[i].Caption() + " ";
    // The note is wrapped after a blank.
    std::erase_if(labels, [](char c) { return c == '\r' || c == '\n'; });
    EXPECT_NE(labels.find(german ? "Schornsteins von 12 m ohne den \xDC" "berstand" : "chimney length of 12 m without the "
                                                                                    "projection"),
              std::string::npos)
        << labels;
    EXPECT_DOUBLE_EQ(EDaten.SLenFKW[1].Value + EDaten.SLenFKW[2].Value + EDaten.SLenFKW[3].Value, 12.0);
    j.type(page_id::ChimneyCourse, &EDaten.SBauhoehe, "12");
    j.compute();
    const std::vector<std::string> lower = check_lines(kMeldBuildingLowerThanChimney);
    ASSERT_EQ(lower.size(), 1u) << outcome();
    // It names the projection it counts, not an extension piece alone.
    EXPECT_NE(lower[0].find(german ? "samt Aufsatz und \xDC" "berstand 13 m hoch" : "13 m high including any extension "
                                                                                      "piece and projection"),
              std::string::npos)
        << lower[0];
}

// An open fireplace alone is computed by the method for multiple occupancy,
// and the check says so. The concept page's row for the method names the
// method set: the single-inlet norm the results name while it is set (it
// read "DIN EN 13384-2" for both settings, so the check could not be
// answered from it), and "DIN EN 13384-2" once pressed, which answers the
// check.
TEST_P(NewcomerDesigns, AnOpenFireplaceAloneNamesTheMethodItNeeds)
{
    PageJourney& j = *journey;
    j.open(page_id::Heater, 1);
    j.pick(j.row_by_id(page_id::Heater, 6010), 80);
    TWerzE& w = EDaten.WerzE[f_WerzSetOfLetter(1)];
    j.open(page_id::HeaterData, 1);
    j.type(page_id::HeaterData, &w.OKBoA, "80");
    j.type(page_id::HeaterData, &w.OKOeH, "60");
    const auto method_shown = [&j] {
        std::string found;
        TvxForm* f = j.open(page_id::Concept);
        for (int i = 1; f && i <= f->Labels.Used; ++i)
            if (f->Labels[i].Caption().find("13384") != std::string::npos) found = f->Labels[i].Caption();
        return found;
    };
    const std::string single = method_shown();
    const std::string singleNorm = f_ModeSelectionText();
    ASSERT_NE(singleNorm.find("13384-1"), std::string::npos) << singleNorm;
    EXPECT_NE(single.find(singleNorm), std::string::npos) << single;
    j.compute();
    ASSERT_EQ(check_lines(kMeldOpenFireplaceNeedsMultipleMethod).size(), 1u) << outcome();

    TMV* method = j.row(page_id::Concept, &CommonData3.BerEfbAlsEfb);
    ASSERT_NE(method, nullptr) << faults();
    P_ActivateElement(CurrentForm, method);
    P_ToggleAlternative();
    const std::string multiple = method_shown();
    EXPECT_NE(multiple.find("13384-2"), std::string::npos) << multiple;
    EXPECT_NE(multiple, single);
    j.compute();
    EXPECT_TRUE(check_lines(kMeldOpenFireplaceNeedsMultipleMethod).empty()) << outcome();
}

INSTANTIATE_TEST_SUITE_P(Languages, NewcomerDesigns, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 1 ? "German" : "English"; });

} // namespace newcomer_designs_test
