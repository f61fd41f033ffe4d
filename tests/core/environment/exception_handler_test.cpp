/*
 * Throws exceptions inside vx::dispatch_event and checks what the installed handler makes of them.
 * The handler's results land in global state: LastException, the protocol file, the message log
 * and the close and terminate requests on gMainForm. The fixture therefore installs a handler
 * around each of its tests, while the plain tests need no program root. The last test covers the
 * address arithmetic behind the module name and code offset.
 */
#include "core/environment/exception_handler.h"
#include "core/environment/protocol.h"
#include "core/files/file_utils.h"
#include "shell/window/main_window.h"
#include "support/env_testing.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

using vx::testing::ProgramRootTest;

namespace {

using vx::testing::slurp;

// Not derived from std::exception, so there is no what() to read and only the type name can be
// reported.
struct NotAnException {
    int code;
};

class LastResortTest : public ProgramRootTest {
protected:
    TExcDummyObject handler;
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        P_StartLog(true);
        // The protocol must exist before anything is thrown, because logging does not create a
        // missing file.
        vx::install_app_exception_handler(&handler);
        vx::gMainForm.HauptFormExists = true;
    }
    void TearDown() override
    {
        // The handler is a member of this fixture, so it is withdrawn before the object dies; a
        // later dispatch must not reach it.
        vx::install_app_exception_handler(nullptr);
        ProgramRootTest::TearDown();
    }
};

TEST_F(LastResortTest, EscapingExceptionEndsTheProgramInOrder)
{
    // Unsaved changes without an autosave are what make the fatal stop write a recovery copy; the
    // next test sets neither flag and expects none.
    ProjectModified = true;
    ProjectAutoSaved = false;
    vx::dispatch_event([] { throw std::runtime_error("Zugriff verweigert\r\nZeile 2"); });

    EXPECT_EQ(LastException.ClassName, "std::runtime_error");
    // The stored message keeps its CR LF, while the protocol turns each of the two characters into
    // a blank to stay on one line.
    EXPECT_EQ(LastException.Message, "Zugriff verweigert\r\nZeile 2");
    EXPECT_EQ(LastException.ModuleName, "vorbex");
    EXPECT_EQ(LastException.CodeOffset, 0);
    // One protocol line with the whole diagnosis.
    EXPECT_EQ(slurp(vx::protocol_file_path()),
              "P_AppException std::runtime_error: Zugriff verweigert  Zeile 2 [vorbex $00000000]\r\n");
    // The fatal stop: message 20180, recovery copy, main window closed.
    ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
    EXPECT_EQ(vx::gTexts.MeldLog[0].kind, 3);
    // rfind with position 0 tests only the start of the text, so the wording after the number may
    // change.
    EXPECT_EQ(vx::gTexts.MeldLog[0].text.rfind("M20180", 0), 0u);
    EXPECT_TRUE(f_FileExists(f_AutoSaveFileName(0)));  // the recovery copy
    EXPECT_TRUE(ProgramEnding);
    EXPECT_EQ(vx::gMainForm.HauptFormCloseRequests, 1);
    EXPECT_TRUE(vx::gMainForm.ApplicationTerminateRequested);
    EXPECT_TRUE(std::filesystem::is_directory(user_data() + "Vorbex User"));
}

TEST_F(LastResortTest, ForeignExceptionObjectGivesClassNameOnly)
{
    vx::dispatch_event([] { throw NotAnException{3}; });
    EXPECT_EQ(LastException.ClassName, "(anonymous namespace)::NotAnException");
    EXPECT_EQ(LastException.Message, "");
    EXPECT_FALSE(f_FileExists(f_AutoSaveFileName(0)));  // nothing to save
    EXPECT_TRUE(vx::gMainForm.ApplicationTerminateRequested);
}

TEST(ExceptionDispatch, WithoutHandlerTheExceptionPassesOn)
{
    // The handler is process-wide state, so this test clears it itself and does not rely on the
    // order of tests.
    vx::install_app_exception_handler(nullptr);
    EXPECT_THROW(vx::dispatch_event([] { throw std::logic_error("x"); }), std::logic_error);
    int called = 0;
    vx::dispatch_event([&called] { ++called; });
    EXPECT_EQ(called, 1);
}

TEST(ExceptionModules, CodeOffsetAndModuleOfAnAddress)
{
    // The offset is counted from 4096, so 4100 gives 4; address 0 stays 0 and does not become
    // -4096.
    EXPECT_EQ(f_CodeOffset(0), 0);
    EXPECT_EQ(f_CodeOffset(4096), 0);
    EXPECT_EQ(f_CodeOffset(4100), 4);

    // An address inside a shared library names that library, relative to
    // its load address.
    void* fn = dlsym(RTLD_DEFAULT, "dladdr");
    ASSERT_NE(fn, nullptr);
    Dl_info info{};
    ASSERT_NE(dladdr(fn, &info), 0);
    std::int32_t offset = -1;
    std::string module;
    P_AddressToModule(fn, offset, module);
    EXPECT_EQ(module.find('/'), std::string::npos);
    EXPECT_EQ(module.rfind("libc", 0), 0u) << module;
    // The load address and then 4096 are subtracted: a function 0x5010 above the load address is
    // reported as 0x4010.
    EXPECT_EQ(offset, static_cast<std::int32_t>(static_cast<char*>(fn) - static_cast<char*>(info.dli_fbase)) - 4096);
}

} // namespace
