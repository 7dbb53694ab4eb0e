// Land away from the water.
#include "include/ground.glsl"

VARYING vec4 vFog;

#ifdef VERTEX
void main() {
  placeGround();
  vFog = fogAt(vWorld);
}
#else
void main() {
  Relief relief = reliefAt(vWorld.xz);
  // Far away, a creek can be narrower than the triangles.
  vec3 color = mix(groundColor(relief), mix(_ColorWater.rgb, vFog.rgb, 0.4), ramp(0.0, -10.0, relief.coast));
  outColor = vec4(applyFog(color, vFog), 1.0);
}
#endif
