/*
 * Ties each setting to a preference key or to the active state of scene objects. For an on/off
 * setting the object itself holds the current value, and a flip reads it from there.
 */
#include "progress/settings/SettingMarks.h"

#include "engine/core/Names.h"
#include "engine/scene/SceneObject.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Enums.h"
#include "services/analytics/Analytics.h"

namespace zelmar {

void RestoreMark(SceneObject& mark, const char* key) {
  const int stored = Prefs::Store().GetInt(key, 1);
  if (stored == 0 || stored == 1) mark.SetActive(stored == 1);
}

bool FlipMark(SceneObject& mark, const char* key) {
  // The new value comes from what is shown, not from the store, so RestoreMark has to run first
  // for the two to agree.
  const bool on = !mark.IsActive();
  mark.SetActive(on);
  Prefs::SetBool(key, on);
  return on;
}

bool StoreControlScheme(int scheme) {
  // Gyro serves as the highest number accepted. The test comes before the write and the cast, so a
  // rejected number reaches neither the preferences nor the log.
  if (scheme < 0 || scheme > static_cast<int>(Enums::Controls::Gyro)) return false;
  Prefs::SetInt(PrefKeys::SelectedControls, scheme);
  Analytics::LogEvent("SelectedControls_" + EnumName(static_cast<Enums::Controls>(scheme)));
  return true;
}

void ShowControlScheme(int scheme, SceneObject& joystick, SceneObject& touchPad, SceneObject& tilt) {
  const auto chosen = static_cast<Enums::Controls>(scheme);
  joystick.SetActive(chosen == Enums::Controls::Joystick);
  touchPad.SetActive(chosen == Enums::Controls::Touchpad);
  tilt.SetActive(chosen == Enums::Controls::Gyro);
}

}  // namespace zelmar
