// Drops that the wind drives across the canopy, each a small lens. They keep clear of the middle.
#include "include/effect.glsl"

uniform float _Amount;

#ifdef FRAGMENT
void main() {
  vec2 grid = vUv * vec2(9.0 * _TargetSize.x / _TargetSize.y, 9.0);
  grid.y -= _Time * (0.4 + fract(floor(grid.x) * 0.618));
  vec2 chance = fract(floor(grid) * vec2(0.1031, 0.1137) + 0.3);
  chance = fract((chance + dot(chance, chance.yx + 33.33)) * (chance.yx + 17.7));
  vec2 inside = (fract(grid) - 0.25 - 0.5 * chance) * vec2(1.0, 0.75);
  float radius = 0.17 * _Amount * saturate(3.0 * fract(chance.x * 9.0 + chance.y) - 1.5) *
                 saturate(3.0 * length(vUv - 0.5) - 0.3);
  float drop = saturate((radius - length(inside)) * 45.0);
  outColor = vec4(texture(_MainTex, vUv - inside * drop * 0.35).rgb * (1.0 + drop * inside.y * 1.6), 1.0);
}
#endif
