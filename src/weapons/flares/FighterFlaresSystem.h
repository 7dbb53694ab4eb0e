#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/run/Enums.h"
#include "missions/controls/ClsAmmoUI.h"

namespace zelmar {

class AudioSource;
class Button;
class Text;
class ControlsHandler;
class FighterFlightSystem;

/// The player's decoys. While a flare burns it is tagged "Player" and the jet is tagged "Flare", so whatever
/// hunts the player finds the flare. This also plays the music of a missile alert.
class FighterFlaresSystem : public Component {
 public:
  static void Describe(TypeInfo<FighterFlaresSystem>& type);

  /// Offers a refill when there are none. Only the button limits how often this is called.
  void LaunchFlares();
  /// Reads the stock from the profile.
  void SetupFlares();
  /// Grants the reward for an ad, if it was flares that were offered.
  void RefillAmmo();
  void AddFlaresAmmo(int count);
  /// Spends one flare of the stock.
  void FlareUsed();
  /// Offers a refill for watching an ad.
  void ShowWatchAdPnl(EnmAmmoTypes kind);
  void UpdateFlaresUiText();
  /// The button's background says whether any flares are left.
  void UpdateFlaresBGColor();

  static inline Ref<FighterFlaresSystem> Instance;

  /// The decoy's template.
  Ref<SceneObject> flares;
  /// "Fighter" when unset.
  Ref<SceneObject> PlayerJet;
  Ref<SceneObject> launchPosition;
  Ref<FighterFlightSystem> flightSystem;
  Ref<Button> launchFlaresBtn;
  Ref<SceneObject> missileAlert;
  Ref<AudioSource> suspenseAudioSource;
  /// The mission's when unset.
  Ref<ControlsHandler> _controlsHandler;
  /// Changes only what the count reads after a refill.
  bool _isFlaresInfinite = false;
  /// A debug build starts with `initialFlares` instead of the stock.
  bool _testFlares = false;
  int initialFlares = 300;

  int flaresLeftNum = 0;
  bool buttonEnabled = true;
  bool flaresLaunched = false;
  /// The latest.
  Ref<SceneObject> flare;
  /// The suspense music has been started for the alert that shows now.
  bool looping = false;
  /// The controls' flare buttons, as of the last reading of the stock.
  ClsAmmoUI _flaresUI;

  // For data written to an earlier shape of the launcher; nothing reads them.
  Ref<Text> flaresLeft;
  List<Ref<SceneObject>> AiFighters;
  float speedOfFlares = 0;
  Ref<Button> flareButton;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnDisable() override;

  void ShowCount(std::string text);
  Routine Deploy();
  Routine BurnOut(Ref<SceneObject> decoy);
  void PutOut(Ref<SceneObject> decoy);
  void PlaySuspense();

  List<Ref<SceneObject>> m_Burning;
};

}  // namespace zelmar
