#pragma once

#include "engine/data/DataAsset.h"

namespace zelmar {

class SO_Event;

/// The table of graphics qualities, and the choice among them.
class SO_GameSettings : public DataAsset {
 public:
  struct GameQualitySetting {
    static void Describe(TypeInfo<GameQualitySetting>& type);

    std::string Name = "High quality";
    /// The row suits devices with fewer megabytes than this.
    int Ram = 4000;
    /// For designers; a row's place in the table is its level.
    int QualityLevel = 2;
    /// Stored and reported, but not handed to the renderer.
    float RenderScale = 0.8f;
    int TargetFrameRate = 60;
  };

  static void Describe(TypeInfo<SO_GameSettings>& type);
  static Ref<SO_GameSettings> Instance();

  /// Applies the stored level, or on a first run one that suits the device's memory, and reports on
  /// `_onGameQualitySetEvent` before it returns.
  void AutoSetupGameQuality();
  /// Throws for a level without a row.
  void SetQualityLevelToIndex(int selectedQualityIndex);
  /// A level without a row is logged and changes nothing.
  void SetQualityLevel(int qualityIndex, float renderScale, bool isAutoSetup);
  /// Has nothing to do; a debug build says so.
  void SetGameQuality();
  /// Reads the stored level and leaves everything as it is.
  void ResetQualitySettingsToDefault();

  bool _showDebugLogs = true;
  Ref<SO_Event> _onGameQualitySetEvent;
  bool _enforceTargetFrameRate = true;
  /// By rising `Ram`; a row's place is its level.
  List<GameQualitySetting> _qualitySettings;
  /// Run state of the memory search: it found a row that suits the device, and it has ended.
  bool _isRamListed = false;
  bool _isQualitySet = false;

 private:
  void SetQualityAutomatically();
  int LevelForMemory();
};

}  // namespace zelmar
