// A sky box: graded from the horizon's haze to the zenith, with the sun and its glow.
#include "include/sky.glsl"

uniform float _SunSize = 1.2;  // the disc's radius in degrees
uniform float _SunGlow = 0.5;

VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
  vDirection = aPosition;
  gl_Position = atFarPlane(projectLocal(aPosition));
}
#else
void main() {
  vec3 direction = normalize(vDirection);
  vec3 fromSun = direction + _SunDir;
  float spread = dot(fromSun, fromSun);
  float disc = radians(_SunSize) * radians(_SunSize);
  float sun = _SunGlow / (1.0 + 90.0 * spread) + disc * disc / (spread * spread + 1e-9);
  outColor = vec4(skyColor(direction) + _SunLight * sun * saturate(direction.y * 30.0), 1.0);
}
#endif
