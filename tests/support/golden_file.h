#pragma once
// Comparison of a text with its golden file under tests/fixtures. With
// VX_UPDATE_GOLDEN=1 in the environment the file is rewritten instead, so an
// intended change is made by running the test once and reviewing the diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace vx::test {

// relative: the path below the fixtures folder, e.g. "golden/x.txt".
inline void expect_golden_file(const std::string& relative, const std::string& actual)
{
    const std::string path = std::string(VX_FIXTURES_DIR) + "/" + relative;
    if (const char* update = std::getenv("VX_UPDATE_GOLDEN"); update != nullptr && *update == '1') {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << path;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "golden file " << path;
}

} // namespace vx::test
