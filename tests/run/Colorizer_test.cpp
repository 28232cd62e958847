/*
 * Checks how a two-colour theme is painted on tagged objects, the camera and the current weapon,
 * and how kills swap it. Creation paints the default pair; during a run, counted kills bring the
 * counter down until the theme state flips and the colours blend over the next frames. A miss ends
 * the run and puts the defaults back, and a run start paints them again. The tests drive this with
 * the game's static events and step the world only where a blend needs time to pass.
 */
#include "run/Colorizer.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "run/ColorsData.h"
#include "run/Emoji.h"
#include "run/UI.h"
#include "run/WeaponSpawner.h"
#include "run/RunFeedbackTestSupport.h"
#include "support/TestRuntime.h"

using platform::Color;

struct ColorizerTestAccess {
  static void SetColors(Colorizer& c, ColorsData* colors) { c._colorsData = colors; }
  static bool State(const Colorizer& c) { return c._state; }
  static int KillsLeft(const Colorizer& c) { return c._killToColorize; }
};

namespace {

const Color FOREGROUND{0.9f, 0.2f, 0.1f, 1.0f};
const Color BACKGROUND{0.1f, 0.1f, 0.3f, 1.0f};

// Alpha is left out of the comparison; the tolerance is for colours that come out of a blend.
void ExpectNear(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3f);
  EXPECT_NEAR(actual.g, expected.g, 1e-3f);
  EXPECT_NEAR(actual.b, expected.b, 1e-3f);
}

class ColorizerTest : public run_feedback_test::FeedbackTest {
 protected:
  ColorizerTest() : FeedbackTest(test_support::CodeRuntimeOptions(7)) {  // the colours these tests expect are seed 7's
    colors.color1 = FOREGROUND;
    colors.color2 = BACKGROUND;
    // The camera and the tagged label must exist before the colorizer loads, because creation
    // paints what it finds then.
    auto* cameraObject = world.CreateObject("Camera");
    cameraObject->tag = "MainCamera";
    camera = cameraObject->AddComponent<platform::Camera>();
    auto* label = world.CreateObject("Label");
    label->tag = "Colorize";
    text = label->AddComponent<platform::Text>();
    particles = label->AddComponent<platform::ParticleSystem>();
    world.CreateObject("Plain")->AddComponent<platform::Text>();

    world.BeginLoad();
    colorizer = world.CreateObject("Colorizer")->AddComponent<Colorizer>();
    // Set before EndLoad, since the default paint is already on screen when loading ends and needs
    // the colours.
    ColorizerTestAccess::SetColors(*colorizer, &colors);
    world.EndLoad();
  }

  void Kill(int count, Emotion kind = Emotion::Enemy) {
    for (int i = 0; i < count; ++i) Emoji::onKill.Raise(kind);
  }

  ColorsData colors;
  platform::Camera* camera = nullptr;
  platform::Text* text = nullptr;
  platform::ParticleSystem* particles = nullptr;
  Colorizer* colorizer = nullptr;
};

TEST_F(ColorizerTest, CreationPaintsTheDefaultThemeOnTaggedObjectsAndTheCamera) {
  EXPECT_EQ(text->color, FOREGROUND);
  EXPECT_EQ(particles->materialColor, FOREGROUND);
  EXPECT_EQ(camera->backgroundColor, BACKGROUND);
  EXPECT_TRUE(ColorizerTestAccess::State(*colorizer));
}

TEST_F(ColorizerTest, TheFifthCountedKillOfARunBlendsToTheSwappedTheme) {
  Kill(7);  // no run yet: not counted
  UI::onGameStart.Raise();
  Kill(2);
  Kill(3, Emotion::Friend);
  Kill(2, Emotion::Gem);
  EXPECT_TRUE(ColorizerTestAccess::State(*colorizer));
  // Friends don't count: 2 enemies and 2 gems take the opening 5 down to 1.
  EXPECT_EQ(ColorizerTestAccess::KillsLeft(*colorizer), 1);

  Kill(1);
  // The state flips at once with the fifth kill, while the colours take time to follow; a new
  // count from 1 to 9 is drawn at the same moment.
  EXPECT_FALSE(ColorizerTestAccess::State(*colorizer));
  EXPECT_GE(ColorizerTestAccess::KillsLeft(*colorizer), 1);
  EXPECT_LE(ColorizerTestAccess::KillsLeft(*colorizer), 9);

  run_feedback_test::StepFor(world, 0.5);
  ExpectNear(text->color, BACKGROUND);
  ExpectNear(camera->backgroundColor, FOREGROUND);
}

// The screens after a run must be readable: a blend cut short by the end of the run paints no more.
TEST_F(ColorizerTest, ARunEndInTheMiddleOfABlendPaintsDefaultsForGoodAndStopsCounting) {
  UI::onGameStart.Raise();
  Kill(5);
  run_feedback_test::StepFor(world, 0.05);
  // Red is on its way from 0.1 to 0.9, so anything above 0.11 shows the miss will interrupt a
  // running blend.
  ASSERT_GT(camera->backgroundColor.r, BACKGROUND.r + 0.01f) << "the blend had begun";
  Emoji::onMiss.Raise();
  EXPECT_EQ(text->color, FOREGROUND);
  EXPECT_EQ(camera->backgroundColor, BACKGROUND);
  EXPECT_TRUE(ColorizerTestAccess::State(*colorizer));

  // Long enough for the blend to have finished had it gone on, so a task still painting would show
  // here.
  run_feedback_test::StepFor(world, 0.5);
  EXPECT_EQ(text->color, FOREGROUND);
  EXPECT_EQ(camera->backgroundColor, BACKGROUND);
  EXPECT_TRUE(ColorizerTestAccess::State(*colorizer));

  // The count drawn at the last switch is kept: kills after the miss don't lower it and the next
  // run start doesn't draw it again.
  const int left = ColorizerTestAccess::KillsLeft(*colorizer);
  Kill(3);
  EXPECT_EQ(ColorizerTestAccess::KillsLeft(*colorizer), left);

  UI::onGameStart.Raise();
  EXPECT_EQ(text->color, FOREGROUND);
  EXPECT_EQ(ColorizerTestAccess::KillsLeft(*colorizer), left);

  // The next switch blends from the default pair on screen, without a jump.
  Kill(left);
  run_feedback_test::StepFor(world, 1.0 / 60.0);
  // After one frame red must still be under 0.2; a blend that began from the swapped pair would
  // start near 0.9.
  EXPECT_LT(camera->backgroundColor.r, BACKGROUND.r + 0.1f);
}

TEST_F(ColorizerTest, ANewWeaponKeepsItsColoursUntilTheNextPaint) {
  auto* model = world.CreateObject("Blade");
  auto* blade = model->AddComponent<platform::SpriteRenderer>();
  auto* trail = world.CreateObject("Trail", model)->AddComponent<platform::ParticleSystem>();
  // Only this system has trails switched on, which decides whose trail colour the paint may touch.
  trail->trailEnabled = true;
  auto* sparks = world.CreateObject("Sparks", model)->AddComponent<platform::ParticleSystem>();
  const Color authored{0.5f, 0.5f, 0.5f, 1.0f};
  blade->color = trail->materialColor = trail->trailMaterialColor = sparks->trailMaterialColor = authored;

  // The model and its children carry no tag, so this event is how the colorizer learns of them; it
  // remembers the weapon without painting it.
  WeaponSpawner::onWeaponSwitch.Raise(model);
  EXPECT_EQ(blade->color, authored);

  UI::onGameStart.Raise();
  EXPECT_EQ(blade->color, FOREGROUND);
  EXPECT_EQ(trail->materialColor, FOREGROUND);
  EXPECT_EQ(trail->trailMaterialColor, FOREGROUND);
  EXPECT_EQ(sparks->materialColor, FOREGROUND);
  EXPECT_EQ(sparks->trailMaterialColor, authored);  // no trail to paint
}

}  // namespace
