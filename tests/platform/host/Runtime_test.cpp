// What a runtime built in code is handed comes and goes with it.
#include "platform/host/Runtime.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/ScriptedAds.h"
#include "platform/ads/AdProvider.h"
#include "platform/core/Time.h"
#include "platform/gameservices/ServicesCatalogue.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderTestSupport.h"
#include "support/TestRuntime.h"

namespace {

using namespace platform;

// The inner braces set the runtime's life: the globals are read once while it lives and again
// after its destructor has run. The canvas is declared after the runtime and so is destroyed
// before it.
TEST(Runtime, WhatItIsHandedIsCurrentWhileItLivesAndGoneAfter) {
  {
    RuntimeOptions options = ads_test::WithScriptedAds(test_support::AtGameSpeed(1.5f));
    options.fixedDeltaTime = 0.01f;
    ServicesCatalogue catalogue;
    catalogue.achievements.push_back({"UNLOCK_KILLS", "a1", "", ""});
    options.servicesCatalogue = catalogue;
    Runtime runtime(options);
    render_test::Canvas canvas(runtime, 10, 10);
    EXPECT_EQ(Renderer::Current(), &canvas.renderer());
    EXPECT_EQ(ads::AdProvider::Current(), &ads_test::ScriptedAdsOf(runtime));
    EXPECT_EQ(ServicesCatalogue::IdOf(ServicesCatalogue::Current().achievements, "UNLOCK_KILLS"), "a1");
    EXPECT_EQ(Time::timeScale, 1.5f);
    EXPECT_EQ(Time::fixedDeltaTime, 0.01f);
  }
  EXPECT_EQ(Renderer::Current(), nullptr);
  EXPECT_EQ(ads::AdProvider::Current(), nullptr);
  EXPECT_TRUE(ServicesCatalogue::Current().achievements.empty());
  // The options above use 1.5 and 0.01, unlike the defaults of 1 and 0.02 expected here, so a
  // value left behind by the runtime would show.
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(Time::fixedDeltaTime, 0.02f);
}

TEST(Runtime, ALanguageTheGameDoesNotHaveStopsItsStartWithOneLine) {
  RuntimeOptions options = test_support::CodeRuntimeOptions();
  options.lang = "de";
  try {
    Runtime runtime(options);
    ADD_FAILURE() << "a runtime started in a language the game does not have";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "no language \"de\" (en or ru)");
  }
  // A constructor that throws gets no destructor call, so the failed runtime must not stay
  // registered as the current one; if it did, the next runtime in the process would be refused as
  // a second.
  EXPECT_EQ(Runtime::CurrentOrNull(), nullptr);
}

TEST(Runtime, ASecondWhileOneLivesIsRefusedAndTheFirstGoesOnUntouched) {
  RuntimeOptions options = test_support::CodeRuntimeOptions();
  options.fixedDeltaTime = 0.01f;
  Runtime first(options);
  // Written before the refused start and read after it, like the 0.01 step: either would show it
  // if the second constructor had reset shared state before throwing.
  PrefsStore::SetInt("kept", 4);
  try {
    Runtime second(test_support::CodeRuntimeOptions(9));
    ADD_FAILURE() << "a second runtime started beside the first";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "another game runtime still runs in this process; end it first");
  }
  EXPECT_EQ(Runtime::CurrentOrNull(), &first);
  EXPECT_EQ(PrefsStore::GetInt("kept"), 4);
  EXPECT_EQ(Time::fixedDeltaTime, 0.01f);
  // Being current is not enough: the first runtime must still step, and its count of 3 shows that
  // no frames were added or lost by the attempt.
  first.StepFrames(3);
  EXPECT_EQ(Time::frameCount, 3);
}

}  // namespace
