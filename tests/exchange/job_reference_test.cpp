// The job-file reference a user reads (docs/jobs.md, installed beside the
// manual page) and the example job of the manual page hold to the program's
// own key table, so that neither can drift from what the reader takes.
#include "exchange/job_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines_of(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The cells of a table row "| `a` | `b` | `c` | text |" that are written as
// code, in order.
std::vector<std::string> code_cells(const std::string& row)
{
    std::vector<std::string> cells;
    std::stringstream in(row);
    for (std::string cell; std::getline(in, cell, '|');) {
        const auto a = cell.find_first_not_of(' ');
        const auto b = cell.find_last_not_of(' ');
        if (a == std::string::npos || cell[a] != '`' || cell[b] != '`' || b <= a) continue;
        cells.push_back(cell.substr(a + 1, b - a - 1));
    }
    return cells;
}

std::string text_of(const std::vector<std::string>& forms)
{
    std::string s;
    for (const auto& f : forms) s += (s.empty() ? "" : " / ") + f;
    return s;
}

} // namespace

TEST(JobReference, ListsEveryKeyOfTheTable)
{
    const auto doc = lines_of(std::string(VX_SOURCE_DIR) + "/docs/jobs.md");
    ASSERT_FALSE(doc.empty());
    std::vector<std::vector<std::string>> keys, sections;
    for (const auto& line : doc) {
        if (line.rfind("| `", 0) != 0) continue;
        auto cells = code_cells(line);
        if (cells.empty()) continue;
        (cells[0].front() == '[' ? sections : keys).push_back(cells);
    }
    ASSERT_EQ(keys.size(), static_cast<std::size_t>(kJobKeyCount));
    for (int i = 0; i < kJobKeyCount; ++i) {
        const auto& f = f_JobKeyForms(static_cast<TJobKey>(i));
        const std::vector<std::string> want{std::string(f.English), std::string(f.Short), std::string(f.Long)};
        ASSERT_GE(keys[i].size(), 3u) << text_of(keys[i]);
        EXPECT_EQ(text_of({keys[i].begin(), keys[i].begin() + 3}), text_of(want)) << "row " << i + 1;
    }
    ASSERT_EQ(sections.size(), static_cast<std::size_t>(kJobSectionCount));
    for (int i = 0; i < kJobSectionCount; ++i) {
        const auto& f = f_JobSectionForms(static_cast<TJobSection>(i));
        ASSERT_GE(sections[i].size(), 2u);
        EXPECT_EQ(text_of({sections[i][0], sections[i][1]}), text_of({std::string(f.English), std::string(f.German)}));
    }
}

// Every line of the manual page's example job is a section head or a key of
// the table.
TEST(JobReference, ManualExampleUsesKnownKeys)
{
    const auto page = lines_of(std::string(VX_SOURCE_DIR) + "/docs/vorbex.1");
    bool inJob = false;
    int keyLines = 0;
    for (const auto& line : page) {
        if (line == ".\\\" job begin") inJob = true;
        if (line == ".\\\" job end") inJob = false;
        if (!inJob || line.empty() || line[0] == '.') continue;
        if (line[0] == '[') {
            bool known = false;
            for (int i = 0; i < kJobSectionCount; ++i)
                known = known || f_SectionIs(line, f_JobSectionForms(static_cast<TJobSection>(i)));
            EXPECT_TRUE(known) << line;
            continue;
        }
        const auto eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << line;
        EXPECT_NE(f_FindJobKey(line.substr(0, eq)), TJobKey::Count_) << line;
        ++keyLines;
    }
    EXPECT_GT(keyLines, 0);
}
