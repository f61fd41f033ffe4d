// The information callbacks of the heat-generator page: the certified-device
// list of the manufacturer and the note on database texts.
#include "core/context/core_context.h"
#include "core/environment/settings.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_detail_callbacks.h"
#include "platform/system/system.h"
#include "shell/project/current_items.h"
#include "support/env_testing.h"
#include "support/help_window.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

namespace {

// Calls the information callbacks of the heat-generator page directly and reads the traces they
// leave: program launches recorded by the system platform, entries in the message log, or the
// state of the help window. SetUp starts from empty heat-generator records with heat generator 1
// current and clears both logs, so a count or a last entry belongs to the test's own call. The
// records and the settings are global, hence each test fills what its callback reads before
// calling it.
class HeaterInfoButtons : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        vx::install_synthetic_texts();
        UiVisible = true;
        EDaten = TEDaten{};
        CurrentWerz = 1;
        vx::sys::gSystemPlatform.Launches.clear();
        vx::gTexts.MeldLog.clear();
    }
    static const auto& launches() { return vx::sys::gSystemPlatform.Launches; }
};

TEST_F(HeaterInfoButtons, CertifiedDeviceListOfTheNamedManufacturer)
{
    // The setting supplies the base; path and query are appended. In the query the maker's name is
    // percent-encoded, a space as %20 and the ampersand as %26, because a bare ampersand would end
    // the parameter after "Alpha ".
    f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "CertifiedDeviceListUrl", "https://verband.example");
    P_ShowWerzHKIInfo();
    EXPECT_TRUE(launches().empty()) << "no manufacturer named";
    EDaten.WerzE[1].HKIHer.Text = "Alpha & Co";
    P_ShowWerzHKIInfo();
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches().back().back(), "https://verband.example/geraete/liste?hersteller=Alpha%20%26%20Co");
}

TEST_F(HeaterInfoButtons, DatabaseTextNoteIsAMessage)
{
    P_ShowHKIHelp();
    ASSERT_FALSE(vx::gTexts.MeldLog.empty());
    EXPECT_EQ(vx::gTexts.MeldLog.back().title, f_Text1(st[1253]));
    EXPECT_NE(vx::gTexts.MeldLog.back().text.find(f_MeldText(93100)), std::string::npos)
        << vx::gTexts.MeldLog.back().text;
}

TEST_F(HeaterInfoButtons, MakerAndTypeSheetsCarryTheMakersMail)
{
    vx::test::HelpWindow help;
    TWerzE& w = EDaten.WerzE[1];
    w.HerstInfo.Text = "Brenntec Heiztechnik GmbH;Ofenweg 4;12345;Musterstadt;Deutschland;01234 5678-0;"
                       "info@brenntec.example;DE:www.brenntec.example;MAKER_BRENNTEC";
    w.TypInfo.Text = "BT 20;Kessel;;;";
    P_ShowWerzMakerInfo();
    EXPECT_TRUE(help.form().Visible());
    EXPECT_EQ(help.form().MailAddress, "info@brenntec.example");
    // Emptied so that the next check cannot pass on what the maker sheet left; the type text holds
    // no mail address, so it has to come from HerstInfo again.
    help.form().MailAddress.clear();
    P_ShowWerzTypeInfo();
    EXPECT_EQ(help.form().MailAddress, "info@brenntec.example");
}

// The type's (i) button shows the type sheet, not the help of the type row:
// with the topic numbers shown, the window names the sheet's.
TEST_F(HeaterInfoButtons, TypeButtonShowsTheTypeSheet)
{
    vx::test::HelpWindow help;
    // The destructor puts the switch back even if the ASSERT below leaves the test early.
    struct Kept {
        decltype(vx::gCoreContext.helpIdSwitch) idSwitch = vx::gCoreContext.helpIdSwitch;
        ~Kept() { vx::gCoreContext.helpIdSwitch = idSwitch; }
    } kept;
    vx::gCoreContext.helpIdSwitch = [] { return std::int32_t{1}; };
    TWerzE& w = EDaten.WerzE[1];
    w.HerstInfo.Text = "Brenntec Heiztechnik GmbH;Ofenweg 4;12345;Musterstadt;Deutschland;;;;";
    w.TypInfo.Text = "BT 20;Kessel;;;";
    P_ShowWerzTypeInfo();
    ASSERT_TRUE(help.form().Visible());
    const std::string caption = help.form().Caption();
    // Compares the text after the last space.
    EXPECT_EQ(caption.substr(caption.rfind(' ') + 1), "620") << caption;
}

} // namespace
