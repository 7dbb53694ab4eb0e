/*
 * Folds platform events into the state that the game reads. `Apply` hands each event to the `On`
 * for its type, which changes the state at once. `BeginFrame` clears what lasts one frame, so it
 * belongs before that frame's events. Key edges are kept twice, for frames and for physics steps.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace zelmar {

const Pointer* Input::PrimaryPointer() const {
  // New pointers go to the back, so the first match is the oldest. The result points into the
  // vector and does not outlast a change to it.
  const auto found = std::ranges::find(m_Pointers, false, &Pointer::IsVirtual);
  return found == m_Pointers.end() ? nullptr : &*found;
}

void Input::Apply(const PlatformEvent& event) {
  std::visit([this](const auto& typed) { On(typed); }, event);
}

void Input::BeginFrame() {
  m_FrameEdges = {};
  m_Keystrokes.clear();
  m_TypedText.clear();
  m_PointerMotion = {};
  m_Wheel = {};

  std::erase_if(m_Pointers, [](const Pointer& pointer) { return pointer.released; });
  for (Pointer& pointer : m_Pointers) {
    pointer.pressed = false;
    pointer.delta = {};
  }
}

void Input::EndPhysicsStep() {
  m_InPhysicsStep = false;
  // Cleared after each step, so a second step in the same frame does not see the same press again.
  m_StepEdges = {};
}

void Input::On(const FocusEvent& event) {
  if (!event.focused) ReleaseEverything();
}

void Input::On(const BackgroundEvent& event) {
  if (event.inBackground) ReleaseEverything();
}

void Input::On(const TouchEvent& event) {
  Pointer* pointer = FindHeld(event.finger);
  if (event.phase == TouchPhase::Began) {
    // A finger that begins twice without an end has its old touch cancelled. This must come before
    // `emplace_back`, which may move the elements and leave `pointer` dangling.
    if (pointer) pointer->released = pointer->cancelled = true;
    pointer = &m_Pointers.emplace_back(Pointer{.finger = event.finger,
                                               .position = event.position,
                                               .pressPosition = event.position,
                                               .pressed = true});
  }
  if (!pointer) return;

  pointer->delta += event.position - pointer->position;
  pointer->position = event.position;
  pointer->cancelled = event.phase == TouchPhase::Cancelled;
  pointer->released = pointer->cancelled || event.phase == TouchPhase::Ended;

  if (pointer != PrimaryPointer()) return;
  // A finger that comes down somewhere else has not moved there.
  if (event.phase != TouchPhase::Began) m_PointerMotion += event.position - m_PointerPosition;
  m_PointerPosition = event.position;
}

void Input::On(const HoverEvent& event) {
  // The first hover has no earlier position to measure from, so it counts as no motion.
  if (m_HasHovered) m_PointerMotion += event.position - m_PointerPosition;
  m_HasHovered = true;
  m_PointerPosition = event.position;
}

void Input::On(const KeyEvent& event) {
  if (event.key == Key::None) return;
  // Recorded before the test below, which drops repeats, so a held key gives many keystrokes but
  // one edge.
  if (event.down) m_Keystrokes.push_back(event.key);

  const std::size_t index = Index(event.key);
  if (m_Held[index] == event.down) return;
  m_Held[index] = event.down;
  for (KeyEdges* edges : {&m_FrameEdges, &m_StepEdges}) (event.down ? edges->down : edges->up).set(index);
}

Pointer* Input::FindHeld(int finger) {
  const auto found = std::ranges::find_if(
      m_Pointers, [&](const Pointer& pointer) { return pointer.finger == finger && !pointer.released; });
  return found == m_Pointers.end() ? nullptr : &*found;
}

// The real releases will go to whichever window has the player's attention by then.
void Input::ReleaseEverything() {
  // The edges must be taken from `m_Held` before it is reset, or no key would be seen to go up.
  m_FrameEdges.up |= m_Held;
  m_StepEdges.up |= m_Held;
  m_Held.reset();
  m_Axes = {};
  for (Pointer& pointer : m_Pointers) {
    if (!pointer.released) pointer.released = pointer.cancelled = true;
  }
}

}  // namespace zelmar
