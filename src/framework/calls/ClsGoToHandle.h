#pragma once

#include "engine/scene/SceneObject.h"

namespace zelmar {

/// An object that a panel switches on or off while the panel shows.
struct ClsGoToHandle {
  static void Describe(TypeInfo<ClsGoToHandle>& type);

  void ActivateGo() const { ToggleGo(true); }
  void DeactivateGo() const { ToggleGo(false); }
  void ToggleGo(bool showing) const;
  /// Kept for older wiring; does nothing.
  static void zActivateGo(bool /*isOn*/, Ref<SceneObject> /*go*/, bool /*activate*/) {}

  Ref<SceneObject> Go;
  /// The object's state while the panel shows.
  bool Activate = false;
  /// The state that level set-up gives the object.
  bool IsToActivate = false;
  /// Off, the entry does nothing.
  bool IsOn = true;
};

}  // namespace zelmar
