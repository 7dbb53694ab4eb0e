/*
 * Late in the frame, follows the live virtual camera: `OnLateFrame` detects a switch and advances
 * the blend, then `PlaceCamera` writes the resulting shot to the object and its `Camera`. Placing
 * does not advance the progress, so it can be repeated within a frame.
 */
#include "engine/render/cameras/CameraDirector.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {
namespace {

Shot Blended(const Shot& from, const Shot& to, float t) {
  return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
          Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

void CameraDirector::Describe(TypeInfo<CameraDirector>& type) {
  type.Order(kEngineOrder).ReadOnly("isBlending", &CameraDirector::IsBlending);
}

void CameraDirector::PlaceCamera() {
  if (!m_Live) return;
  m_Shown = m_Live->GetShot();
  if (IsBlending()) {
    // `m_From` follows a moving outgoing camera, and keeps its last shot should that camera cease
    // to exist.
    if (m_Outgoing) m_From = m_Outgoing->GetShot();
    m_Shown = Blended(m_From, m_Shown, SmoothStep(0, 1, m_Progress));
  }
  m_HasShown = true;
  Owner().SetPose(m_Shown.position, m_Shown.rotation);
  if (const Ref<Camera> camera = Owner().GetComponent<Camera>()) camera->fieldOfView = m_Shown.fieldOfView;
}

void CameraDirector::OnLateFrame() {
  if (const Ref<VirtualCamera> live = VirtualCamera::Live(); live != m_Live) SwitchTo(live);
  if (!m_Live) return;
  m_Progress = m_Live->blendSeconds > 0 ? Clamp01(m_Progress + Time::Delta() / m_Live->blendSeconds) : 1;
  PlaceCamera();
}

void CameraDirector::SwitchTo(Ref<VirtualCamera> next) {
  // Must come before `m_Progress` is reset. A switch in mid-blend starts from the shot last shown,
  // because starting from either camera would make the picture jump.
  m_Outgoing = IsBlending() ? nullptr : m_Live;
  m_From = m_Shown;
  m_Live = next;
  // With nothing shown yet there is no shot to blend from, so the first camera cuts.
  m_Progress = m_HasShown && next ? 0 : 1;
}

}  // namespace zelmar
