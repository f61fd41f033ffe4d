#pragma once
// Test aid for every subsystem: a temporary program root. The program file
// lies in <root>/prog/ (so the settings file "Tolm.ini" is <root>/Tolm.ini),
// the registry store is <root>/registry.ini, program launches and system boxes
// are recorded, the text table is the synthetic one ("T<N>", messages
// "M<id> %% %%" recorded in gTexts.MeldLog), and every global of the program
// starts fresh. The root is removed afterwards; the real home folder is never
// touched.
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/files/file_load_save.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/system/system.h"
#include "shell/shell_service.h"
#include "shell/start/startup.h"
#include "shell/run/run_mode.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include "support/answer_sweep.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vx::testing {

// The portal address (VX_PORTAL_URL) of every program a test starts: a
// closed port of this computer, so that the start's portal index fails at
// once and no test reaches beyond 127.0.0.1. tests/CMakeLists.txt gives the
// same address to every test entry, for the programs that inherit it.
inline constexpr const char* kClosedPortalUrl = "http://127.0.0.1:9/portal";

// The whole content of a file as bytes; empty when it cannot be read.
inline std::string slurp(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Writes the bytes as the whole file, making its folders first.
inline void write_whole(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string make_temp_root()
{
    std::string base = VX_TEST_TMP;
    std::filesystem::create_directories(base);
    std::string tmpl = base + "/root-XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    const char* made = ::mkdtemp(buf.data());
    if (!made) throw std::runtime_error("mkdtemp failed");
    return made;
}

// A folder the built program runs from in a test: every data file of the
// build's program folder linked in, but not the program itself nor a detail
// log an earlier run left there, so a run reads the shipped data and writes
// only below the test's root.
inline void link_program_data(const std::string& built, const std::string& folder)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    for (const auto& e : fs::directory_iterator(built)) {
        const std::string n = e.path().filename().string();
        if (!e.is_regular_file() || n == "vorbex" || n.rfind("vbx_Protokoll", 0) == 0) continue;
        fs::create_symlink(e.path(), folder + n);
    }
}

class ProgramRootTest : public ::testing::Test {
protected:
    std::string root;  // no trailing "/"
    std::string prog;  // program folder, trailing "/"
    // The settings file and the user's data folder (trailing "/") of a run
    // with its own registry file: beside that file.
    std::string settings_ini() const { return root + "/Tolm.ini"; }
    std::string user_data() const { return root + "/"; }

    void SetUp() override
    {
        root = make_temp_root();
        prog = root + "/prog/";
        std::filesystem::create_directories(prog);
        ::setenv("VX_REGISTRY_FILE", (root + "/registry.ini").c_str(), 1);
        vx::reset_all_state();
        install_synthetic_texts();
        sys::gSystemPlatform.RecordLaunches = true;
        sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        P_SetProgramFolder();
    }

    void TearDown() override
    {
        // Every answer to a job a test produced tells its reasons whole.
        for (const std::string& fault : sweep_answers(root, !gTexts.SyntheticMessages))
            ADD_FAILURE() << "answer holds a hole: " << fault;
        ::unsetenv("VX_REGISTRY_FILE");
        sys::reset_system_platform();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

// What a shell command writes to its standard output.
inline std::string command_output(const std::string& command)
{
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

// A program root for tests that run the built program without a display:
// the build's data linked into a program folder of its own and a home of
// its own beside it.
class BuiltProgramRootTest : public ProgramRootTest {
protected:
    std::string progFolder, home;

    void SetUp() override
    {
        ProgramRootTest::SetUp();
        progFolder = root + "/progdata/";
        home = root + "/home";
        std::filesystem::create_directories(home + "/.config");
    }
    // The terminal output of the built program `binary` run with `args`
    // (already quoted for the shell) in the test's home, without a display.
    std::string headless(const std::string& binary, const std::string& args) const
    {
        return command_output("env -i HOME='" + home + "' XDG_CONFIG_HOME='" + home + "/.config' XDG_DATA_HOME='" +
                              home + "/.local/share' XDG_STATE_HOME='" + home + "/.state' VX_PROGRAM_DIR='" +
                              progFolder + "' VX_PORTAL_URL='" + kClosedPortalUrl + "' LANG=C '" + binary + "' " + args + " 2>/dev/null");
    }
};

} // namespace vx::testing
