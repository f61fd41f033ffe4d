// The page census: every page of the page table that has a builder opens,
// with its parents, on every project fixture that offers it, before and
// after the project is computed, on the recording backend. No pool of a host
// form runs out, no build throws, no message or modal window appears and the
// left band of a page runs under none of its fields.
// A page that no fixture offers fails the census, so a page cannot drop out
// of it unseen.
#include "calc/run/compute_all.h"
#include "core/records/working_records.h"
#include "pages/input_check.h"
#include "platform/widgets/recording_backend.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/page_widgets.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include "support/env_testing.h"
#include "support/fixture_pages_x99a.h"

#include <gtest/gtest.h>

#include <cctype>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using vx::widgets::TRecordingBackend;

// The pages of the table that have no builder of their own: the main
// window, the pages a form of its own shows and the retired entries.
const std::set<int> kCensusPagesWithoutBuilder = {0, 14, 19, 20, 21, 22, 36, 37, 65, 160};

// The host forms of the pages and the guide's window.
const int kCensusForms[] = {fkE2B, fkDat0, fkDat1, fkDat2, fkDat3, fkDat4, fkErg0, fkErg1, fkGuide};

void clear_refusals()
{
    for (int kind : kCensusForms) {
        TvxForm* f = FormTable[kind];
        if (!f) continue;
        f->Rows.Refused = f->Labels.Refused = f->Frames.Refused = f->RowShapes.Refused = 0;
        f->ColShapes.Refused = f->Panels.Refused = f->Buttons.Refused = f->Grids.Refused = 0;
    }
}

// "form pool" for every pool that refused an element since the last clear.
std::vector<std::string> refusals()
{
    std::vector<std::string> found;
    for (int kind : kCensusForms) {
        const TvxForm* f = FormTable[kind];
        if (!f) continue;
        const std::string at = "form " + std::to_string(kind) + " ";
        const std::pair<const char*, int> pools[] = {
            {"Rows", f->Rows.Refused},         {"Labels", f->Labels.Refused},
            {"Frames", f->Frames.Refused},     {"RowShapes", f->RowShapes.Refused},
            {"ColShapes", f->ColShapes.Refused}, {"Panels", f->Panels.Refused},
            {"Buttons", f->Buttons.Refused},   {"Grids", f->Grids.Refused}};
        for (const auto& [name, refused] : pools)
            if (refused) found.push_back(at + name);
    }
    return found;
}

// What a page switch showed the user beyond the page: message boxes, modal
// windows, file dialogs, pop-up lists, and messages of the program.
std::vector<std::string> unscripted(const TRecordingBackend& backend, std::size_t meldsBefore)
{
    std::vector<std::string> found;
    for (const std::string& line : backend.Log)
        for (const char* head : {"message ", "modal ", "file dialog ", "menu ", "list "})
            if (line.rfind(head, 0) == 0) found.push_back(line);
    for (std::size_t i = meldsBefore; i < vx::gTexts.MeldLog.size(); ++i)
        found.push_back("message " + vx::gTexts.MeldLog[i].text);
    if (vx::gTexts.MeldRec.pending) found.push_back("pending message " + vx::gTexts.MeldRec.text);
    return found;
}

// "field <n> at x..x" for every shown input field that the page's left band
// runs under: the band is the background of the captions and ends before
// the fields.
std::vector<std::string> fields_under_the_band(const TvxForm& f)
{
    std::vector<std::string> found;
    if (f.ColShapes.Used < 1) return found;
    const TColShape& band = f.ColShapes[1];
    if (!band.Visible() || band.Width() <= 0) return found;
    const int bandRight = band.Left() + band.Width();
    for (int i = 1; i <= f.Rows.Used; ++i) {
        const TMV& r = f.Rows[i];
        if (!r.Shown || r.Width <= 0) continue;
        if (r.Left < bandRight && r.Left + r.Width > band.Left())
            found.push_back("the left band (to x " + std::to_string(bandRight) + ") runs under field " +
                            std::to_string(i) + " at x " + std::to_string(r.Left));
    }
    return found;
}

class PageCensus : public vx::testing::ProgramRootTest {
protected:
    void TearDown() override
    {
        vx::test::close_fixture_pages();
        ProgramRootTest::TearDown();
    }

    void open_fixture(const vx::test::ProjectFixture& f)
    {
        ASSERT_TRUE(vx::test::open_fixture_pages(f, std::string(VX_FIXTURES_DIR) + "/projects", backend)) << f.file;
    }

    // Opens every page the table offers; each fault as "page: what".
    void open_every_page(const std::string& when)
    {
        P_FillPageTable(false);
        for (int p = 1; p <= 179; ++p) {
            if (!f_PageCanOpen(p)) continue;
            clear_refusals();
            backend.Log.clear();
            const std::size_t melds = vx::gTexts.MeldLog.size();
            const std::string at = when + " page " + std::to_string(p) + ": ";
            try {
                P_GotoPage(static_cast<std::uint8_t>(p), false, true);
            } catch (const std::exception& e) {
                faults.push_back(at + "build threw " + e.what());
                continue;
            }
            const TvxForm* shown = f_PageHostForm(p);
            if (!shown || shown->PageNo != p) {
                faults.push_back(at + "another page shows: " + std::to_string(shown ? shown->PageNo : -1));
                continue;
            }
            opened[p].insert(when);
            for (const std::string& r : refusals()) faults.push_back(at + "pool ran out: " + r);
            for (const std::string& m : unscripted(backend, melds)) faults.push_back(at + m);
            for (const std::string& m : fields_under_the_band(*shown)) faults.push_back(at + m);
            vx::gTexts.MeldRec.pending = false;
        }
    }

    TRecordingBackend backend;
    std::map<int, std::set<std::string>> opened; // page -> fixtures (and stage) it opened on
    std::vector<std::string> faults;
};

TEST_F(PageCensus, EveryPageOpensOnEveryFixtureThatOffersIt)
{
    for (const vx::test::ProjectFixture& f : vx::test::kProjectFixtures) {
        open_fixture(f);
        if (HasFatalFailure()) return;
        open_every_page(std::string(f.file) + " as opened,");
        // The result pages and everything a computed project shows anew.
        open_fixture(f);
        ASSERT_EQ(f_CheckInput(true, true), 0) << f.file;
        ASSERT_TRUE(f_ComputeAll(false, "")) << f.file;
        open_every_page(std::string(f.file) + " computed,");
    }
    std::string all;
    for (const std::string& s : faults) all += s + "\n";
    EXPECT_EQ(all, "");

    // Every entry of the table has a builder but the known ones, and each
    // page with a builder was offered by some fixture.
    std::vector<int> withoutBuilder, neverOpened;
    for (int p = 0; p <= 179; ++p) {
        if (!vx::f_PageTableRow(p)) continue;
        if (kCensusPagesWithoutBuilder.count(p)) continue;
        if (!Abla[p].Builder) withoutBuilder.push_back(p);
        else if (!opened.count(p)) neverOpened.push_back(p);
    }
    EXPECT_EQ(withoutBuilder, std::vector<int>{});
    EXPECT_EQ(neverOpened, std::vector<int>{});
}

} // namespace

namespace {

// The registrations that the program's start-up makes, read from its source.
std::set<std::string> census_registrations_in(const std::string& file)
{
    const std::string text = vx::testing::slurp(file);
    std::set<std::string> found;
    const std::string head = "P_Register";
    for (std::size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
        std::size_t end = at + head.size();
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
        const std::string name = text.substr(at, end - at);
        if (name.size() > head.size() + 5 && name.ends_with("Pages") && text.compare(end, 3, "();") == 0)
            found.insert(name);
    }
    return found;
}

// The tests open the pages the program opens: the start-up and the tests
// register the pages through the one list of the program.
TEST(PageCensusRegistrations, TheTestsRegisterEveryPageBuilderTheProgramRegisters)
{
    const std::string source = VX_SOURCE_DIR;
    ASSERT_GT(census_registrations_in(source + "/app/program_pages.h").size(), 20u);
    EXPECT_EQ(census_registrations_in(source + "/app/program_main.cpp"), std::set<std::string>{});
    EXPECT_NE(vx::testing::slurp(source + "/app/program_main.cpp").find("vx::register_program_pages();"),
              std::string::npos);
    EXPECT_NE(vx::testing::slurp(source + "/tests/support/registered_pages.h").find("#include \"app/program_pages.h\""),
              std::string::npos);
}

} // namespace
