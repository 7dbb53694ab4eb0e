// The dome with stars: at most one in each cell of a lattice around the viewer.
#include "include/dome.glsl"

#ifdef FRAGMENT
void main() {
  vec3 direction = normalize(vDirection);
  vec3 lattice = direction * 110.0;
  vec3 chance = fract(floor(lattice) * vec3(0.1031, 0.1137, 0.0973));
  chance += dot(chance, chance.yzx + 33.33);
  float brightness = saturate(fract((chance.x + chance.y) * chance.z) * 14.0 - 13.0);
  float star = brightness * saturate(1.3 - 5.0 * length(fract(lattice) - 0.5));
  outColor = vec4(domeColor(direction) + star * saturate(direction.y * 5.0), 1.0);
}
#endif
