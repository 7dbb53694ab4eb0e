#pragma once

#include "engine/data/DataAsset.h"
#include "engine/reflection/Event.h"

namespace zelmar {

class EventListener;

/// An event that lives as an asset, so that tasks, plug-ins and scenes can meet without knowing each other.
class SO_Event : public DataAsset {
 public:
  static void Describe(TypeInfo<SO_Event>& type);

  /// Logs the analytics name, then raises `OnTrigger`, `SerialEvent`, the callbacks and the listeners.
  void TriggerEvent();
  void Passed() { _onPass.Invoke(); }
  void Failed() { _onFail.Invoke(); }
  void Completed(bool isPassed) { isPassed ? Passed() : Failed(); }

  void RegisterEvent(Callback<> callback) { _methodCallback += std::move(callback); }
  void UnregisterEvent(const Callback<>& callback) { _methodCallback -= callback; }
  void RegisterEventListener(Ref<EventListener> listener) { _eventListeners.push_back(listener); }
  void UnregisterEventListener(Ref<EventListener> listener) { _eventListeners.Remove(listener); }

  Event<>& SerialEvent() { return _serialEvent; }
  Event<>& OnTrigger() { return _onTrigger; }
  Event<>& OnPass() { return _onPass; }
  Event<>& OnFail() { return _onFail; }

 private:
  // Designers' notes: what the event is for, who listens and who raises it.
  std::string _description, _registeredToDetail, _calledByDetail;
  std::string _firebaseLogEvent;
  /// Kept for older data; nothing raises it.
  Event<> EngineEvent;
  Event<> _serialEvent, _onTrigger, _onPass, _onFail;

  Action<> _methodCallback;
  List<Ref<EventListener>> _eventListeners;
};

}  // namespace zelmar
