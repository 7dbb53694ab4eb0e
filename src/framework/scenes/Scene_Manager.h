#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class EventStack;
class SO_Scene;

/// Every scene has one. It lets time run again, logs the visit and switches objects on in a set order.
class Scene_Manager : public Component {
 public:
  static void Describe(TypeInfo<Scene_Manager>& type);

  void ActivateGOs();
  void DebugMessage(std::string_view text) const;
  void DebugSceneName() const;

  static inline Ref<Scene_Manager> Instance;

  std::string _firebaseEvent;
  /// Loads the first of `_additiveScenes` on top of this one.
  bool _loadAdditiveScene = false;
  List<Ref<SO_Scene>> _additiveScenes;
  List<Ref<SceneObject>> _goActivationOrder;
  /// Optional; finished when the scene goes.
  Ref<EventStack> _currentEventStack;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void LoadAdditiveScene() const;
};

}  // namespace zelmar
