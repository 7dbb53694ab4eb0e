/*
 * Particles are kept as records of their birth, and where one is now is worked out from its age
 * whenever something asks. `Begin` sets the start and resets the counters; each late frame then
 * emits for the stretch from the last waypoint to the present one and looks for hits. Drawing,
 * bounds and hits all go through `SpriteAt`, so they agree on where a particle is. The dead linger
 * in `m_Particles` for a while, so whatever reads the list must test `IsAlive` first.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/physics/Casts.h"
#include "engine/physics/detection/Listeners.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/Quality.h"
#include "engine/render/drawing/DrawList.h"

namespace zelmar {
namespace {

constexpr double kSecondsBetweenRemovals = 0.25;
constexpr int kVariants = 1 << 12;

/// Seeds each system's generator. Object serials would not do: drawing makes objects of its own.
RunWide<std::uint64_t> systemsCreated;

/// Picks an evenly spread share of the particles, and always the first.
bool IsAmongShare(const Particle& particle, float share) {
  // Multiples of the golden ratio, wrapped into 0 to 1, fall evenly. Numbers 0, 1 and 2 give 0,
  // 0.618 and 0.236, so a share of 0.5 keeps the first and third. The choice rests on the number
  // alone, so a particle does not flicker from frame to frame.
  return Repeat(particle.number * std::numbers::phi_v<float>, 1) <= share;
}

List<Ref<ParticleSystem>> FamilyOf(const ParticleSystem& system) {
  return system.Owner().GetComponentsInChildren<ParticleSystem>();
}

}  // namespace

void ParticleSystem::Describe(TypeInfo<ParticleSystem>& type) {
  type.Order(kEngineOrder)
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("delay", &ParticleSystem::delay)
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("prewarm", &ParticleSystem::prewarm)
      .Field("emitting", &ParticleSystem::emitting)
      .Field("burst", &ParticleSystem::burst)
      .Field("rate", &ParticleSystem::rate)
      .Field("rateOverDistance", &ParticleSystem::rateOverDistance)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("shape", &ParticleSystem::shape)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("speed", &ParticleSystem::speed)
      .Field("size", &ParticleSystem::size)
      .Field("rotation", &ParticleSystem::rotation)
      .Field("spin", &ParticleSystem::spin)
      .Field("color", &ParticleSystem::color)
      .Field("inheritVelocity", &ParticleSystem::inheritVelocity)
      .Field("space", &ParticleSystem::space)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("drag", &ParticleSystem::drag)
      .Field("hits", &ParticleSystem::hits)
      .Field("material", &ParticleSystem::material)
      .Field("tint", &ParticleSystem::tint)
      .Field("colorOverLife", &ParticleSystem::colorOverLife)
      .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
      .Field("facing", &ParticleSystem::facing)
      .Field("aspect", &ParticleSystem::aspect)
      .Field("stretch", &ParticleSystem::stretch)
      .Field("minPixels", &ParticleSystem::minPixels)
      .Field("standOut", &ParticleSystem::standOut)
      .Field("atlas", &ParticleSystem::atlas)
      .Field("animated", &ParticleSystem::animated)
      .ReadOnly("isPlaying", &ParticleSystem::IsPlaying)
      .ReadOnly("particleCount", &ParticleSystem::ParticleCount)
      .Operation("Play", &ParticleSystem::Play)
      .Operation("Stop", &ParticleSystem::Stop)
      .Operation("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : FamilyOf(*this)) {
    // A loop that has its start set is left alone, since `Begin` would reset its burst count and
    // fire the burst again.
    if (system->IsRunning() && !(system->loop && system->m_Start)) system->Begin();
  }
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : FamilyOf(*this)) system->m_Start.reset();
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : FamilyOf(*this)) system->RemoveAll();
}

bool ParticleSystem::IsPlaying() const {
  const auto plays = [](const ParticleSystem& system) {
    // The latest planned death stands in for a search through the particles. A hit does not bring
    // it forward.
    return system.m_Start || Time::PreciseNow() < system.m_LastDeath;
  };
  return plays(*this) ||
         std::ranges::any_of(FamilyOf(*this), [&](const auto& system) { return plays(*system); });
}

int ParticleSystem::ParticleCount() const {
  const auto isAlive = [](const Particle& particle) { return particle.IsAlive(Time::PreciseNow()); };
  return static_cast<int>(std::ranges::count_if(m_Particles, isAlive));
}

// Takes in every living particle, even those that the quality setting leaves undrawn. With none
// alive the bounds stay as they were constructed.
Bounds ParticleSystem::WorldBounds() const {
  const double now = Time::PreciseNow();
  Bounds bounds;
  for (const Particle& particle : m_Particles) {
    if (!particle.IsAlive(now)) continue;
    const Sprite sprite = SpriteAt(particle, particle.Age(now));
    const float reach = Reach(sprite);
    bounds.Include(sprite.motion.position - reach);
    bounds.Include(sprite.motion.position + reach);
  }
  return bounds;
}

void ParticleSystem::Draw(DrawList& list) {
  if (!material) return;
  const double now = Time::PreciseNow();
  const float share = Quality::Current().particleShare;
  Mesh& batch = list.Batch(*material);
  for (const Particle& particle : m_Particles) {
    if (!particle.IsAlive(now) || !IsAmongShare(particle, share)) continue;
    AddQuad(SpriteAt(particle, particle.Age(now)), list.GetView(), batch);
  }
}

void ParticleSystem::OnCreate() { m_Random.Seed(++*systemsCreated); }

void ParticleSystem::OnEnable() {
  if (playOnEnable) Begin();
}

void ParticleSystem::OnLateFrame() {
  const double now = Time::PreciseNow();
  if (!m_Particles.empty() && now >= m_NextRemoval) RemoveDead();
  if (m_Start && now >= *m_Start) {
    const Waypoint here{now, Owner().Position()};
    // The first stretch runs from the planned start, not from this frame, but in place: time
    // before the first late frame counts towards `rate`, and no distance counts towards
    // `rateOverDistance`.
    Emit(m_Last.value_or(Waypoint{*m_Start, here.position}), here);
    m_Last = here;
    // Must follow `Emit`, which still reads `m_Start` and has to fill the last part of the
    // duration.
    if (!loop && now >= *m_Start + duration) m_Start.reset();
  }
  if (hits != LayerMask()) FindHits();
}

void ParticleSystem::OnDisable() {
  m_Start.reset();
  RemoveAll();
}

void ParticleSystem::Begin() {
  // Prewarming replaces the delay. With lifetimes up to 3 and the time at 10, the start is 7, and
  // the first late frame emits three seconds' worth at once, with births dated back to 7.
  m_Start = Time::PreciseNow() + (prewarm ? -lifetime.high : delay);
  m_Last.reset();
  m_Owed = 0;
  m_Bursts = 0;
  m_Births = 0;
}

void ParticleSystem::RemoveAll() {
  m_Particles.clear();
  m_LastDeath = 0;
}

// Births are spread along the frame's time and path, or a fast missile would leave its smoke in clumps.
void ParticleSystem::Emit(const Waypoint& from, const Waypoint& to) {
  const int bursts = BurstsUpTo(to.time);
  // The count is taken over before `emitting` is tested, so a burst that falls due while emission
  // is off is skipped, not saved up. A stretch that spans several loop periods gives one burst.
  const bool burstIsDue = std::exchange(m_Bursts, bursts) != bursts;
  if (!emitting) return;

  const float seconds = static_cast<float>(to.time - from.time);
  const Vec3 travel = to.position - from.position;
  const Vec3 velocity = seconds > 0 ? travel / seconds : Vec3(0);
  for (int i = 0; burstIsDue && i < burst; ++i) Bear(to, velocity);

  // The share of this stretch that lies before the end of the duration. With 0.1 seconds left and
  // a stretch of 0.2 it is 0.5, which halves the number due and keeps births in the first half.
  const float beforeEnd =
      loop || seconds <= 0 ? 1 : Clamp01(static_cast<float>(*m_Start + duration - from.time) / seconds);
  const float due = Clamp((rate * seconds + rateOverDistance * Length(travel)) * beforeEnd, 0,
                          static_cast<float>(maxParticles));
  for (m_Owed += due; m_Owed >= 1; m_Owed -= 1) {
    // With 0.5 owed from before and 2 due, `m_Owed` starts at 2.5 and the births fall at 0.25 and
    // 0.75 of the way, leaving 0.5 for the next frame. Less than 1 is ever left over, so the loop
    // is entered only if `due` is above 0.
    const float along = beforeEnd * (1 - (m_Owed - 1) / due);
    Bear({from.time + seconds * along, from.position + travel * along}, velocity);
  }
}

int ParticleSystem::BurstsUpTo(double time) const {
  // Counts the burst at the start as the first: 5 seconds into a loop of 2 it gives 3. `Begin`
  // sets `m_Bursts` to 0, so the first emission has a burst due.
  return loop && duration > 0 ? 1 + static_cast<int>((time - *m_Start) / duration) : 1;
}

void ParticleSystem::Bear(const Waypoint& place, Vec3 objectVelocity) {
  // A full list is rid of its dead ahead of the regular removal. If the living alone fill it, the
  // birth is dropped.
  if (std::ssize(m_Particles) >= maxParticles) RemoveDead();
  if (std::ssize(m_Particles) >= maxParticles) return;

  const Ray way = shape.Pick(m_Random);
  // Braced initialisers run in the order written, so moving a random pick changes what every later
  // one draws from the same seed.
  Particle particle{.born = place.time,
                    .lifetime = lifetime.Pick(m_Random),
                    .origin = way.origin,
                    .velocity = way.direction * speed.Pick(m_Random),
                    .size = size.Pick(m_Random),
                    .rotation = rotation.Pick(m_Random),
                    .spin = spin.Pick(m_Random),
                    .color = color,
                    .number = m_Births++,
                    .variant = static_cast<std::uint16_t>(m_Random.Range(0, kVariants))};
  // A world particle takes the object's place, turn and scale once, at birth. A local one stays in
  // the object's space, and `SpriteAt` converts it each time.
  if (space == Space::World) {
    const float scale = ObjectScale();
    particle.origin = place.position + Owner().ToWorldDirection(particle.origin * scale);
    particle.velocity =
        Owner().ToWorldDirection(particle.velocity * scale) + objectVelocity * inheritVelocity;
    particle.size *= scale;
  }
  m_LastDeath = std::max(m_LastDeath, particle.born + particle.lifetime);
  m_Particles.push_back(particle);
}

void ParticleSystem::RemoveDead() {
  const double now = Time::PreciseNow();
  std::erase_if(m_Particles, [now](const Particle& particle) { return !particle.IsAlive(now); });
  m_NextRemoval = now + kSecondsBetweenRemovals;
}

void ParticleSystem::FindHits() {
  const double now = Time::PreciseNow();
  std::vector<Ref<SceneObject>> struck;
  for (Particle& particle : m_Particles) {
    if (!particle.IsAlive(now)) continue;
    const float age = particle.Age(now);
    // A particle younger than the frame is traced from its birth, not from before it.
    const Vec3 from = SpriteAt(particle, std::max(age - Time::Delta(), 0.0f)).motion.position;
    const Vec3 path = SpriteAt(particle, age).motion.position - from;
    if (const std::optional<CastHit> hit = RayCast({from, path}, Length(path), hits)) {
      // Ended through its lifetime, not erased, because the loop is still walking the list.
      particle.lifetime = 0;
      struck.push_back(hit->object);
    }
  }
  // Listeners are told only after the loop, as one of them may clear or restart this system and so
  // change `m_Particles`. An earlier listener may also have done away with an object, hence the
  // test. An object struck by two particles is reported twice.
  for (const Ref<SceneObject>& object : struck) {
    TellListeners(Owner(), "OnParticleHit", [&](ContactListener& listener) {
      if (object) listener.OnParticleHit(*object);
    });
  }
}

// Only x is read, so an uneven scale counts as even; a mirrored object still gives a positive
// size.
float ParticleSystem::ObjectScale() const { return std::abs(Owner().WorldScale().x); }

ParticleLook::Sprite ParticleSystem::SpriteAt(const Particle& particle, float age) const {
  const Particle::Motion motion = particle.MotionAt(age, gravity, drag);
  // World particles had the scale worked into their origin, velocity and size by `Bear`, so the
  // sprite's scale stays 1.
  if (space == Space::World) return {particle, motion, age};
  const float scale = ObjectScale();
  return {particle,
          {Owner().ToWorldPoint(motion.position), Owner().ToWorldDirection(motion.velocity * scale)},
          age,
          scale};
}

}  // namespace zelmar
