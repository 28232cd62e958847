// The tutorial scene as the player meets it: the real content, stepped frame by frame. Cuts are
// the blade's trigger touching a target, so that they do not hang on a swing's timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/Component.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "scenarios/GameSceneHarness.h"
#include "tutorial/SceneLoader.h"
#include "tutorial/TutorialButtonHint.h"
#include "tutorial/TutorialEmoji.h"
#include "tutorial/TutorialSpawner.h"

namespace {

constexpr int TUTORIAL_SCENE = 1;
// Also the value of currentEmoji once the script is over: 0 is the opening, 1 to 3 are the targets
// in flight, and 4 is the end card.
constexpr int END_STEP = 4;  // cards: opening, enemy, gem, friend, end

class TutorialScript : public ::testing::Test {
 protected:
  // The extra frame lets the scene settle before a test looks at the cards or clicks. Prefs that a
  // test needs at the start must be stored before this call.
  void Load() {
    game.Start(TUTORIAL_SCENE);
    game.Step();
  }
  // After this the script is at step 1 and the enemy is in flight. The frame after the click comes
  // before any check of the target.
  void Begin() {
    Load();
    game.Click("TutorialStartButton");
    game.Step();
  }

  TutorialSpawner& script() { return game.Get<TutorialSpawner>("Tutorial"); }
  TutorialEmoji& target(const std::string& kind) { return game.Get<TutorialEmoji>("Targets/" + kind); }
  bool Active(const std::string& kind) { return game.Object("Targets/" + kind).activeSelf(); }
  float CardAlpha(int card) { return game.Get<platform::CanvasGroup>("TutorialCanvas/Card" + std::to_string(card)).alpha; }

  // The blade touches the target.
  void Cut(TutorialEmoji& t) {
    platform::Collider* blade = nullptr;
    // Picks the blade by its tag, since the pivot may hold other colliders. If several carry the
    // tag, the last one found is used.
    for (platform::Collider* c : game.Object("WeaponPivot").GetComponentsInChildren<platform::Collider>(true))
      if (c->gameObject().tag == "Player") blade = c;
    // A fatal assertion in a helper returns from the helper alone. The test is marked failed, but
    // its body runs on after the call.
    ASSERT_NE(blade, nullptr);
    // Calls the trigger handler directly through the base class, so no physics step has to find an
    // overlap and the cut lands at this exact point of the test.
    static_cast<platform::Component&>(t).OnTriggerEnter2D(*blade);
  }
  // Fails if the target has not frozen within the limit of 5.0. As in Cut, the failure does not
  // stop the calling test.
  void WaitForFreeze(TutorialEmoji& t) { ASSERT_TRUE(game.StepUntil([&] { return t.isFrozen(); }, 5.0)); }
  size_t Raised(const std::string& channel) const { return game.trace().Count(channel); }

  scenario::GameSceneHarness game;
};

TEST_F(TutorialScript, AtStartOnlyTheOpeningCardShowsAndNoTargetFlies) {
  Load();
  EXPECT_EQ(CardAlpha(0), 1.0f);
  for (int card = 1; card <= END_STEP; ++card) EXPECT_EQ(CardAlpha(card), 0.0f) << card;
  for (const char* kind : {"Enemy", "Gem", "Friend"}) EXPECT_FALSE(Active(kind)) << kind;
  EXPECT_EQ(script().currentEmoji(), 0);
}

TEST_F(TutorialScript, ACutBeforeTheFreezeLineMovesOnAtOnce) {
  Begin();
  EXPECT_EQ(CardAlpha(0), 0.0f);
  ASSERT_TRUE(Active("Enemy"));
  // Guards the premise of the test: the enemy is still above the freeze line, so the cut meets it
  // in flight and not while it waits for a hint.
  EXPECT_GT(target("Enemy").gameObject().transform().Position().y, TutorialEmoji::FREEZE_HEIGHT);
  Cut(target("Enemy"));
  // The next target is thrown within the same notification and is not hidden by it.
  EXPECT_EQ(script().currentEmoji(), 2);
  EXPECT_FALSE(Active("Enemy"));
  EXPECT_TRUE(Active("Gem"));
  EXPECT_EQ(Raised("Emoji.onKill"), 1u);
  // A little more time shows that the cut enemy does not freeze afterwards and bring up its card.
  game.StepSeconds(0.2);
  EXPECT_EQ(Raised("TutorialEmoji.onPause"), 0u);
  EXPECT_EQ(CardAlpha(1), 0.0f);
}

TEST_F(TutorialScript, AFrozenTargetWaitsForItsHintAndRetiresThreeQuartersOfASecondLater) {
  Begin();
  TutorialEmoji& enemy = target("Enemy");
  WaitForFreeze(enemy);
  EXPECT_EQ(CardAlpha(1), 1.0f);
  const platform::Vec3 frozenAt = enemy.gameObject().transform().Position();
  // Waiting alone must change nothing. The height is compared exactly, so even a slow drift of the
  // frozen target would fail.
  game.StepSeconds(3.0);
  EXPECT_EQ(enemy.gameObject().transform().Position().y, frozenAt.y);
  EXPECT_EQ(script().currentEmoji(), 1);

  game.Click("TutorialHintButton");
  // One frame is enough for the card to go and for the target to have dropped below the height
  // where it hung.
  game.Step();
  EXPECT_EQ(CardAlpha(1), 0.0f);
  EXPECT_LT(enemy.gameObject().transform().Position().y, frozenAt.y);
  // The single frame above plus 0.7 s stays under the 0.75 s after which the target retires. The
  // further 0.1 s below makes about 0.8 s and passes it.
  game.StepSeconds(0.7);
  EXPECT_EQ(script().currentEmoji(), 1);
  EXPECT_TRUE(Active("Enemy"));
  game.StepSeconds(0.1);
  EXPECT_EQ(script().currentEmoji(), 2);
  EXPECT_FALSE(Active("Enemy"));
  EXPECT_TRUE(Active("Gem"));
  // A target that retires uncut is reported as a miss, and just once.
  EXPECT_EQ(Raised("Emoji.onMiss"), 1u);
}

TEST_F(TutorialScript, ACutAfterTheHintMovesOnOnceNotTwice) {
  Begin();
  WaitForFreeze(target("Enemy"));
  game.Click("TutorialHintButton");
  // The hint has started the 0.75 s countdown, and the cut comes at 0.3 s, while that countdown is
  // still pending.
  game.StepSeconds(0.3);
  Cut(target("Enemy"));
  EXPECT_EQ(script().currentEmoji(), 2);
  // Runs well past the 0.75 s mark. A countdown left alive by the cut would move the script on to
  // step 3 or raise a miss.
  game.StepSeconds(1.0);
  EXPECT_EQ(script().currentEmoji(), 2);
  EXPECT_EQ(Raised("Emoji.onMiss"), 0u);
}

TEST_F(TutorialScript, AHintPressLeavesATargetInFlightAlone) {
  Begin();
  TutorialEmoji& enemy = target("Enemy");
  const float gravity = enemy.gameObject().GetComponent<platform::Rigidbody2D>()->gravityScale();
  // Raises the channel itself instead of clicking the button, so the press reaches a target that
  // has not frozen.
  TutorialButtonHint::onPress.Raise();
  EXPECT_EQ(enemy.gameObject().GetComponent<platform::Rigidbody2D>()->gravityScale(), gravity);
  // Longer than the 0.75 s to retirement. Had the press started the countdown, a miss and step 2
  // would show here.
  game.StepSeconds(0.8);
  EXPECT_EQ(Raised("Emoji.onMiss"), 0u);
  EXPECT_EQ(script().currentEmoji(), 1);
}

TEST_F(TutorialScript, ACutFriendCountsOneMissAndGoes) {
  Begin();
  Cut(target("Enemy"));
  Cut(target("Gem"));
  ASSERT_TRUE(Active("Friend"));
  // Cutting the friend is the mistake, so it raises a miss where the enemy raised a kill. The
  // script still moves on.
  Cut(target("Friend"));
  EXPECT_EQ(Raised("Emoji.onMiss"), 1u);
  EXPECT_FALSE(Active("Friend"));
  // Long enough for a late freeze or a second retirement of the same friend to show up in the
  // counts.
  game.StepSeconds(3.0);
  EXPECT_EQ(Raised("TutorialEmoji.onPause"), 0u);
  EXPECT_EQ(Raised("Emoji.onMiss"), 1u);
  EXPECT_EQ(script().currentEmoji(), END_STEP);
}

TEST_F(TutorialScript, TheEndCardStoresThePassAndLoadsTheGame) {
  Begin();
  Cut(target("Enemy"));
  Cut(target("Gem"));
  // Enemy and gem were cut in flight, so the friend is the one target here that is left to freeze
  // and needs a hint.
  TutorialEmoji& friendly = target("Friend");
  WaitForFreeze(friendly);
  EXPECT_EQ(CardAlpha(3), 1.0f);
  game.Click("TutorialHintButton");
  // Just over the 0.75 s to retirement, after which the last target hands over to the end card.
  game.StepSeconds(0.8);
  EXPECT_EQ(script().currentEmoji(), END_STEP);
  EXPECT_EQ(CardAlpha(END_STEP), 1.0f);
  EXPECT_TRUE(script().isFinished());

  game.Click("TutorialEndButton");
  EXPECT_EQ(platform::PrefsStore::GetInt(SceneLoader::TUTORIAL_PREFS), 1);
  EXPECT_EQ(game.prefs().ToJson()[SceneLoader::TUTORIAL_PREFS], 1);  // written through at once
  EXPECT_TRUE(game.Get<platform::Canvas>("Loader/LoadingCanvas").enabled());
  // The start of the tutorial scene is the first load in the trace, so the game's scene, index 2,
  // is the second.
  ASSERT_TRUE(game.StepUntilTraced("scene load", 2, 2.0));
  EXPECT_EQ(game.trace().Args("scene load").back(), nlohmann::json::array({2}));
}

// The cards' buttons click on the press, as every button of the game does (and, like theirs,
// the click follows the sound switch: the test below hears none).
TEST_F(TutorialScript, EveryCardsButtonClicksWhenPressed) {
  // Sequence gives entries as channel name plus arguments. Matching the whole string leaves out
  // other sounds, such as the swing at the start.
  auto clicks = [&] {
    const std::vector<std::string> sounds = game.trace().Sequence({"sound"});
    return std::count(sounds.begin(), sounds.end(), "sound [\"_click\"]");
  };
  Load();
  game.Click("TutorialStartButton");
  EXPECT_EQ(clicks(), 1);
  game.Step();
  Cut(target("Enemy"));
  // The enemy was cut and never needed its hint. The total is one start click, two hint clicks and
  // one end click, which makes 4.
  for (const char* kind : {"Gem", "Friend"}) {
    WaitForFreeze(target(kind));
    // Read after the freeze and compared straight after the click with no frame between, so the
    // sound has to come from the press itself.
    const auto before = clicks();
    game.Click("TutorialHintButton");
    EXPECT_EQ(clicks(), before + 1) << kind << "'s hint";
    game.StepSeconds(0.8);
  }
  ASSERT_TRUE(script().isFinished());
  game.Click("TutorialEndButton");
  EXPECT_EQ(clicks(), 4);
}

// Swing, cut, sound, buzz and counter of the tutorial (the start swings once), with sound and vibration switched off in the
// store: the tutorial plays them all the same.
TEST_F(TutorialScript, FeedbackIgnoresTheSwitchesAndTheFirstMissIsSilent) {
  // Both switches are stored before Begin starts the scene, so they are already off when its first
  // sound is due.
  platform::PrefsStore::SetInt("soundOff", 1);
  platform::PrefsStore::SetInt("vibrationOff", 1);
  Begin();
  Cut(target("Enemy"));
  // The two channels are compared as one ordered list: the swing of the start, then the kill
  // sound, then the buzz.
  EXPECT_EQ(game.trace().Sequence({"sound", "vibrate"}),
            (std::vector<std::string>{"sound [\"_attack1\"]", "sound [\"_killEnemy\"]", "vibrate [25]"}));
  EXPECT_EQ(game.Get<platform::Text>("TutorialCanvas/Counters/Kills/Value").text, "1");
  EXPECT_EQ(game.Get<platform::Text>("TutorialCanvas/Counters/Gems/Value").text, "0");
  game.StepSeconds(0.5);
  EXPECT_EQ(game.Object("TutorialCanvas/Counters/Kills").transform().localScale.x, 1.0f);  // popped and back

  for (const char* kind : {"Gem", "Friend"}) {  // two misses: the gem's and the friend's
    WaitForFreeze(target(kind));
    game.Click("TutorialHintButton");
    game.StepSeconds(0.8);
  }
  EXPECT_EQ(Raised("Emoji.onMiss"), 2u);
  EXPECT_EQ(game.trace().Args("sound").back(), nlohmann::json::array({"_tutorialFinish"}));
  // Swings sound too, so their number is taken off first. Of the two sounds left one is the
  // enemy's cut and one the finish, which leaves none for the gem's miss. The button clicks add
  // nothing, because the sound switch is off.
  EXPECT_EQ(game.trace().Count("sound") - game.trace().Count("Weapon.onAttack"), 2u);  // the cut and one finish
}

}  // namespace
