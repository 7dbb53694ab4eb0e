#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/math/Color.h"
#include "engine/reflection/Event.h"
#include "engine/scene/Component.h"
#include "progress/tolvane/DailyRewardsWindow.h"

namespace zelmar {

class SO_RewardsManager;

class CanvasGroup;
class Image;
class SO_Item;
class Text;
class Texture;

/// One day's card. A tap on a card whose day has come claims it.
class DailyRewardItem : public Component {
 public:
  struct ClsImages {
    static void Describe(TypeInfo<ClsImages>& type);
    Ref<Image> Icon, MainBg, DayBg;
  };
  struct ClsTexts {
    static void Describe(TypeInfo<ClsTexts>& type);
    Ref<Text> Name, Count, Day;
  };
  struct ClsItem {
    static void Describe(TypeInfo<ClsItem>& type);
    Ref<SO_Item> SoItem;
    int Count = 0;
  };
  struct ClsState {
    static void Describe(TypeInfo<ClsState>& type);
    Ref<Texture> TgtSprite;
    Color TgtColor{1, 1, 1, 1};
  };
  struct ClsBtnStates {
    static void Describe(TypeInfo<ClsBtnStates>& type);
    ClsState Normal, Unlocked, Selected, Collected;
  };
  struct ClsCanvasGroups {
    static void Describe(TypeInfo<ClsCanvasGroups>& type);
    Ref<CanvasGroup> DailyRewardItem, GreenPnl, Glow, TickMark;
  };

  static void Describe(TypeInfo<DailyRewardItem>& type);

  void SetData(const DailyRewardsWindow::RewardData& reward);
  void SetupState(bool selected);
  void SetSelected(bool isTrue);
  void RewardCollected();
  /// Grants the card's items and shows it collected. The window calls it once, when the day is claimed.
  void Collect();
  void OnClickThis();
  int GetDay() const { return day; }

  static inline Ref<DailyRewardItem> selectedItem;

  ClsImages _images;
  ClsTexts _texts;
  /// Nothing reads it: what a card grants is wired to its items' collect events.
  Ref<SO_RewardsManager> _soRewardsManager;
  List<ClsItem> _soItems;
  ClsBtnStates _pnlStates, _btnStates;
  ClsCanvasGroups _canvasGroups;
  int day = 0;
  Event<> _onCollected;

 private:
  bool IsReady() const { return DailyRewardsWindow::IsDailyRewardReadyToCollect(day); }
  bool IsClaimed() const { return DailyRewardsWindow::IsDailyRewardClaimed(day); }
  void ShowTick(bool shown);
  Ref<DailyRewardsWindow> Window() const;
};

}  // namespace zelmar
