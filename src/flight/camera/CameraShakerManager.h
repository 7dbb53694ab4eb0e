#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "flight/camera/CameraShakeInstance.h"

namespace zelmar {

/// Adds up the mission's shakes and applies them to the camera.
class CameraShakerManager : public Component {
 public:
  struct BeShakeTransformData {
    static void Describe(TypeInfo<BeShakeTransformData>& type);

    void RecordRestPose();

    Ref<SceneObject> transform;
    float posEffectScale = 1, rotEffectScale = 1;
    float restPosOffsetScale = 1, restRotOffsetScale = 1;
    Vec3 transformOriginalLocalPos;
    Vec3 transformOrginalLocalEuler;
  };

  static void Describe(TypeInfo<CameraShakerManager>& type);
  static Ref<CameraShakerManager> GetInstance() { return ms_Instance; }
  /// Part by part.
  static Vec3 MultiplyVectors(Vec3 a, Vec3 b) { return a * b; }

  Ref<CameraShakeInstance> ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
  Ref<CameraShakeInstance> ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime,
                                     Vec3 posInfluence, Vec3 rotInfluence);
  /// Lasts until it is told to fade out.
  Ref<CameraShakeInstance> StartShake(float magnitude, float roughness, float fadeInTime);
  Ref<CameraShakeInstance> StartShake(float magnitude, float roughness, float fadeInTime, Vec3 posInfluence,
                                      Vec3 rotInfluence);
  /// Reads the player's setting again. Switched off, the camera still moves but no longer turns.
  void ToggleCameraShake();

  static inline Ref<CameraShakerManager> ms_Instance;

  Vec3 DefaultPosInfluence{0.15f};
  Vec3 DefaultRotInfluence{1};
  Vec3 RestPositionOffset;
  Vec3 RestRotationOffset;
  /// At least one. The first is the camera manager's `Camera_Parent2` when unset.
  List<BeShakeTransformData> beShakeTransformDataArray;
  int bufferStartSize = 3;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// A blank shake, from the pool if there is one, that is live from now on.
  CameraShakeInstance& GetCameraShakeInstance(Vec3 posInfluence, Vec3 rotInfluence);
  void SumShakes();

  Vec3 m_PosAddShake;
  Vec3 m_RotAddShake;
  std::vector<std::unique_ptr<CameraShakeInstance>> m_CameraShakeInstance_List;
  std::deque<std::unique_ptr<CameraShakeInstance>> m_CameraShakeInstance_Buffer;
};

}  // namespace zelmar
