// Clouds on the horizon, behind everything but the sky.
#include "include/cloud.glsl"

#ifdef VERTEX
void main() {
  lightCloud(normalize(worldPoint(aPosition) - _CameraPosition), aPosition.y > 0.0 ? 0.1 : 0.7, 0.85);
  gl_Position = atFarPlane(projectLocal(aPosition));
}
#endif
