// The graded sky, for drawing it and for reflecting it.
#include "include/fog.glsl"

uniform vec4 _ColorSky = vec4(0.2, 0.42, 0.8, 1.0);
uniform vec4 _ColorSkySun = vec4(0.5, 0.7, 0.95, 1.0);

vec3 skyColor(vec3 direction) {
  float towardsSun = saturate(-dot(direction, _SunDir));
  vec3 overhead = mix(_ColorSky.rgb, _ColorSkySun.rgb, towardsSun * towardsSun * towardsSun);
  float haze = 1.0 - saturate(direction.y);
  haze *= haze;
  return mix(overhead, fogColor(direction), haze * haze * (0.35 + 0.65 * haze));
}
