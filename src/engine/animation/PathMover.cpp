/*
 * Moves an object along its anchors by a clock that Advance feeds. The elapsed time becomes a
 * share of the run, the progress curve turns that into a distance along the list, and the two
 * neighbouring anchors are blended into a pose. Advance does nothing until Play has set the clock
 * to 0, from OnStart or from other code.
 */
#include "engine/animation/PathMover.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void PathMover::Anchor::Describe(TypeInfo<Anchor>& type) {
  type.Field("position", &Anchor::position).Field("rotation", &Anchor::rotation);
}

void PathMover::Describe(TypeInfo<PathMover>& type) {
  type.Base<Animated>()
      .Field("anchors", &PathMover::anchors)
      .Field("isLocal", &PathMover::isLocal)
      .Field("seconds", &PathMover::seconds)
      .Field("loop", &PathMover::loop)
      .Field("playOnStart", &PathMover::playOnStart)
      .Field("progress", &PathMover::progress)
      .Field("wobble", &PathMover::wobble)
      .Field("wobblesPerSecond", &PathMover::wobblesPerSecond)
      .Operation("Play", &PathMover::Play)
      .Operation("Stop", &PathMover::Stop);
}

void PathMover::Play() {
  m_Elapsed = 0;
  m_Playing = true;
}

void PathMover::OnStart() {
  if (playOnStart) Play();
}

void PathMover::Advance(float deltaSeconds) {
  if (!m_Playing || anchors.Count() < 2) return;
  m_Elapsed += deltaSeconds;
  // Decided before the pose is worked out, so that the step that passes the end still places the
  // object once more, at share 1.
  m_Playing = loop || m_Elapsed < seconds;

  const float share = !m_Playing ? 1 : InverseLerp(0, seconds, Repeat(m_Elapsed, seconds));
  const float along = Clamp01(progress.Evaluate(share)) * (anchors.Count() - 1);
  // With 4 anchors, `along` runs from 0 to 3. At 3 the cap keeps the leg at 2, so that anchors[leg
  // + 1] exists and the blend factor becomes 1.
  const int leg = std::min(ToInt(along), anchors.Count() - 2);
  const Anchor &from = anchors[leg], &to = anchors[leg + 1];
  // Takes the time before it is wrapped, so that the wave does not jump when a loop starts over.
  const Vec3 sway = wobble * std::sin(2 * kPi * wobblesPerSecond * m_Elapsed);
  const Vec3 position = Lerp(from.position, to.position, along - leg) + sway;
  const Quat rotation = Slerp(from.rotation, to.rotation, along - leg);

  if (isLocal) {
    Owner().SetLocalPosition(position);
    Owner().SetLocalRotation(rotation);
  } else {
    Owner().SetPose(position, rotation);
  }
}

}  // namespace zelmar
