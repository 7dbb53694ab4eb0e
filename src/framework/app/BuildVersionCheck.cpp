/*
 * Shows an update canvas when the installed version code is lower than the one in the Firebase
 * data. OnStart ties ForceUpdateGame to an event, if one is set; that method copies the wanted
 * version into the _rc fields and runs the comparison. Each return of focus reads the installed
 * version again and compares it with those fields.
 */
#include "framework/app/BuildVersionCheck.h"

#include "engine/Engine.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/calls/StaticMethods.h"
#include "framework/events/SO_Event.h"
#include "platform/Device.h"

namespace zelmar {
namespace {

// Labels are optional: a null one is passed over, and the rest are still written.
void Write(Ref<Text> label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

void BuildVersionCheck::Describe(TypeInfo<BuildVersionCheck>& type) {
  // The compiler does not tie the texts to the members, so renaming a member leaves its text as it
  // was.
  type.Field("_buildVersionName", &BuildVersionCheck::_buildVersionName)
      .Field("_bundleVersionCode", &BuildVersionCheck::_bundleVersionCode)
      .Field("_longBundleVersionCode", &BuildVersionCheck::_longBundleVersionCode)
      .Field("_apiLevel", &BuildVersionCheck::_apiLevel)
      .Field("_cnvUpdateGame", &BuildVersionCheck::_cnvUpdateGame)
      .Field("_txtCurBuildVersionName", &BuildVersionCheck::_txtCurBuildVersionName)
      .Field("_txtCurBundleVersionCode", &BuildVersionCheck::_txtCurBundleVersionCode)
      .Field("_txtNewBuildVersionName", &BuildVersionCheck::_txtNewBuildVersionName)
      .Field("_txtNewBundleVersionCode", &BuildVersionCheck::_txtNewBundleVersionCode)
      .Field("_dbFirebaseData", &BuildVersionCheck::_dbFirebaseData)
      .Field("_soEventToRegisterTo", &BuildVersionCheck::_soEventToRegisterTo)
      .Operation("ForceUpdateGame", &BuildVersionCheck::ForceUpdateGame)
      .Operation("RemoveRegisterationFromSceneLoader", &BuildVersionCheck::RemoveRegisterationFromSceneLoader)
      .Operation("CheckAndWarnPlayer", &BuildVersionCheck::CheckAndWarnPlayer)
      .Operation("GetBuildVersionName", &BuildVersionCheck::GetBuildVersionName)
      .Operation("GetBundleVersionCode", &BuildVersionCheck::GetBundleVersionCode)
      .Operation("WarnPlayerAboutOutdatedGameVersion", &BuildVersionCheck::WarnPlayerAboutOutdatedGameVersion)
      .Operation("GoToStoreForUpdate", &BuildVersionCheck::GoToStoreForUpdate)
      .Operation("GetAPILevel", &BuildVersionCheck::GetAPILevel);
}

void BuildVersionCheck::OnStart() {
  // Lets the focus check go on working after a change of scene.
  Owner().KeepAcrossScenes();
  _cnvUpdateGame->SetEnabled(false);
  if (_soEventToRegisterTo) _soEventToRegisterTo->OnTrigger() += {this, &BuildVersionCheck::ForceUpdateGame};
}

void BuildVersionCheck::OnFocusChanged(bool focused) {
  if (focused) CheckAndWarnPlayer();
}

void BuildVersionCheck::ForceUpdateGame() {
  _dbFirebaseData = DB_Firebase::Instance()->Data;
  // Leaves before the handler is removed, so a later trigger reads the data afresh and can still
  // warn.
  if (!_dbFirebaseData.IsForceUpdateMsgOn) return;
  _rcBuildVersionName = _dbFirebaseData.BuildVersionName;
  _rcBundleVersionCode = _dbFirebaseData.BundleVersionCode;
  CheckAndWarnPlayer();
  // One completed comparison is enough for the event; from here on OnFocusChanged repeats it.
  RemoveRegisterationFromSceneLoader();
  ExtensionMethods::DebugLog(*this, "ForceUpdateGame called.", Colors::Grey);
}

void BuildVersionCheck::RemoveRegisterationFromSceneLoader() {
  // The object and method have to be the pair that OnStart added, or the handler would stay
  // registered.
  if (_soEventToRegisterTo) _soEventToRegisterTo->OnTrigger() -= {this, &BuildVersionCheck::ForceUpdateGame};
}

void BuildVersionCheck::CheckAndWarnPlayer() {
  // Both reads come before the warning, which works from the stored fields.
  GetBuildVersionName();
  GetBundleVersionCode();
  WarnPlayerAboutOutdatedGameVersion();
}

void BuildVersionCheck::GetBuildVersionName() { _buildVersionName = ThisDevice().Facts().versionText; }

void BuildVersionCheck::GetBundleVersionCode() { _bundleVersionCode = ThisDevice().Facts().versionCode; }

void BuildVersionCheck::WarnPlayerAboutOutdatedGameVersion() {
  // Only the codes decide, and equal ones pass: with 40 wanted, 40 and 41 hide the canvas and 39
  // shows it. The hiding also takes down a canvas shown earlier.
  if (_bundleVersionCode >= *_rcBundleVersionCode) return _cnvUpdateGame->SetEnabled(false);
  Write(_txtCurBuildVersionName, _buildVersionName);
  Write(_txtCurBundleVersionCode, std::to_string(_bundleVersionCode));
  Write(_txtNewBuildVersionName, *_rcBuildVersionName);
  Write(_txtNewBundleVersionCode, std::to_string(*_rcBundleVersionCode));
  _cnvUpdateGame->SetEnabled(true);
}

void BuildVersionCheck::GoToStoreForUpdate() { StaticMethods::OpenStorePage(); }

void BuildVersionCheck::GetAPILevel() {
  _apiLevel = ThisDevice().Facts().systemVersion;
  ExtensionMethods::DebugLog(*this, fmt::format("Android API Level: {}", _apiLevel), Colors::Grey);
}

}  // namespace zelmar
