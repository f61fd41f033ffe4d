#pragma once
// A program folder of its own with compiled info files, the synthetic text
// table and fresh records.
#include "core/datafiles/compiler.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/records/working_records.h"
#include "texts/testing/synthetic_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class InfoFolder : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override
    {
        vx::install_synthetic_texts();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(VX_TEST_TMP) / "info_texts" /
              (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        vx::reset_environment_state();
        ProgramFolder = dir.string() + "/";
        vx::reset_datafiles_state();
        UserCfg = TUserCfg{};
    }
    void TearDown() override { vx::reset_datafiles_state(); }
    void compile(int row, const std::string& name, const std::string& source)
    {
        std::ofstream(dir / (name + ".RTF"), std::ios::binary) << source;
        std::string msg;
        P_CompileDataFiles(row, name, dir.string(), dir.string(), msg);
        ASSERT_TRUE(f_OpenDataFile(row)) << msg;
    }
    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
};
