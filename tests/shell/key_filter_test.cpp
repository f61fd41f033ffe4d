// The key-repeat filter on the message event of the window layer: message
// sequences as they come from a held or pressed key, each message with what
// the look into the queue finds at that moment.
#include "core/state/reset_all_state.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/start/key_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using vx::widgets::TMessage;
using vx::widgets::WM_CHAR;
using vx::widgets::WM_KEYDOWN;
using vx::widgets::WM_KEYUP;

constexpr std::uint32_t WM_SYSKEYDOWN = 0x0104;

struct Step {
    std::uint32_t msg;
    int key;
    bool keyUpQueued; // a key-up waits in the queue when this message comes
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::string passed; // "p" passed on, "d" dropped, per step
};

class KeyFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_all_state();
        vx::widgets::set_backend(&backend);
    }
    void TearDown() override
    {
        vx::reset_all_state();
        vx::widgets::set_backend(nullptr);
    }
    vx::widgets::TRecordingBackend backend;
};

TEST_F(KeyFilterTest, DropsOnlyRepeatsWhoseKeyUpIsAlreadyQueued)
{
    const int A = 65, B = 66;
    const std::vector<Case> cases = {
        {"single press passes unchanged", {{WM_KEYDOWN, A, false}, {WM_CHAR, 'a', true}, {WM_KEYUP, A, false}}, "ppp"},
        {"held key: repeats with the key-up queued are dropped, the key-up passes",
         {{WM_KEYDOWN, A, false},
          {WM_CHAR, 'a', false},
          {WM_KEYDOWN, A, false},
          {WM_CHAR, 'a', false},
          {WM_KEYDOWN, A, true},
          {WM_KEYDOWN, A, true},
          {WM_KEYUP, A, false},
          // the watch ended with the key-up: a new press passes
          {WM_KEYDOWN, A, true}},
         "ppppddpp"},
        {"another key ends the watch and is not watched itself",
         {{WM_KEYDOWN, A, false}, {WM_KEYDOWN, B, true}, {WM_KEYDOWN, B, true}, {WM_KEYDOWN, B, true}},
         "pppd"},
        {"a system key ends the watch",
         {{WM_KEYDOWN, A, false}, {WM_SYSKEYDOWN, 18, false}, {WM_KEYDOWN, A, true}}, "ppp"},
        {"messages outside the keyboard range leave the watch alone",
         {{WM_KEYDOWN, A, false}, {0x0200, 0, false}, {WM_KEYDOWN, A, true}}, "ppd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vx::reset_all_state();
        vx::widgets::set_backend(&backend);
        std::vector<TMessage> reached;
        vx::widgets::set_message_event([&](const TMessage& m, bool&) { reached.push_back(m); });
        P_CreateKeyFilter();
        std::string got;
        for (const auto& s : c.steps) {
            backend.KeyUpWaiting = s.keyUpQueued;
            const bool dropped = vx::widgets::deliver_message({s.msg, s.key});
            got += dropped ? 'd' : 'p';
        }
        EXPECT_EQ(got, c.passed);
        // The previous message event saw exactly the messages passed on.
        EXPECT_EQ(reached.size(), static_cast<std::size_t>(std::count(got.begin(), got.end(), 'p')));
        P_FreeKeyFilter();
    }
}

TEST_F(KeyFilterTest, FreeingPutsThePreviousEventBackAndStopsWatching)
{
    int previousCalls = 0;
    vx::widgets::set_message_event([&](const TMessage&, bool&) { ++previousCalls; });
    P_CreateKeyFilter();
    const TvxKeyFilter* filter = vx::gKeyFilter.KeyFilter.get();
    ASSERT_NE(filter, nullptr);
    vx::widgets::deliver_message({WM_KEYDOWN, 40});
    EXPECT_TRUE(filter->KeyDownSeen());
    EXPECT_EQ(filter->WatchedKey(), 40);
    P_FreeKeyFilter();
    // The previous event is in place again: the freed filter is never called.
    backend.KeyUpWaiting = true;
    EXPECT_FALSE(vx::widgets::deliver_message({WM_KEYDOWN, 40}));
    EXPECT_EQ(previousCalls, 2);
    // Without any event the window system stops handing keys over.
    vx::widgets::set_message_event({});
    backend.Log.clear();
    P_CreateKeyFilter();
    P_FreeKeyFilter();
    EXPECT_EQ(backend.Log, (std::vector<std::string>{"watch messages on", "watch messages off"}));
}

} // namespace
