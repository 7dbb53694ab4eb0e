/*
 * Starts a developer's stack once and then, each frame, fires the events of the update tasks whose
 * keys went down. Both hooks ask Is::DebugBuild first, so in other builds neither the stack nor a
 * key does anything.
 */
#include "framework/jobs/TestHandler.h"

#include "engine/input/Input.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/jobs/EventStack.h"
#include "framework/run/Is.h"

namespace zelmar {

void TestHandler::ClsTask::Describe(TypeInfo<ClsTask>& type) {
  type.Field("Name", &ClsTask::Name)
      .Field("Description", &ClsTask::Description)
      .Field("KeyCode", &ClsTask::KeyCode)
      .Field("EngineEvent", &ClsTask::EngineEvent);
}

void TestHandler::Describe(TypeInfo<TestHandler>& type) {
  type.Field("_startStack", &TestHandler::_startStack)
      .Field("_updateStack", &TestHandler::_updateStack)
      .Field("_tasksInStart", &TestHandler::_tasksInStart)
      .Field("_tasksInUpdate", &TestHandler::_tasksInUpdate);
}

void TestHandler::OnStart() {
  if (!Is::DebugBuild()) return Owner().SetActive(false);
  if (_startStack) _startStack->FncStart();
}

void TestHandler::OnFrame() {
  if (!Is::DebugBuild()) return;
  // The loop doesn't stop at a match: two tasks that share a key both fire in the same frame, in
  // list order.
  for (const ClsTask& task : _tasksInUpdate) {
    if (Input::Get().WentDown(task.KeyCode)) task.EngineEvent.Invoke();
  }
}

}  // namespace zelmar
