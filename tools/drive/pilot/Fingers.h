#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zelmar {

/// The test pilot's hands on the on-screen controls. A control that is hidden, covered or out of use is left
/// alone. Touches take effect in the next frame.
class Fingers {
 public:
  explicit Fingers(HeadlessPlatform& platform) : m_Platform(platform) {}

  /// With the stick or the touch pad, whichever shows, or else by tilting the device as the steering keys
  /// would. Right and up are positive, and 1 is the most.
  void Steer(Vec2 input);
  void Hold(const std::string& button, bool down);
  /// False when the button could not be reached.
  bool Tap(const std::string& button);
  void LiftAll();

 private:
  struct Finger {
    int number = 0;
    Vec2 landed, position;
  };

  /// The finger on that control, put down now if need be; null when it cannot be reached.
  Finger* Touch(const std::string& control);
  void Move(Finger& finger, Vec2 position);
  void Lift(const std::string& control);
  void Stroke(Finger& finger, Vec2 input);
  void Tilt(Vec2 input);
  void Untilt();

  HeadlessPlatform& m_Platform;
  std::map<std::string, Finger> m_Down;
  /// How the device lay before the pilot first tilted it.
  std::optional<Vec3> m_RestingAcceleration;
  /// Clear of the numbers of a script's own fingers.
  int m_LastNumber = 1'000'000;
};

}  // namespace zelmar
