#pragma once

namespace zelmar {

/// The kinds of advertisement, as the attribution service numbers them.
enum class EnmAdTypesSE {
  Other,
  Rewarded,
  Splash,
  Interstitial,
  FullscreenVideo,
  Banner,
  Native,
  NativeVideo,
  BannerMPU,
  InstreamVideo,
  MREC
};

enum class BannerAdPositions { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, Custom };

enum class EnmAdStates { None, Loading, Loaded, Showing, Shown, Destroyed = 6 };

enum class EnmAdActions { None, Load, Show, Hide, Destroy };

}  // namespace zelmar
