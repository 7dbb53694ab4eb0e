// A Gaussian blur of five taps: upwards in pass 0 and across in pass 1.
#include "include/effect.glsl"

#ifdef FRAGMENT
uniform float _BlurSize = 1.0;

vec3 pair(vec2 offset) { return texture(_MainTex, vUv + offset).rgb + texture(_MainTex, vUv - offset).rgb; }

void main() {
  vec2 tap = (_Pass == 0 ? vec2(0.0, 1.0) : vec2(1.0, 0.0)) * _BlurSize / vec2(textureSize(_MainTex, 0));
  outColor = vec4(texture(_MainTex, vUv).rgb * 0.4026 + pair(tap) * 0.2442 + pair(2.0 * tap) * 0.0545, 1.0);
}
#endif
