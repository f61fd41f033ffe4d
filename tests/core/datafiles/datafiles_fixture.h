#pragma once
// A fresh program folder per test and fresh globals of the data-file unit.
#include "core/datafiles/data_files.h"
#include "core/datafiles/scrambler.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/files/file_utils.h"
#include "core/records/working_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class DataFilesTest : public ::testing::Test {
public:
    std::filesystem::path dir;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(VX_TEST_TMP) / "datafiles" /
              (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        vx::reset_environment_state();
        ProgramFolder = dir.string() + "/";
        vx::reset_datafiles_state();
        vx::reset_scrambler_random();
        UserCfg = TUserCfg{};
    }
    void TearDown() override { vx::reset_datafiles_state(); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const
    {
        std::string s;
        EXPECT_TRUE(vx::read_whole_file(path(name), s)) << name;
        return s;
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(dir / name); }
};
