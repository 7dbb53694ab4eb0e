#pragma once

#include <memory>

#include "engine/math/Shapes.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "platform/services/AdService.h"

namespace zelmar {

class SO_Event;
class UiRect;

/// What the older banner units share: one view of the ad service, hidden while an older full-page ad is
/// on the screen and back afterwards if it was showing.
class LegacyBanner : public Component {
 public:
  bool IsReady() const { return isReady; }
  bool IsAdShowing() const { return _isAdShowing; }

  Ref<SO_Event> _soEventInit;

 protected:
  void CreateView(const std::string& unitId, glm::ivec2 size, BannerLayout::Place place);
  void DestroyView();
  /// Logs, and tells the start-up event.
  virtual void OnLoaded();
  virtual void OnLoadFailed(const std::string& error);
  virtual void HideForFullpageAd() = 0;
  virtual void ShowAfterFullpageAd() = 0;
  void PlaceView(BannerLayout::Place place, glm::ivec2 offset = {});

  std::unique_ptr<AdObject> _bannerView;
  bool isReady = false;
  bool _isAdShowing = false;
  bool _isAdAlreadyShowing = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { DestroyView(); }
  void OnAdEvent(AdEvent event);

  glm::ivec2 m_Size{0};
};

/// A medium rectangle for loading screens or level ends, placed in a corner or where the scene's
/// placeholder was measured.
class LargeBanner : public LegacyBanner {
 public:
  enum class Type { Loading, LevelComplete };
  enum class BannerPos { bottomLeft, bottomRight, topRight, retain };

  static void Describe(TypeInfo<LargeBanner>& type);

  void Initialize() { CreateBannerView(); }
  /// Replaces any view held.
  void CreateBannerView();
  void LoadAd();
  /// Shows the banner as soon as it is ready, within three game seconds.
  void Show(BannerPos position);
  void Hide();
  void Destroy();
  /// Shows the banner once it is ready, for up to `maxCheckTime` game seconds; a later call replaces the
  /// wait.
  void DisplayBanner(float maxCheckTime);
  BannerPos currentPos() const { return _currentPos; }
  // As the scene ads manager measures.
  static float convertPixelsToDp(float px);
  static Rect RectTransformToScreenSpace(const UiRect& rect);

  Ref<UiRect> container;
  Ref<SceneObject> canvas;
  Type type = Type::Loading;
  /// The placeholder's top left corner, in density-independent pixels from the top left of the screen.
  int x = 0, y = 0;
  /// The placeholder's size in pixels, as last measured.
  Vec2 sizee{0};

 private:
  void OnStart() override;
  void HideForFullpageAd() override;
  void ShowAfterFullpageAd() override;
  Routine WaitToDisplay(float maxCheckTime);
  void StopShowWait();

  BannerPos _currentPos = BannerPos::bottomRight;
  RoutineHandle m_ShowWait;
};

/// The standard banner at the top right.
class SmallBanner : public LegacyBanner {
 public:
  static void Describe(TypeInfo<SmallBanner>& type);

  void Initialize() { CreateBannerView(); }
  void CreateBannerView();
  void LoadAd();
  void Show(BannerLayout::Place position);
  void Hide();
  void DestroyAd();

  bool isShowing = false;
  /// The unit id as it was when the banner was made; the loads read the catalogue's.
  std::string bannerId;

 private:
  void OnCreate() override;
  void OnLoadFailed(const std::string& error) override;
  void HideForFullpageAd() override;
  void ShowAfterFullpageAd() override;

  BannerLayout::Place currentPos = BannerLayout::Place::TopRight;
  BannerLayout::Place defaultPosition = BannerLayout::Place::TopRight;
};

}  // namespace zelmar
