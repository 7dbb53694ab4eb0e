#pragma once

#include "engine/scene/Component.h"

namespace zelmar {

/// The banners' way to their placeholder, which they use only once the scene's wiring has called `FncAwake`.
class AdsManagerFacade : public Component {
 public:
  static void Describe(TypeInfo<AdsManagerFacade>& type);

  void FncAwake();
  /// `AdsManager` already does this, and a second subscription doubles the calls: these tell the app-open ad
  /// when the game leaves and returns.
  void FncStart();
  void FncOnDestroy();

  void ShowBannerPlaceHolderUi();
  void HideBannerPlaceHolderUi();

  static inline Ref<AdsManagerFacade> Instance;
};

}  // namespace zelmar
