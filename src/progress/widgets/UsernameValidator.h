#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace zelmar {

class AudioClip;
class AudioSource;
class InputField;
class UiRect;

/// Keeps a player's name to letters, digits and single "_", "." or "-", at most 20 of them. A character that
/// it has to take out shakes the field and sounds the error.
class UsernameValidator : public Component {
 public:
  static void Describe(TypeInfo<UsernameValidator>& type);

  void OnValueChanged(std::string value);
  void ShakeInput();
  void PlayErrorSound();
  /// 3 to 20 of the allowed characters, with no symbol twice in a row.
  static bool IsValidUsername(std::string name);
  /// What the field keeps of a name, and whether anything in it was not allowed.
  static std::string Cleaned(std::string_view name, bool* hadBadCharacters = nullptr);

  Ref<AudioClip> errorClip;
  float volume = 1;

  // The rules, as patterns: a character that is not allowed; a run of one symbol, kept as one; a whole name.
  static constexpr const char* invalidChars = "[^a-zA-Z0-9_.-]";
  static constexpr const char* duplicateSymbols = "([_.-])\\1+";
  static constexpr const char* validPattern = "^(?!.*([_.-])\\1)[a-zA-Z0-9_.-]{3,20}$";

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<InputField> inputField;
  Ref<UiRect> inputTransform;
  Ref<AudioSource> audioSource;
  std::string previousValue;
};

}  // namespace zelmar
