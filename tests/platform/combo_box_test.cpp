// The combo box of the window layer: its list opens through the backend,
// DropDown runs before the list shows, Change only after a new choice by the
// user with the list closed again; what the program sets runs neither. The
// hint switch follows the parent, and the caption flash reaches the backend.
#include "platform/widgets/application.h"
#include "platform/widgets/input_controls.h"
#include "platform/widgets/recording_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx::widgets;

namespace {

// Writes down its events, and whether the list was open at each.
class ComboEventLog : public TComboBox {
public:
    using TComboBox::TComboBox;
    std::vector<std::string> Events;
    void DropDown() override
    {
        Events.push_back("dropdown");
        if (Items().empty())
            for (const char* s : {"a", "b", "c"}) AddItem(s);
    }
    void Change() override { Events.push_back(std::string("change ") + (DroppedDown() ? "open " : "closed ") + Text()); }
};

class ComboBoxLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_application_state();
        set_backend(&backend);
        form.SetBounds(0, 0, 200, 100);
        combo.SetBounds(10, 20, 65, 18);
        form.ShowForm();
        ASSERT_TRUE(combo.SetFocus());
    }
    void TearDown() override { reset_application_state(); }
    TRecordingBackend backend;
    TForm form;
    ComboEventLog combo{&form};
};

TEST_F(ComboBoxLayer, TheUserChoosesThroughTheListOrTheArrowKeys)
{
    struct Step {
        const char* what;
        int answer; // the list's answer (-1 closed without a choice), or a key
        std::vector<std::string> events;
        int index;
    };
    const std::vector<Step> steps = {
        // A click fills the list first, then shows it; the choice follows
        // with the list closed.
        {"click", 1, {"dropdown", "change closed b"}, 1},
        // Choosing the item already chosen is no change.
        {"click", 1, {"dropdown"}, 1},
        {"click", -1, {"dropdown"}, 1},
        {"key", kKeyDown, {"change closed c"}, 2},
        // At the end of the list the key does nothing.
        {"key", kKeyDown, {}, 2},
        {"key", kKeyUp, {"change closed b"}, 1},
        {"f4", 0, {"dropdown", "change closed a"}, 0},
        {"altdown", 2, {"dropdown", "change closed c"}, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.what) + " " + std::to_string(s.answer));
        combo.Events.clear();
        const std::string what = s.what;
        if (what == "click") {
            backend.ListChoice = s.answer;
            deliver_mouse_down(combo, TMouseButton::Left, 0, 5, 5);
        } else if (what == "key") {
            deliver_key_down(combo, s.answer, 0);
        } else {
            backend.ListChoice = what == "f4" ? 0 : s.answer;
            deliver_key_down(combo, what == "f4" ? kKeyF1 + 3 : kKeyDown, what == "f4" ? 0 : ssAlt);
        }
        EXPECT_EQ(combo.Events, s.events);
        EXPECT_EQ(combo.ItemIndex(), s.index);
        EXPECT_FALSE(combo.DroppedDown());
    }
    EXPECT_EQ(backend.Log.back(), "list a|b|c");
}

TEST_F(ComboBoxLayer, WhatTheProgramSetsRunsNoEvent)
{
    combo.AddItem(" m");
    combo.AddItem(" cm");
    combo.SetItemIndex(1);
    EXPECT_EQ(combo.Text(), " cm");
    combo.SetText(" mm");
    combo.SetItemIndex(7); // outside the list: no choice, the text stays
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), " mm");
    combo.ClearItems();
    EXPECT_TRUE(combo.Items().empty());
    EXPECT_TRUE(combo.Events.empty());
}

TEST_F(ComboBoxLayer, AnEmptyListOrADisabledBoxDoesNotOpen)
{
    TComboBox plain(&form);
    int drops = 0;
    plain.OnDropDown = [&] { ++drops; };
    plain.OpenList();
    EXPECT_EQ(drops, 1);
    plain.SetEnabled(false);
    plain.AddItem("x");
    plain.OpenList();
    EXPECT_EQ(drops, 1);
    for (const std::string& line : backend.Log) EXPECT_NE(line.rfind("list", 0), 0u) << line;
}

TEST(ComboBoxWithoutBackend, NothingCanBeChosen)
{
    reset_application_state();
    TForm form;
    ComboEventLog combo(&form);
    combo.OpenList();
    EXPECT_EQ(combo.Events, (std::vector<std::string>{"dropdown"}));
    EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST_F(ComboBoxLayer, HintsFollowTheNearestOwnSettingUpTheParents)
{
    TPanel panel(&form);
    TLabel inner(&panel);
    inner.SetHint("hint");
    EXPECT_TRUE(inner.ShowHint());
    form.SetShowHint(false);
    EXPECT_FALSE(inner.ShowHint());
    panel.SetShowHint(true);
    EXPECT_TRUE(inner.ShowHint());
    inner.SetShowHint(false);
    EXPECT_FALSE(inner.ShowHint());
    // Switched off, the hint is swallowed: the window system shows none.
    bool asked = false;
    gApplication.OnShowHint = [&](TControl&, TPoint) { return asked = true; };
    EXPECT_TRUE(deliver_hint(inner, {0, 0}));
    EXPECT_FALSE(asked);
    inner.SetShowHint(true);
    EXPECT_TRUE(deliver_hint(inner, {0, 0}));
    EXPECT_TRUE(asked);
}

TEST_F(ComboBoxLayer, TheCaptionFlashReachesTheWindowSystem)
{
    backend.FlashWasActive = true;
    EXPECT_TRUE(flash_caption(form));
    EXPECT_EQ(backend.Log.back(), "flash Form");
    reset_application_state();
    EXPECT_FALSE(flash_caption(form)) << "without a window system nothing flashes";
}

} // namespace
