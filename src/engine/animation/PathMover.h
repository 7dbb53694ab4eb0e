#pragma once

#include "engine/animation/AnimationSystem.h"
#include "engine/math/Curve.h"
#include "engine/math/Rotation.h"

namespace zelmar {

/// Carries its object through a list of poses, each leg taking an equal share of the time.
class PathMover : public Animated {
 public:
  struct Anchor {
    static void Describe(TypeInfo<Anchor>& type);

    Vec3 position;
    Quat rotation;
  };

  static void Describe(TypeInfo<PathMover>& type);

  void Play();
  void Stop() { m_Playing = false; }
  bool IsPlaying() const { return m_Playing; }

  List<Anchor> anchors;
  /// Whether the anchors are local poses of the object rather than poses in the world.
  bool isLocal = false;
  float seconds = 1;
  bool loop = false;
  bool playOnStart = true;
  /// From the share of the time gone to the share of the path covered.
  Curve progress = Curve::Linear(0, 0, 1, 1);
  /// The size, on each axis, of a sine wave added to the position.
  Vec3 wobble;
  float wobblesPerSecond = 1;

 private:
  void OnStart() override;
  void Advance(float deltaSeconds) override;

  float m_Elapsed = 0;
  bool m_Playing = false;
};

}  // namespace zelmar
