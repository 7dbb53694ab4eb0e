-- The ad placements. Those that would come between the player and a mission are off unless the remote
-- values switch them on.
local assets = {}
local catalogue = { AllAds = {}, BannerAds = {}, NativeAds = {}, NativeOverlayAds = {}, InterstitialAds = {},
                    FullpageAds = {} }

local function add(kind, name, list, on, fields)
  local data = merge({ AdUnitId = "placeholder/" .. name, IsOn = on }, fields._data)
  table.insert(assets, kind(name)(merge(fields, { _data = data })))
  table.insert(catalogue.AllAds, name)
  for _, each in ipairs(type(list) == "table" and list or { list }) do table.insert(catalogue[each], name) end
  catalogue[name] = name
end

local function reports_to(task)
  return { Pass = call(asset(task), "Passed"), Fail = call(asset(task), "Failed") }
end

local launch_events = { OnLoadAd = reports_to "Task_LaunchAdLoad", OnShowAd = reports_to "Task_LaunchAdShow" }

local function interstitial(name, on, fields)
  add(SO_InterstitialAd, name, { "InterstitialAds", "FullpageAds" }, on, merge({
    AdType = "Interstitial", AdTypeSE = "Interstitial",
    _properties = { AdShowDelayForLoadingUi = 0.5 },
    _events = { OnShowAd = { Pass = call(asset "SO_AdsManager", "TryToShowAppOpenAd") } },
  }, fields))
end

local function banner(name, on, size, position, fields)
  add(SO_BannerAd, name, "BannerAds", on, merge({
    AdType = "Banner", AdTypeSE = "Banner", _soAdSize = size, _adPosition = position,
    _properties = { IsFullPageAd = false, IsShowLoadingUi = position == "Bottom" },
  }, fields))
end

local function native(kind, name, list, type)
  add(kind, name, list, true, { AdType = type, AdTypeSE = "Native", _properties = { IsFullPageAd = false } })
end

-- Mortal, so that an ad left over from a long spell in the background is replaced when it has expired:
-- the remote values say nothing of it for a full-page placement.
add(SO_AppOpenAd, "AppOpen", "FullpageAds", true, {
  AdType = "AppOpen", AdTypeSE = "Splash", _events = launch_events, _properties = { AdShowDelayForLoadingUi = 0.3 },
  _data = { IsImmortal = false },
})
add(SO_RewardedAd, "Rewarded", "FullpageAds", true, { AdType = "Rewarded", AdTypeSE = "Rewarded" })

interstitial("Interstitial", true)
interstitial("Interstitial_Splash", true, {
  _events = launch_events, _properties = { IsAutoLoadAdAfterShow = false, IsShowLoadingUi = false },
})
interstitial("Interstitial_TutorialStart", false)
interstitial("Interstitial_BtnBattleClick", false)
interstitial("Interstitial_LvlBtnClick", false)
interstitial("Interstitial_LvlSelectLoadingEnd", false)

local small = SO_AdSize { BannerAdSize = "Banner_Small", Width = 320, Height = 50 }
local large = SO_AdSize { BannerAdSize = "Banner_Large", Width = 320, Height = 100 }
banner("Banner_Small", true, small, "Bottom")
banner("Banner_Small_TL", false, small, "TopLeft")
banner("Banner_Small_TR", false, small, "TopRight")
banner("Banner_Large_Loading", true, large, "TopRight")
banner("Banner_Large_LvlEnd", true, large, "TopRight")

for _, name in ipairs { "FakeLoading", "Loading", "LvlEnd" } do
  native(SO_NativeAd, "Native_" .. name, "NativeAds")
  native(SO_NativeOverlayAd, "NativeOverlay_" .. name, "NativeOverlayAds", "NativeOverlay")
end
native(SO_NativeAd, "Native_Campaign_Levels", "NativeAds")
native(SO_NativeAd, "Native_SeaOffensive_Levels", "NativeAds")

return {
  assets,
  SO_Ads "SO_Ads" (catalogue),
  SO_SplashAdChooser "LaunchAd" { _appOpenAd = "AppOpen", _interstitialSplashAd = "Interstitial_Splash" },

  SO_AdGroup "SmallBanners" {
    _adGroups = { { SoAds = { "Banner_Small" } }, { SoAds = { "Banner_Small_TL" } }, { SoAds = { "Banner_Small_TR" } } },
  },
  SO_AdGroup "LevelEndBanners" { _adGroups = { { SoAds = { "Banner_Large_LvlEnd" } } } },

  -- For the cues of `AnimationEvents`.
  SO_Event "LoadInterstitial" { _onTrigger = call(asset "Interstitial", "TryToLoadAd") },
  SO_Event "ShowInterstitial" { _onTrigger = call(asset "Interstitial", "TryToShowAd") },

  -- The ad unit ids of the older ad layer, which no shipped scene holds.
  DB_Ads "DB_Ads" {
    Data = {
      AppOpen = "placeholder/older/AppOpen",
      Banner_Small = "placeholder/older/Banner_Small",
      Banner_Large_Loading = "placeholder/older/Banner_Large_Loading",
      Banner_Large_LvlEnd = "placeholder/older/Banner_Large_LvlEnd",
      Interstitial_TutorialStart = "placeholder/older/Interstitial_TutorialStart",
      Interstitial_Splash = "placeholder/older/Interstitial_Splash",
      Rewarded = "placeholder/older/Rewarded",
    },
  },
}
