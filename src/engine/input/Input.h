#pragma once

#include <array>
#include <bitset>
#include <span>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/input/Pointer.h"
#include "platform/PlatformEvent.h"

namespace zelmar {

/// The state of keys, fingers, gamepad and tilt in the present frame.
class Input : public System<Input> {
 public:
  bool IsHeld(Key key) const { return m_Held[Index(key)]; }
  bool IsAnyKeyHeld() const { return m_Held.any(); }
  /// True for one frame. Inside a physics step it is true for one step instead, however many a frame has.
  bool WentDown(Key key) const { return Edges().down[Index(key)]; }
  bool WentUp(Key key) const { return Edges().up[Index(key)]; }
  bool AnyKeyWentDown() const { return Edges().down.any(); }

  /// The keys that went down or were repeated by the system, in order: what a text field acts on.
  std::span<const Key> Keystrokes() const { return m_Keystrokes; }
  /// In UTF-8.
  const std::string& TypedText() const { return m_TypedText; }

  /// Every finger that is down or was lifted in this frame, oldest first.
  std::span<const Pointer> Pointers() const { return m_Pointers; }
  /// The oldest finger that is not virtual, or null.
  const Pointer* PrimaryPointer() const;
  /// Where the mouse or the primary finger was last seen.
  glm::vec2 PointerPosition() const { return m_PointerPosition; }
  /// How far that moved in this frame, in pixels.
  glm::vec2 PointerMotion() const { return m_PointerMotion; }
  /// Notches turned in this frame; positive y is away from the player.
  glm::vec2 Wheel() const { return m_Wheel; }

  float Axis(GamepadAxis axis) const { return m_Axes[static_cast<std::size_t>(axis)]; }
  /// Gravity along the screen's axes, in g; zero on a device that cannot feel it.
  glm::vec3 Acceleration() const { return m_Acceleration; }

  /// Takes effect at once. Besides the platform's events, this is how virtual fingers and tilt get in.
  void Apply(const PlatformEvent& event);

  /// Forgets what belonged to the previous frame.
  void BeginFrame();
  void BeginPhysicsStep() { m_InPhysicsStep = true; }
  /// Also for frames in which physics stands still, so that keys pressed in a pause do not fire after it.
  void EndPhysicsStep();

 private:
  using Keys = std::bitset<kKeyCount>;
  struct KeyEdges {
    Keys down;
    Keys up;
  };

  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  const KeyEdges& Edges() const { return m_InPhysicsStep ? m_StepEdges : m_FrameEdges; }

  void On(const QuitEvent&) {}
  void On(const FocusEvent& event);
  void On(const BackgroundEvent& event);
  void On(const TouchEvent& event);
  void On(const HoverEvent& event);
  void On(const WheelEvent& event) { m_Wheel += event.notches; }
  void On(const KeyEvent& event);
  void On(const TextEvent& event) { m_TypedText += event.text; }
  void On(const AxisEvent& event) { m_Axes[static_cast<std::size_t>(event.axis)] = event.value; }
  void On(const TiltEvent& event) { m_Acceleration = event.acceleration; }

  Pointer* FindHeld(int finger);
  void ReleaseEverything();

  Keys m_Held;
  KeyEdges m_FrameEdges;
  KeyEdges m_StepEdges;
  bool m_InPhysicsStep = false;
  std::vector<Key> m_Keystrokes;
  std::string m_TypedText;

  std::vector<Pointer> m_Pointers;
  glm::vec2 m_PointerPosition;
  glm::vec2 m_PointerMotion;
  bool m_HasHovered = false;
  glm::vec2 m_Wheel;

  std::array<float, kGamepadAxisCount> m_Axes{};
  glm::vec3 m_Acceleration;
};

}  // namespace zelmar
