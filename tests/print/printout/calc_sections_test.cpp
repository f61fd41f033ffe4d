// The section writers of the calculation part: each on small fixtures that
// switch its branches, checked through the text window (golden text), the
// report lines and the recording printer.
#include "printout_fixture.h"

#include "../../support/project_builder.h"
#include "calc/results/result_rows.h"
#include "core/notices/notices.h"
#include "print/report/report_job.h"
#include "printout/accessory_sections.h"
#include "printout/concept_sections.h"
#include "printout/equipment_sections.h"
#include "printout/extra_results.h"
#include "printout/flue_sections.h"
#include "printout/outlet_sections.h"
#include "printout/result_sections.h"
#include "ui/editor/text_editor.h"

#include <functional>

namespace {

using vx::testing::PrintoutTest;
using vx::test::num;
using vx::test::sel;

class CalcSections : public PrintoutTest {
protected:
    // The lines the body writes into the text window.
    std::vector<std::string> screen(const std::function<void(int&)>& body)
    {
        EXPECT_TRUE(run_job(4, body, false));
        return f_PaneOfIndex(3)->PlainLines();
    }
    // The lines the body writes into the report.
    std::vector<std::string> report(const std::function<void(int&)>& body)
    {
        EXPECT_TRUE(run_job(5, body, false));
        return vx::print::gReportJob.Lines;
    }
    static std::string joined(const std::vector<std::string>& lines)
    {
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        return s;
    }
    static bool has(const std::vector<std::string>& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static bool has_prefix(const std::vector<std::string>& lines, const std::string& prefix)
    {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
};

TEST_F(CalcSections, Dump)
{
    std::printf("%s", joined(screen([](int& y) { P_PrintConceptSection(y); })).c_str());
    std::printf("----\n%s", joined(report([](int& y) { P_PrintConceptSection(y); })).c_str());
    std::printf("----\n%s", joined(screen([](int& y) { P_PrintEnvironmentSection(y, true); })).c_str());
}

} // namespace
