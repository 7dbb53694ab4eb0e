#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace zelmar {

class BackgroundSaver;
class Profile;

/// Integers, reals and texts by key, kept between runs in `prefs.json`. Main thread only.
///
/// Reading a key that is absent, or that holds another type, gives the fallback and stores nothing.
class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;

  explicit PreferenceStore(Profile& profile);
  /// Saves what is unsaved.
  ~PreferenceStore();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  /// Null when absent.
  const Value* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void Set(std::string_view key, Value value);

  void Delete(std::string_view key);
  void DeleteAll();

  /// Has the changes saved as soon as this frame ends, without waiting for the disk.
  void Flush() { m_FlushRequested = true; }
  /// Saves now and waits for the disk, for when there may be no next frame. False if it could not be saved.
  bool SaveAndWait();
  /// Starts saving in the background when a change is due. Called between frames, so that a purchase is
  /// never on disk without its price.
  void EndFrame(double realSeconds);

 private:
  bool HasUnsavedChanges() const;
  void StartSaving();

  Profile& m_Profile;
  std::map<std::string, Value, std::less<>> m_Values;
  bool m_Changed = false;
  bool m_FlushRequested = false;
  double m_UnsavedSeconds = 0.0;
  /// Made by the first save.
  std::unique_ptr<BackgroundSaver> m_Saver;
};

}  // namespace zelmar
