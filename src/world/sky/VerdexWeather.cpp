/*
 * Publishes a scene's colours, fog and sun to the shaders, then has the clouds made over the
 * following frames. OnStart does the publishing in one go, stops with an error if it finds no sun
 * light, and otherwise starts CreateClouds. Later changes come through two flags that OnFrame
 * polls: updateNow leads to SetDesert and changeQuality to PublishFog. VerdexSunFlare only records
 * its owner in t, which PlaceSunDisc turns and moves to match the light.
 */
#include "world/sky/VerdexWeather.h"

#include "engine/math/Random.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/Lighting.h"
#include "engine/routines/Frames.h"
#include "engine/scene/SceneObject.h"
#include "platform/Log.h"
#include "world/sky/VerdexCloudArea.h"
#include "world/sky/VerdexDistantClouds.h"

namespace zelmar {
namespace {

constexpr float kFogHeight = 100;
constexpr float kSunDistance = 4000;
constexpr Color kDust = Color::FromHex(0xD6CDBD);
constexpr Color kSunlitDust = Color::FromHex(0xF4E6CE);
constexpr float kDustStart = 400;
constexpr int kDistantCloudsFrame = 3;
// Counted from the start of CreateClouds, not from the distant clouds, hence the subtraction
// there: 9 - 3 leaves 6 frames to wait.
constexpr int kCloseCloudsFrame = 9;

void PublishFogColors(Color away, Color towardsSun) {
  ShaderGlobals().SetColor("_ColorFog", away);
  ShaderGlobals().SetColor("_ColorFogSun", towardsSun);
}

// Shadows know three directions only, so keep the sun's yaw near 90, 180 or 270.
Vec2 ShadowStep(float sunYaw) { return sunYaw > 200 ? Vec2(-1, 0) : sunYaw > 135 ? Vec2(0, -1) : Vec2(1, 0); }

}  // namespace

void VerdexWeather::Describe(TypeInfo<VerdexWeather>& type) {
  type.Field("fogEnabled", &VerdexWeather::fogEnabled)
      .Field("type", &VerdexWeather::type)
      .Field("colorLight", &VerdexWeather::colorLight)
      .Field("colorAmbient", &VerdexWeather::colorAmbient)
      .Field("colorSky", &VerdexWeather::colorSky)
      .Field("colorSkySun", &VerdexWeather::colorSkySun)
      .Field("colorClouds", &VerdexWeather::colorClouds)
      .Field("colorHorizon", &VerdexWeather::colorHorizon)
      .Field("colorHorizonSun", &VerdexWeather::colorHorizonSun)
      .Field("colorWater", &VerdexWeather::colorWater)
      .Field("fogStart", &VerdexWeather::fogStart)
      .Field("fogEnd", &VerdexWeather::fogEnd)
      .Field("sunLight", &VerdexWeather::sunLight)
      .Field("closeCloudsNum", &VerdexWeather::closeCloudsNum)
      .Field("distantCloudsNum", &VerdexWeather::distantCloudsNum)
      .Field("updateNow", &VerdexWeather::updateNow)
      .Operation("SetDesert", &VerdexWeather::SetDesert)
      .Operation("R", &VerdexWeather::R);
}

void VerdexWeather::SetDesert() {
  if (!instance) return;
  // CreateClouds reads this number only after its second wait, so a zero set before then still
  // reaches it.
  instance->closeCloudsNum = 0;
  if (!instance->fogEnabled) return instance->PublishFog();
  // With a fog from 1000 to 3000 the length is 2000, so the dust runs from 400 to 2400.
  PublishFogColors(kDust, kSunlitDust);
  // The length stays, so the fog's end comes nearer too.
  ShaderGlobals().SetFloat("_FogStart", kDustStart);
}

float VerdexWeather::R(float a, float b) { return Random().Range(a, b); }

void VerdexWeather::OnStart() {
  PublishColors();
  PublishFog();
  if (fogEnabled) ShaderGlobals().SetFloat("_FogStart", fogStart);
  ShaderGlobals().SetFloat("_FogHeight", kFogHeight);

  if (!sunLight && Owner().ChildCount() > 0) sunLight = Owner().Child(0);
  // Colours and fog are out by now; without a light, the sun, its disc and the clouds are left
  // undone.
  if (!sunLight || !sunLight->GetComponent<SunLight>()) return LogError("{}: sun light not found", Label());
  SetUpSunlight();
  PlaceSunDisc();
  StartRoutine(CreateClouds());
}

void VerdexWeather::OnFrame() {
  // The exchange clears the flag as it reads it, so a request is served once.
  if (std::exchange(updateNow, false)) SetDesert();
  if (std::exchange(*changeQuality, false)) PublishFog();
}

void VerdexWeather::PublishColors() {
  // Overwrites whatever alpha the field held, so the value varies from start to start.
  colorClouds.a = Random().Range(0.3f, 1.0f);
  ShaderParameters& globals = ShaderGlobals();
  globals.SetColor("_ColorSun", colorLight);
  globals.SetColor("_ColorSky", colorSky);
  globals.SetColor("_ColorSkySun", colorSkySun);
  globals.SetColor("_ColorClouds", colorClouds);
  globals.SetColor("_ColorWater", colorWater);
}

void VerdexWeather::PublishFog() const {
  PublishFogColors(fogEnabled ? colorHorizon : kClear, fogEnabled ? colorHorizonSun : kClear);
  ShaderGlobals().SetFloat("_FogLength", fogEnabled ? fogEnd - fogStart : 0);
}

void VerdexWeather::SetUpSunlight() const {
  ShaderGlobals().SetVector("_SunDir", sunLight->Forward());
  sunLight->GetComponent<SunLight>()->color = colorLight;
  Environment::Current().ambient = colorAmbient;
  // A yaw of 90 gives (1, 0), 180 gives (0, -1) and 270 gives (-1, 0).
  lightmapSunDir = ShadowStep(sunLight->LocalEulerAngles().y);
}

void VerdexWeather::PlaceSunDisc() const {
  // Without a flare the shared sun and sunColor keep their earlier values.
  if (!VerdexSunFlare::t) return;
  sun = VerdexSunFlare::t;
  sun->SetRotation(sunLight->Rotation());
  // The rotation is set first because Forward depends on it. The minus puts the disc 4000 units
  // back against the light's direction, on the side the light comes from.
  sun->SetLocalPosition(-sun->Forward() * kSunDistance);
  sunColor = colorLight;
  VerdexCloudArea::sun = sun;
}

Routine VerdexWeather::CreateClouds() {
  co_await Frames(kDistantCloudsFrame);
  VerdexDistantClouds::Create(distantCloudsNum);
  co_await Frames(kCloseCloudsFrame - kDistantCloudsFrame);
  VerdexCloudArea::Create(closeCloudsNum);
  clouds = closeCloudsNum;
}

void VerdexSunFlare::OnCreate() { t = Owner(); }

}  // namespace zelmar
