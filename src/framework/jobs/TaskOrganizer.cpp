/*
 * Exposes the task details and the organizer to reflection, and runs a task's action.
 */
#include "framework/jobs/TaskOrganizer.h"

#include "engine/reflection/TypeInfo.h"
#include "framework/events/SO_Event.h"

namespace zelmar {

void ClsTaskDetail::Describe(TypeInfo<ClsTaskDetail>& type) {
  type.Field("Name", &ClsTaskDetail::Name).Field("Description", &ClsTaskDetail::Description);
}

// Both forms of TaskCompleted share one name, so each needs a cast to select it.
void TaskOrganizer::Describe(TypeInfo<TaskOrganizer>& type) {
  using Self = TaskOrganizer;
  type.Field("_curTaskIndex", &Self::_curTaskIndex)
      .Operation("PerformTasks", &Self::PerformTasks)
      .Operation("TaskCompleted", static_cast<void (Self::*)()>(&Self::TaskCompleted))
      .Operation("TaskCompleted", static_cast<void (Self::*)(Ref<SO_Event>)>(&Self::TaskCompleted));
}

// An empty action is passed over, and no completion is reported here.
void TaskOrganizer::PerformTask(const Callback<>& action) {
  if (action) action();
}

}  // namespace zelmar
