// Lays a picture over the screen, its most opaque parts first as the amount rises.
#include "include/effect.glsl"

#ifdef FRAGMENT
uniform sampler2D _BlendTex;
uniform float _BlendAmount;
uniform float _EdgeSharpness = 1.0;

void main() {
  vec3 scene = texture(_MainTex, vUv).rgb;
  vec4 stain = texture(_BlendTex, vUv);
  float cover = clamp((stain.a + _BlendAmount * 1.6 - 1.0) * _EdgeSharpness, 0.0, 1.0);
  outColor = vec4(mix(scene, stain.rgb, cover), 1.0);
}
#endif
