/*
 * Checks when the coroutine tasks of a component run and what ends them. A Runner logs each
 * segment it reaches, the fixture advances the world by frames of 0.1 s, and the tests compare the
 * log and the number of tasks left. Stopping all tasks or deactivating the object ends them;
 * disabling the component does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/Frames.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

class Runner : public Component {
 public:
  std::vector<std::string> log;
  bool stopInside = false;

  // id is taken by value because the coroutine outlives the caller's temporary string: it is read
  // again after each co_await.
  FrameTask Counting(std::string id) {
    log.push_back(id + ":0");
    co_await NextFrame();
    log.push_back(id + ":1");
    if (stopInside) {
      StopAllTasks();
      log.push_back(id + ":after-stop");  // the segment that stopped itself runs to its end
    }
    co_await NextFrame();
    log.push_back(id + ":2");
  }
  FrameTask Waiting(float seconds) {
    co_await WaitForSeconds(seconds);
    log.push_back("waited@" + std::to_string(Time::frameCount));
  }
};

class Tasks : public ::testing::Test {
 protected:
  // The members below depend on their order: world refers to runtime, object is made in world, and
  // runner is added to object.
  explicit Tasks(RuntimeOptions options = test_support::CodeRuntimeOptions()) : runtime(std::move(options)) {}
  void Frame() { test_support::RunFrame(world, 0.1); }
  Runtime runtime;
  World& world = runtime.world();
  SceneObject* object = world.CreateObject("Runner");
  Runner* runner = object->AddComponent<Runner>();
};

TEST_F(Tasks, FirstSegmentRunsBeforeStartReturnsThenOneSegmentAFrame) {
  runner->StartTask(runner->Counting("a"));
  EXPECT_EQ(runner->log, (std::vector<std::string>{"a:0"}));
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(runner->log, (std::vector<std::string>{"a:0", "a:1", "a:2"}));
  EXPECT_EQ(world.TaskCount(), 0u);
}

// 0.1 s frames count 0.2 s each.
class TasksAtDoubleSpeed : public Tasks {
 protected:
  TasksAtDoubleSpeed() : Tasks(test_support::AtGameSpeed(2.0f)) {}
};

TEST_F(TasksAtDoubleSpeed, SecondsAreScaledTime) {
  runner->StartTask(runner->Waiting(1.0f));
  // Each frame counts 0.1 * 2 = 0.2 s, so 1 s is reached at frame 5; the sixth frame shows that
  // the task does not log again.
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(runner->log, (std::vector<std::string>{"waited@5"}));
}

TEST_F(Tasks, StoppingFromInsideEndsEveryTaskOfTheComponent) {
  runner->stopInside = true;
  runner->StartTask(runner->Counting("a"));
  runner->StartTask(runner->Counting("b"));
  Frame();
  Frame();
  // b was due for its second segment in the same frame, but a stopped it first, so "b:1" is
  // missing.
  EXPECT_EQ(runner->log, (std::vector<std::string>{"a:0", "b:0", "a:1", "a:after-stop"}));
  EXPECT_EQ(world.TaskCount(), 0u);
}

TEST_F(Tasks, DeactivationEndsTasksButDisablingDoesNot) {
  runner->StartTask(runner->Counting("a"));
  runner->SetEnabled(false);
  Frame();
  EXPECT_EQ(runner->log.back(), "a:1") << "a disabled component's tasks go on";
  runner->SetEnabled(true);
  object->SetActive(false);
  // Activating the object again does not revive the task: two more frames pass and "a:2" is never
  // logged.
  object->SetActive(true);
  Frame();
  Frame();
  EXPECT_EQ(runner->log.back(), "a:1") << "deactivation ended the task";
  EXPECT_EQ(world.TaskCount(), 0u);
}

TEST_F(Tasks, AnInactiveObjectStartsNoTask) {
  object->SetActive(false);
  runner->StartTask(runner->Counting("a"));
  // Not even the first segment ran, so calling Counting by itself executes none of its body.
  EXPECT_TRUE(runner->log.empty());
  EXPECT_EQ(world.TaskCount(), 0u);
}

}  // namespace
