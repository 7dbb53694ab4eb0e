#pragma once

#include <functional>
#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/reflection/Value.h"

namespace zelmar {

class SceneObject;

enum class Space { World, Local };

/// Whether Euler angles are reached by the nearer way round, or exactly as written, full turns and all.
enum class Turn { Shortest, AsWritten };

/// Any reflected number, vector or colour: `TweenProperty(panel, "CanvasGroup.alpha", 0, 0.3f)`.
Tween& TweenProperty(Ref<Object> target, std::string_view path, const Value& to, float seconds);
/// Hands each number on the way to `show`, for as long as `target` exists.
Tween& TweenNumber(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> show);

Tween& TweenPosition(Ref<SceneObject> object, Vec3 to, float seconds, Space space = Space::World);
Tween& TweenRotation(Ref<SceneObject> object, Vec3 eulerAngles, float seconds, Space space = Space::World,
                     Turn turn = Turn::Shortest);
/// Turns about the object's own axes, starting from whatever rotation it has.
Tween& TweenSpin(Ref<SceneObject> object, Vec3 eulerAngles, float seconds);
Tween& TweenScale(Ref<SceneObject> object, Vec3 to, float seconds);

// These two swing a reflected vector, such as "position" or "scale", and leave it as they found it.

/// Towards `punch` and back past the start by `elasticity`, dying away.
Tween& TweenPunch(Ref<Object> target, std::string_view path, Vec3 punch, float seconds,
                  int swingsPerSecond = 10, float elasticity = 1);
Tween& TweenShake(Ref<Object> target, std::string_view path, Vec3 strength, float seconds,
                  int shakesPerSecond = 10);

/// With a target, the sequence ends when that is destroyed.
TweenSequence& MakeSequence(Ref<Object> target = {});
Tween& TweenCall(float afterSeconds, Callback<> call);

/// Kills the tweens of an object, those of its components included.
void KillTweens(Ref<Object> target);
void KillAllTweens();
/// Makes the tweens created from now until the end of the run ignore the time scale, or heed it again.
void SetTweensInRealTime(bool realTime);

}  // namespace zelmar
