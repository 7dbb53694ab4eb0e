#include "progress/hangar/jets/Pagination.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/prefs/Prefs.h"

namespace zelmar {
namespace {
constexpr int kLastPage = 2;
constexpr int kJetsPerPage = 4;
constexpr float kSettleRate = 7;
constexpr float kOpeningHoldSeconds = 2;
constexpr int kTurnHoldFrames = 8;
/// Faster than this, squared, the list is being flicked.
constexpr float kFlickSpeedSquared = 20000;
}  // namespace

void Pagination::Describe(TypeInfo<Pagination>& type) {
  type.Base<ScrollView>()
      .Operation("NextPage", &Pagination::NextPage)
      .Operation("PrevPage", &Pagination::PrevPage)
      .Operation("EnableAutoPaging", &Pagination::EnableAutoPaging)
      .Operation("DisableAutoPaging", &Pagination::DisableAutoPaging)
      .Operation("OnScroll2", &Pagination::OnScroll2);
}

void Pagination::OnScroll2() {
  if (autoPaging) x = Clamp(RoundToInt(HorizontalPosition() * kLastPage), 0, kLastPage);
  ShowPageButtons();
  isDraging = SquaredLength(velocity) > kFlickSpeedSquared;
}

void Pagination::OnEnable() {
  GoToPage(Prefs::Store().GetInt(PrefKeys::ActiveJet) / kJetsPerPage, kOpeningHoldSeconds);
}

void Pagination::OnFrame() {
  if (isDraging || IsDragging()) return;
  SetHorizontalPosition(
      Lerp(HorizontalPosition(), static_cast<float>(x) / kLastPage, Time::Delta() * kSettleRate));
}

void Pagination::TurnPage(int step) {
  if (!isDraging) GoToPage(x + step, kTurnHoldFrames * Time::Delta());
}

void Pagination::GoToPage(int page, float heldSeconds) {
  x = Clamp(page, 0, kLastPage);
  ShowPageButtons();
  DisableAutoPaging();
  CallLater(heldSeconds, {this, &Pagination::EnableAutoPaging});
}

void Pagination::ShowPageButtons() {
  Owner().Parent()->Child(1)->SetActive(x > 0);
  Owner().Parent()->Child(2)->SetActive(x < kLastPage);
}

}  // namespace zelmar
