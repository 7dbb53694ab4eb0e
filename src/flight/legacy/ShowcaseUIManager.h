#pragma once

#include <optional>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {
class Camera;
class CanvasGroup;
class UiRect;
struct Pointer;
}  // namespace zelmar

namespace zelmar::Pellan {

/// A showcase of three jets, with a stick that appears under the finger and steers nothing.
class UIManager : public Component {
 public:
  static void Describe(TypeInfo<UIManager>& type);

  void NextJet() { ShowJet(currentJetIndex + 1); }
  void PreviousJet() { ShowJet(currentJetIndex + kJetCount - 1); }

  Ref<UiRect> canvasRect;
  /// Its knob is the child "Handle", or else the first.
  Ref<SceneObject> joystickTemplate;
  float joystickRadius = 100;
  float fadeDuration = 0.25f;
  bool destroyOnRelease = true;
  Ref<SceneObject> jet1, jet2, jet3;
  /// The three, in their order, as the showcase starts.
  List<Ref<SceneObject>> jets;
  /// The camera that sees the canvas, taken when the showcase starts; none for a canvas on the screen.
  Ref<Camera> uiCam;

 private:
  static constexpr int kJetCount = 3;

  void OnStart() override;
  void OnFrame() override;

  void ShowJet(int index);
  void SpawnJoystick(const Pointer& pointer);
  void DragKnob(Vec2 screenPoint);
  void Release();
  void RemoveJoystick();

  /// Set until the stick has faded away.
  Ref<SceneObject> activeBG;
  Ref<SceneObject> activeHandle;
  /// Fades the live stick in and out.
  Ref<CanvasGroup> cg;
  Vec2 joystickCenterLocal;
  std::optional<int> controllingFingerId;
  int currentJetIndex = 0;
};

}  // namespace zelmar::Pellan
