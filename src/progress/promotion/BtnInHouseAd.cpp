/*
 * Fills a button with a promoted game and opens the game's address on a click. OnStart checks the
 * remote switch and fetches the database that the later steps read. SetupAd turns the button's
 * place into an index and picks that game, or falls back to the first entry of a second list. Show
 * copies the choice into the widgets and keeps its address for OnClick.
 */
#include "progress/promotion/BtnInHouseAd.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/core/Names.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "platform/Device.h"
#include "progress/promotion/SO_InHouseAd.h"
#include "services/ads/DB_InHouseAds.h"
#include "services/analytics/Analytics.h"
#include "services/config/DB_Firebase.h"

namespace zelmar {

void BtnInHouseAd::ClsInhouseAdsData::Describe(TypeInfo<ClsInhouseAdsData>& type) {
  type.Field("Title", &ClsInhouseAdsData::Title)
      .Field("Description", &ClsInhouseAdsData::Description)
      .Field("Icon", &ClsInhouseAdsData::Icon)
      .Field("URL", &ClsInhouseAdsData::URL);
}

void BtnInHouseAd::Describe(TypeInfo<BtnInHouseAd>& type) {
  type.Base<Button>()
      .Field("_adUrl", &BtnInHouseAd::_adUrl)
      .Field("_inhouseAdsData", &BtnInHouseAd::_inhouseAdsData)
      .Field("_adGame", &BtnInHouseAd::_adGame)
      .Field("_adPoint", &BtnInHouseAd::_adPoint)
      .Field("_selectedSoInHouseAd", &BtnInHouseAd::_selectedSoInHouseAd)
      .Operation("SetupAd", &BtnInHouseAd::SetupAd)
      .Operation("SetToPersonalAd", &BtnInHouseAd::SetToPersonalAd)
      .Operation("GetAdLinkByPnl", &BtnInHouseAd::GetAdLinkByPnl)
      .Operation("GetAdLink", &BtnInHouseAd::GetAdLink);
}

void BtnInHouseAd::OnStart() {
  // The database is fetched only past this line, so SetupAd and GetAdLinkByPnl need a button that
  // started with ads on.
  if (!DB_Firebase::Instance()->Data.IsInhouseAdsOn) return Owner().SetActive(false);
  _dbInhouseAds = DB_InHouseAds::Instance();
  SetupAd();
}

int BtnInHouseAd::PointIndex() const {
  const DB_InHouseAds::ClsAdIndexes& indexes = _dbInhouseAds->AdIndexes;
  // With no default label, a compiler can warn when a new place is left out. The return after the
  // switch serves values outside the enum.
  switch (_adPoint) {
    case AdPoints::MainMenu: return indexes.MainMenu;
    case AdPoints::QuitPnl: return indexes.QuitPnl;
    case AdPoints::LvlPass: return indexes.LvlPass;
    case AdPoints::LvlFail: return indexes.LvlFail;
    case AdPoints::None: return 0;
  }
  return 0;
}

void BtnInHouseAd::SetupAd() {
  const int index = PointIndex();
  // The index comes from data and may not fit the list: 5 in a list of 3 games leads to the
  // fallback.
  if (!_dbInhouseAds->SoInhouseAds.HasIndex(index)) return SetToPersonalAd();
  _selectedSoInHouseAd = _dbInhouseAds->SoInhouseAds[index];
  const SO_InHouseAd& ad = *_selectedSoInHouseAd;
  Show(ad.Title, ad.Description, ad.URL, ad.Icon);
}

void BtnInHouseAd::SetToPersonalAd() {
  // Cleared so that OnClick does not log a game that is no longer shown.
  _selectedSoInHouseAd = nullptr;
  // With no entry to show, the widgets keep what they had.
  if (_dbInhouseAds->InhouseAdsData.empty()) return;
  const DB_InHouseAds::ClsInhouseAdsData& entry = _dbInhouseAds->InhouseAdsData[0];
  Show(entry.Title, entry.Description, entry.URL, entry.Icon);
}

void BtnInHouseAd::Show(const std::string& title, const std::string& description, const std::string& url,
                        Ref<Texture> icon) {
  // Each widget is optional, but the address is kept in any case.
  if (_inhouseAdsData.Title) _inhouseAdsData.Title->SetText(title);
  if (_inhouseAdsData.Description) _inhouseAdsData.Description->SetText(description);
  if (_inhouseAdsData.Icon) _inhouseAdsData.Icon->SetPicture(icon);
  _inhouseAdsData.URL = url;
}

void BtnInHouseAd::OnClick(const PointerEvent& event) {
  if (!IsUsable()) return;
  // An `_adUrl` set beforehand wins over the address that came with the ad.
  if (_adUrl.empty()) _adUrl = _inhouseAdsData.URL;
  if (_selectedSoInHouseAd) {
    // A game named TideRunners on the quit panel logs InHouseAd_QuitPnl_TideRunners. The fallback
    // entry has no such asset and logs nothing.
    Analytics::LogEvent(fmt::format("InHouseAd_{}_{}", EnumName(_adPoint), _selectedSoInHouseAd->Name));
  }
  if (!_adUrl.empty()) ThisDevice().OpenAddress(_adUrl);
  // The ordinary click still runs when there was no address to open.
  Button::OnClick(event);
}

std::string BtnInHouseAd::GetAdLinkByPnl() const {
  const DB_InHouseAds::ClsAdUrls& urls = _dbInhouseAds->AdUrls;
  switch (_adPoint) {
    case AdPoints::MainMenu: return urls.MainMenu;
    case AdPoints::QuitPnl: return urls.QuitPnl;
    case AdPoints::LvlPass: return urls.LvlPass;
    case AdPoints::LvlFail: return urls.LvlFail;
    case AdPoints::None: return {};
  }
  return {};
}

}  // namespace zelmar
