// The decimal separator of numbers as a reader sees them: from the locale the
// environment names (LC_ALL before LC_NUMERIC before LANG), else from the
// program language; file formats that fix their own keep it.
#include "core/numbers/number_text.h"
#include "platform/regional/regional.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// German and English locales made for the test with the C library's own
// locale sources, so that the test does not depend on what the machine has
// installed. Empty when localedef is missing.
const std::string& generated_locales()
{
    static const std::string dir = [] {
        const std::string d = std::string(VX_TEST_TMP) + "/locales";
        fs::create_directories(d);
        for (const char* name : {"de_DE", "de_AT", "en_US", "en_GB"}) {
            const std::string target = d + "/" + name + ".UTF-8";
            if (fs::exists(target)) continue;
            const std::string command =
                std::string("localedef -i ") + name + " -f UTF-8 '" + target + "' > /dev/null 2>&1";
            if (std::system(command.c_str()) != 0 && !fs::exists(target)) return std::string();
        }
        return d;
    }();
    return dir;
}

class RegionalSeparator : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"LOCPATH", "LC_ALL", "LC_NUMERIC", "LANG"}) {
            const char* v = std::getenv(name);
            kept_.push_back({name, v ? std::string(v) : std::string(), v != nullptr});
        }
        vx::reset_regional_settings();
    }
    void TearDown() override
    {
        for (const Kept& k : kept_)
            if (k.set)
                setenv(k.name, k.value.c_str(), 1);
            else
                unsetenv(k.name);
        vx::reset_regional_settings();
    }
    // The environment of a run: unset names stay unset.
    static void environment(const char* all, const char* numeric, const char* lang)
    {
        const auto put = [](const char* name, const char* v) {
            if (v)
                setenv(name, v, 1);
            else
                unsetenv(name);
        };
        put("LC_ALL", all);
        put("LC_NUMERIC", numeric);
        put("LANG", lang);
        vx::reset_regional_settings();
    }

private:
    struct Kept {
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<Kept> kept_;
};

TEST_F(RegionalSeparator, TheLocaleOfTheRunDecidesAndUnderCTheLanguage)
{
    const std::string& locales = generated_locales();
    ASSERT_FALSE(locales.empty()) << "localedef could not make the test locales";
    setenv("LOCPATH", locales.c_str(), 1);
    struct Row {
        const char *all, *numeric, *lang;
        int language; // 1 German, 2 English
        const char* shown;
    };
    const Row rows[] = {
        {nullptr, nullptr, "en_US.UTF-8", 1, "23.17"},
        {nullptr, nullptr, "en_GB.UTF-8", 1, "23.17"},
        {nullptr, nullptr, "de_DE.UTF-8", 2, "23,17"},
        {nullptr, nullptr, "de_AT.UTF-8", 2, "23,17"},
        // LC_NUMERIC before LANG, LC_ALL before both.
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", 2, "23,17"},
        {"en_GB.UTF-8", "de_DE.UTF-8", "de_AT.UTF-8", 1, "23.17"},
        // No regional choice: the program language.
        {nullptr, nullptr, "C", 1, "23,17"},
        {nullptr, nullptr, "C", 2, "23.17"},
        {"POSIX", nullptr, "de_DE.UTF-8", 2, "23.17"},
        {nullptr, nullptr, "C.UTF-8", 1, "23,17"},
        {nullptr, nullptr, nullptr, 2, "23.17"},
        // A locale that is not installed chooses nothing.
        {nullptr, nullptr, "xx_YY.UTF-8", 1, "23,17"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.all ? r.all : "-") + " / " + (r.numeric ? r.numeric : "-") + " / " +
                     (r.lang ? r.lang : "-") + ", language " + std::to_string(r.language));
        environment(r.all, r.numeric, r.lang);
        vx::set_language_decimal_separator(r.language);
        EXPECT_EQ(f_RealToStr(23.17), r.shown);
        // What is shown reads back, and so does the other convention.
        EXPECT_DOUBLE_EQ(f_StrToReal(r.shown), 23.17);
        EXPECT_DOUBLE_EQ(f_StrToReal("23,17"), 23.17);
        EXPECT_DOUBLE_EQ(f_StrToReal("23.17"), 23.17);
    }
}

TEST_F(RegionalSeparator, FileFormatsKeepTheirOwnSeparatorWhateverTheReader)
{
    const std::string& locales = generated_locales();
    ASSERT_FALSE(locales.empty());
    setenv("LOCPATH", locales.c_str(), 1);
    environment(nullptr, nullptr, "en_US.UTF-8");
    EXPECT_EQ(f_RealToStr(0.5), "0.5");
    {
        const vx::FixedDecimalSeparator outer(',');
        EXPECT_EQ(f_RealToStr(0.5), "0,5");
        {
            const vx::FixedDecimalSeparator inner('.');
            EXPECT_EQ(f_RealToStr(0.5), "0.5");
        }
        EXPECT_EQ(f_RealToStr(0.5), "0,5") << "the inner scope gave back the outer one's";
    }
    EXPECT_EQ(f_RealToStr(0.5), "0.5");
    // A test's explicit choice goes before the locale, a reset gives it back.
    vx::set_decimal_separator(',');
    EXPECT_EQ(f_RealToStr(0.5), "0,5");
    vx::reset_regional_settings();
    EXPECT_EQ(f_RealToStr(0.5), "0.5");
}

} // namespace
