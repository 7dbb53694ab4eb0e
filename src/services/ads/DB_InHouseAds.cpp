/*
 * Describes the promoted games by name and turns the index of each promotion point into the
 * address to open there.
 */
#include "services/ads/DB_InHouseAds.h"

#include "engine/data/Assets.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "progress/promotion/SO_InHouseAd.h"

namespace zelmar {

void DB_InHouseAds::ClsInhouseAdsData::Describe(TypeInfo<ClsInhouseAdsData>& type) {
  type.Field("Name", &ClsInhouseAdsData::Name)
      .Field("Title", &ClsInhouseAdsData::Title)
      .Field("Description", &ClsInhouseAdsData::Description)
      .Field("URL", &ClsInhouseAdsData::URL)
      .Field("Icon", &ClsInhouseAdsData::Icon);
}

void DB_InHouseAds::Describe(TypeInfo<DB_InHouseAds>& type) {
  type.Field("AdIndexes", &DB_InHouseAds::AdIndexes)
      .Field("AdUrls", &DB_InHouseAds::AdUrls)
      .Field("InhouseAdsData", &DB_InHouseAds::InhouseAdsData)
      .Field("SoInhouseAds", &DB_InHouseAds::SoInhouseAds)
      .Operation("SetupAdUrls", &DB_InHouseAds::SetupAdUrls)
      .Operation("GetValidAdIndex", &DB_InHouseAds::GetValidAdIndex);
}

Ref<DB_InHouseAds> DB_InHouseAds::Instance() { return Assets::Singleton<DB_InHouseAds>(); }

// With three entries, an index of 7 gives the URL of entry 0. The addresses are copies, so a
// change to `AdIndexes` or the entries needs another call.
void DB_InHouseAds::SetupAdUrls() {
  // The fallback to entry 0 needs an entry, so an empty list leaves `AdUrls` as it was.
  if (InhouseAdsData.empty()) return;
  const auto url = [this](int index) {
    return InhouseAdsData[InhouseAdsData.HasIndex(index) ? index : 0].URL;
  };
  AdUrls = {url(AdIndexes.MainMenu), url(AdIndexes.QuitPnl), url(AdIndexes.LvlPass), url(AdIndexes.LvlFail)};
}

}  // namespace zelmar
