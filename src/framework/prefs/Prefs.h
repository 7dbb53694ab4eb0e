#pragma once

#include <string>
#include <string_view>

#include "framework/prefs/PrefKeys.h"
#include "platform/PreferenceStore.h"

namespace zelmar {

/// The player's stored progress and settings. Reading an absent key stores the default given, so the
/// first default wins.
class Prefs {
 public:
  /// For reads that must store nothing, and for flushing and wiping.
  static PreferenceStore& Store();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  /// True only for exactly 1.
  static bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback) == 1; }

  static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static void SetBool(std::string_view key, bool value) { SetInt(key, value); }
};

}  // namespace zelmar
