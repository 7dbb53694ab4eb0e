// Where land and water meet.
#include "include/ground.glsl"
#include "include/water.glsl"

#ifdef VERTEX
void main() {
  placeGround();
  lookOverhead();
}
#else
void main() {
  Relief relief = reliefAt(vWorld.xz);
  vec4 fog = fogAt(vWorld);
  vec3 water = waterColor(vWorld.xz, normalize(vWorld - _CameraPosition), fog.rgb, relief.coast);
  outColor = vec4(applyFog(mix(water, groundColor(relief), ramp(-4.0, 6.0, relief.coast)), fog), 1.0);
}
#endif
