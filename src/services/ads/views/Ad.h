#pragma once

#include "engine/scene/Component.h"
#include "services/ads/SO_Ad.h"

namespace zelmar {

/// The scene's side of a placement, whose state it shares.
class Ad : public Component {
 public:
  static void Describe(TypeInfo<Ad>& type);

  virtual void InitializeAd() {}
  virtual void LoadAd() {}
  virtual void ShowAd() {}
  virtual void HideAd() {}
  virtual void DestroyAd() {}

  Ref<SO_Ad> _linkedSoAd;
  ClsAdEvents _events;
  Ref<SceneObject> AdLoadedStatus;

 protected:
  Ad() = default;
};

/// Marks the place of a native ad, and draws nothing.
class NativeAdHandler : public Ad {};

/// Follows a native overlay's gates, and draws nothing.
class NativeOverlayAdHandler : public Ad {
 public:
  void InitializeAd() override;
  void LoadAd() override;
  void ShowAd() override;
  void HideAd() override { _linkedSoAd->HideAdCalled(); }
  void DestroyAd() override;

 private:
  bool _isInitialized = false;
};

}  // namespace zelmar
