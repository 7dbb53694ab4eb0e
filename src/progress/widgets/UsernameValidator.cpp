/*
 * Filters a name while it is typed and judges a whole one on request. OnCreate finds the field and
 * subscribes OnValueChanged, which passes each edit through Cleaned and writes the result back if
 * it differs. IsValidUsername stands apart and also asks for a minimum length, which the filter
 * does not.
 */
#include "progress/widgets/UsernameValidator.h"

#include <regex>

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/InputField.h"

namespace zelmar {
namespace {

constexpr std::size_t kLongestName = 20;
constexpr float kShakeSeconds = 0.15f;
constexpr float kShakePixels = 10;
constexpr int kShakes = 10;

const std::regex& InvalidChars() {
  // A local static compiles the pattern on the first call and reuses it, so an edit does not pay
  // for it again.
  static const std::regex pattern(UsernameValidator::invalidChars);
  return pattern;
}

const std::regex& DuplicateSymbols() {
  static const std::regex pattern(UsernameValidator::duplicateSymbols);
  return pattern;
}

const std::regex& ValidPattern() {
  static const std::regex pattern(UsernameValidator::validPattern);
  return pattern;
}

}  // namespace

void UsernameValidator::Describe(TypeInfo<UsernameValidator>& type) {
  type.Field("errorClip", &UsernameValidator::errorClip)
      .Field("volume", &UsernameValidator::volume)
      .Field("inputField", &UsernameValidator::inputField)
      .Field("inputTransform", &UsernameValidator::inputTransform)
      .Field("audioSource", &UsernameValidator::audioSource)
      .Field("previousValue", &UsernameValidator::previousValue)
      .Operation("OnValueChanged", &UsernameValidator::OnValueChanged)
      .Operation("ShakeInput", &UsernameValidator::ShakeInput)
      .Operation("PlayErrorSound", &UsernameValidator::PlayErrorSound)
      .Operation("IsValidUsername", &UsernameValidator::IsValidUsername);
}

void UsernameValidator::OnCreate() {
  inputField = Owner().GetComponent<InputField>();
  inputTransform = UiRect::On(Owner());
  audioSource = Owner().AddComponent<AudioSource>();
  audioSource->playOnEnable = false;
  audioSource->volume = volume;
  previousValue = inputField->GetText();
  inputField->onValueChanged += {this, &UsernameValidator::OnValueChanged};
}

void UsernameValidator::OnDestroy() {
  if (inputField) inputField->onValueChanged -= {this, &UsernameValidator::OnValueChanged};
}

std::string UsernameValidator::Cleaned(std::string_view name, bool* hadBadCharacters) {
  const std::string text(name);
  if (hadBadCharacters) {
    *hadBadCharacters =
        std::regex_search(text, InvalidChars()) || std::regex_search(text, DuplicateSymbols());
  }
  // Bad characters go first because removing them can bring equal symbols together: "a_!_b"
  // becomes "a__b", then "a_b". The other order would leave the pair.
  std::string clean =
      std::regex_replace(std::regex_replace(text, InvalidChars(), ""), DuplicateSymbols(), "$1");
  // The cut comes last, so removed characters do not use up the limit. Only ASCII is left by now,
  // so cutting bytes cannot split a character.
  if (clean.size() > kLongestName) clean.resize(kLongestName);
  return clean;
}

// A name that was only too long is cut without a fuss.
void UsernameValidator::OnValueChanged(std::string value) {
  bool bad = false;
  std::string clean = Cleaned(value, &bad);
  if (clean != value) {
    // Written back without a notice, as a notice would lead straight into this method again.
    inputField->SetTextWithoutNotice(clean);
    if (bad) {
      ShakeInput();
      PlayErrorSound();
    }
  }
  previousValue = std::move(clean);
}

void UsernameValidator::ShakeInput() {
  // Ends a shake still running, so quick edits do not pile up.
  KillTweens(inputTransform);
  // The last argument is a rate: 10 / 0.15 is about 66.7, cut to 66.
  TweenShake(inputTransform, "position", {kShakePixels, 0, 0}, kShakeSeconds,
             static_cast<int>(kShakes / kShakeSeconds));
}

void UsernameValidator::PlayErrorSound() {
  if (errorClip) audioSource->PlayOneShot(errorClip, volume);
}

// The whole name must match: "ab" is too short and "a__b" fails on the doubled symbol.
bool UsernameValidator::IsValidUsername(std::string name) { return std::regex_match(name, ValidPattern()); }

}  // namespace zelmar
