#pragma once

#include <string>

#include "engine/data/DataAsset.h"
#include "engine/math/Vector.h"
#include "platform/Key.h"

namespace zelmar {

class Value;

/// Keys and gamepad buttons that do the same thing. In data: a list of their names.
struct KeySet {
  bool IsHeld() const;
  bool WentDown() const;

  List<Key> keys;
};

void ReadValue(const Value& value, KeySet& to);
Value WriteValue(const KeySet& from);

/// Which keys stand in for fingers on which controls, each named as its object is.
class KeyBindings : public DataAsset {
 public:
  struct Press {
    static void Describe(TypeInfo<Press>& type);

    std::string control;
    KeySet keys;
  };

  /// These keys and the gamepad's left stick drag the stick if it can be touched, else the pad, else they
  /// tilt the device.
  struct Steering {
    static void Describe(TypeInfo<Steering>& type);

    KeySet left, right, up, down;
    /// How long a key takes to reach full deflection.
    float rampSeconds = 0.15f;
    std::string stick, pad;
    /// A pad reads the motion of each frame, so this does not depend on the frame rate.
    float padPixelsPerFrame = 60;
    /// To the right and forward; a negative angle tilts the other way.
    Vec2 tiltDegrees{50};
  };

  static void Describe(TypeInfo<KeyBindings>& type);

  /// The first key bound to the control; `Key::None` when there is none.
  Key KeyFor(const std::string& control) const;

  List<Press> presses;
  Steering steering;
};

}  // namespace zelmar
