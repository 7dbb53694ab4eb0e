#pragma once

#include "engine/scene/Component.h"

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
  void CheckAndWarnPlayer();
  void GoToStoreForUpdate();
  /// Takes the system's version number.
  void GetAPILevel();

  Ref<Canvas> _cnvUpdateGame;
  // Each is optional.
  Ref<Text> _txtCurBuildVersionName, _txtCurBundleVersionCode, _txtNewBuildVersionName,
      _txtNewBundleVersionCode;
  /// Its trigger starts the check.
  Ref<SO_Event> _soEventToRegisterTo;

 private:
  void OnStart() override;
  void OnFocusChanged(bool focused) override;

  int _apiLevel = 0;
  std::string _rcBuildVersionName;
  std::int64_t _rcBundleVersionCode = 0;
};

}  // namespace zelmar
