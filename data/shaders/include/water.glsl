// The sea's surface. The shore draws it too, so the waterline follows the relief picture and not the
// triangles.
#include "include/landscape.glsl"

uniform sampler2D _Ripples;
uniform float _RippleSize = 520.0;
uniform float _ShallowsWidth = 500.0;
uniform float _Whitecaps = 0.55;
uniform float _FoamDir;
// Where the sea's animator has moved the chop and the swell, in texture units.
uniform vec2 _RipplesOffset;
uniform vec2 _SwellOffset;
uniform samplerCube _SkyCube;

flat VARYING vec3 vOverhead;

#ifdef VERTEX
// Ripples scatter the reflection so much that one look at the sky serves the whole sea.
void lookOverhead() {
  vec4 cube = textureLod(_SkyCube, vec3(-0.3, 1.0, -0.3), 0.0);
  vOverhead = mix(_ColorSky.rgb, cube.rgb, 0.2 * cube.a);
}
#else
vec3 waterColor(vec2 place, vec3 view, vec3 horizon, float coast) {
  vec2 uv = place / _RippleSize;
  vec4 chop = texture(_Ripples, uv + _RipplesOffset);
  vec4 swell = texture(_Ripples, mat2(0.131, 0.083, -0.083, 0.131) * uv + 0.02 * chop.a + _SwellOffset);
  vec2 tilt = (chop.xy - 0.5) * (0.25 + 0.7 * swell.a) + (swell.xy - 0.5) * 0.3;

  float shallow = ramp(-_ShallowsWidth, 0.0, coast * (0.4 + 1.3 * swell.a));
  vec3 body = mix(_ColorWater.rgb, mix(_Shallows, _Sand, 0.6 * ramp(-110.0, 0.0, coast)) * levelDaylight(),
                  shallow * shallow);
  body *= 1.0 - 0.7 * dot(tilt, _SunDir.xz);

  vec3 normal = vec3(tilt.x, 1.0 - 0.5 * dot(tilt, tilt), tilt.y);
  float facing = saturate(-dot(view, normal));
  float grazing = (1.0 - facing) * (1.0 - facing);
  vec3 color = mix(body, mix(vOverhead, horizon, grazing), 0.06 + 0.62 * grazing * grazing);

  vec3 fromSun = view + 2.0 * facing * normal + _SunDir;
  float miss = dot(fromSun, fromSun);
  color += _SunLight * _SunLight * (0.16 / (1.0 + 14.0 * miss) + 0.9 / (1.0 + 5000.0 * miss * miss));

  float breaker = abs(fract(coast * 0.016 - _Time * 0.12 + 2.0 * swell.a) - 0.5);
  float surf = ramp(-130.0 * _beachSize - 20.0, 0.0, coast) * ramp(0.3, 0.7, chop.a + breaker - 0.32);
  float whitecaps = ramp(0.52, 0.62, chop.a * (swell.a + 0.15 + 0.03 * _FoamDir * (1.0 - shallow)));
  float foam = saturate(surf + 0.6 * ramp(-16.0, -3.0, coast) + _Whitecaps * whitecaps);
  return mix(color, 0.92 * levelDaylight(), foam);
}
#endif
