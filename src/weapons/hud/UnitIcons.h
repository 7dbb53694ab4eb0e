#pragma once

#include <map>

#include "engine/core/Ref.h"

namespace zelmar {

class PoolItem;
class SceneObject;

/// Exists, is active and is not a wreck.
bool IsLiveUnit(Ref<SceneObject> unit);

/// One pooled widget for each unit that a display shows.
class UnitIcons {
 public:
  /// Icons are copies of the template, and children of the panel.
  void SetUp(Ref<PoolItem> iconTemplate, Ref<SceneObject> panel);

  bool Has(Ref<SceneObject> unit) const { return m_Icons.contains(unit); }
  /// Takes an icon from the pool if the unit has none.
  SceneObject& For(Ref<SceneObject> unit);
  void Remove(Ref<SceneObject> unit);
  /// Removes the icons of the units that are no longer live, and returns how many.
  int RemoveInvalid();
  void Clear();

  /// Units and their icons.
  const std::map<Ref<SceneObject>, Ref<SceneObject>>& All() const { return m_Icons; }

 private:
  Ref<PoolItem> m_Template;
  Ref<SceneObject> m_Panel;
  std::map<Ref<SceneObject>, Ref<SceneObject>> m_Icons;
};

}  // namespace zelmar
