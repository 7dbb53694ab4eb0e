#pragma once

#include "engine/math/Vector.h"
#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"

namespace zelmar {

class Text;

/// Takes an object that only developers need out of a release build, as soon as it is created.
class IsDebugOnly : public Component {
 public:
  enum class EnmGoActions { Deactivate, Destroy };

  static void Describe(TypeInfo<IsDebugOnly>& type);

  EnmGoActions _debugModeAction = EnmGoActions::Deactivate;
  /// In a release build, after the object has been dealt with.
  Event<> _onAwake;

 private:
  void OnCreate() override;
};

/// The frame rate and the time scale on screen, in debug builds only; one counter for the whole run.
class FPSCounter : public Component {
 public:
  static void Describe(TypeInfo<FPSCounter>& type);

  bool _showFps = false;
  Ref<SceneObject> _goFps;
  Ref<Text> _txtFPS;
  /// Seconds of real time between two readings.
  float _updateInterval = 0.5f;
  bool _showTimeScale = false;
  Ref<SceneObject> _goTimeScale;
  Ref<Text> _txtTimeScale;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void CalculateFPS();
  void CalculateTimeScale();

  float _timer = 0;
  int _frames = 0;
  float _fps = 0;
};

/// Moves a decoration steadily along one of its own directions.
class MoveTransform : public Component {
 public:
  static void Describe(TypeInfo<MoveTransform>& type);

  Vec3 _direction{0, 0, 1};
  /// Units a second.
  float _speed = 5;

 private:
  void OnFrame() override;
};

}  // namespace zelmar
