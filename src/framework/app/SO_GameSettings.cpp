/*
 * Picks a graphics level and applies it. Automatic set-up takes the stored level, or without one
 * searches the table by memory, then looks up the row's render scale and passes both to
 * `SetQualityLevel`. That method sets the level, stores the choice, reports it to analytics and
 * may set the frame rate. Since the choice is stored, later runs follow it and no longer look at
 * the memory.
 */
#include "framework/app/SO_GameSettings.h"

#include "engine/Engine.h"
#include "engine/core/Text.h"
#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/Quality.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/events/SO_Event.h"
#include "framework/prefs/Prefs.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/analytics/Analytics.h"

namespace zelmar {
namespace {
int MemoryMegabytes() { return ThisDevice().Facts().memoryMegabytes; }
}  // namespace

void SO_GameSettings::GameQualitySetting::Describe(TypeInfo<GameQualitySetting>& type) {
  type.Field("Name", &GameQualitySetting::Name)
      .Field("Ram", &GameQualitySetting::Ram)
      .Field("QualityLevel", &GameQualitySetting::QualityLevel)
      .Field("RenderScale", &GameQualitySetting::RenderScale)
      .Field("TargetFrameRate", &GameQualitySetting::TargetFrameRate);
}

void SO_GameSettings::Describe(TypeInfo<SO_GameSettings>& type) {
  type.Field("_showDebugLogs", &SO_GameSettings::_showDebugLogs)
      .Field("_onGameQualitySetEvent", &SO_GameSettings::_onGameQualitySetEvent)
      .Field("_enforceTargetFrameRate", &SO_GameSettings::_enforceTargetFrameRate)
      .Field("_qualitySettings", &SO_GameSettings::_qualitySettings)
      .Field("_isRamListed", &SO_GameSettings::_isRamListed)
      .Field("_isQualitySet", &SO_GameSettings::_isQualitySet)
      .Operation("AutoSetupGameQuality", &SO_GameSettings::AutoSetupGameQuality)
      .Operation("SetQualityLevelToIndex", &SO_GameSettings::SetQualityLevelToIndex)
      .Operation("SetQualityLevel", &SO_GameSettings::SetQualityLevel)
      .Operation("SetGameQuality", &SO_GameSettings::SetGameQuality)
      .Operation("ResetQualitySettingsToDefault", &SO_GameSettings::ResetQualitySettingsToDefault);
}

Ref<SO_GameSettings> SO_GameSettings::Instance() { return Assets::Singleton<SO_GameSettings>(); }

void SO_GameSettings::AutoSetupGameQuality() {
  bool passed = true;
  // An exception ends here and becomes the event's `passed` argument, so listeners hear of a
  // failure too.
  try {
    SetQualityAutomatically();
  } catch (const std::exception& error) {
    ExtensionMethods::DebugLogError(
        *this, fmt::format("AutoSetupGameQuality(). Exception:  {}", error.what()), Colors::Red);
    passed = false;
  }
  if (_onGameQualitySetEvent) _onGameQualitySetEvent->Completed(passed);
}

void SO_GameSettings::SetQualityAutomatically() {
  try {
    _isRamListed = false;
    // Applying the level below also stores the key, so this branch is not taken again while the
    // key exists.
    if (!Prefs::Store().Has(PrefKeys::QualityLevel)) {
      SetQualityLevelToIndex(LevelForMemory());
      _isQualitySet = true;
      return;
    }
    const int saved = Prefs::GetInt(PrefKeys::QualityLevel);
    // A stored level that is already active brings no new write or analytics event.
    if (saved != Quality::Level()) SetQualityLevelToIndex(saved);
  } catch (const std::exception& error) {
    ExtensionMethods::DebugLogError(
        *this, fmt::format("SetQualityAutomatically(). Exception:  {}", error.what()), Colors::Red);
    // Passed on so that `AutoSetupGameQuality` can report false; a failure is thus logged by both
    // methods.
    throw;
  }
}

// Takes the first row whose `Ram` exceeds the device's memory, which relies on the rising order.
// With rows of 2000, 4000 and 8000, a device with 3000 gets level 1. One with exactly 4000 gets
// level 2, because the comparison is strict.
int SO_GameSettings::LevelForMemory() {
  for (int level = 0; level < _qualitySettings.Count(); ++level) {
    if (_qualitySettings[level].Ram > MemoryMegabytes()) {
      _isRamListed = true;
      return level;
    }
  }
  // Memory at or above every row gives the last one: 9000 in that table gives level 2, with
  // `_isRamListed` still false. An empty table gives -1, which has no row.
  return _qualitySettings.Count() - 1;
}

void SO_GameSettings::SetQualityLevelToIndex(int selectedQualityIndex) {
  if (_showDebugLogs) {
    ExtensionMethods::DebugLogError(*this,
                                    fmt::format("SetQuality().SystemInfo.systemMemorySize:  {} | {}",
                                                MemoryMegabytes(), selectedQualityIndex),
                                    Colors::Grey);
  }
  // The row is read before `SetQualityLevel` can test the index, so a bad level fails here and
  // does not reach the logged refusal there.
  SetQualityLevel(selectedQualityIndex, _qualitySettings[selectedQualityIndex].RenderScale, true);
}

void SO_GameSettings::SetQualityLevel(int qualityIndex, float renderScale, bool isAutoSetup) {
  // Comes before the first write, so a refused level leaves no half-stored choice, and the row
  // read for the frame rate exists.
  if (!_qualitySettings.HasIndex(qualityIndex))
    return LogError("There is no graphics quality {}", qualityIndex);

  // Separates the two sources in analytics: level 2 is sent as `Auto_SetGraphicsQuality_2` from
  // automatic set-up and as `SetGraphicsQuality_2` otherwise.
  const std::string_view prefix = isAutoSetup ? "Auto_" : "";
  Quality::SetLevel(qualityIndex);
  Prefs::SetInt(PrefKeys::QualityLevel, qualityIndex);
  Analytics::LogEvent(fmt::format("{}SetGraphicsQuality_{}", prefix, qualityIndex));
  // The scale comes from the caller and may differ from the row's, while the frame rate below is
  // taken from the row.
  Prefs::SetFloat(PrefKeys::RenderScale, renderScale);
  Analytics::LogEvent(fmt::format("{}SetRenderScale_{}", prefix, ToText(renderScale)));
  if (_enforceTargetFrameRate)
    Engine::Get().GetPlatform().GetDisplay().SetTargetFrameRate(
        _qualitySettings[qualityIndex].TargetFrameRate);
}

void SO_GameSettings::SetGameQuality() {
  ExtensionMethods::DebugLogError(*this, "SetGameQuality(). No implementation available for this method.",
                                  Colors::Red);
}

void SO_GameSettings::ResetQualitySettingsToDefault() {
  if (Prefs::Store().Has(PrefKeys::QualityLevel)) Prefs::GetInt(PrefKeys::QualityLevel);
}

}  // namespace zelmar
