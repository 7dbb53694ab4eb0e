/*
 * Runs the missile shop for two kinds of missile with one set of methods. ShortRange and LongRange
 * bundle a kind's lists, widgets, preference keys and counters into a shelf, and the other methods
 * work on whichever shelf they are given. Ownership and the equipped type live in the preferences,
 * and UpdateCards redraws from there, so a change is stored before the cards are updated. A refill
 * goes through a pending cost that ShowRefillCost sets and Refill charges.
 */
#include <fmt/core.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "framework/prefs/Prefs.h"
#include "progress/audio/SoundManager.h"
#include "progress/hangar/MenuManager.h"
#include "progress/missiles/Missiles_Data.h"
#include "services/games/SO_GPGSManager.h"

namespace zelmar {
namespace {

// The children of a card, and of its details.
enum CardChild { kEquipped, kOwned, kLocked, kRefillButton };
// Numbering starts at 3, so damage is child 4 and speed child 5.
enum DetailChild { kCount = 3, kDamage, kSpeed };
// The children of the confirmation's window.
enum ConfirmationChild { kMessage = 0, kConfirmButton = 2 };

constexpr Color kTooDear{1, 0, 0};
// Types 1 to 3 of each kind count towards the achievement; type 0 is left out because UpdateCards
// gives it away.
constexpr int kTypesForSale = 3;

// Each string is a complete preference key, so its exact spelling, spaces included, decides which
// count is written.
constexpr std::pair<const char*, int> kStartCounts[] = {
    {"Raytheon AIM-9X _mslLeft", 300},
    {"Raytheon AIM-9X_mslLeft", 300},
    {"MBDA MICA IR_mslLeft", 0},
    {"Vympel R-74M_mslLeft", 0},
    {"AAM-5B_mslLeft", 0},
    {"Sidewinder_mslLeft", 100},
    {"AIM-132_mslLeft", 0},
    {"I-Derby ER_mslLeft", 0},
};

// Inactive children are searched too, so a number is filled in even while its label is hidden.
void ShowNumber(Ref<SceneObject> holder, int number) {
  holder->GetComponentInChildren<Text>(Inactive::Include)->SetText(std::to_string(number));
}

}  // namespace

// The shelf refers to this manager's lists and counters instead of copying them, so a write to
// pendingCost or selectedInPanel lands in the manager. It must not outlive the manager.
MenuManager::MissileShelf MenuManager::ShortRange() {
  return {SRmissiles_Datas,
          SRmissilePanelBtns,
          SR_missile_containers,
          SRmissileQuantitySlider,
          SRbtnPriceTextMslPanel,
          SR_msl_number,
          SRspendings,
          SR_missileSelectedinPanel,
          PrefKeys::SRmissileSelected,
          PrefKeys::SRmissileBought};
}

MenuManager::MissileShelf MenuManager::LongRange() {
  return {LRmissiles_Datas,
          LRmissilePanelBtns,
          LR_missile_containers,
          LRmissileQuantitySlider,
          LRbtnPriceTextMslPanel,
          LR_msl_number,
          LRspendings,
          LR_missileSelectedinPanel,
          PrefKeys::LRmissileSelected,
          PrefKeys::LRmissileBought};
}

// A stored choice outside the list is pulled back into it: with 4 types, 7 gives index 3. The list
// must not be empty, as there would be no index to fall back on.
Ref<Missiles_Data> MenuManager::Selected(const MissileShelf& shelf) {
  return shelf.types[Clamp(Prefs::Store().GetInt(shelf.selectedKey), 0, shelf.types.Count() - 1)];
}

void MenuManager::UpdateCards(const MissileShelf& shelf) {
  // Type 0 is owned from the start. Marking it before the loop lets its card come out as owned on
  // the first draw.
  Prefs::SetInt(shelf.boughtKey(0), 1);
  for (int i = 0; i < shelf.cards.Count(); ++i) {
    const Missiles_Data& type = *shelf.types[i];
    const SceneObject& card = *shelf.cards[i];
    ShowNumber(card.Child(kRefillButton), type.refillPrice);
    ShowNumber(shelf.details[i]->Child(kCount), type.leftMissiles);
    ShowNumber(shelf.details[i]->Child(kDamage), type.hitDamage);
    ShowNumber(shelf.details[i]->Child(kSpeed), type.speed);

    const int bought = Prefs::Store().GetInt(shelf.boughtKey(i));
    // Only 0 and 1 mean anything; a card with any other mark stays as it is.
    if (bought != 0 && bought != 1) continue;
    const bool owned = bought == 1;
    // If the selected type is not owned, no card shows as equipped.
    const bool equipped = owned && shelf.types[i] == Selected(shelf);
    card.Child(kEquipped)->SetActive(equipped);
    card.Child(kOwned)->SetActive(owned && !equipped);
    card.Child(kLocked)->SetActive(!owned);
    // Refill tops up the selected type, so the button works on that card alone.
    card.Child(kRefillButton)->GetComponent<Button>()->interactable = equipped;
  }
}

void MenuManager::OfferType(const MissileShelf& shelf, int type) {
  const int price = shelf.types[type]->price;
  const SceneObject& window = *msl_purchase_confirmation_pnl->Child(0);
  msl_purchase_confirmation_pnl->SetActive(true);
  // The price is coloured when the player can afford it. The confirm button is set up either way,
  // and BuyType checks the cash again.
  window.Child(kMessage)->GetComponent<Text>()->SetText(
      Cash() >= price ? fmt::format("This missile costs <color=#FBE25D>{}</color> cash", price)
                      : fmt::format("This missile costs {}", price));

  Event<>& onConfirm = window.Child(kConfirmButton)->GetComponent<Button>()->onClick;
  // Without this, confirming would also run the purchases of earlier offers, since each offer adds
  // a listener.
  onConfirm.RemoveAllListeners();
  // The shelf is captured by value because the click comes after this call has returned.
  onConfirm += {this, [this, shelf, type] { BuyType(shelf, type); }};
}

void MenuManager::BuyType(const MissileShelf& shelf, int type) {
  msl_purchase_confirmation_pnl->SetActive(false);
  // A type already bought is not charged twice.
  if (Prefs::Store().GetInt(shelf.boughtKey(type)) == 1) return;
  const int price = shelf.types[type]->price;
  if (Cash() < price) return RefuseForCash();

  // Stored before the cards are redrawn and the achievement is counted, as both read the mark from
  // the preferences.
  Prefs::SetInt(shelf.boughtKey(type), 1);
  purchase_Success->SetActive(true);
  UpdateCards(shelf);
  Pay(price);
  OnAllWeaponsUpgraded();
}

void MenuManager::SelectType(const MissileShelf& shelf, int type) {
  // Selected reads the preference and not selectedInPanel, so this has to be written before the
  // redraw.
  Prefs::SetInt(shelf.selectedKey, type);
  shelf.selectedInPanel = type;
  UpdateCards(shelf);
}

void MenuManager::OpenRefill(const MissileShelf& shelf) {
  shelf.quantity->SetValue(1);
  ShowRefillCost(shelf);
}

void MenuManager::OnRefillSlid(const MissileShelf& shelf) {
  SoundManager::instance->PlaySliderSound();
  ShowRefillCost(shelf);
}

void MenuManager::ShowRefillCost(const MissileShelf& shelf) {
  const Missiles_Data& type = *Selected(shelf);
  // The range follows the selected type and is set before the value is read, as another type may
  // have had a different maximum.
  shelf.quantity->SetMinValue(1);
  shelf.quantity->SetMaxValue(static_cast<float>(type.totalMissiles));
  const int quantity = ToInt(shelf.quantity->GetValue());
  // This is the sum Refill will charge. At 50 a missile and a quantity of 4 it is 200, shown in
  // red to a player with 199.
  shelf.pendingCost = type.refillPrice * quantity;
  shelf.quantityLabel->SetText(std::to_string(quantity));
  shelf.costLabel->SetText(std::to_string(shelf.pendingCost));
  shelf.costLabel->SetColor(Cash() >= shelf.pendingCost ? kWhite : kTooDear);
}

void MenuManager::Refill(const MissileShelf& shelf) {
  // Closing the panel clears the cost, and with it the order.
  if (shelf.pendingCost == 0) return;
  if (Cash() < shelf.pendingCost) return RefuseForCash();
  Missiles_Data& type = *Selected(shelf);
  // Adds to what is left: 20 and a quantity of 4 make 24.
  type.leftMissiles += ToInt(shelf.quantity->GetValue());
  type.saveMissileValue();
  Pay(shelf.pendingCost);
}

void MenuManager::MissileData() {
  for (const Ref<Missiles_Data>& type : SRmissiles_Datas) type->getMissileValue();
  for (const Ref<Missiles_Data>& type : LRmissiles_Datas) type->getMissileValue();
}

// Changes the preferences alone; the counts in memory follow when MissileData reads them again.
void MenuManager::ResetMissileData() {
  for (const auto& [key, count] : kStartCounts) Prefs::SetInt(key, count);
}

// Passes on a total from 0 to 6, three types of two kinds. Owning types 1 and 2 of one kind and
// type 1 of the other gives 3.
void MenuManager::OnAllWeaponsUpgraded() {
  int bought = 0;
  for (int type = 1; type <= kTypesForSale; ++type) {
    for (const auto key : {PrefKeys::SRmissileBought, PrefKeys::LRmissileBought})
      bought += Prefs::Store().GetInt(key(type)) == 1;
  }
  if (const Ref<SO_GPGSManager> games = SO_GPGSManager::Instance()) games->EliteSquadronAchievement(bought);
}

}  // namespace zelmar
