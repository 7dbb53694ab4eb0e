#pragma once

#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

class SO_Event;

struct ClsStep {
  static void Describe(TypeInfo<ClsStep>& type);

  std::string Name;
  bool IsOn = true;
  bool IsSkipIfNoInternet = true;
  Ref<SO_Event> SoEvent;
  std::string FirebaseLogEvent;
  Event<> ToProcess, OnSkip, OnComplete;
  /// Older forms of the three events above, kept so that older steps load; never raised.
  Event<> ToProcessStack, OnStepSkipStack, OnCompleteEvent;

  bool IsCompleted = false;
};

/// Steps that are started in order and completed from outside, by calls wired in data.
class EventStack : public Component {
 public:
  static void Describe(TypeInfo<EventStack>& type);

  void FncStart();
  /// A failure while online leaves the step waiting for another report.
  void CurrentTaskCompleted(Ref<SO_Event> soEvent, bool isTaskSuccessful);
  /// Completes a last step that is still open.
  void FncOnDestroy();

  /// Null after the last.
  const ClsStep* GetCurrentTask() const;
  const List<ClsStep>& Steps() const { return _steps; }
  int CurrentTaskIndex() const { return _currentTaskIndex; }

  List<ClsStep> _steps;
  Event<> _onJobEnd;
  /// The number of steps, counted again at each start.
  int length = 0;

 private:
  void PerformNextTask();
  void AcceptCompletion(Ref<SO_Event> soEvent);
  void AllTasksEnded();
  void Trace(std::string_view message) const;

  int _currentTaskIndex = 0;
  bool _isAllTasksCompleted = false;
};

/// Tells the debug log and analytics that a scene's step or task begins.
void AnnounceStep(const Component& runner, int index, Ref<SO_Event> soEvent,
                  const std::string& analyticsName);

}  // namespace zelmar
