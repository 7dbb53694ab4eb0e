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

/// The kinds of placement. A placement asset's name holds the name of its kind.
enum class EnmAdTypes { None, AppOpen, Banner, Interstitial, NativeOverlay, Rewarded, RewardedInterstitial };

enum class BannerAdPositions { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, Custom };

/// Hidden and Closed are named for data and never entered.
enum class EnmAdStates { None, Loading, Loaded, Showing, Shown, Hidden, Destroyed, Closed };

enum class EnmAdActions { None, Load, Show, Hide, Destroy };

}  // namespace zelmar
