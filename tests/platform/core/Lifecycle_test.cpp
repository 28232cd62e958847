/*
 * Drives a World through object creation, activation, spawning, destruction and unloading, and
 * checks which component callbacks run and in what order. Recorder components append their
 * callbacks to the shared g_log, and the tests compare that list with the sequence expected. Awake
 * and OnEnable are logged by the time the call that causes them returns, while Start and Update
 * need a RunFrame and the teardown of a destroyed object needs EndFrame. Tests clear the log
 * between steps, so a comparison sees only what happened since the last clear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/Frames.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

// Global because Awake can run inside AddComponent, before a test could hand the new component a
// list of its own.
std::vector<std::string> g_log;

// Writes every lifecycle call as "<object>.<callback>".
class Recorder : public Component {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  SceneObject* link = nullptr;  // a reference a spawned copy must point at its own tree

 private:
  void Note(const char* what) { g_log.push_back(gameObject().name + "." + what); }
};
// The lambda runs during static initialisation, so Recorder is registered before a test creates
// one. The bool exists only to give that call a place to run.
const bool registered = [] {
  auto& type = ComponentTypes::Register<Recorder>("Recorder");
  // link is a raw pointer, so a plain copy would still point into the pattern's tree. Passing it
  // through the map swaps the target for its counterpart: a link to Blade's Edge becomes a link to
  // the Edge under Blade(Clone).
  type.remapReferences = [](Component& c, const ReferenceRemapper& map) {
    auto& r = static_cast<Recorder&>(c);
    r.link = map.Map(r.link);
  };
  return true;
}();

// A type the registry never heard of: the frame passes cannot know it has no callbacks.
class Unlisted : public Component {
 public:
  // Uses the same "<object>.<callback>" form as Recorder, so both kinds can be compared in one
  // list.
  void Update() override { g_log.push_back(gameObject().name + ".Update"); }
};

using test_support::RunFrame;

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  // Must stay above world, which is initialised from it: members are constructed in the order of
  // their declaration.
  Runtime runtime{test_support::CodeRuntimeOptions()};
  World& world = runtime.world();
};

TEST_F(Lifecycle, SceneLoadCreatesAndEnablesEverythingBeforeAnyStart) {
  world.BeginLoad();
  SceneObject* a = world.CreateObject("A");
  a->AddComponent<Recorder>();
  SceneObject* b = world.CreateObject("B", a);
  b->AddComponent<Recorder>();
  // Hidden is still active when its Recorder is added, yet it logs nothing: callbacks are held
  // back until EndLoad, and by then it has been switched off.
  SceneObject* hidden = world.CreateObject("Hidden");
  hidden->AddComponent<Recorder>();
  hidden->SetActive(false);
  world.EndLoad();
  EXPECT_EQ(g_log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  g_log.clear();
  RunFrame(world);
  EXPECT_EQ(g_log, (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update"}));
  g_log.clear();
  // An object inactive at load is created when it first becomes active.
  hidden->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Hidden.Awake", "Hidden.OnEnable"}));
}

TEST_F(Lifecycle, SpawnedCopyIsCreatedAtOnceAndStartedBeforeItsNextFrame) {
  SceneObject* pattern = world.CreateObject("Blade");
  // Switched off before its parts are added, so the tree and the link are complete by the time
  // Awake runs.
  pattern->SetActive(false);
  pattern->AddComponent<Recorder>()->link = world.CreateObject("Edge", pattern);
  pattern->FindChild("Edge")->AddComponent<Recorder>();
  g_log.clear();
  pattern->SetActive(true);  // creates the pattern itself
  g_log.clear();

  SceneObject* copy = world.Spawn(*pattern, Vec3{2, 3, 0});
  EXPECT_EQ(copy->name, "Blade(Clone)");
  // Only the root of the copy gets the "(Clone)" suffix; children keep their names, so lookups by
  // name work in the copy too.
  EXPECT_EQ(copy->FindChild("Edge")->name, "Edge");
  EXPECT_EQ(copy->transform().Position(), (Vec3{2, 3, 0}));
  EXPECT_EQ(copy->GetComponent<Recorder>()->link, copy->FindChild("Edge")) << "references follow the copy";
  EXPECT_EQ(g_log, (std::vector<std::string>{"Blade(Clone).Awake", "Blade(Clone).OnEnable", "Edge.Awake",
                                             "Edge.OnEnable"}));
  g_log.clear();
  RunFrame(world);
  // The pattern was activated but no frame has run since, so its two Starts are still owed and
  // come ahead of the copy's.
  EXPECT_EQ(g_log[0], "Blade.Start");
  EXPECT_EQ(g_log[1], "Edge.Start");
  EXPECT_EQ(g_log[2], "Blade(Clone).Start");
}

TEST_F(Lifecycle, DeactivatingCascadesToActiveDescendantsOnly) {
  SceneObject* root = world.CreateObject("Root");
  root->AddComponent<Recorder>();
  SceneObject* on = world.CreateObject("On", root);
  on->AddComponent<Recorder>();
  SceneObject* off = world.CreateObject("Off", root);
  off->AddComponent<Recorder>();
  off->SetActive(false);
  g_log.clear();
  root->SetActive(false);
  // Off was inactive already, so it has nothing to be told.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Root.OnDisable", "On.OnDisable"}));
  EXPECT_FALSE(on->activeInHierarchy());
  // An object's own flag is separate from the state it inherits. On keeps its flag while Root is
  // off, which is why reactivating Root brings back On but not Off.
  EXPECT_TRUE(on->activeSelf());
  g_log.clear();
  root->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Root.OnEnable", "On.OnEnable"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
  SceneObject* doomed = world.CreateObject("Doomed");
  auto* recorder = doomed->AddComponent<Recorder>();
  world.CreateObject("Child", doomed)->AddComponent<Recorder>();
  // Gets the Starts and first Updates out of the way, so that only the teardown is logged below.
  RunFrame(world);
  g_log.clear();
  world.Destroy(doomed);
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(&recorder->gameObject(), doomed) << "still valid for the rest of the frame";
  // Taken after Destroy but before EndFrame, so both objects are still counted; the drop of 2 is
  // Doomed and its Child.
  const size_t before = world.ObjectCount();
  world.EndFrame();
  // The whole tree is disabled before the first OnDestroy, so a component being destroyed finds
  // its relatives already disabled.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Doomed.OnDisable", "Child.OnDisable", "Doomed.OnDestroy",
                                             "Child.OnDestroy"}));
  EXPECT_EQ(world.ObjectCount(), before - 2);
  EXPECT_EQ(world.Find("Doomed"), nullptr);
}

TEST_F(Lifecycle, AfterADestroyTheUpdatePassCallsTheOthersInCreationOrder) {
  world.CreateObject("First")->AddComponent<Recorder>();
  SceneObject* doomed = world.CreateObject("Doomed");
  doomed->AddComponent<Recorder>();
  world.CreateObject("Unlisted")->AddComponent<Unlisted>();
  world.CreateObject("Last")->AddComponent<Recorder>();
  RunFrame(world);
  // Leaves a gap in the middle of the creation order. Newest, created afterwards, must go to the
  // end and not into that gap.
  world.Destroy(doomed);
  world.EndFrame();
  world.CreateObject("Newest")->AddComponent<Recorder>();
  g_log.clear();
  RunFrame(world);
  // Newest.Start leads because pending Starts run before the first Update of the frame. Had Newest
  // taken Doomed's place, its Update would come between First and Unlisted.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Newest.Start", "First.Update", "Unlisted.Update", "Last.Update",
                                             "Newest.Update"}));
}

TEST_F(Lifecycle, DisabledBeforeStartIsStartedWhenEnabledAgain) {
  SceneObject* o = world.CreateObject("O");
  auto* r = o->AddComponent<Recorder>();
  // Disabled after Awake and OnEnable but before a frame has run, so Start is still owed.
  r->SetEnabled(false);
  RunFrame(world);
  EXPECT_EQ(g_log, (std::vector<std::string>{"O.Awake", "O.OnEnable", "O.OnDisable"}));
  g_log.clear();
  r->SetEnabled(true);
  RunFrame(world);
  // Awake is not repeated. The owed Start comes in the first frame after enabling, ahead of
  // Update.
  EXPECT_EQ(g_log, (std::vector<std::string>{"O.OnEnable", "O.Start", "O.Update"}));
}

TEST_F(Lifecycle, LookupsAndKeptObjects) {
  SceneObject* root = world.CreateObject("Root");
  root->tag = "MainCamera";
  SceneObject* child = world.CreateObject("Child", root);
  auto* onChild = child->AddComponent<Recorder>();
  SceneObject* grandchild = world.CreateObject("Grandchild", child);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), onChild);
  EXPECT_EQ(grandchild->GetComponentInParent<Recorder>(), onChild);
  EXPECT_EQ(world.FindWithTag("MainCamera"), root);
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), onChild);
  child->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr) << "active descendants only";
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), onChild);

  SceneObject* kept = world.CreateObject("Kept");
  // Only Kept is marked, so unloading removes Root with its whole subtree and leaves a single
  // root.
  world.KeepAcrossLoads(kept);
  world.UnloadScene();
  EXPECT_EQ(world.Roots(), (std::vector<SceneObject*>{kept}));
}

}  // namespace
