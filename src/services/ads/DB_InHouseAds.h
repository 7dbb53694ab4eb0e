#pragma once

#include "framework/database/SO_DB.h"

namespace zelmar {

class SO_InHouseAd;
class Texture;

/// The publisher's other games, and which of them each promotion point shows.
class DB_InHouseAds : public SO_DB {
 public:
  /// One value for each promotion point.
  template <class T>
  struct ByPoint {
    static void Describe(TypeInfo<ByPoint>& type) {
      type.Field("MainMenu", &ByPoint::MainMenu)
          .Field("QuitPnl", &ByPoint::QuitPnl)
          .Field("LvlPass", &ByPoint::LvlPass)
          .Field("LvlFail", &ByPoint::LvlFail);
    }

    T MainMenu{}, QuitPnl{}, LvlPass{}, LvlFail{};
  };
  using ClsAdIndexes = ByPoint<int>;
  using ClsAdUrls = ByPoint<std::string>;

  struct ClsInhouseAdsData {
    static void Describe(TypeInfo<ClsInhouseAdsData>& type);

    std::string Name, Title, Description, URL;
    Ref<Texture> Icon;
  };

  static void Describe(TypeInfo<DB_InHouseAds>& type);
  static Ref<DB_InHouseAds> Instance();

  /// Gives each point the address of its game, or of the first game when its index is unusable.
  void SetupAdUrls();
  /// The index itself when it names an entry, else the first entry's.
  int GetValidAdIndex(int index) const { return InhouseAdsData.HasIndex(index) ? index : 0; }

  ClsAdIndexes AdIndexes;
  ClsAdUrls AdUrls;
  /// The first is shown wherever an index is unusable.
  List<ClsInhouseAdsData> InhouseAdsData;
  /// Indexed by `AdIndexes`.
  List<Ref<SO_InHouseAd>> SoInhouseAds;
};

}  // namespace zelmar
