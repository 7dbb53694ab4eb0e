// The sea floor. It lies at the very height of the water, so it is sunk to keep the two from flickering.
#include "include/landscape.glsl"

#ifdef VERTEX
void main() { gl_Position = projectLocal(aPosition - vec3(0.0, 30.0, 0.0)); }
#else
void main() { outColor = vec4(_ColorWater.rgb, 1.0); }
#endif
