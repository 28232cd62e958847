/*
 * Pins down how an EventChannel treats its listeners: calling order, duplicates, leaving, and
 * changes made while a raise is under way. Each case of the table sets up two listeners on a fresh
 * channel, raises 1 and then 2, and compares the shared log, where every line carries the
 * listener's id and the value. Two further tests cover the trace line of a raise, and finding a
 * channel by name and removing an owner's entries.
 */
#include "platform/core/EventChannel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/CaseNames.h"

using platform::EventChannel;

namespace {

enum class Mood { Calm = 0, Angry = 1 };
MOODCUT_ENUM_NAMES(Mood, {{0, "Calm"}, {1, "Angry"}});

// Its handlers append to a log shared between listeners, so the order of calls across them can be
// compared. Only LeaveSelf and JoinOther use channel, to change the list from inside a raise.
struct Listener {
  std::vector<std::string>* log;
  std::string id;
  EventChannel<int>* channel = nullptr;
  void OnValue(int v) { log->push_back(id + ":" + std::to_string(v)); }
  void OnOther(int v) { log->push_back(id + "/other:" + std::to_string(v)); }
  void LeaveSelf(int v) {
    log->push_back(id + ":leaves:" + std::to_string(v));
    channel->Leave(this, &Listener::LeaveSelf);
  }
  // Adds one more OnValue entry at each call. With a alone, raise 1 logs only the joining; raise 2
  // logs the joining again and then "a:2" from the entry added in raise 1, while the newest entry
  // waits.
  void JoinOther(int v) {
    log->push_back(id + ":joins:" + std::to_string(v));
    channel->Join(this, &Listener::OnValue);
  }
};

// setup is a plain function pointer, so the lambdas in the table cannot capture anything; all they
// need comes in as arguments.
struct ChannelCase {
  const char* what;
  // Builds the listener list; returns what two raises (1 then 2) log.
  void (*setup)(EventChannel<int>&, Listener&, Listener&);
  std::vector<std::string> expected;
};

class ChannelSemantics : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelSemantics, TwoRaisesLogExactly) {
  std::vector<std::string> log;
  EventChannel<int> channel("Test.onValue");
  Listener a{&log, "a", &channel}, b{&log, "b", &channel};
  GetParam().setup(channel, a, b);
  channel.Raise(1);
  channel.Raise(2);
  EXPECT_EQ(log, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChannelSemantics,
    ::testing::Values(
        ChannelCase{"joining order is calling order",
                    [](auto& c, auto& a, auto& b) {
                      // b joins first, so an order by name would not pass.
                      c.Join(&b, &Listener::OnValue);
                      c.Join(&a, &Listener::OnValue);
                    },
                    {"b:1", "a:1", "b:2", "a:2"}},
        ChannelCase{"a duplicate join runs twice",
                    [](auto& c, auto& a, auto&) {
                      c.Join(&a, &Listener::OnValue);
                      c.Join(&a, &Listener::OnValue);
                    },
                    {"a:1", "a:1", "a:2", "a:2"}},
        ChannelCase{"leave removes only the last matching entry",
                    [](auto& c, auto& a, auto& b) {
                      c.Join(&a, &Listener::OnValue);
                      c.Join(&b, &Listener::OnValue);
                      c.Join(&a, &Listener::OnValue);
                      // The entries a, b, a become a, b. Had the first match been removed, b would
                      // be called before a.
                      c.Leave(&a, &Listener::OnValue);
                    },
                    {"a:1", "b:1", "a:2", "b:2"}},
        ChannelCase{"leave matches owner and handler both",
                    [](auto& c, auto& a, auto& b) {
                      c.Join(&a, &Listener::OnValue);
                      c.Join(&a, &Listener::OnOther);
                      // The right handler but the wrong owner, so nothing is removed; the next
                      // line matches both and takes out OnOther alone.
                      c.Leave(&b, &Listener::OnValue);
                      c.Leave(&a, &Listener::OnOther);
                    },
                    {"a:1", "a:2"}},
        ChannelCase{"leaving what is absent does nothing",
                    [](auto& c, auto& a, auto& b) {
                      // Tried on an empty channel first, and below on one that holds only b's
                      // entry.
                      c.Leave(&a, &Listener::OnValue);
                      c.Join(&b, &Listener::OnValue);
                      c.Leave(&a, &Listener::OnValue);
                    },
                    {"b:1", "b:2"}},
        ChannelCase{"a leave during a raise counts from the next raise",
                    [](auto& c, auto& a, auto& b) {
                      // a has left by the time b is called in raise 1, yet b is not skipped; raise
                      // 2 reaches b alone.
                      c.Join(&a, &Listener::LeaveSelf);
                      c.Join(&b, &Listener::OnValue);
                    },
                    {"a:leaves:1", "b:1", "b:2"}},
        ChannelCase{"a join during a raise counts from the next raise",
                    [](auto& c, auto& a, auto&) { c.Join(&a, &Listener::JoinOther); },
                    {"a:joins:1", "a:joins:2", "a:2"}},
        ChannelCase{"a listener leaving another during the raise still lets it run once",
                    [](auto& c, auto& a, auto& b) {
                      // In raise 1 this runs before b's OnValue and removes it, but b still logs
                      // "b:1". In raise 2 there is nothing left to remove and nothing is logged.
                      c.Join(&a, &b, [&c, &b](int) { c.Leave(&b, &Listener::OnValue); });
                      c.Join(&b, &Listener::OnValue);
                    },
                    {"b:1"}}), test_support::CaseName());

TEST(EventChannel, EmptyRaiseDoesNothingAndIsTracedWithArguments) {
  std::vector<std::string> lines;
  platform::Trace::SetSink([&](const std::string& line) { lines.push_back(line); });
  EventChannel<Mood, int, bool, std::string> channel("Test.onMood");
  channel.Raise(Mood::Angry, 3, true, "soundOff");
  // The sink holds a reference to lines, so it is taken off before the assertions: a failed ASSERT
  // returns at once and would leave it pointing at a dead vector.
  platform::Trace::SetSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  // The enum is traced by its registered name, the number and the bool bare, and the string in
  // quotes. Searching for a part of the line leaves room for other keys around it.
  EXPECT_NE(lines[0].find(R"("kind":"channel","name":"Test.onMood","args":["Angry",3,true,"soundOff"])"),
            std::string::npos)
      << lines[0];
}

TEST(EventChannel, RegisteredByNameAndForgottenWithItsOwner) {
  std::vector<std::string> log;
  EventChannel<int> channel("Test.registered");
  EXPECT_EQ(platform::ChannelBase::Find("Test.registered"), &channel);
  Listener a{&log, "a", &channel};
  channel.Join(&a, &Listener::OnValue);
  channel.Join(&a, &Listener::OnOther);
  // One call drops both handlers of the owner, where Leave would take a single matching entry.
  platform::ChannelBase::ForgetOwner(&a);
  EXPECT_EQ(channel.ListenerCount(), 0u);
}

}  // namespace
