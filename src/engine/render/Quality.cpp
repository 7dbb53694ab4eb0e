/*
 * Keeps the chosen quality level and mipmap limit, and looks levels up in the engine's settings.
 * Until a level is chosen, the settings' first one applies.
 */
#include "engine/render/Quality.h"

#include "engine/Engine.h"
#include "engine/core/RunWide.h"
#include "engine/reflection/TypeInfo.h"

namespace zelmar {
namespace {

RunWide<std::optional<int>> chosenLevel;
RunWide<int> mipmapLimit;

}  // namespace

void QualityLevel::Describe(TypeInfo<QualityLevel>& type) {
  type.Field("name", &QualityLevel::name)
      .Field("renderScale", &QualityLevel::renderScale)
      .Field("antiAliasing", &QualityLevel::antiAliasing)
      .Field("distanceBias", &QualityLevel::distanceBias)
      .Field("particleShare", &QualityLevel::particleShare);
}

int Quality::LevelCount() { return Engine::Get().Settings().qualityLevels.Count(); }

int Quality::Level() {
  // Limiting happens on reading, as SetLevel stores the number unchanged: with three levels, 9
  // gives 2 and -1 gives 0. The settings must hold at least one level.
  return Clamp(chosenLevel->value_or(Engine::Get().Settings().firstQualityLevel), 0, LevelCount() - 1);
}

void Quality::SetLevel(int level) { chosenLevel = level; }

const QualityLevel& Quality::Current() { return Engine::Get().Settings().qualityLevels[Level()]; }

int Quality::MipmapLimit() { return mipmapLimit; }

void Quality::SetMipmapLimit(int limit) { mipmapLimit = std::max(limit, 0); }

}  // namespace zelmar
