// What ground and water share: the map's relief picture, and the daylight.
#include "include/sky.glsl"

uniform sampler2D _Relief;
uniform vec3 _Sand = vec3(0.85, 0.78, 0.6);
uniform vec3 _Grass = vec3(0.3, 0.45, 0.2);
uniform vec3 _Shallows = vec3(0.2, 0.6, 0.6);
uniform vec4 _ColorWater = vec4(0.05, 0.22, 0.36, 1.0);
uniform float _beachSize = 1.0;

// The layout of the picture, as art/pictures/kit/landscape.lua bakes it.
const float kHalfMap = 20000.0;
const float kFocus = 8000.0;
const float kCoastRange = 2500.0;
const float kSteepest = 1.6;

struct Relief {
  vec2 slope;
  float coast;  // the distance inland; negative at sea
  float woods;
};

Relief reliefAt(vec2 place) {
  vec2 uv = 0.5 + place / (abs(place) + kFocus) * (0.5 + 0.5 * kFocus / kHalfMap);
  vec4 texel = textureLod(_Relief, uv, 0.0);
  float coast = texel.b - 0.5;
  coast *= 0.25 * kCoastRange / (1.0 - 1.75 * abs(coast));
  return Relief((texel.rg - 0.5) * 2.0 * kSteepest, coast, texel.a);
}

// A cheaper smoothstep.
float ramp(float from, float to, float x) { return saturate((x - from) / (to - from)); }

vec3 daylight(float facingSun) {
  return _AmbientLight + _SunLight * (1.0 - 0.5 * _AmbientLight) * 1.25 * facingSun / (facingSun + 0.45);
}

vec3 levelDaylight() { return daylight(saturate(-_SunDir.y)); }

float beachAt(float coast) { return ramp(45.0 + 65.0 * _beachSize, 15.0 + 45.0 * _beachSize, coast); }
