#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

class SO_Event;

/// A scene's copy of a quality table, kept for designers. The game applies quality through
/// `SO_GameSettings`; this component has no behaviour.
class GameQualityHandler : public Component {
 public:
  struct GameQualitySetting {
    static void Describe(TypeInfo<GameQualitySetting>& type);

    std::string Name = "High quality";
    /// Megabytes.
    int Ram = 4000;
    int QualityLevel = 2;
    float RenderScale = 0.75f;
  };

  static void Describe(TypeInfo<GameQualityHandler>& type);

  /// Does nothing.
  void SetGameQuality() {}

  List<GameQualitySetting> _qualitySettings;
  bool _showDebugLogs = true;
  Ref<SO_Event> _onGameQualitySetEvent;
  bool _isQualitySet = false;
};

}  // namespace zelmar
