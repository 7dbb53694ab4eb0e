// Copies a picture, stretching it to fit.
#include "include/effect.glsl"

#ifdef FRAGMENT
void main() { outColor = texture(_MainTex, vUv); }
#endif
