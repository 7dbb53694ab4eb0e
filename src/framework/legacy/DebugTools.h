#pragma once

#include "engine/math/Vector.h"
#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"
#include "platform/Key.h"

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
  // The reading under way: real seconds and frames since the last one, and the last frame rate.
  float _timer = 0;
  int _frames = 0;
  float _fps = 0;
  bool _showTimeScale = false;
  Ref<SceneObject> _goTimeScale;
  Ref<Text> _txtTimeScale;

  void CalculateFPS();
  void CalculateTimeScale();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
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

/// Keys that designers use to knock out units while they try a scene out; the game gives them no meaning.
class EditorInputHandler : public Component {
 public:
  static void Describe(TypeInfo<EditorInputHandler>& type);

  Key _destroySingleEnemyKey = Key::O;
  Key _destroySingleAllyKey = Key::P;
  Key _destroyAllEnemyKey = Key::LeftBracket;
  Key _destroyAllAllyKey = Key::RightBracket;
  Key _destroyAllNPCsKey = Key::Backslash;
  Key _destroyPlayerKey = Key::Minus;
};

// Older markers that scenes may still carry; they hold nothing and do nothing.
class Native : public Component {};
class SplashLoading : public Component {};

/// What a collision passes to the calls wired to it.
using CollisionEvent = Event<Ref<SceneObject>>;

}  // namespace zelmar
