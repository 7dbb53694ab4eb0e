/*
 * Builds the ready-made tweens, as Tween subclasses that reach their value through a getter and
 * setter, an object or a PropertyLink. Start hands each one to the AnimationSystem and returns a
 * reference, on which the caller chains settings. Because those settings and the delay come after
 * construction, the subclasses read their start value in Begin. The kill functions pick out
 * running tweens by target.
 */
#include "engine/animation/Tweens.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PropertyLink.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

/// Blends up to four numbers along a straight line.
class BlendTween : public Tween {
 public:
  using Getter = std::function<Vec4()>;
  using Setter = std::function<void(Vec4)>;

  BlendTween(Ref<Object> target, float seconds, Getter get, Setter set, Vec4 to, bool shortestTurn = false)
      : Tween(target, seconds),
        m_Get(std::move(get)),
        m_Set(std::move(set)),
        m_To(to),
        m_ShortestTurn(shortestTurn) {}

 private:
  void Begin() override {
    m_From = m_Get();
    // Relative wins over the shortest turn: 350 degrees more stays 350 and does not become -10.
    if (m_Relative) {
      m_To += m_From;
    } else if (m_ShortestTurn) {
      // From 350 to 10 degrees the difference is 20, so the end becomes 370 and the blend climbs
      // 20 degrees instead of falling 340.
      for (int axis = 0; axis < 3; ++axis) m_To[axis] = m_From[axis] + DeltaAngle(m_From[axis], m_To[axis]);
    }
  }

  // At 1 the end value is set as it is, free of rounding. The unclamped blend lets back and
  // elastic eases overshoot, and incremental loops go on beyond m_To.
  void Show(float progress) override { m_Set(progress == 1 ? m_To : LerpUnclamped(m_From, m_To, progress)); }

  Getter m_Get;
  Setter m_Set;
  Vec4 m_From, m_To;
  bool m_ShortestTurn;
};

// Scales the angles instead of blending two rotations, so that 720 degrees makes two full turns;
// between quaternions, start and end would be the same rotation.
class SpinTween : public Tween {
 public:
  SpinTween(Ref<SceneObject> object, Vec3 eulerAngles, float seconds)
      : Tween(object, seconds), m_Object(object), m_Angles(eulerAngles) {}

 private:
  void Begin() override { m_Rest = m_Object->LocalRotation(); }
  void Show(float progress) override { m_Object->SetLocalRotation(m_Rest * Euler(m_Angles * progress)); }

  // The same object as the target, so MoveTo's check for a lost target covers it before Begin and
  // Show.
  Ref<SceneObject> m_Object;
  Vec3 m_Angles;
  Quat m_Rest;
};

/// Passes through offsets from the value it found, and comes back to that value.
class SwingTween : public Tween {
 public:
  SwingTween(const PropertyLink& link, float seconds, std::vector<Vec3> offsets)
      : Tween(link.Owner(), seconds), m_Link(link), m_Offsets(std::move(offsets)) {
    // The zeros at both ends make the swing leave from the rest value and return to it. They also
    // guarantee at least one leg when no offsets are given.
    m_Offsets.insert(m_Offsets.begin(), Vec3(0));
    m_Offsets.emplace_back(0);
    // Show eases each leg by itself, so the run as a whole is linear.
    Eased(Ease::Linear);
  }

 private:
  void Begin() override { m_Rest = m_Link.Get(); }

  void Show(float progress) override {
    const int legs = static_cast<int>(m_Offsets.size()) - 1;
    // Three offsets make 5 points and 4 legs. Progress 0.6 gives 2.4, which is 0.4 of the way
    // through leg 2. At progress 1 the cap below keeps leg + 1 inside the list.
    const float along = Clamp01(progress) * legs;
    const int leg = std::min(ToInt(along), legs - 1);
    // The fourth number gets no offset. For a link to a single part, Set uses x alone, so just the
    // x of the offsets counts.
    m_Link.Set(m_Rest +
               Vec4(Lerp(m_Offsets[leg], m_Offsets[leg + 1], Evaluate(Ease::InOutSine, along - leg)), 0));
  }

  PropertyLink m_Link;
  std::vector<Vec3> m_Offsets;
  Vec4 m_Rest;
};

template <class T, class... Args>
T& Start(Args&&... args) {
  // Adopt takes over ownership; the cast gives back the type that was just made, so that a
  // sequence can be chained as one.
  return static_cast<T&>(AnimationSystem::Get().Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
}

Tween& TweenPose(Ref<SceneObject> object, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3),
                 Vec3 to, float seconds, bool shortestTurn = false) {
  return Start<BlendTween>(
      *object, seconds, [object, get] { return Vec4(((*object).*get)(), 0); },
      [object, set](Vec4 value) { ((*object).*set)(value); }, Vec4(to, 0), shortestTurn);
}

/// `offset` takes the number of a swing; the swings fade from full strength to none.
template <class F>
Tween& TweenSwings(Ref<Object> target, std::string_view path, float seconds, int perSecond, F offset) {
  // One second at 10 swings gives 9 offsets and therefore 10 legs of 0.1 seconds. The first offset
  // has full strength and the last has 1/9 of it.
  const int count = std::max(1, RoundToInt(seconds * perSecond) - 1);
  std::vector<Vec3> offsets;
  for (int i = 0; i < count; ++i) offsets.push_back(offset(i) * (1 - static_cast<float>(i) / count));
  return Start<SwingTween>(PropertyLink(*target, path), seconds, std::move(offsets));
}

}  // namespace

Tween& TweenProperty(Ref<Object> target, std::string_view path, const Value& to, float seconds) {
  // The tween is tied to the object that holds the field, which for a path such as
  // "CanvasGroup.alpha" need not be `target` itself.
  const PropertyLink link(*target, path);
  return Start<BlendTween>(
      link.Owner(), seconds, [link] { return link.Get(); }, [link](Vec4 value) { link.Set(value); },
      to.IsNumber() ? Vec4(to.AsFloat()) : to.AsNumbers().values);
}

Tween& TweenNumber(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> show) {
  // The start is fixed rather than read, so a relative tween from 5 to 3 ends at 8.
  return Start<BlendTween>(
      target, seconds, [from] { return Vec4(from); }, [show = std::move(show)](Vec4 value) { show(value.x); },
      Vec4(to));
}

Tween& TweenPosition(Ref<SceneObject> object, Vec3 to, float seconds, Space space) {
  if (space == Space::World)
    return TweenPose(object, &Transform::Position, &Transform::SetPosition, to, seconds);
  return TweenPose(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween& TweenRotation(Ref<SceneObject> object, Vec3 eulerAngles, float seconds, Space space, Turn turn) {
  const bool inWorld = space == Space::World;
  return TweenPose(object, inWorld ? &Transform::EulerAngles : &Transform::LocalEulerAngles,
                   inWorld ? &Transform::SetEulerAngles : &Transform::SetLocalEulerAngles, eulerAngles,
                   seconds, turn == Turn::Shortest);
}

Tween& TweenSpin(Ref<SceneObject> object, Vec3 eulerAngles, float seconds) {
  return Start<SpinTween>(*object, eulerAngles, seconds);
}

Tween& TweenScale(Ref<SceneObject> object, Vec3 to, float seconds) {
  return TweenPose(object, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween& TweenPunch(Ref<Object> target, std::string_view path, Vec3 punch, float seconds, int swingsPerSecond,
                  float elasticity) {
  // With a punch of 1 and an elasticity of 0.5, the offsets before fading are 1, -0.5, 1, -0.5.
  // With elasticity 0 the odd ones just return to the start value.
  return TweenSwings(target, path, seconds, swingsPerSecond,
                     [=](int i) { return i % 2 ? -punch * elasticity : punch; });
}

Tween& TweenShake(Ref<Object> target, std::string_view path, Vec3 strength, float seconds,
                  int shakesPerSecond) {
  // The directions are drawn when the tween is made, so every loop repeats the same shake.
  return TweenSwings(target, path, seconds, shakesPerSecond,
                     [strength](int) { return AnimationSystem::Get().shakes.OnUnitSphere() * strength; });
}

TweenSequence& MakeSequence(Ref<Object> target) { return Start<TweenSequence>(target); }

Tween& TweenCall(float afterSeconds, Callback<> call) {
  // A plain Tween shows nothing, which makes it a timer. Having no target, it is not taken for one
  // whose target is lost.
  return Start<Tween>(Ref<Object>(), afterSeconds).OnComplete(std::move(call));
}

void KillTweens(Ref<Object> target) {
  // An empty target would equal that of every tween made without one, such as the timers of
  // TweenCall.
  if (!target) return;
  AnimationSystem::Get().KillWhere([target](const Tween& tween) {
    const Ref<Component> component = tween.Target().As<Component>();
    return tween.Target() == target || (component && target == &component->Owner());
  });
}

void KillAllTweens() {
  AnimationSystem::Get().KillWhere([](const Tween&) { return true; });
}

void SetTweensInRealTime(bool realTime) { AnimationSystem::Get().realTimeByDefault = realTime; }

}  // namespace zelmar
