// Joins that say how long a component listens: the runtime leaves for it at the right moment.
#include <gtest/gtest.h>

#include "platform/core/EventChannel.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

// These channels outlive each test's World and are shared by the tests below, so an entry left
// behind by one test would spoil the listener counts of the next.
EventChannel<int> g_kill("JoinTest.onKill");
EventChannel<> g_runStart("JoinTest.onRunStart");
EventChannel<> g_runEnd("JoinTest.onRunEnd");

// Joins g_kill in one of the four ways and counts what it hears.
class Listener : public Component {
 public:
  enum class Way { WhileEnabled, ForLife, Once, ForRun };
  Way way = Way::WhileEnabled;
  int heard = 0;

  // A run's listener does not join g_kill here. It listens for life to the start and end channels,
  // and their handlers join and leave g_kill.
  void Awake() override {
    if (way == Way::ForLife) JoinForLife(g_kill, &Listener::OnKill);
    if (way == Way::ForRun) {
      JoinForLife(g_runStart, &Listener::OnRunStart);
      JoinForLife(g_runEnd, &Listener::OnRunEnd);
    }
  }
  // Runs at every enabling. WhileEnabled has to join anew each time because its entry was dropped
  // at the last disabling; Once makes the same call again but must not gain a second entry.
  void OnEnable() override {
    if (way == Way::WhileEnabled) JoinWhileEnabled(g_kill, &Listener::OnKill);
    if (way == Way::Once) JoinOnce(g_kill, &Listener::OnKill);
  }
  void OnKill(int) { ++heard; }
  void OnRunStart() { JoinForRun(g_kill, &Listener::OnKill); }
  void OnRunEnd() { LeaveRun(); }
};

class ChannelJoins : public ::testing::Test {
 protected:
  // The object is inactive while the component is added, so Awake and OnEnable wait until way is
  // set. On an active object they would run with the default, WhileEnabled, whatever the test
  // asked for.
  Listener& Make(Listener::Way way) {
    object = world.CreateObject("Listener");
    object->SetActive(false);
    Listener* listener = object->AddComponent<Listener>();
    listener->way = way;
    object->SetActive(true);
    return *listener;
  }
  // Deactivates and activates the object again, as a screen switch would.
  void Reactivate() {
    object->SetActive(false);
    object->SetActive(true);
  }
  // How many times one raise is heard.
  int HeardPerRaise(Listener& listener) {
    // Takes the difference, so raises made earlier in a test do not count. A result of 2 means two
    // entries are joined.
    const int before = listener.heard;
    g_kill.Raise(1);
    return listener.heard - before;
  }

  World world;
  SceneObject* object = nullptr;
};

TEST_F(ChannelJoins, JoinedWhileEnabledIsHeardOnceAfterItsObjectIsReactivated) {
  Listener& listener = Make(Listener::Way::WhileEnabled);
  EXPECT_EQ(HeardPerRaise(listener), 1);
  object->SetActive(false);
  EXPECT_EQ(HeardPerRaise(listener), 0);
  object->SetActive(true);
  // 1 and not 2: the entry from before the deactivation is gone, and the new enabling added just
  // one.
  EXPECT_EQ(HeardPerRaise(listener), 1);
  listener.SetEnabled(false);
  EXPECT_EQ(HeardPerRaise(listener), 0);
  listener.SetEnabled(true);
  EXPECT_EQ(HeardPerRaise(listener), 1);
}

TEST_F(ChannelJoins, JoinedForLifeIsHeardWhileInactiveAndLeftWhenDestroyed) {
  Listener& listener = Make(Listener::Way::ForLife);
  object->SetActive(false);
  EXPECT_EQ(HeardPerRaise(listener), 1);
  Reactivate();
  EXPECT_EQ(HeardPerRaise(listener), 1);
  world.Destroy(object);
  // The count is read only after the frame has ended, so the check does not rely on Destroy taking
  // effect at once.
  world.EndFrame();
  EXPECT_EQ(g_kill.ListenerCount(), 0u);
}

TEST_F(ChannelJoins, JoinedOnceStaysJoinedAndASecondEnablingJoinsNothingMore) {
  Listener& listener = Make(Listener::Way::Once);
  Reactivate();
  Reactivate();
  // Make and the two reactivations enable the component three times, yet one raise is heard once.
  // The entry also survives deactivation, as the next check shows.
  EXPECT_EQ(HeardPerRaise(listener), 1);
  object->SetActive(false);
  EXPECT_EQ(HeardPerRaise(listener), 1);
  world.Destroy(object);
  world.EndFrame();
  EXPECT_EQ(g_kill.ListenerCount(), 0u);
}

TEST_F(ChannelJoins, JoinedForRunLeavesEveryJoinOfTheRunAtItsEnd) {
  Listener& listener = Make(Listener::Way::ForRun);
  EXPECT_EQ(HeardPerRaise(listener), 0);
  g_runStart.Raise();
  EXPECT_EQ(HeardPerRaise(listener), 1);
  g_runStart.Raise();  // a second start during the run joins a second time
  EXPECT_EQ(HeardPerRaise(listener), 2);
  // One LeaveRun drops both joins of the run, so the count goes from 2 to 0. The life-long joins
  // stay, which is why the next start is heard.
  g_runEnd.Raise();
  EXPECT_EQ(HeardPerRaise(listener), 0);
  g_runStart.Raise();
  EXPECT_EQ(HeardPerRaise(listener), 1);
  // The scene goes while a run is still open, so the run's entry must be dropped without OnRunEnd
  // being raised.
  world.UnloadScene();
  EXPECT_EQ(g_kill.ListenerCount(), 0u);
  EXPECT_EQ(g_runStart.ListenerCount(), 0u);
}

// Not a Component, so no runtime lifecycle leaves for it: its entries go only through a connection
// or with the channel.
struct Counter {
  int heard = 0;
  void OnKill(int) { ++heard; }
};

TEST(ScopedConnection, LeavesWhenItGoesAndOnlyItsOwnEntry) {
  EventChannel<int> channel("JoinTest.onScoped");
  Counter counter;
  channel.Join(&counter, &Counter::OnKill);  // the same handler joined by hand stays
  {
    ScopedConnection first = channel.Connect(&counter, &Counter::OnKill);
    ScopedConnection moved;
    EXPECT_TRUE(first.Connected());
    moved = std::move(first);
    EXPECT_FALSE(first.Connected());
    EXPECT_TRUE(moved.Connected());
    channel.Raise(1);
    // One call through the entry joined by hand and one through the connection. The move handed
    // over the entry without adding another. After the block only the hand-joined one is left, so
    // the next raise makes 3.
    EXPECT_EQ(counter.heard, 2);
  }
  channel.Raise(1);
  EXPECT_EQ(counter.heard, 3);
  // Released, an entry stays for good; a connection to a channel that has gone is inert.
  Connection kept = ScopedConnection(channel.Connect(&counter, &Counter::OnKill)).Release();
  // The temporary ScopedConnection has already been destroyed, but Release took the entry from it
  // first. The two listeners are this entry and the one joined by hand.
  EXPECT_TRUE(kept.Connected());
  EXPECT_EQ(channel.ListenerCount(), 2u);
  ScopedConnection outliving;
  {
    EventChannel<int> shortLived("JoinTest.onShortLived");
    outliving = shortLived.Connect(&counter, &Counter::OnKill);
  }
  // The channel was destroyed before the connection, so the connection has nothing left to leave
  // when it goes in turn.
  EXPECT_FALSE(outliving.Connected());
}

}  // namespace
