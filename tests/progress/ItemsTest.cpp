/*
 * Exercises item, missile, chest and audio assets through a small set of test data. The reward
 * card in that data is wired to the dart's missile count, and the crate holds the card, so
 * collecting runs from chest to card to missile data. The tests follow values through the
 * accessors, the preferences, the analytics events and a restart.
 */
#include "engine/audio/AudioSource.h"
#include "framework/prefs/Prefs.h"
#include "progress/audio/AudioManager.h"
#include "progress/audio/SO_AudioClips.h"
#include "progress/items/SO_Chest.h"
#include "progress/missiles/Missiles_Data.h"
#include "services/analytics/Analytics.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Items : public EngineTest {
 protected:
  Items() {
    WriteData("assets/test_items", R"(return {
      Missiles_Data "Dart" { missileName = "Dart II", _startMissilesCount = 300 },
      SO_RewardCard "Card" { _onCollect = call(asset "Dart", "Missiles_Data.leftMissiles") },
      SO_Chest "Crate" { _items = { { "Card", 25 } } },
      SO_Item "Flare Pack" { _name = "Flares", _price = 40, _defaultCount = 3 },
    })");
  }
};

TEST_F(Items, DataReadsAnItemByItsAccessorsAndAnUntitledItemByItsName) {
  const Ref<SO_Item> pack = Assets::Load<SO_Item>("Flare Pack");
  // Reads go through reflection, by the names data uses, so renaming a reflected field breaks
  // this.
  const auto read = [&pack](const char* name) { return pack->ReflectedType().FindField(name)->Get(*pack); };
  EXPECT_EQ(read("Name").AsText(), "Flares");
  EXPECT_EQ(read("Title").AsText(), "Flares");
  EXPECT_EQ(read("Price").AsInteger(), 40);
  EXPECT_EQ(read("DefaultCount").AsInteger(), 3);

  const Ref<SO_Chest> chest = Assets::Load<SO_Chest>("Crate");
  EXPECT_EQ(chest->ReflectedType().FindField("Items")->Get(*chest).AsList().size(), 1u);
}

TEST_F(Items, AMissileCountIsStoredOnlyWhenSaved) {
  const Ref<Missiles_Data> dart = Assets::Load<Missiles_Data>("Dart");
  EXPECT_EQ(dart->getMissileValue(), 300);
  EXPECT_FALSE(Prefs::Store().Has("Dart II_mslLeft"));

  dart->SetMissileValue(7);
  // The field stays at 300 while the getter answers 7, so the two are not interchangeable.
  EXPECT_EQ(dart->leftMissiles, 300);
  EXPECT_EQ(dart->getMissileValue(), 7);
}

TEST_F(Items, AChestsCardGrantsWhatItIsWiredToAndTheChestIsRemembered) {
  std::vector<std::string> events;
  *Analytics::onLogged += [&events](const std::string& name) { events.push_back(name); };
  const Ref<SO_Chest> chest = Assets::Load<SO_Chest>("Crate");
  EXPECT_FALSE(chest->IsCollected());

  chest->_items[0].SoItem->Collect(chest->_items[0].Count);
  chest->Collect();
  EXPECT_EQ(Assets::Load<Missiles_Data>("Dart")->leftMissiles, 25);
  // The card's event precedes the chest's because the calls above ran in that order; EndsWith
  // leaves room for a prefix.
  EXPECT_THAT(events, ElementsAre(EndsWith("Item_Card_Collected_25"), EndsWith("ChestCollected_Crate")));
  Restart();
  // The chest is loaded again after the restart, so its collected mark has to come from storage.
  EXPECT_TRUE(Assets::Load<SO_Chest>("Crate")->IsCollected());
}

TEST_F(Items, TheFirstAudioManagerPlaysOnThroughASceneThatBringsAnother) {
  const Ref<AudioManager> first = AudioManager::Instance();
  first->PlaySfx(Assets::Load<SO_AudioClips>("KillCalls"));
  LoadScene(R"(return instance "AudioManager")");
  // The newcomer must be the one to go, leaving the first manager and its running sound.
  EXPECT_THAT(FindComponents<AudioManager>(), ElementsAre(first));
  EXPECT_TRUE(first->_audioSourceSfx->IsPlaying());
}

}  // namespace

}  // namespace zelmar
