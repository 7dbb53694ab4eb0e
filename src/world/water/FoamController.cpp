#include "world/water/FoamController.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/drawing/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace zelmar {

void FoamController::Describe(TypeInfo<FoamController>& type) {
  type.Field("oscillationPeriod", &FoamController::oscillationPeriod)
      .Field("minValue", &FoamController::minValue)
      .Field("maxValue", &FoamController::maxValue);
}

void FoamController::OnStart() { m_Material = Owner().GetComponent<MeshRenderer>()->SharedMaterial(); }

void FoamController::OnFrame() {
  m_Timer += Time::Delta();
  const float swing = oscillationPeriod == 0 ? 0 : std::sin(m_Timer / oscillationPeriod * 2 * kPi);
  if (m_Material) m_Material->SetFloat("_FoamDir", Lerp(minValue, maxValue, (swing + 1) / 2));
}

}  // namespace zelmar
