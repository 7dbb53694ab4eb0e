/*
 * Mirrors the ad service's surface into scene objects. Every late frame reads whether consent is
 * being asked, which page is open and which banners are up, and sets the objects to match. The
 * three button operations only pass the player's answer to the surface; the screen follows when a
 * later frame reads the change. The game is held while the form or the page is active.
 */
#include "services/ads/views/AdSurfaceView.h"

#include <fmt/core.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/text/Text.h"
#include "platform/services/AdService.h"
#include "services/OnlineServices.h"

namespace zelmar {
namespace {

/// In the order of `AdFormat`.
constexpr std::array kFormatNames{"APP-OPEN AD", "INTERSTITIAL AD", "REWARDED AD",
                                  "REWARDED INTERSTITIAL AD"};

/// In the order of `BannerLayout::Place`.
constexpr std::array<Vec2, 8> kBannerAnchors{
    {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 1}}};

// Null when the service offers no surface, on which `OnLateFrame` switches the view off.
AdSurface* Surface() { return OnlineServices().Ads().Surface(); }

// Sizes are taken as canvas units, so that a banner always fits the room that the screens leave for it.
void PlaceBanner(UiRect& rect, const BannerLayout& layout) {
  const Display& display = Engine::Get().GetPlatform().GetDisplay();
  const Vec2 anchor = kBannerAnchors[static_cast<int>(layout.place)];
  // Turns dp into canvas units. At twice the default density and a canvas scale of 4, the factor
  // is 0.5, so an offset of (10, 20) lands at (5, -10); y changes sign because the offset counts
  // downwards.
  const float unitsPerDp = display.Density() / Display::kDefaultDensity / Canvas::ScreenScale();
  const bool atOffset = layout.place == BannerLayout::Place::AtOffset;
  const bool fullWidth = layout.size.x == BannerLayout::kFullWidth;

  // Anchor and pivot are the same point, so the banner's own edge or corner meets that of its
  // parent: with (0.5, 0) it sits centred on the bottom edge, fully inside.
  rect.SetAnchors({anchor, anchor});
  rect.SetPivot(anchor);
  // `kFullWidth` is a marker, not a width: a display 1080 wide at canvas scale 3 gives 360 units.
  rect.SetSize({fullWidth ? display.Size().x / Canvas::ScreenScale() : layout.size.x, layout.size.y});
  rect.SetAnchoredPosition(atOffset ? Vec2(layout.offset.x, -layout.offset.y) * unitsPerDp : Vec2(0));
}

}  // namespace

void AdSurfaceView::Describe(TypeInfo<AdSurfaceView>& type) {
  type.Field("consentForm", &AdSurfaceView::consentForm)
      .Field("page", &AdSurfaceView::page)
      .Field("formatLabel", &AdSurfaceView::formatLabel)
      .Field("rewardLabel", &AdSurfaceView::rewardLabel)
      .Field("banners", &AdSurfaceView::banners)
      .Operation("AnswerConsent", &AdSurfaceView::AnswerConsent)
      .Operation("ClickPage", &AdSurfaceView::ClickPage)
      .Operation("ClosePage", &AdSurfaceView::ClosePage);
}

void AdSurfaceView::AnswerConsent(bool allowed) { Surface()->AnswerConsent(allowed); }

void AdSurfaceView::ClickPage() { Surface()->ClickPage(); }

void AdSurfaceView::ClosePage() { Surface()->ClosePage(); }

void AdSurfaceView::OnLateFrame() {
  const AdSurface* surface = Surface();
  if (!surface) return SetEnabled(false);

  consentForm->SetActive(surface->IsAskingConsent());
  ShowPage(*surface);
  // Must follow both updates above, since it reads the activity they have just set.
  HoldGame(consentForm->IsActive() || page->IsActive());

  const List<BannerLayout> shown = surface->Banners();
  // Runs over the scene's objects, not the layouts: with two objects and one layout, the first is
  // placed and the second switched off. Layouts beyond the last object are not drawn.
  for (int i = 0; i < banners.Count(); ++i) {
    banners[i]->Owner().SetActive(shown.HasIndex(i));
    if (shown.HasIndex(i)) PlaceBanner(*banners[i], shown[i]);
  }
}

void AdSurfaceView::ShowPage(const AdSurface& surface) {
  const std::optional<AdSurface::Page> current = surface.CurrentPage();
  page->SetActive(current.has_value());
  if (!current) return;

  // `at` throws for a format outside the four names instead of reading past them.
  formatLabel->SetText(kFormatNames.at(static_cast<int>(current->format)));
  rewardLabel->Owner().SetActive(current->offersReward);
  // Rounded up, so that 0.2 seconds still reads "REWARD IN 1" and the reward is called earned only
  // at zero.
  const int secondsLeft = CeilToInt(current->secondsToReward);
  rewardLabel->SetText(secondsLeft > 0 ? fmt::format("REWARD IN {}", secondsLeft) : "REWARD EARNED");
}

void AdSurfaceView::HoldGame(bool held) {
  // This is called every frame, but only a change gets through. Otherwise the second held frame
  // would store the volume already set to 0, and the game would stay silent after the card.
  if (std::exchange(m_Holding, held) == held) return;
  Time::SetHeld(held);
  if (held) m_ListenerVolume = AudioListener::Volume();
  AudioListener::SetVolume(held ? 0 : m_ListenerVolume);
}

}  // namespace zelmar
