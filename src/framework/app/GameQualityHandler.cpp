/*
 * Registers the quality rows and their component under text names, for use from data.
 */
#include "framework/app/GameQualityHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "framework/events/SO_Event.h"

namespace zelmar {

// The rows describe themselves because `_qualitySettings` is a list of this type. Each string is
// given separately from its member, so renaming the C++ member alone leaves the registered name as
// it was.
void GameQualityHandler::GameQualitySetting::Describe(TypeInfo<GameQualitySetting>& type) {
  type.Field("Name", &GameQualitySetting::Name)
      .Field("Ram", &GameQualitySetting::Ram)
      .Field("QualityLevel", &GameQualitySetting::QualityLevel)
      .Field("RenderScale", &GameQualitySetting::RenderScale);
}

void GameQualityHandler::Describe(TypeInfo<GameQualityHandler>& type) {
  type.Field("_qualitySettings", &GameQualityHandler::_qualitySettings)
      .Field("_showDebugLogs", &GameQualityHandler::_showDebugLogs)
      .Field("_onGameQualitySetEvent", &GameQualityHandler::_onGameQualitySetEvent)
      .Field("_isQualitySet", &GameQualityHandler::_isQualitySet)
      .Operation("SetGameQuality", &GameQualityHandler::SetGameQuality);
}

}  // namespace zelmar
