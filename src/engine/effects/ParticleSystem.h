#pragma once

#include <optional>
#include <vector>

#include "engine/effects/EmitterShape.h"
#include "engine/effects/ParticleLook.h"
#include "engine/effects/Spread.h"
#include "engine/render/drawing/Drawable.h"
#include "engine/scene/Layers.h"

namespace zelmar {

/// Emits particles along its object's +z, by game time and to its object's scale. Any field may be changed
/// while it plays. A frame only records births, so an undrawn run plays the same and pays next to nothing.
class ParticleSystem : public Drawable, public ParticleLook {
 public:
  enum class Space { World, Local };

  static void Describe(TypeInfo<ParticleSystem>& type);

  // These four take in the systems of the object's active descendants.

  /// Starts over, unless it is looping already. Living particles stay.
  void Play();
  /// Emits no more, and lets the living particles die out.
  void Stop();
  void Clear();
  /// Until emission has ended and the last particle has died.
  bool IsPlaying() const;

  int ParticleCount() const;

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) override;

  bool playOnEnable = true;
  /// Seconds from `Play` to the first emission.
  float delay = 0;
  /// How long the rates apply; in a loop, the time between bursts.
  float duration = 1;
  bool loop = false;
  /// Begins as if it had already played for a particle's lifetime.
  bool prewarm = false;

  /// Off, the system plays on but nothing is born.
  bool emitting = true;
  /// Particles born at once when the emission begins.
  int burst = 0;
  /// Particles for each second, and for each unit that the object travels.
  float rate = 0;
  float rateOverDistance = 0;
  int maxParticles = 1000;

  // What a particle is given at birth.

  EmitterShape shape;
  Spread lifetime = 1;
  Spread speed = 0;
  Spread size = 1;
  /// Degrees, and degrees a second.
  Spread rotation = 0;
  Spread spin = 0;
  Color color;
  /// The share of the object's own velocity that a particle in world space takes along.
  float inheritVelocity = 0;

  /// Local particles move with the object.
  Space space = Space::World;
  /// An acceleration in the particles' space; it also serves for wind and rising heat.
  Vec3 gravity;
  float drag = 0;
  /// A particle that meets a collider on these layers dies, and the object's `ContactListener`s hear of it.
  LayerMask hits;

 private:
  /// Where the object was at a moment of game time.
  struct Waypoint {
    double time = 0;
    Vec3 position;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;

  void Begin();
  void RemoveAll();
  void Emit(const Waypoint& from, const Waypoint& to);
  int BurstsUpTo(double time) const;
  void Bear(const Waypoint& place, Vec3 objectVelocity);
  void RemoveDead();
  void FindHits();
  float ObjectScale() const;
  Sprite SpriteAt(const Particle& particle, float age) const;

  std::vector<Particle> m_Particles;
  RandomGenerator m_Random;
  /// When the emission begins. Unset once it has ended.
  std::optional<double> m_Start;
  /// How far the emission has got. Unset until the first late frame, by when the object has been put in
  /// place.
  std::optional<Waypoint> m_Last;
  double m_LastDeath = 0;
  double m_NextRemoval = 0;
  /// The part of a particle that the rates still owe.
  float m_Owed = 0;
  int m_Bursts = 0;
  std::uint16_t m_Births = 0;
};

}  // namespace zelmar
