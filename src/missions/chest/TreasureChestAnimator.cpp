/*
 * Plays the chest's drop as a chain of height tweens and later throws the lid as a physics body.
 * The end of the drop sets isDropped and tells the card system, which calls OpenLid on a tap.
 * OpenLid in turn reports the opening back.
 */
#include "missions/chest/TreasureChestAnimator.h"

#include "engine/animation/Tweens.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "missions/chest/CardRevealSystem.h"

namespace zelmar {
namespace {

// The fall after the bounce is quicker than the rise: 0.3 / 1.5 gives 0.2 seconds.
constexpr float kReboundShare = 1.5f;
constexpr float kSmallestTurn = 1e-5f;

// Only seen, so it keeps out of the game's generator.
RandomGenerator& Looks() {
  // One generator serves all chests, and its fixed seed gives the same row of throws in each run.
  static RandomGenerator looks(0x10d);
  return looks;
}

}  // namespace

void TreasureChestAnimator::Describe(TypeInfo<TreasureChestAnimator>& type) {
  type.Field("lidTransform", &TreasureChestAnimator::lidTransform)
      .Field("lidRigidbody", &TreasureChestAnimator::lidRigidbody)
      .Field("_cardRevealSystem", &TreasureChestAnimator::_cardRevealSystem)
      .Field("dropHeight", &TreasureChestAnimator::dropHeight)
      .Field("groundY", &TreasureChestAnimator::groundY)
      .Field("bounceHeight", &TreasureChestAnimator::bounceHeight)
      .Field("dropDuration", &TreasureChestAnimator::dropDuration)
      .Field("bounceDuration", &TreasureChestAnimator::bounceDuration)
      .Field("popForce", &TreasureChestAnimator::popForce)
      .Field("popSidewaysForce", &TreasureChestAnimator::popSidewaysForce)
      .Field("popTorque", &TreasureChestAnimator::popTorque)
      .Field("isDropped", &TreasureChestAnimator::isDropped)
      .Field("isOpened", &TreasureChestAnimator::isOpened)
      .Operation("OpenLid", &TreasureChestAnimator::OpenLid);
}

void TreasureChestAnimator::OnStart() {
  // Keeps physics from moving the lid while the chest drops.
  if (lidRigidbody) lidRigidbody->SetKinematic(true);
  Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(0, dropHeight, 0));
  const Ref<SceneObject> chest(Owner());
  TweenSequence& drop = MakeSequence(chest);
  // With the defaults the chest lands after 1 + 0.3 + 0.2 = 1.5 seconds.
  drop.Then(TweenProperty(chest, "position.y", groundY, dropDuration).Eased(Ease::InQuad))
      .Then(TweenProperty(chest, "position.y", groundY + bounceHeight, bounceDuration).Eased(Ease::OutQuad))
      .Then(TweenProperty(chest, "position.y", groundY, bounceDuration / kReboundShare).Eased(Ease::InQuad))
      .OnComplete({this, &TreasureChestAnimator::Landed});
}

void TreasureChestAnimator::Landed() {
  // Set before the card system hears of it, since OpenLid refuses until then.
  isDropped = true;
  if (_cardRevealSystem) _cardRevealSystem->ChestLanded();
}

void TreasureChestAnimator::OpenLid() {
  if (!isDropped || isOpened) return;
  isOpened = true;
  // Freed from the chest without a jump, so the lid flies on its own.
  lidTransform->SetParent({}, KeepPose::World);
  // A kinematic body ignores impulses, so this has to come before them.
  lidRigidbody->SetKinematic(false);
  lidRigidbody->SetUsesGravity(true);
  lidRigidbody->AddImpulse(kUp * popForce + kRight * popSidewaysForce);
  Vec3 turn{Looks().Fraction(), 0, 0};
  turn.z = Looks().Fraction();
  const float length = Length(turn);
  // Scaled to length one first, so the spin is popTorque strong whatever was drawn. A draw too
  // short to divide by gives no spin.
  lidRigidbody->AddAngularImpulse(length > kSmallestTurn ? turn / length * popTorque : Vec3(0));
  if (_cardRevealSystem) _cardRevealSystem->ChestOpened();
}

}  // namespace zelmar
