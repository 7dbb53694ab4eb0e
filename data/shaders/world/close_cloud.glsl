// A cloud whose four corners start at one point; their green and blue say which way each goes.
#include "include/cloud.glsl"

uniform vec2 _CloudSize = vec2(2300.0, 1250.0);
uniform float _CloudBase = 1400.0;
uniform float _LayerStretch = 3.0;
uniform float _CloudCount = 50.0;
uniform float _Reach = 11000.0;
uniform float _Opacity = 0.95;

#ifdef VERTEX
void main() {
  vec3 center = worldPoint(aPosition);
  // Each keeps its bearing but moves to a ring of its own, the first outermost. Seen from the battle, that
  // draws them from far to near.
  float ring = pow(1.0 - float(gl_VertexID / 4) / (_CloudCount + 1.0), 0.6);
  center.xz = normalize(center.xz + 0.01) * _Reach * ring;
  center.y = _CloudBase + center.y * _LayerStretch;
  vec3 offset = center - _CameraPosition;
  float range = length(offset);
  vec3 right = normalize(vec3(offset.z, 0.0, -offset.x) + _CameraRight);
  vec3 up = cross(offset / range, right);

  vec2 size = _CloudSize * (0.55 + 0.75 * fract(aPosition.y * 0.618));
  // A cloud melts away before it could fill the picture, and then takes up no room at all.
  float opacity = _Opacity * smoothstep(0.45 * size.x, 1.1 * size.x, range);
  vec2 corner = (aColor.gb - 0.5) * size * step(0.001, opacity);
  vec3 world = center + right * corner.x + up * corner.y;
  lightCloud(normalize(world - _CameraPosition), fogAmount(range, center.y), opacity);
  gl_Position = projectWorld(world);
}
#endif
