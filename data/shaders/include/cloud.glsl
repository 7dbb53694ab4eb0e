// Heaped cloud, from a picture whose grey is how much sun reaches each spot.
#include "include/sky.glsl"

uniform sampler2D _MainTex;
uniform vec4 _ColorClouds = vec4(1.0);

VARYING vec2 vUv;
VARYING vec4 vSunny;  // alpha is the cloud's opacity
VARYING vec3 vShaded;

#ifdef VERTEX
void lightCloud(vec3 direction, float haze, float opacity) {
  float againstSun = saturate(-dot(direction, _SunDir));
  vec3 horizon = fogColor(direction);
  vec3 shaded = mix(_ColorClouds.rgb * 0.62, mix(_ColorSky.rgb, _ColorFog.rgb, 0.6), 0.55);
  vSunny = vec4(mix(_ColorClouds.rgb + 0.2 * _SunLight * againstSun * againstSun, horizon, haze), opacity);
  vShaded = mix(shaded, horizon, haze);
  vUv = aUv;
}
#else
void main() {
  vec4 cloud = texture(_MainTex, vUv);
  outColor = vec4(mix(vShaded, vSunny.rgb, cloud.r), cloud.a * vSunny.a);
}
#endif
