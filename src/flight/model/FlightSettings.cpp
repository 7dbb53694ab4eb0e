/*
 * Lists the settings' fields by name for reflection and builds the curves behind a jet's turn
 * rates. A speed goes through speedArgumentCurve first, and the result, from 0 to 0.9, looks up
 * the turn rates and the pull of gravity. The keys of all three therefore have to stay in step.
 */
#include "flight/model/FlightSettings.h"

#include "engine/reflection/TypeInfo.h"

namespace zelmar {
namespace {

constexpr float kKeySpacing = 0.1f;

// A key's time comes from the count of keys before it, so the first lies at 0 and the tenth at
// 0.9. At 600 km/h the argument is 0.3, which picks the fourth vector.
Curve CurveOfAxis(const std::vector<Vec3>& vectors, int axis) {
  std::vector<Curve::Key> keys;
  for (const Vec3& vector : vectors)
    keys.push_back({kKeySpacing * static_cast<float>(keys.size()), vector[axis]});
  return Curve(std::move(keys));
}

std::vector<Vec3> GravityRates() {
  // Ten vectors, as many as speedRotCurve has, so that both curves end at 0.9.
  std::vector<Vec3> rates(10, Vec3(10, 3, 0));
  rates.front() = Vec3(0);
  rates.back() = Vec3(7.5f, 0.75f, 0);
  return rates;
}

}  // namespace

void Speed_Settings::Describe(TypeInfo<Speed_Settings>& type) {
  type.Field("speedMax", &Speed_Settings::speedMax)
      .Field("speedCruising", &Speed_Settings::speedCruising)
      .Field("speedMin", &Speed_Settings::speedMin);
}

void Accelerate_Settings::Describe(TypeInfo<Accelerate_Settings>& type) {
  type.Field("acceleR", &Accelerate_Settings::acceleR)
      .Field("deceleR", &Accelerate_Settings::deceleR)
      .Field("thrustMinWait", &Accelerate_Settings::thrustMinWait)
      .Field("powerAfterBurnerR", &Accelerate_Settings::powerAfterBurnerR);
}

void RotateSettings::Describe(TypeInfo<RotateSettings>& type) {
  type.Field("addRotR", &RotateSettings::addRotR).Field("pitchUpToDownR", &RotateSettings::pitchUpToDownR);
}

AnimCurveForVector3::AnimCurveForVector3(const std::vector<Vec3>& vectors)
    : x_Curve(CurveOfAxis(vectors, 0)), y_Curve(CurveOfAxis(vectors, 1)), z_Curve(CurveOfAxis(vectors, 2)) {}

// clang-format off
RotGraph_Setting::RotGraph_Setting()
    : speedArgumentCurve({{0, 0},       {250, 0.1f},  {345, 0.2f},  {600, 0.3f},  {1000, 0.4f},
                          {1400, 0.5f}, {1800, 0.6f}, {2200, 0.7f}, {2850, 0.8f}, {3000, 0.9f}}),
      speedRotCurve({{0, 0, 0},       {190, 40, 95},   {250, 75, 190},  {350, 115, 255}, {355, 120, 260},
                     {360, 130, 265}, {360, 130, 265}, {355, 120, 260}, {330, 115, 255}, {300, 105, 250}}),
      rotGravRCurve(GravityRates()) {}
// clang-format on

}  // namespace zelmar
