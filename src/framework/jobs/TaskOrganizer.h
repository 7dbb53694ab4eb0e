#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace zelmar {

class SO_Event;

/// A task's name and what it is for, as designers write them down.
struct ClsTaskDetail {
  static void Describe(TypeInfo<ClsTaskDetail>& type);

  std::string Name;
  std::string Description;
};

/// An older home for a scene's tasks. It only passes on an action it is handed; its reports do nothing.
class TaskOrganizer : public Component {
 public:
  static void Describe(TypeInfo<TaskOrganizer>& type);

  /// Nothing sets it.
  static inline Ref<TaskOrganizer> Instance;

  void PerformTask(const Callback<>& action);
  // These do nothing.
  void PerformTasks() {}
  void TaskCompleted() {}
  void TaskCompleted(Ref<SO_Event> /*soEvent*/) {}
  void TaskCompleted(const ClsTaskDetail& /*task*/) {}
  void TaskCompleted(int /*taskIndex*/) {}

  int _curTaskIndex = 0;
};

/// A marker for scenes that play a timeline; it holds nothing and does nothing.
class TimelineHandler : public Component {};

}  // namespace zelmar
