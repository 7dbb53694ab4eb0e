#pragma once

#include <cstdint>
#include <string>

#include "engine/core/RunWide.h"
#include "engine/scene/Component.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {

class Canvas;
class SO_Event;
class Text;

/// Shows a prompt that cannot be closed while the installed build is older than the published one.
class BuildVersionCheck : public Component {
 public:
  static void Describe(TypeInfo<BuildVersionCheck>& type);

  /// If the remote switch is on, takes the published version for the rest of the run and compares.
  void ForceUpdateGame();
  /// Later triggers of the event no longer start the check; focus changes still do.
  void RemoveRegisterationFromSceneLoader();
  void CheckAndWarnPlayer();
  /// Reads the installed build's name.
  void GetBuildVersionName();
  /// Reads the installed build's code.
  void GetBundleVersionCode();
  /// Shows the prompt while the installed code is below the published one, and hides it otherwise.
  void WarnPlayerAboutOutdatedGameVersion();
  void GoToStoreForUpdate();
  /// Takes the system's version number.
  void GetAPILevel();

  // The installed build, refreshed at each check.
  std::string _buildVersionName = "3.5.3";
  std::int64_t _bundleVersionCode = 0;
  /// Kept for designers; the check compares `_bundleVersionCode`.
  std::int64_t _longBundleVersionCode = 0;
  int _apiLevel = 0;
  Ref<Canvas> _cnvUpdateGame;
  // Each is optional.
  Ref<Text> _txtCurBuildVersionName, _txtCurBundleVersionCode, _txtNewBuildVersionName,
      _txtNewBundleVersionCode;
  /// The remote values as the last check read them.
  DB_Firebase::ClsData _dbFirebaseData;
  /// Its trigger starts the check.
  Ref<SO_Event> _soEventToRegisterTo;

  // The published build, taken at the first check that the remote switch allows.
  static inline RunWide<std::string> _rcBuildVersionName{"3.5.5"};
  static inline RunWide<std::int64_t> _rcBundleVersionCode;
  /// Nothing reads it.
  static inline RunWide<bool> _isUpdateBuildVersionWarningGiven{false};

 private:
  void OnStart() override;
  void OnFocusChanged(bool focused) override;
};

}  // namespace zelmar
