#pragma once

#include "engine/core/RunWide.h"
#include "engine/reflection/Event.h"
#include "engine/scene/SceneManager.h"
#include "framework/scenes/SceneLoadOptions.h"
#include "services/ads/AdEnums.h"

namespace zelmar {

class AnimationSequence;
class Canvas;
class Image;
class SO_Ad;
class SO_SceneLoaderAd;
class Text;

enum class EnmSceneLoadStates { None, Started, Loaded, Ended };

/// Switches scenes behind the loading screen. There is one for the whole run; data reaches it through
/// `SO_SceneLoader`.
class SceneLoader : public Component {
 public:
  struct ClsUi {
    static void Describe(TypeInfo<ClsUi>& type);

    Ref<Canvas> LoadingCanvas;
    Ref<AnimationSequence> LoadingSequence;
    // Optional.
    Ref<Image> ImgLoadingProgressFill;
    Ref<Text> TxtLoadingProgressFill;
  };

  struct ClsSceneLoadingEvents {
    static void Describe(TypeInfo<ClsSceneLoadingEvents>& type);

    Event<> OnStart;
    Event<> OnLoaded;
    /// Twice in a load with real progress; not at all if the scene comes while timed progress still runs.
    Event<> OnActivated;
  };

  struct ClsDummyLoadingEvents {
    static void Describe(TypeInfo<ClsDummyLoadingEvents>& type);

    Event<> OnStart;
    Event<> OnEnd;
  };

  /// Banners for the loading screen as designers describe them; what the loader does is `_ads`.
  struct ClsBannerAdSettings {
    struct ClsBannerAd {
      static void Describe(TypeInfo<ClsBannerAd>& type);

      Ref<SO_Ad> BannerAd;
      BannerAdPositions Position = BannerAdPositions::Top;
      /// How the banner goes when it is no longer wanted.
      EnmAdActions HideMethod = EnmAdActions::Hide;
    };

    static void Describe(TypeInfo<ClsBannerAdSettings>& type);

    List<ClsBannerAd> LoadingStart, LoadingEnd;
  };

  static void Describe(TypeInfo<SceneLoader>& type);

  /// Starts a new load even when one is under way.
  void LoadScene(int sceneId, const SceneLoadOptions& options);
  void RestartScene(const SceneLoadOptions& options) { LoadScene(GetActiveSceneIndex(), options); }
  /// Loads the tutorial or the hangar and holds it back until `ActivateLoadedScene`.
  void LoadNextSceneFromSplash();
  void ActivateLoadedScene() { ToggleSceneActivation(true); }
  void ToggleSceneActivation(bool on);
  int GetActiveSceneIndex() const { return SceneManager::Active().number; }

  void StartDummyLoading(float targetProgress, bool isResetProgress);
  void EndDummyLoading();
  void ResetProgress() { _curDummyLoadingProgress = _progressPercentage = 0; }

  void ToggleLoadingUi(bool on);
  void ShowLoadingUi() { ToggleLoadingUi(true); }
  void HideLoadingUi() { ToggleLoadingUi(false); }

  /// From 0 to 1; 0 without a load under way.
  float _asyncProgressPercentage() const;
  const ClsSceneLoadingEvents& SceneLoadingEvents() const { return _sceneLoadingEvents; }
  const ClsDummyLoadingEvents& DummyLoadingEvents() const { return _dummyLoadingEvents; }

  // Each replaces all that one of the events does; the un-registering forms empty it.
  void Register_AsyncLoading_StartEvent(const Event<>& event) { _sceneLoadingEvents.OnStart = event; }
  void Register_AsyncLoading_LoadedEvent(const Event<>& event) { _sceneLoadingEvents.OnLoaded = event; }
  void Register_AsyncLoading_ActivatedEvent(const Event<>& event) { _sceneLoadingEvents.OnActivated = event; }
  void Register_DummyLoading_StartedEvent(const Event<>& event) { _dummyLoadingEvents.OnStart = event; }
  void Register_DummyLoading_EndedEvent(const Event<>& event) { _dummyLoadingEvents.OnEnd = event; }
  void UnRegister_AsyncLoading_StartEvent() { _sceneLoadingEvents.OnStart = {}; }
  void UnRegister_AsyncLoading_LoadedEvent() { _sceneLoadingEvents.OnLoaded = {}; }
  void UnRegister_AsyncLoading_ActivatedEvent() { _sceneLoadingEvents.OnActivated = {}; }
  void UnRegister_DummyLoading_StartedEvent() { _dummyLoadingEvents.OnStart = {}; }
  void UnRegister_DummyLoading_EndedEvent() { _dummyLoadingEvents.OnEnd = {}; }

  /// The most progress a load whose activation is held reports; every figure shown is divided by it.
  static constexpr float SCENE_READY_THRESHOLD = SceneLoad::kReadyProgress;
  static inline Ref<SceneLoader> Instance;
  static inline RunWide<EnmSceneLoadStates> SceneLoadState;

  bool _isCreateInstance = true;
  bool _isDontDestroyOnLoad = true;
  List<Ref<SO_SceneLoaderAd>> _ads;
  ClsBannerAdSettings _bannerAdSettings;
  Ref<SO_Ad> _sceneLoadingSoInterstitialAd;
  // The points are progress, from 0 to 1.
  bool _loadInterstitialAd = true;
  float _interstitialAdLoadPoint = 0;
  bool _showInterstitialAd = true;
  float _interstitialAdShowPoint = 0.9f;
  /// Otherwise timed progress stands still in a pause.
  bool _isRealtimeLoading = true;
  ClsUi _ui;
  Event<> _onStart;
  ClsSceneLoadingEvents _sceneLoadingEvents;
  ClsDummyLoadingEvents _dummyLoadingEvents;
  /// What the last load asked for: the scene's number (-1 before any) and its activation delay.
  int _sceneId = -1;
  float _sceneActivationDelay = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { _onStart.Invoke(); }
  void OnDisable() override;

  RoutineHandle Start(Routine routine);
  void BeginLoad(int sceneId, const SceneLoadOptions& options);
  Routine RunAsyncLoad(int sceneId, bool allowActivation, float activationDelay);
  void SetActivationAfter(bool allow, float delay);
  void SceneLoaded(const SceneId& scene, LoadMode mode);
  void ActiveSceneChanged(const SceneId& previous, const SceneId& next);
  void AsyncOperationCompleted();
  void NextSceneActivated();

  Routine RunDummyLoading(SceneLoadOptions options);
  Routine RunDummyTimer(float seconds);
  void UpdateLoadingUi(float progress);
  void OfferInterstitial(float progress);
  void Trace(std::string_view message) const;

  Ref<SceneLoad> _asyncOperation;
  int m_LoadCount = 0;
  bool _isSceneLoading = false;
  bool _isLoadScnCalledFromSplashScn = false;

  bool _isDummyLoading = false;
  RoutineHandle _handleSceneAsyncLoading;
  RoutineHandle _handleDummyLoading;
  RoutineHandle _handleDummyLoadingDuration;
  /// Seconds.
  float _curDummyLoadingProgress = 0;
  float _progressPercentage = 0;

  bool _interstitialAdLoadCalled = false;
  bool _interstitialAdShowCalled = false;
};

}  // namespace zelmar
