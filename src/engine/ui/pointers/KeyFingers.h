#pragma once

#include <map>
#include <optional>

#include "engine/math/Vector.h"
#include "engine/ui/pointers/KeyBindings.h"

namespace zelmar {

class SceneObject;

/// Plays keys and the gamepad as further fingers on the screen, by the `KeyBindings` asset. They go through
/// the hit test like any other, so a control that is hidden, covered or out of use does not answer them.
class KeyFingers {
 public:
  void Update();

 private:
  struct Finger {
    Ref<SceneObject> control;
    Vec2 position;
  };

  bool IsIdle() const;
  void Press(int finger, const KeyBindings::Press& binding);
  void Steer(const KeyBindings::Steering& steering);
  Vec2 ReadDeflection(const KeyBindings::Steering& steering);
  void Tilt(Vec2 degrees);

  /// False when no control of that name can be touched.
  bool PutDown(int finger, const std::string& control);
  void Move(int finger, Vec2 position);
  void Lift(int finger);

  std::map<int, Finger> m_Down;
  Vec2 m_KeyDeflection;
  /// What the device felt before the keys tilted it.
  std::optional<Vec3> m_RestingAcceleration;
};

}  // namespace zelmar
