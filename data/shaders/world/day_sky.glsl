#include "include/dome.glsl"

#ifdef FRAGMENT
void main() { outColor = vec4(domeColor(normalize(vDirection)), 1.0); }
#endif
