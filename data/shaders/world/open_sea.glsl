// Water with no land in it.
#include "include/water.glsl"

VARYING vec3 vWorld;

#ifdef VERTEX
void main() {
  vWorld = worldPoint(aPosition);
  lookOverhead();
  gl_Position = projectLocal(aPosition);
}
#else
void main() {
  vec4 fog = fogAt(vWorld);
  vec3 water = waterColor(vWorld.xz, normalize(vWorld - _CameraPosition), fog.rgb, -1e5);
  outColor = vec4(applyFog(water, fog), 1.0);
}
#endif
