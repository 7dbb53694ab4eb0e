/*
 * Sums the live shakes once a frame and writes the result, on top of a recorded rest pose, to each
 * listed transform. A start call takes an instance from the pool, blanks it, gives it its values
 * and leaves it on the live list, until SumShakes finds it inactive and returns it. OnCreate has
 * to come before any of this, as it publishes `ms_Instance` and records the rest poses, while
 * OnStart completes a first entry that has no transform yet. The manager owns the instances, and
 * callers only hold a Ref.
 */
#include "flight/camera/CameraShakerManager.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "missions/cameras/CameraManager.h"

namespace zelmar {
namespace {
constexpr float kRotationShare = 0.75f;
}

void CameraShakerManager::BeShakeTransformData::Describe(TypeInfo<BeShakeTransformData>& type) {
  using Self = BeShakeTransformData;
  type.Field("transform", &Self::transform)
      .Field("posEffectScale", &Self::posEffectScale)
      .Field("rotEffectScale", &Self::rotEffectScale)
      .Field("restPosOffsetScale", &Self::restPosOffsetScale)
      .Field("restRotOffsetScale", &Self::restRotOffsetScale);
}

void CameraShakerManager::BeShakeTransformData::RecordRestPose() {
  // An entry without a transform is passed over in OnCreate, and OnStart records the first one
  // again once it has its transform.
  if (!transform) return;
  transformOriginalLocalPos = transform->LocalPosition();
  transformOrginalLocalEuler = transform->LocalEulerAngles();
}

void CameraShakerManager::Describe(TypeInfo<CameraShakerManager>& type) {
  using Self = CameraShakerManager;
  using Shake = Ref<CameraShakeInstance>;
  type.Field("DefaultPosInfluence", &Self::DefaultPosInfluence)
      .Field("DefaultRotInfluence", &Self::DefaultRotInfluence)
      .Field("RestPositionOffset", &Self::RestPositionOffset)
      .Field("RestRotationOffset", &Self::RestRotationOffset)
      .Field("beShakeTransformDataArray", &Self::beShakeTransformDataArray)
      .Field("bufferStartSize", &Self::bufferStartSize)
      .Operation("ToggleCameraShake", &Self::ToggleCameraShake)
      .Operation("ShakeOnce", static_cast<Shake (Self::*)(float, float, float, float)>(&Self::ShakeOnce))
      .Operation("ShakeOnce",
                 static_cast<Shake (Self::*)(float, float, float, float, Vec3, Vec3)>(&Self::ShakeOnce))
      .Operation("StartShake", static_cast<Shake (Self::*)(float, float, float)>(&Self::StartShake))
      .Operation("StartShake",
                 static_cast<Shake (Self::*)(float, float, float, Vec3, Vec3)>(&Self::StartShake))
      .Operation("MultiplyVectors", &Self::MultiplyVectors);
}

Ref<CameraShakeInstance> CameraShakerManager::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                                        float fadeOutTime) {
  return ShakeOnce(magnitude, roughness, fadeInTime, fadeOutTime, DefaultPosInfluence, DefaultRotInfluence);
}

Ref<CameraShakeInstance> CameraShakerManager::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                                        float fadeOutTime, Vec3 posInfluence,
                                                        Vec3 rotInfluence) {
  CameraShakeInstance& shake = GetCameraShakeInstance(posInfluence, rotInfluence);
  // Has to follow GetCameraShakeInstance, whose Reset would wipe these values.
  shake.Initializate(magnitude, roughness, fadeInTime, fadeOutTime);
  // The instance may serve another shake after this one has gone inactive and back to the pool, so
  // a caller should not steer it beyond that point.
  return shake;
}

Ref<CameraShakeInstance> CameraShakerManager::StartShake(float magnitude, float roughness, float fadeInTime) {
  return StartShake(magnitude, roughness, fadeInTime, DefaultPosInfluence, DefaultRotInfluence);
}

Ref<CameraShakeInstance> CameraShakerManager::StartShake(float magnitude, float roughness, float fadeInTime,
                                                         Vec3 posInfluence, Vec3 rotInfluence) {
  CameraShakeInstance& shake = GetCameraShakeInstance(posInfluence, rotInfluence);
  shake.Initializate(magnitude, roughness);
  // Initializate leaves the strength at the 0 that Reset gave it, and this call raises it: at once
  // for a time of 0, otherwise over the following updates.
  shake.StartFadeIn(fadeInTime);
  return shake;
}

void CameraShakerManager::ToggleCameraShake() {
  // Only the value 1 counts as on, and 1 is also the fallback.
  const bool wanted = Prefs::Store().GetInt(PrefKeys::CameraShake, 1) == 1;
  // Replaces whatever scale the first entry had, and leaves the other entries alone. When on, a
  // summed turn of 4 degrees reaches the camera as 3. The list must not be empty.
  beShakeTransformDataArray[0].rotEffectScale = wanted ? kRotationShare : 0;
}

void CameraShakerManager::OnCreate() {
  ms_Instance = this;
  for (int i = 0; i < bufferStartSize; ++i)
    m_CameraShakeInstance_Buffer.push_back(std::make_unique<CameraShakeInstance>());
  // The poses are read before OnFrame first writes to the transforms; read later, they would take
  // in a shake offset as part of the rest.
  for (BeShakeTransformData& shaken : beShakeTransformDataArray) shaken.RecordRestPose();
  ToggleCameraShake();
}

void CameraShakerManager::OnStart() {
  BeShakeTransformData& first = beShakeTransformDataArray[0];
  // A transform that was set from the beginning had its pose recorded in OnCreate.
  if (first.transform) return;
  first.transform = CameraManager::Instance->Camera_Parent2();
  first.RecordRestPose();
}

void CameraShakerManager::OnFrame() {
  SumShakes();
  for (const BeShakeTransformData& shaken : beShakeTransformDataArray) {
    // Built from the rest pose each time, so offsets don't pile up: a rest height of 2 with a
    // shake of 0.1 gives 2.1, and the next frame starts from 2 again. Any other change to this
    // local position is overwritten.
    shaken.transform->SetLocalPosition(shaken.transformOriginalLocalPos +
                                       m_PosAddShake * shaken.posEffectScale +
                                       RestPositionOffset * shaken.restPosOffsetScale);
    shaken.transform->SetLocalEulerAngles(shaken.transformOrginalLocalEuler +
                                          m_RotAddShake * shaken.rotEffectScale +
                                          RestRotationOffset * shaken.restRotOffsetScale);
  }
}

CameraShakeInstance& CameraShakerManager::GetCameraShakeInstance(Vec3 posInfluence, Vec3 rotInfluence) {
  auto& pool = m_CameraShakeInstance_Buffer;
  if (pool.empty()) pool.push_back(std::make_unique<CameraShakeInstance>());
  // The reference is to the instance on the heap, not to the list's slot, so it stays good when
  // the vector grows. The move leaves a null at the front of the pool, which the next line drops.
  CameraShakeInstance& shake = *m_CameraShakeInstance_List.emplace_back(std::move(pool.front()));
  pool.pop_front();

  // Clears what the previous use left behind, and must precede the influences because it zeroes
  // them too.
  shake.Reset();
  shake.PositionInfluence = posInfluence;
  shake.RotationInfluence = rotInfluence;
  return shake;
}

// Each shake moves on twice in a frame, so its fades take half the time that they name.
void CameraShakerManager::SumShakes() {
  // Starting from zero brings the transforms back to rest when no shake is live.
  m_PosAddShake = m_RotAddShake = {};
  for (std::unique_ptr<CameraShakeInstance>& shake : m_CameraShakeInstance_List) {
    if (shake->IsShaking()) {
      m_PosAddShake += MultiplyVectors(shake->UpdateShake(), shake->PositionInfluence);
      m_RotAddShake += MultiplyVectors(shake->UpdateShake(), shake->RotationInfluence);
    } else if (shake->DeleteOnInactive) {
      // Leaves a null in the list. An inactive shake with `DeleteOnInactive` off stays listed
      // instead, and moves again if it is restarted.
      m_CameraShakeInstance_Buffer.push_back(std::move(shake));
    }
  }
  // The nulls are removed after the loop, since erasing inside it would invalidate its iterators.
  std::erase(m_CameraShakeInstance_List, nullptr);
}

}  // namespace zelmar
