/*
 * Reads preferences by key; each getter writes its default first when the key is absent, so even a
 * read can change the store.
 */
#include "framework/prefs/Prefs.h"

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace zelmar {

// Looked up on each call, so the engine and its platform must exist before a preference is used.
PreferenceStore& Prefs::Store() { return Engine::Get().GetPlatform().Preferences(); }

int Prefs::GetInt(std::string_view key, int fallback) {
  if (!Store().Has(key)) SetInt(key, fallback);
  return Store().GetInt(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  if (!Store().Has(key)) SetFloat(key, fallback);
  return Store().GetFloat(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  if (!Store().Has(key)) SetString(key, fallback);
  return Store().GetString(key, fallback);
}

}  // namespace zelmar
