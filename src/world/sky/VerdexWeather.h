#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RunWide.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace zelmar {

/// The times of day that designers name a weather after.
enum class eVerdexWeather { morning, morningCloudy, noon, noonCloudy, sunSet, sunSetCloudy, num };

/// The time of day. On starting it publishes its colours and fog to all shaders, sets up the sun, and has the
/// clouds made.
class VerdexWeather : public Component {
 public:
  static void Describe(TypeInfo<VerdexWeather>& type);

  /// Turns the newest weather's fog to dust, and calls off its close clouds if they are yet to come.
  static void SetDesert();
  /// A random number from `a` to `b`.
  static float R(float a, float b);

  static inline Ref<VerdexWeather> instance;
  /// The sun's disc.
  static inline Ref<SceneObject> sun;
  static inline RunWide<Color> sunColor;
  /// The way that trees' shadows fall, in pixels of their texture.
  static inline RunWide<Vec2> lightmapSunDir{Vec2(1, 0)};
  /// Asks for the fog to be published again.
  static inline RunWide<bool> changeQuality{false};
  /// The close clouds asked for last.
  static inline RunWide<int> clouds{0};

  bool fogEnabled = true;
  /// Only a label: the colours make the time of day.
  eVerdexWeather type = eVerdexWeather::morning;
  Color colorLight;
  Color colorAmbient;
  Color colorSky = kPaleBlue;
  Color colorSkySun;
  Color colorClouds;
  Color colorHorizon;
  Color colorHorizonSun;
  Color colorWater = kPaleBlue;
  float fogStart = 0;
  float fogEnd = 0;
  /// The first child, unless set.
  Ref<SceneObject> sunLight;
  int closeCloudsNum = 0;
  int distantCloudsNum = 10;
  /// Asks for `SetDesert`.
  bool updateNow = false;

 private:
  static constexpr Color kPaleBlue{0.7670879f, 0.9054856f, 0.9622642f, 1};

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;
  void PublishColors();
  void PublishFog() const;
  void SetUpSunlight() const;
  void PlaceSunDisc() const;
  Routine CreateClouds();
};

/// Marks the sun's disc.
class VerdexSunFlare : public Component {
 public:
  static inline Ref<SceneObject> t;

 private:
  void OnCreate() override;
};

}  // namespace zelmar
