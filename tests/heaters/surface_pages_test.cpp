/*
 * Checks the pages of the surface-temperature calculation: the rows, limits, list filters, links
 * and labels each build produces, what committing a material writes back, and the sketch drawn
 * from the same data. project() fills the global record EDaten.ObTE, registers the page builders
 * and fills the page table; open() then builds a form from that record. Tests find a row by the
 * address of the record field it edits, so they have to pass fields of the live record, not
 * copies. A record changed after a build needs another build before the form is examined.
 * LayerThicknessTake is a second piece of shared state, carrying a thickness from a chosen list
 * row to the commit.
 */
#include "core/ids/page_ids.h"
#include "heaters/pages/surface_pages.h"

#include "core/environment/environment_state.h"
#include "core/numbers/numeric.h"
#include "core/text/text_helpers.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "heaters/pages/surface_sketch.h"
#include "heaters/surface_temperature.h"
#include "print/engine/output_jobs.h"
#include "shell/project/project_reset.h"
#include "support/heater_page_forms.h"
#include "support/language_files.h"
#include "support/project_builder.h"
#include "texts/format/value_format.h"
#include "texts/lists/element_lists.h"
#include "texts/lists/selection_lists.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include "support/page_builder_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace vx::widgets;
using vx::test::num;
using vx::test::sel;

namespace {

// The record, forms and page table are global, while the recording backend belongs to the fixture
// object. Each test therefore starts from a full project() and ends with a reset.
class SurfacePages : public ::testing::Test {
protected:
    // The empty function means the default data without changes. A test that needs other data
    // calls project() again, which starts over from the defaults.
    void SetUp() override { project({}); }
    void TearDown() override
    {
        // TearDown runs before the members are destroyed, so the forms state is reset while the
        // backend handed to the host forms still exists.
        vx::reset_forms_state();
        reset_application_state();
    }
    // The check of a round flue of 0.2 m with a steel wall, 50 mm of
    // mineral wool and a 115 mm brick wall towards a room.
    void project(const std::function<void(TObTE&)>& edit)
    {
        vx::test::ProjectBuilder pb;
        pb.strand(1).finish();
        // The reset has to precede the assignments below, or it would overwrite them.
        P_ResetObT();
        TObTE& o = O();
        vx::test::typed(o.Te, 673);
        o.AKE.QS = vx::test::round_section(0.2);
        // Thicknesses are in metres: 0.002 is a 2 mm steel wall. Only layer 1 of each part is
        // filled here, and the tests use layer 2 and later as layers without a material.
        layer(o.AKE.Schicht[1], 210, 0.002, 50);
        layer(o.DaemmE.Schicht[1], 400, 0.05, 0.04);
        layer(o.WandE.Schicht[1], 140, 0.115, 0.8);
        // The changes come after the defaults, so they win, and before any form exists, so the
        // first build already sees them. An empty function tests false and is skipped.
        if (edit) edit(o);
        vx::test::recording_host_forms(backend);
        P_RegisterSurfacePages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    static void layer(TSchichtE& l, int material, double thickness, double lambda)
    {
        l.Mat = sel(material);
        l.Dicke = num(thickness);
        l.Wlz = num(lambda);
    }
    static TObTE& O() { return EDaten.ObTE; }
    static TvxForm& open(int page) { return vx::test::open_page(page); }
    // Returns null when the page has no row for the field, which the tests also use to prove that
    // a row is absent.
    static TMV* row(TvxForm& f, TValueRec rec) { return vx::test::page_row(f, rec); }
    static std::vector<std::string> labels(TvxForm& f)
    {
        std::vector<std::string> v;
        for (int i = 1; i <= f.Labels.Used; ++i) v.push_back(f.Labels[i].Caption());
        return v;
    }
    // Compares whole captions, so an expected value has to be formatted by the same function as
    // the page uses, unit and decimals included.
    static bool has_label(TvxForm& f, const std::string& text)
    {
        const auto l = labels(f);
        return std::find(l.begin(), l.end(), text) != l.end();
    }
    TRecordingBackend backend;
};

TEST_F(SurfacePages, OverviewRecomputesTheResultAndLinksThePartPages)
{
    // Both values are deliberately stale: method code 2 and a result of 300. The checks below hold
    // only if opening the overview replaces them.
    O().AKE.VonDINE = vx::test::code(2);
    O().TObf = num(300);
    TvxForm& f = open(152);
    ASSERT_EQ(f.PageNo, 152);
    // Every build runs the check and fixes the flue part to the DIN method.
    const double T = f_ObTSurfaceTemperature();
    // An undefined result is ruled out first, since the comparison with the stored value would
    // otherwise prove nothing about the calculation.
    ASSERT_FALSE(f_IsUndefined(T));
    EXPECT_DOUBLE_EQ(O().TObf.Value, f_RoundDecimals(1, T));
    EXPECT_EQ(O().AKE.VonDINE.Code, 1);
    EXPECT_EQ(O().AKE.VonDINE.State, 129);
    TMV* te = row(f, &O().Te);
    ASSERT_NE(te, nullptr);
    EXPECT_EQ(te->Kind, 'R');
    EXPECT_EQ(te->LayoutCode, "N.R.E");
    // Two nested intervals: 293 to 1273 lies inside 273 to 1473. The 673 typed by the fixture is
    // within both.
    EXPECT_DOUBLE_EQ(te->RangeLow, 293);
    EXPECT_DOUBLE_EQ(te->RangeHigh, 1273);
    EXPECT_DOUBLE_EQ(te->MinValue, 273);
    EXPECT_DOUBLE_EQ(te->MaxValue, 1473);
    EXPECT_EQ(te->ListIds[1], 6250);
    EXPECT_EQ(te->ListFilter, "A");
    EXPECT_EQ(te->InfoIds[1], 16000);
    struct Window {
        int Page, Info;
        std::string Caption;
    };
    std::vector<Window> windows;
    for (int i = 1; i <= f.Rows.Used; ++i) {
        const TMV& r = f.Rows[i];
        // Only the link rows are collected, in form order, so the comparison by index below also
        // fixes the order flue, insulation, wall.
        if (r.Kind != 'F') continue;
        EXPECT_EQ(r.LayoutCode, "N.15");
        EXPECT_EQ(r.OnCommit, NoCallback);
        windows.push_back({r.LinkedPage, r.InfoIds[1], r.f_EditText()});
    }
    // Has to stop the test on failure, because the loop below indexes three entries.
    ASSERT_EQ(windows.size(), 3u);
    const std::vector<std::pair<int, int>> want = {{153, 16200}, {154, 16400}, {155, 16600}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(windows[i].Page, want[i].first);
        EXPECT_EQ(windows[i].Info, want[i].second);
    }
    // The result with its unit, and the thickness of each part.
    EXPECT_TRUE(has_label(f, f_FmtValueUnit(12, 2, O().TObf.Value)));
    EXPECT_TRUE(has_label(f, f_FmtValueUnit(1, 3, 0.05)));
    EXPECT_TRUE(has_label(f, f_FmtValueUnit(1, 3, 0.115)));
    // The fixture's 673 is below the 1273 from which the soot-fire label appears.
    EXPECT_FALSE(has_label(f, "T2130"));
}

TEST_F(SurfacePages, SootFireLabelAndMissingInsulation)
{
    struct Case {
        double Te;
        int Insulation;
        bool SootFire;
    };
    // The limit itself counts as soot fire: 1273 shows the label, 1272.9 does not. The insulation
    // code changes along with it, so each case checks both features.
    for (const Case& c : {Case{1273, 2, true}, Case{1272.9, 1, false}}) {
        project([&c](TObTE& o) {
            vx::test::typed(o.Te, c.Te);
            o.DaemmE.Vorhanden = vx::test::code(c.Insulation);
        });
        TvxForm& f = open(152);
        EXPECT_EQ(has_label(f, "T2130"), c.SootFire) << c.Te;
        // The insulation row is a link, so it is found by the page it leads to and not by a record
        // field.
        TMV* insulation = nullptr;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].LinkedPage == 154) insulation = &f.Rows[i];
        ASSERT_NE(insulation, nullptr);
        // Without insulation: the missing-value text and no thickness.
        EXPECT_EQ(insulation->Text == "T1876", c.Insulation == 1);
        // The 0.05 m layer stays in the record in both cases; only the presence code differs. The
        // label must therefore follow that code, not the layer data.
        EXPECT_EQ(has_label(f, f_FmtValueUnit(1, 3, 0.05)), c.Insulation == 2);
    }
}

TEST_F(SurfacePages, FluePartPageNeedsTheDinMethodAndKeepsAFirstLayer)
{
    // Built on its own (the overview not yet shown), the page stays empty.
    O().AKE.VonDINE = vx::test::code(2);
    // Calls the builder directly while the method code is still 2, so no rows may appear.
    P_BuildPage(page_id::SurfaceFlue, 0);
    EXPECT_EQ(FormTable[fkDat1]->Rows.Used, 0);
    // Unlike the direct build above, opening the page leaves the method code at 1, and the next
    // build then fills the rows.
    TvxForm& f = open(153);
    ASSERT_EQ(O().AKE.VonDINE.Code, 1);
    P_BuildPage(page_id::SurfaceFlue, 0);
    TMV* shape = row(f, &O().AKE.QS.QForm);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->LayoutCode, "N.10");
    EXPECT_EQ(shape->ListIds[1], 202);
    EXPECT_EQ(row(f, &O().AKE.QS.QX)->ListIds[1], 90001);
    EXPECT_EQ(row(f, &O().AKE.QS.QY), nullptr); // a round flue has one side
    struct Layer {
        int M;
        double Lowest;
        std::string Filter;
        bool Enabled;
    };
    // Layer 1 has its material from the fixture; 2 and 6, the first and last of the others, have
    // none, so their thickness and conductivity are locked. The lowest material code is 0 for
    // layer 1 but -1 for the rest, and the filter carries the layer number.
    for (const Layer& l : {Layer{1, 0, "N1", true}, Layer{2, -1, "N2", false}, Layer{6, -1, "N6", false}}) {
        TMV* mat = row(f, &O().AKE.Schicht[l.M].Mat);
        ASSERT_NE(mat, nullptr) << l.M;
        EXPECT_DOUBLE_EQ(mat->RangeLow, l.Lowest) << l.M;
        EXPECT_EQ(mat->ListFilter, l.Filter);
        EXPECT_EQ(mat->ListIds[1], 16220);
        EXPECT_EQ(mat->LayoutCode, "N.16");
        TMV* thickness = row(f, &O().AKE.Schicht[l.M].Dicke);
        ASSERT_NE(thickness, nullptr);
        EXPECT_EQ(thickness->InputEnabled, l.Enabled) << l.M;
        EXPECT_DOUBLE_EQ(thickness->MaxValue, 1);
        TMV* lambda = row(f, &O().AKE.Schicht[l.M].Wlz);
        ASSERT_NE(lambda, nullptr);
        EXPECT_EQ(lambda->InputEnabled, l.Enabled) << l.M;
        EXPECT_DOUBLE_EQ(lambda->RangeHigh, 200);
        EXPECT_DOUBLE_EQ(lambda->MaxValue, 1000);
    }
    // An oval flue asks for its second side.
    O().AKE.QS.QForm.Code = 2;
    // Changing the record does not alter rows already built. After the rebuild the row is looked
    // up afresh, as pointers from the earlier build may no longer fit.
    P_BuildPage(page_id::SurfaceFlue, 0);
    EXPECT_NE(row(f, &O().AKE.QS.QY), nullptr);
}

TEST_F(SurfacePages, InsulationAndWallPagesTakeTheUsualThickness)
{
    struct Case {
        int Page;
        Arr<TSchichtE, 1, 6>* Layers;
        int List;
        std::string Filter;
    };
    // The cases hold addresses inside the global record. They stay usable because project()
    // refills that record in place.
    for (const Case& c : {Case{154, &O().DaemmE.Schicht, 16420, "D"}, Case{155, &O().WandE.Schicht, 16620, "W"}}) {
        project({});
        TvxForm& f = open(c.Page);
        TSchichtE& second = (*c.Layers)[2];
        TMV* mat = row(f, &second.Mat);
        ASSERT_NE(mat, nullptr) << c.Page;
        EXPECT_EQ(mat->ListIds[1], c.List);
        EXPECT_EQ(mat->ListFilter, c.Filter);
        // The list choice writes its thickness to this shared value instead of the layer, leaving
        // the commit to decide whether the layer takes it.
        EXPECT_TRUE(mat->FillRecs[1] == TValueRec(&LayerThicknessTake)) << c.Page;
        // A material chosen for an empty layer: the thickness comes with it,
        // once.
        second.Mat = sel(400);
        // Zero counts as empty: the commit moves 0.08 into the layer and sets the shared value
        // back to 0, so a later commit cannot apply it again.
        second.Dicke = num(0);
        LayerThicknessTake.Value = 0.08;
        mat->OnCommit();
        EXPECT_DOUBLE_EQ(second.Dicke.Value, 0.08) << c.Page;
        EXPECT_DOUBLE_EQ(LayerThicknessTake.Value, 0);
        // A layer with its thickness keeps it.
        LayerThicknessTake.Value = 0.2;
        mat->OnCommit();
        EXPECT_DOUBLE_EQ(second.Dicke.Value, 0.08);
        // The commit touches only its own row's layer; layer 1 keeps the fixture's thickness.
        EXPECT_DOUBLE_EQ((*c.Layers)[1].Dicke.Value, c.Page == page_id::SurfaceInsulation ? 0.05 : 0.115);
    }
    // Without insulation its page holds only the question.
    project([](TObTE& o) { o.DaemmE.Vorhanden = vx::test::code(1); });
    TvxForm& f = open(154);
    EXPECT_EQ(f.Rows.Used, 1);
    EXPECT_EQ(f.Rows[1].ValueRec, TValueRec(&O().DaemmE.Vorhanden));
}

// The drawing calls of the sketch on the screen.
std::vector<std::string> sketch_calls()
{
    // Draws straight from the record as it stands, without opening a page, so a test only has to
    // call project() first.
    TRecordingCanvas canvas;
    int y = 0, x = 0;
    P_DrawObTSketch(1, canvas, y, true, x);
    return canvas.Calls;
}

std::size_t count_starting(const std::vector<std::string>& calls, const std::string& start)
{
    // A match at position 0 only, so the text counts calls by name or by name and leading
    // arguments.
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(), [&start](const std::string& c) { return c.rfind(start, 0) == 0; }));
}

TEST_F(SurfacePages, SketchShowsTheInsulationOnlyWhenPresent)
{
    // Each distance is converted by itself, since whole pixels need not add up to the conversion
    // of the sum. The insulation moves the flue square right by one more distance, from p to q.
    const int p = f_MmToPixX(1, 5) + f_MmToPixX(1, 6);
    const int q = p + f_MmToPixX(1, 4);
    struct Case {
        int Insulation, Shape;
        int FlueLeft;           // left edge of the grey flue square
        std::size_t Polygons;   // wall, insulation, opening and the three dots
        std::size_t Rectangles; // the flue square (and a square opening)
    };
    // With insulation there are 1 wall + 1 insulation + 1 opening + 3 dots = 6 polygons; without
    // it 5. Shape 5 draws the opening as a rectangle, which leaves 4 polygons and makes 2
    // rectangles.
    for (const Case& c : {Case{2, 1, q, 6, 1}, Case{1, 1, p, 5, 1}, Case{1, 3, p, 5, 1}, Case{1, 5, p, 4, 2}}) {
        project([&c](TObTE& o) {
            o.DaemmE.Vorhanden = vx::test::code(c.Insulation);
            o.AKE.QS.QForm.Code = c.Shape;
        });
        const auto calls = sketch_calls();
        EXPECT_EQ(count_starting(calls, "Polygon"), c.Polygons) << c.Insulation << "/" << c.Shape;
        EXPECT_EQ(count_starting(calls, "Rectangle"), c.Rectangles) << c.Insulation << "/" << c.Shape;
        // The blank after the number keeps a left edge of 12 from matching 120. Exactly one
        // rectangle may start there, so the square opening has to lie elsewhere.
        EXPECT_EQ(count_starting(calls, "Rectangle " + std::to_string(c.FlueLeft) + " "), 1u) << c.Insulation;
        // The background is the tooltip colour of the platform.
        ASSERT_FALSE(calls.empty());
        // The fill has to be the first call, or it would cover what was drawn before it.
        EXPECT_EQ(calls.front(), "FillRect 0 0 260 140 " + color_text(clInfoBk));
    }
}

TEST_F(SurfacePages, OverviewShowsTheSketchInAPaintedPanel)
{
    TvxForm& f = open(152);
    TDatPanel* sketch = nullptr;
    for (int i = 1; i <= f.Panels.Used; ++i)
        if (f.Panels[i].Image.OnPaint) sketch = &f.Panels[i];
    ASSERT_NE(sketch, nullptr);
    EXPECT_EQ(sketch->Image.Width(), 260);
    EXPECT_EQ(sketch->Image.Height(), 140);
    const auto calls = TRecordingBackend::paint(sketch->Image);
    // Running the paint handler shows that the panel is wired to the drawing; the exact counts are
    // checked in the test above.
    EXPECT_GE(count_starting(calls, "Polygon"), 2u);
}

// The shipped material lists: a chosen insulation brings its conductivity
// and its usual thickness, which an empty layer then takes; the inner layer
// of a flue is offered no insulation.
TEST_F(SurfacePages, ShippedMaterialRowsFillConductivityAndThickness)
{
    const std::string folder = std::string(VX_TEST_TMP) + "/surface_pages_lists";
    std::filesystem::create_directories(folder);
    std::string error;
    ASSERT_TRUE(vx::test::compile_language_files(folder, {}, error)) << error;
    // Set before the lists are loaded, so that they come from the files just compiled into this
    // folder.
    ProgramFolder = folder + "/";
    ASSERT_TRUE(vx::load_selection_lists());
    // The data of a list row as the choice list hands it on: fields 11 on.
    auto data_of = [](std::int32_t list, const std::string& code) {
        bool fromData = false;
        // Each row is copied because cutting tokens shortens the string. The semicolon in the
        // comparison keeps code 40 from finding row 400.
        for (std::string row : vx::list_rows(list, fromData))
            if (row.rfind(code + ";", 0) == 0) {
                std::string codeSet = row;
                // The first cut drops the code and the second returns the field after it: "a;b;c"
                // gives "b".
                f_CutToken(codeSet, ";");
                codeSet = f_CutToken(codeSet, ";");
                for (int f = 1; f <= 10; ++f) f_CutToken(row, ";");
                return std::pair{codeSet, row};
            }
        return std::pair{std::string("missing"), std::string()};
    };
    TvxForm& f = open(154);
    TSchichtE& second = O().DaemmE.Schicht[2];
    TMV* mat = row(f, &second.Mat);
    ASSERT_NE(mat, nullptr);
    TListElement e = mat->f_ListElement();
    // Stands in for the user's pick in the choice list. Applying the row writes the conductivity
    // to the layer directly, but the thickness only to LayerThicknessTake.
    e.ChosenRow = data_of(16420, "400").second;
    ASSERT_TRUE(f_ApplyListRowToElement(e, 0));
    EXPECT_DOUBLE_EQ(second.Wlz.Value, 0.04);
    EXPECT_DOUBLE_EQ(LayerThicknessTake.Value, 0.05);
    second.Mat = sel(400);
    second.Dicke = num(0);
    // Completes the path of the 0.05: list row, shared value, then the empty layer.
    mat->OnCommit();
    EXPECT_DOUBLE_EQ(second.Dicke.Value, 0.05);
    // Flue part: steel in every layer, mineral wool not as the first one.
    EXPECT_TRUE(f_CatalogueCodeMatches("N1", data_of(16220, "210").first));
    // The same mineral-wool row is refused for layer 1 and admitted for layer 2, so the layer
    // number in the filter decides.
    EXPECT_FALSE(f_CatalogueCodeMatches("N1", data_of(16220, "400").first));
    EXPECT_TRUE(f_CatalogueCodeMatches("N2", data_of(16220, "400").first));
    EXPECT_TRUE(f_CatalogueCodeMatches("W", data_of(16620, "140").first));
}

// Needs no fixture: the check is handed the registration function itself and uses no project data.
TEST(SurfacePageBuilders, EachPageHasTheBuilderNamedAfterIt)
{
    vx::test::expect_page_builders(P_RegisterSurfacePages, {
        {page_id::SurfaceTemperature, PA_ObTSurfaceTemperature},
        {page_id::SurfaceFlue, PA_ObTFluePart},
        {page_id::SurfaceInsulation, PA_ObTInsulation},
    });
}

} // namespace
