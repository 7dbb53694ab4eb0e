/*
 * Keeps preferences in a map in memory and writes the whole map to a JSON file through a
 * background saver. Changes only mark the store as changed; EndFrame later decides whether a save
 * is due. StartSaving hands over a snapshot, so the game can go on changing values meanwhile. A
 * failed save counts as unsaved changes, which makes later frames try again.
 */
#include "platform/PreferenceStore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/storage/BackgroundSaver.h"
#include "platform/storage/Profile.h"

namespace zelmar {
namespace {

constexpr std::string_view kFileName = "prefs.json";
// Leaves the disk time to finish within a second of the change.
constexpr double kSaveDelaySeconds = 0.75;

// The JSON number's form decides the type: 3 becomes an int and 3.0 a float. An integer beyond
// int, such as 3000000000, gives nothing, as do booleans, null, arrays and objects.
std::optional<PreferenceStore::Value> ToValue(const Json& json) {
  if (json.IsInteger()) return json.As<int>();
  if (const auto real = json.As<float>()) return real;
  return json.As<std::string>();
}

// One unfit member fails the whole file; the constructor relies on this when it dereferences
// ToValue's result.
bool IsPreferenceFile(const Json& json) {
  return json.IsObject() && std::ranges::all_of(json.Members(), [](const Json::Member& member) {
           return ToValue(member.second).has_value();
         });
}

// JSON cannot spell infinities or NaN, and one of them must not cost the player the whole file.
bool CanBeSaved(const PreferenceStore::Value& value) {
  const float* real = std::get_if<float>(&value);
  return !real || std::isfinite(*real);
}

}  // namespace

PreferenceStore::PreferenceStore(Profile& profile) : m_Profile(profile) {
  const std::optional<Json> saved = profile.Load(kFileName, IsPreferenceFile);
  if (!saved) return;
  for (const auto& [key, json] : saved->Members()) m_Values.emplace(key, *ToValue(json));
}

PreferenceStore::~PreferenceStore() { SaveAndWait(); }

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  // get_if accepts the null that Find returns for an absent key, so absence and a different type
  // take the same path.
  const auto* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = std::get_if<float>(Find(key));
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
  const auto found = m_Values.find(key);
  return found == m_Values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
  // Setting an equal value causes no save. The type counts too: 1 and 1.0f are different values.
  if (const Value* present = Find(key); present && *present == value) return;
  m_Values.insert_or_assign(std::string(key), std::move(value));
  m_Changed = true;
}

void PreferenceStore::Delete(std::string_view key) {
  if (m_Values.erase(std::string(key)) > 0) m_Changed = true;
}

void PreferenceStore::DeleteAll() {
  m_Values.clear();
  m_Changed = true;
}

bool PreferenceStore::SaveAndWait() {
  if (HasUnsavedChanges()) StartSaving();
  // StartSaving has cleared m_Changed, so after this wait the result depends on whether the saver
  // failed.
  if (m_Saver) m_Saver->WaitUntilSaved();
  return !HasUnsavedChanges();
}

void PreferenceStore::EndFrame(double realSeconds) {
  // Cleared even when nothing is unsaved, so an idle flush does not hurry a later change.
  const bool flush = std::exchange(m_FlushRequested, false);
  if (!HasUnsavedChanges()) return;
  // Later changes do not restart the count, so constant changes cannot put off the save: at 60
  // frames per second it starts after about 45 frames.
  m_UnsavedSeconds += realSeconds;
  if (flush || m_UnsavedSeconds >= kSaveDelaySeconds) StartSaving();
}

bool PreferenceStore::HasUnsavedChanges() const { return m_Changed || (m_Saver && m_Saver->HasFailed()); }

void PreferenceStore::StartSaving() {
  Json::Object snapshot;
  snapshot.reserve(m_Values.size());
  for (const auto& [key, value] : m_Values) {
    // The value stays readable in this run but is absent from the file.
    if (!CanBeSaved(value)) continue;
    snapshot.emplace_back(key, std::visit([](const auto& typed) { return Json(typed); }, value));
  }
  if (!m_Saver) m_Saver = std::make_unique<BackgroundSaver>(m_Profile, kFileName);
  m_Saver->Submit(std::move(snapshot));
  m_Changed = false;
  m_UnsavedSeconds = 0.0;
}

}  // namespace zelmar
