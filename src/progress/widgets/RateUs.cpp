/*
 * Drives a star-rating panel. SetStars records the choice and repaints the row, and Rate either
 * refuses an empty choice or stores the rating flag and moves on. Both successful paths end in
 * Later, which switches the panel's object off: at once after the store page opens, or two seconds
 * after the thanks appear.
 */
#include "progress/widgets/RateUs.h"

#include "engine/Engine.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Graphic.h"
#include "framework/calls/StaticMethods.h"
#include "framework/prefs/Prefs.h"
#include "platform/Device.h"

namespace zelmar {
namespace {

constexpr int kStarsForTheStore = 4;
constexpr float kThanksSeconds = 2;
constexpr float kBuzzSeconds = 0.25f;
constexpr Color kLit{1, 1, 1, 1};
constexpr Color kUnlit{0, 0, 0, 0.5f};

}  // namespace

void RateUs::Describe(TypeInfo<RateUs>& type) {
  type.Field("error", &RateUs::error)
      .Field("thanks", &RateUs::thanks)
      .Field("stars", &RateUs::stars)
      .Field("index", &RateUs::index)
      .Operation("SetStars", &RateUs::SetStars)
      .Operation("Rate", &RateUs::Rate)
      .Operation("Later", &RateUs::Later);
}

void RateUs::SetStars(int count) {
  // The count is stored before painting because the loop lights star i while i < index: 3 lights
  // stars 0, 1 and 2.
  index = count;
  error->SetActive(false);
  thanks->SetActive(false);
  for (int i = 0; i < stars.Count(); ++i) stars[i]->SetColor(i < index ? kLit : kUnlit);
}

void RateUs::Rate() {
  error->SetActive(index <= 0);
  if (index <= 0) return ThisDevice().Vibrate(kBuzzSeconds);

  Prefs::SetInt("rated", 1);
  Prefs::Store().Flush();
  if (index >= kStarsForTheStore) {
    StaticMethods::OpenStorePage();
    Later();
  } else {
    thanks->SetActive(true);
    CallLater(kThanksSeconds, {this, &RateUs::Later});
  }
}

void RateUs::Later() { Owner().SetActive(false); }

}  // namespace zelmar
