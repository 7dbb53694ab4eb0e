// The sky's dome, with the sun's glow and the high clouds. Those turn with the object.
#include "include/sky.glsl"

uniform sampler2D _MainTex;
uniform vec2 _MainTexOffset;  // the cirrus drifting, moved by the dome's animator
uniform vec4 _ColorSun = vec4(1.0);
uniform vec4 _ColorClouds = vec4(1.0);  // alpha is the day's amount of cirrus
uniform float _Glow = 0.5;
uniform float _Overcast;

VARYING vec3 vDirection;
VARYING vec2 vAcross;

#ifdef VERTEX
void main() {
  vDirection = worldNormal(aPosition);
  vAcross = normalize(aPosition).xz;
  gl_Position = atFarPlane(projectWorld(_CameraPosition + 5500.0 * vDirection));
}
#else
vec3 domeColor(vec3 direction) {
  float height = max(direction.y, 0.0);
  float aboveHaze = saturate(height * 5.0);
  vec2 high = texture(_MainTex, vAcross * 0.3 / (height + 0.14) + _MainTexOffset).rg;
  vec3 color = mix(skyColor(direction), _ColorClouds.rgb, high.r * (0.3 + 0.5 * _ColorClouds.a) * aboveHaze);
  color = mix(color, _ColorClouds.rgb * (0.38 + 0.8 * high.g), _Overcast * aboveHaze);

  vec3 fromSun = direction + _SunDir;
  float glow = _Glow * saturate(height * 14.0) / (1.0 + 45.0 * dot(fromSun, fromSun));
  return color + _ColorSun.rgb * glow * (1.1 - color);
}
#endif
