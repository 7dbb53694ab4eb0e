// The land: beach, meadow, fields, woods, rock and snow. In the mesh's colours red is rock, green a tint for
// grass, blue forest, and alpha falls towards the water.
#include "include/landscape.glsl"

uniform sampler2D _Detail;
uniform sampler2D _Shadows;
uniform vec3 _DryGrass;
uniform vec3 _Crops;
uniform vec3 _Soil;
uniform vec3 _Woods;
uniform vec3 _Rock;
uniform vec3 _Snow = vec3(0.9, 0.93, 0.97);
uniform float _Farming;  // the share of the lowland that is fields
uniform float _Scrub;    // how much of the open ground has bushes
uniform float _RockSlope = 0.9;
uniform float _Strata;   // how banded the rock is
uniform float _SnowLine = 9000.0;

VARYING vec3 vWorld;
VARYING vec2 vUv;
VARYING vec4 vMasks;

#ifdef VERTEX
void placeGround() {
  vWorld = worldPoint(aPosition);
  vUv = mat2(0.39, 0.19, -0.19, 0.39) * aUv;
  vMasks = aColor;
  gl_Position = projectLocal(aPosition);
}
#else
vec3 lowland(vec4 fine, float patches, float steepness) {
  vec3 meadow = mix(_Grass, _DryGrass, ramp(0.3, 0.75, 0.7 * patches + 0.3 * fine.b + vWorld.y * 0.00015));
  vec3 field = mix(mix(_Grass * 0.85, _DryGrass, ramp(0.0, 0.55, fine.r)), _Crops, ramp(0.55, 0.8, fine.r));
  field = mix(mix(field, _Soil, ramp(0.86, 0.92, fine.r)), _Woods, 0.8 * fine.g);
  float farmed = ramp(0.0, 0.12, _Farming - 0.5 * patches - 0.9 * steepness - vWorld.y * 0.0005);
  return mix(meadow, field, 0.82 * farmed) * (0.78 + 0.34 * fine.b + 0.06 * vMasks.g);
}

vec3 groundColor(Relief relief) {
  vec4 fine = texture(_Detail, vUv, -0.8);
  float patches = texture(_Detail, vUv.yx * 0.17).b;
  float grain = fine.b - 0.5;
  float steepness = length(relief.slope);

  vec3 color = lowland(fine, patches, steepness);
  float bands = abs(fract(vWorld.y * 0.007 + patches) - 0.5) - 0.25;
  vec3 rock = _Rock * (1.0 + 1.1 * grain + _Strata * bands);
  float exposure = steepness + 1.3 * grain + 0.1 * vMasks.r + vWorld.y * 0.0003;
  color = mix(color, rock, ramp(0.0, 0.16, exposure - _RockSlope));
  float snow = ramp(0.0, 90.0, vWorld.y - _SnowLine + 700.0 * (grain + patches - 0.5));
  color = mix(color, _Snow, snow * ramp(1.1, 0.9, steepness + 1.4 * grain));
  float woods = ramp(0.35, 0.6, relief.woods + 0.5 * (fine.a - 0.5) + 0.1 * vMasks.b);
  woods = max(woods, 0.8 * ramp(1.25, 1.33, fine.a + (fine.b + patches - 0.5) * _Scrub - steepness * 0.4));
  color = mix(color, _Woods * (0.62 + 0.85 * fine.a), woods);
  color = mix(color, _Sand * (0.93 + 0.07 * vMasks.a + 0.2 * grain), beachAt(relief.coast + 90.0 * grain));

  vec2 slope = relief.slope * 1.5 + grain * (0.12 + 0.6 * steepness);
  float facingSun = saturate((dot(slope, _SunDir.xz) - _SunDir.y) * inversesqrt(1.0 + dot(slope, slope)));
  float shadow = textureLod(_Shadows, (vWorld.xz + 3000.0) / 6000.0, 0.0).r;
  return color * daylight(facingSun * shadow);
}
#endif
