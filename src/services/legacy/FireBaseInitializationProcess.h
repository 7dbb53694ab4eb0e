#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "platform/services/RemoteConfigService.h"

namespace zelmar {

class RemoteConfigManager;
class SO_Event;

/// The older push messages: listens for them, and subscribes the device to the game's topic.
class FirebaseNotificationMessaging : public Component {
 public:
  static void Describe(TypeInfo<FirebaseNotificationMessaging>& type);

  void FCM();
  void Subscribe();
  /// No value before the first start; false while it starts.
  std::optional<bool> IsInitialized() const { return _isInitialized; }

  static inline Ref<FirebaseNotificationMessaging> instance;
  Ref<SO_Event> _soEvent;

 private:
  void OnCreate() override;

  std::optional<bool> _isInitialized;
};

/// Brings up the older layer of the back end, kept for the run: checks its dependencies, then starts the
/// push messages and the older remote values.
class FireBaseInitializationProcess : public Component {
 public:
  static void Describe(TypeInfo<FireBaseInitializationProcess>& type);

  void OnInit();
  void InitializeFirebasePlugins();
  void InternectConnectionStateChanged(bool isInternetAvailable);

  Ref<FirebaseNotificationMessaging> Fcm;
  Ref<zelmar::RemoteConfigManager> remoteConfig;
  Ref<SO_Event> _soEvent;
  /// Designers' switch: the plug-ins start only when it is set.
  bool _isFbPluginsInitializationAttempted = false;
  /// Set in data; nothing reads it.
  bool _isDependOnInternet = false;

 private:
  void OnCreate() override;
  void OnDependenciesChecked(ServiceError error);

  bool isInit = false;
  bool _isInitialized = false;
};

/// A scene's own start of the back end and of a few remote values, which it keeps to itself and logs.
class FirebaseManager : public Component {
 public:
  struct ClsFirebaseData {
    static void Describe(TypeInfo<ClsFirebaseData>& type);

    bool IsPreloadAds = false;
    bool CanGotoGameplayFromTutorial = false;
    float PauseAdCooldownTime = 5;
    float FullpageAdCooldownTime = 5;
    int BundleVersionCode = 1;
    int BannerAdPosition = 1;
    int BannerRectAdPosition = 1;
    int SuperMissilesCount = 1;
    std::string BuildVersionName = "0.0.1";
  };

  static void Describe(TypeInfo<FirebaseManager>& type);
  /// The first in the loaded scenes, or none.
  static Ref<FirebaseManager> Instance();

  void InitializeFirebaseRemoteConfig();
  void Destroy();
  const ClsFirebaseData& Data() const { return _firebaseData; }
  // Kept for older wiring; they do nothing.
  void FirebaseInitializationPassed() {}
  void FirebaseInitializationFailed() {}
  void FirebaseRCInitializationPassed() {}
  void FirebaseRCInitializationFailed() {}
  void GetAdIds() {}

 private:
  void OnStart() override;
  void OnDependenciesChecked(ServiceError error);
  void OnFetched(FetchStatus status);
  void ActivateData();
  void OnActivated();
  void OnLiveUpdate(const std::vector<std::string>& keys, const ServiceError& error);

  static inline Ref<FirebaseManager> _instance;
  /// The service, as it was when remote configuration last started.
  RemoteConfigService* _remoteConfig = nullptr;
  ClsFirebaseData _firebaseData;
};

}  // namespace zelmar
