#pragma once

#include "engine/core/RunWide.h"
#include "platform/services/Reply.h"
#include "services/plugins/SO_Firebase.h"

namespace zelmar {

/// Has the back end check its dependencies and then starts the listed plug-ins. Until it is ready,
/// `FirebaseEventLogger` drops every event.
class SO_FirebaseManager : public SO_Plugin {
 public:
  static void Describe(TypeInfo<SO_FirebaseManager>& type);
  static Ref<SO_FirebaseManager> Instance();

  void Initialize() override;
  void ReportLevelFailed(int levelNumber) const;
  void ReportLevelComplete(int levelNumber) const;

  bool _isAutoInitializeFirebasePlugins = false;
  List<Ref<SO_Firebase>> _soFirebasePluginsToInitialize;

 private:
  void OnDisable() override;
  void OnDependenciesChecked(const ServiceError& error);
  void ReportLevel(std::string_view outcome, int levelNumber) const;

  static inline RunWide<bool> IsAppOpenFirstTime{true};

 public:
  /// Kept for screens that may want a first-visit event; nothing reads them yet.
  static inline RunWide<bool> IsHomeFirstTime{true};
  static inline RunWide<bool> IsGamePlayFirstTime{true};
};

}  // namespace zelmar
