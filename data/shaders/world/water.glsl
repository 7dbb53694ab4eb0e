// The sea around a map. It draws the strips of beach that the terrain's triangles leave under water.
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
  float coast = reliefAt(vWorld.xz).coast;
  vec4 fog = fogAt(vWorld);
  vec3 water = waterColor(vWorld.xz, normalize(vWorld - _CameraPosition), fog.rgb, coast);
  vec3 land = mix(_Grass, _Sand * 0.95, beachAt(coast)) * levelDaylight();
  outColor = vec4(applyFog(mix(water, land, ramp(-4.0, 6.0, coast)), fog), 1.0);
}
#endif
