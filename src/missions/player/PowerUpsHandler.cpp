/*
 * Keeps the player's stock of shields and turns the shield on for a limited time. Initialize
 * resets the stock and hides the effects; PowerUp finds the entry for an item, enables it and
 * starts a timer that ends in DisablePowerUp. SetShieldCount changes the stock and its stored copy
 * together, while the count and colours are drawn on a group that belongs to the controls handler.
 * That handler has to be set before anything calls ShieldsUI().
 */
#include "missions/player/PowerUpsHandler.h"

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/calls/Colors.h"
#include "framework/calls/ExtensionMethods.h"
#include "framework/prefs/PrefKeys.h"
#include "framework/prefs/Prefs.h"
#include "framework/run/Constants.h"
#include "framework/scenes/SO_Scenes.h"
#include "missions/controls/ControlsHandler.h"
#include "missions/player/PlayerHandler.h"
#include "missions/player/ShieldEffect.h"
#include "progress/items/SO_PowerUp.h"
#include "services/analytics/Analytics.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {

void PowerUpsHandler::ClsPowerUp::Describe(TypeInfo<ClsPowerUp>& type) {
  type.Field("Name", &ClsPowerUp::Name)
      .Field("SoPowerUp", &ClsPowerUp::SoPowerUp)
      .Field("VfxGo", &ClsPowerUp::VfxGo);
}

void PowerUpsHandler::Describe(TypeInfo<PowerUpsHandler>& type) {
  using Self = PowerUpsHandler;
  type.Field("_powerUpsManager", &Self::_powerUpsManager)
      .Field("_powerUps", &Self::_powerUps)
      .Field("_controlsHandler", &Self::_controlsHandler)
      .Field("_shieldCollision", &Self::_shieldCollision)
      .Field("_isShieldInfinite", &Self::_isShieldInfinite)
      .Field("_shieldsCurCount", &Self::_shieldsCurCount)
      .Field("_isShieldsUISet", &Self::_isShieldsUISet)
      .Operation("DisablePowerUp", &Self::DisablePowerUp)
      .Operation("HideAll", &Self::HideAll)
      .Operation("AddShields", &Self::AddShields)
      .Operation("InitializeShields", &Self::InitializeShields)
      .Operation("SetupShieldsUI", &Self::SetupShieldsUI)
      .Operation("ShieldHit", &Self::ShieldHit);
}

void PowerUpsHandler::Initialize() {
  for (const ClsPowerUp& entry : _powerUps) entry.SoPowerUp->LoadData();
  // This also overwrites the stored count, so a later InitializeShields reads this number back
  // instead of the last mission's remainder.
  SetShieldCount(Constants::DefaultShieldsCount);
  // ShieldsUI() goes through this handler, so it must be set before the colours and the count are
  // touched below.
  if (!_controlsHandler) _controlsHandler = ControlsHandler::Instance;
  HideAll();
  ShieldsUI().RememberDefaultColors();
  UpdateUI();
}

void PowerUpsHandler::PowerUp(Ref<SO_PowerUp> item) {
  if (!item) return;
  // The search runs from the last entry down. With three entries it starts at 2 and, without a
  // match, reaches -1, where Collected() gives null and the loop ends. An empty list starts at -1.
  _collectedClsPowerUp = _powerUps.Count() - 1;
  while (Collected() && Collected()->SoPowerUp != item) --_collectedClsPowerUp;
  if (!Collected() || Collected()->IsActive) return;

  EnablePowerUp(*Collected());
  // A timer left from an earlier use would otherwise end the new one too soon.
  m_Expiry.Stop();
  m_Expiry = CallLater(item->Duration, {this, &PowerUpsHandler::DisablePowerUp});
}

void PowerUpsHandler::DisablePowerUp() {
  ClsPowerUp* entry = Collected();
  if (!entry) return;
  if (IsShield(entry->SoPowerUp)) PlayerHandler::Instance->ShieldCollected(false);
  entry->SetActive(false);
}

void PowerUpsHandler::HideAll() {
  for (ClsPowerUp& entry : _powerUps) entry.SetActive(false);
}

void PowerUpsHandler::ShieldHit(Vec3 point) {
  const ClsPowerUp* entry = Collected();
  if (entry && entry->IsActive && IsShield(entry->SoPowerUp)) _shieldCollision->ShowHit(point);
}

void PowerUpsHandler::AdRewardReceived(Ref<SO_PowerUp> item) {
  ExtensionMethods::DebugLog(*this, "AdRewardReceived(). soPowerUpReward: " + item->Name(), Colors::Grey);
  // Items other than the shield bring 0 here, but are still logged below.
  const int reward = IsShield(item) ? DB_Firebase::Instance()->Data.ShieldsCount : 0;
  if (IsShield(item)) {
    if (ShieldsUI().GoAmmoRefilledVfx) ShieldsUI().GoAmmoRefilledVfx->SetActive(true);
    AddShields(reward);
    _controlsHandler->_adsUI.Txt_RewardReceived->SetText(fmt::format("Congrats! {} Shields Added", reward));
    // AddShields has already stored the new total, so this reads the same number back: 1 shield
    // and a reward of 3 store 4, and 4 is loaded. An infinite supply or the tutorial puts the
    // default count in its place.
    InitializeShields();
  }
  Analytics::LogEvent(Strings::AdRewardPassed,
                      Json::Object{{"PowerUpName", item->Name()}, {"RewardValue", reward}});
  Analytics::LogEvent(fmt::format("{}_{}_{}", Strings::AdRewardPassed, item->Name(), reward));
}

void PowerUpsHandler::AddShields(int count) {
  SetShieldCount(_shieldsCurCount + count);
  UpdateShieldBGColor();
  UpdateShieldUiText();
}

void PowerUpsHandler::SetupShieldsUI() {
  if (_isShieldsUISet) return;
  if (!_controlsHandler) _controlsHandler = ControlsHandler::Instance;
  // The flag stays false while there is no handler, so a later call tries again.
  _isShieldsUISet = bool(_controlsHandler);
}

void PowerUpsHandler::InitializeShields() {
  SetupShieldsUI();
  ClsAmmoUI& group = ShieldsUI();
  if (group.ImgRefill) group.ImgRefill->SetFillAmount(1);
  _controlsHandler->EnableBtnFire(group, true);
  group.RememberDefaultColors();

  const bool supplied = _isShieldInfinite || SO_Scenes::Instance()->Tutorial->IsActive();
  // Assigned directly, not through SetShieldCount, so that the supplied count is not written to
  // the preferences here.
  _shieldsCurCount = supplied ? Constants::DefaultShieldsCount
                              : Prefs::Store().GetInt(PrefKeys::Shield_PowerUpsCount,
                                                      DB_Firebase::Instance()->Data.ShieldsCount);
  UpdateShieldBGColor();
}

void PowerUpsHandler::UpdateShieldBGColor() { ShieldsUI().ChangeAmmoUiColor(_shieldsCurCount <= 0); }

// A stock of 3 shows "3", and an empty one shows "AD" instead of a number.
void PowerUpsHandler::UpdateShieldUiText() {
  if (_isShieldInfinite) return ShieldsUI().ShowCount("∞");
  ShieldsUI().ShowCount(_shieldsCurCount > 0 ? std::to_string(_shieldsCurCount) : "AD");
}

void PowerUpsHandler::UpdateUI() { ShieldsUI().ShowCount(std::to_string(_shieldsCurCount)); }

// With no shield left the effect still shows, but protects from nothing.
void PowerUpsHandler::EnablePowerUp(ClsPowerUp& entry) {
  if (!IsShield(entry.SoPowerUp))
    return ExtensionMethods::DebugLog(*this, "PowerUp not found in DataBase", Colors::Grey);
  // A shield is spent when it is switched on, not when it is hit: a stock of 2 becomes 1 at once,
  // in memory and in the preferences.
  if (_shieldsCurCount > 0) {
    PlayerHandler::Instance->ShieldCollected(true);
    SetShieldCount(_shieldsCurCount - 1);
    UpdateShieldUiText();
  }
  entry.SetActive(true);
}

// Does not redraw anything; callers update the text and colour themselves.
void PowerUpsHandler::SetShieldCount(int count) {
  _shieldsCurCount = count;
  Prefs::SetInt(PrefKeys::Shield_PowerUpsCount, count);
}

// The index is -1 until the first PowerUp, which gives null here.
PowerUpsHandler::ClsPowerUp* PowerUpsHandler::Collected() {
  return _powerUps.HasIndex(_collectedClsPowerUp) ? &_powerUps[_collectedClsPowerUp] : nullptr;
}

bool PowerUpsHandler::IsShield(Ref<SO_PowerUp> item) const {
  return item == _powerUpsManager->_powerUpsCls.Shield;
}

ClsAmmoUI& PowerUpsHandler::ShieldsUI() const { return _controlsHandler->_shieldUI; }

void PowerUpsHandler::ClsPowerUp::SetActive(bool active) {
  IsActive = active;
  if (VfxGo) VfxGo->SetActive(active);
}

}  // namespace zelmar
