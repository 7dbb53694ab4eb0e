// A tree that turns to the camera. A corner's alpha is its side and its red a fifteenth of the tree's size;
// the second of its second coordinates is the corner's height above the foot.
#include "include/fog.glsl"

uniform sampler2D _MainTex;
uniform vec4 _PalmLightL = vec4(1.0);
uniform vec4 _PalmLightR = vec4(1.0);

VARYING vec2 vUv;
VARYING vec3 vLight;
VARYING vec3 vHaze;

#ifdef VERTEX
void main() {
  vec3 foot = worldPoint(aPosition) - vec3(0.0, aSecondUv.y, 0.0);
  vec3 offset = foot - _CameraPosition;
  float range = max(length(offset), 1e-3);
  // Trees stay upright when the camera rolls, and lean back so as not to vanish when seen from above.
  vec3 right = normalize(vec3(offset.z, 0.0, -offset.x) + _CameraRight);
  vec3 up = normalize(vec3(0.0, 0.6, 0.0) + cross(offset / range, right));

  vec4 fog = fogAt(foot);
  vUv = aUv;
  vLight = mix(_PalmLightR.rgb, _PalmLightL.rgb, aColor.a) * (1.0 - fog.a);
  vHaze = fog.rgb * fog.a;
  gl_Position = projectWorld(foot + right * (0.5 - aColor.a) * aColor.r * 15.0 + up * aSecondUv.y);
}
#else
void main() {
  vec4 leaves = texture(_MainTex, vUv);
  outColor = vec4(leaves.rgb * vLight + vHaze, leaves.a);
}
#endif
