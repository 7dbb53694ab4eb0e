/*
 * Maps each unit to one pooled icon: For spawns it on demand, the removing methods hand it back,
 * and SetUp must come before the first For.
 */
#include "weapons/hud/UnitIcons.h"

#include "engine/scene/SceneObject.h"
#include "framework/run/Constants.h"
#include "weapons/pools/PoolItem.h"
#include "weapons/pools/Pooled.h"

namespace zelmar {
namespace {

void Recycle(Ref<SceneObject> icon) {
  if (icon) icon->GetComponent<PoolItem>()->Recycle();
}

}  // namespace

bool IsLiveUnit(Ref<SceneObject> unit) {
  return unit && unit->IsActiveInHierarchy() && !unit->HasTag(Tags::Destroyed);
}

void UnitIcons::SetUp(Ref<PoolItem> iconTemplate, Ref<SceneObject> panel) {
  m_Template = iconTemplate;
  m_Panel = panel;
  PoolOf(m_Template);
}

SceneObject& UnitIcons::For(Ref<SceneObject> unit) {
  // A reference into the map, so the spawned icon lands in its entry; one that has gone is
  // replaced like one never made.
  Ref<SceneObject>& icon = m_Icons[unit];
  if (!icon) {
    icon = SpawnPooled(m_Template, Vec3(), Quat());
    icon->SetParent(m_Panel, KeepPose::Local);
    icon->SetLocalScale(Vec3(1));
  }
  return *icon;
}

void UnitIcons::Remove(Ref<SceneObject> unit) {
  if (const auto entry = m_Icons.extract(unit)) Recycle(entry.mapped());
}

int UnitIcons::RemoveInvalid() {
  return static_cast<int>(std::erase_if(m_Icons, [](const auto& entry) {
    if (IsLiveUnit(entry.first)) return false;
    Recycle(entry.second);
    return true;
  }));
}

void UnitIcons::Clear() {
  // The map is emptied before the first icon is recycled.
  for (const auto& [unit, icon] : std::exchange(m_Icons, {})) Recycle(icon);
}

}  // namespace zelmar
