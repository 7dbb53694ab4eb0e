#pragma once

#include <string>

#include "engine/ui/controls/Button.h"

namespace zelmar {

class DB_InHouseAds;
class Image;
class SO_InHouseAd;
class Text;

/// A button that shows another of our games and opens its store page. Remote settings choose the game for
/// each place, and can hide every such button.
class BtnInHouseAd : public Button {
 public:
  enum class AdGames { None, SkyHarbor, TideRunners, IronOrchard };
  enum class AdPoints { None, MainMenu, QuitPnl, LvlPass, LvlFail };

  struct ClsInhouseAdsData {
    static void Describe(TypeInfo<ClsInhouseAdsData>& type);

    Ref<Text> Title, Description;
    Ref<Image> Icon;
    std::string URL;
  };

  static void Describe(TypeInfo<BtnInHouseAd>& type);

  void SetupAd();
  /// The first game of the list, which stands in for an unusable index.
  void SetToPersonalAd();
  std::string GetAdLinkByPnl() const;
  std::string GetAdLink() const { return {}; }

  std::string _adUrl;
  ClsInhouseAdsData _inhouseAdsData;
  AdGames _adGame = AdGames::None;
  AdPoints _adPoint = AdPoints::None;
  Ref<SO_InHouseAd> _selectedSoInHouseAd;

 protected:
  void OnClick(const PointerEvent& event) override;

 private:
  void OnStart() override;
  int PointIndex() const;
  void Show(const std::string& title, const std::string& description, const std::string& url,
            Ref<class Texture> icon);

  Ref<DB_InHouseAds> _dbInhouseAds;
};

}  // namespace zelmar
