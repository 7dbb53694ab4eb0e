#include "progress/hangar/jets/Pagination.h"

#include <iterator>

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "framework/prefs/Prefs.h"

namespace zelmar {
namespace {
constexpr int kLastPage = 2;
/// The page of each jet of the catalogue.
constexpr int kPageOfJet[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2};
constexpr float kSettleRate = 7;
constexpr float kOpeningHoldSeconds = 2;
constexpr int kTurnHoldFrames = 8;
/// Faster than this, squared, the list is being flicked.
constexpr float kFlickSpeedSquared = 20000;
}  // namespace

void Pagination::Describe(TypeInfo<Pagination>& type) {
  type.Base<ScrollView>()
      .Field("x", &Pagination::x)
      .Field("nextButton", &Pagination::nextButton)
      .Field("prevButton", &Pagination::prevButton)
      .Field("isDraging", &Pagination::isDraging)
      .Field("autoPaging", &Pagination::autoPaging)
      .Operation("NextPage", &Pagination::NextPage)
      .Operation("PrevPage", &Pagination::PrevPage)
      .Operation("EnableAutoPaging", &Pagination::EnableAutoPaging)
      .Operation("DisableAutoPaging", &Pagination::DisableAutoPaging)
      .Operation("OnScroll2", &Pagination::OnScroll2);
}

void Pagination::OnScroll2() {
  if (autoPaging) x = static_cast<float>(Clamp(RoundToInt(HorizontalPosition() * kLastPage), 0, kLastPage));
  ShowPageButtons();
  isDraging = SquaredLength(velocity) > kFlickSpeedSquared;
}

// A stored jet outside the catalogue leaves the page where it was.
void Pagination::OnEnable() {
  const int jet = Prefs::Store().GetInt(PrefKeys::ActiveJet);
  if (jet >= 0 && jet < static_cast<int>(std::size(kPageOfJet))) x = static_cast<float>(kPageOfJet[jet]);
  HoldPage(kOpeningHoldSeconds);
}

void Pagination::OnStart() {
  prevButton = Owner().Parent()->Child(1);
  nextButton = Owner().Parent()->Child(2);
  prevButton->SetActive(false);
}

void Pagination::OnFrame() {
  if (isDraging || IsDragging()) return;
  SetHorizontalPosition(Lerp(HorizontalPosition(), x / kLastPage, Time::Delta() * kSettleRate));
}

// The list ends at its last page: a turn past either end would scroll it off its buttons.
void Pagination::TurnPage(int step) {
  if (isDraging) return;
  x = Clamp(x + static_cast<float>(step), 0.0f, static_cast<float>(kLastPage));
  ShowPageButtons();
  HoldPage(kTurnHoldFrames * Time::Delta());
}

void Pagination::HoldPage(float heldSeconds) {
  DisableAutoPaging();
  CallLater(heldSeconds, {this, &Pagination::EnableAutoPaging});
}

void Pagination::ShowPageButtons() {
  if (nextButton) nextButton->SetActive(x < kLastPage);
  if (prevButton) prevButton->SetActive(x > 0);
}

}  // namespace zelmar
