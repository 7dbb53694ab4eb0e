#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zelmar {

class ControlsHandler;
class SO_PowerUp;
class SO_PowerUpsManager;
class ShieldEffect;
struct ClsAmmoUI;

/// The jet's power-ups, of which the shield is the only one so far.
class PowerUpsHandler : public Component {
 public:
  struct ClsPowerUp {
    static void Describe(TypeInfo<ClsPowerUp>& type);

    void SetActive(bool active);

    /// The designers' label.
    std::string Name;
    Ref<SO_PowerUp> SoPowerUp;
    /// Shown while the power-up is active.
    Ref<SceneObject> VfxGo;
    bool IsActive = false;
  };

  static void Describe(TypeInfo<PowerUpsHandler>& type);

  /// Every mission begins with two shields, whatever the last one left.
  void Initialize();
  /// Does nothing while that power-up is active.
  void PowerUp(Ref<SO_PowerUp> item);
  void DisablePowerUp();
  void HideAll();
  void ShieldHit(Vec3 point);

  void AdRewardReceived(Ref<SO_PowerUp> item);
  void AddShields(int count);
  void InitializeShields();
  void UpdateShieldBGColor();
  void UpdateShieldUiText();
  void UpdateUI();
  /// Takes the facade's shield group once, when there is a facade to take it from.
  void SetupShieldsUI();

  Ref<SO_PowerUpsManager> _powerUpsManager;
  List<ClsPowerUp> _powerUps;
  /// The mission's when unset.
  Ref<ControlsHandler> _controlsHandler;
  Ref<ShieldEffect> _shieldCollision;
  bool _isShieldInfinite = false;
  int _shieldsCurCount = 2;
  /// The facade's shield group has been taken; it is the facade's own record, shared rather than copied, so
  /// that the colours remembered here are the ones the facade draws.
  bool _isShieldsUISet = false;

 private:
  void EnablePowerUp(ClsPowerUp& entry);
  void SetShieldCount(int count);
  /// The entry last used; null for none.
  ClsPowerUp* Collected();
  bool IsShield(Ref<SO_PowerUp> item) const;
  ClsAmmoUI& ShieldsUI() const;

  int _collectedClsPowerUp = -1;
  RoutineHandle m_Expiry;
};

}  // namespace zelmar
