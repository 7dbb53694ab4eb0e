// The bubble round a shielded jet: cells that show at its rim, and a ripple that spreads from a hit.

uniform vec4 _TintColor = vec4(1.0);
uniform vec4 _Hit = vec4(0.0, 0.0, 1.0, 1.0);  // where, in the bubble's space, and how far it has spread

VARYING vec3 vDirection;
VARYING vec3 vNormal;
VARYING vec3 vToCamera;

#ifdef VERTEX
void main() {
  vDirection = aNormal;
  vNormal = worldNormal(aNormal);
  vToCamera = _CameraPosition - worldPoint(aPosition);
  gl_Position = projectLocal(aPosition);
}
#else
// 0 in the middle of a hexagon, 1 on its edge.
float hexagonEdge(vec2 point) {
  const vec2 kCell = vec2(1.0, 1.732);
  vec2 a = mod(point, kCell) - 0.5 * kCell;
  vec2 b = mod(point + 0.5 * kCell, kCell) - 0.5 * kCell;
  vec2 offset = abs(dot(a, a) < dot(b, b) ? a : b);
  return 2.0 * max(offset.x, dot(offset, 0.5 * kCell));
}

void main() {
  vec3 direction = normalize(vDirection);
  float rim = 1.0 - saturate(dot(normalize(vNormal), normalize(vToCamera)));
  // Projected from the nose, so that the cells are evenly shaped where the camera sees them.
  float cells = smoothstep(0.86, 1.0, hexagonEdge(direction.xy * vec2(11.0, 6.0) / (1.2 - direction.z)));
  float sweep = 0.5 + 0.5 * sin(direction.z * 7.0 + _Time * 5.0);

  float front = 1.6 * _Hit.w - distance(direction, _Hit.xyz);
  float ripple = (1.0 - _Hit.w) * (1.0 - smoothstep(0.0, 0.35, abs(front)));

  float opacity = 0.05 + 0.7 * rim * rim * rim + cells * (0.08 + 0.2 * sweep) + ripple * (0.5 + cells);
  outColor = vec4(mix(_TintColor.rgb, vec3(1.0), saturate(ripple + 0.4 * cells)), saturate(opacity) * _TintColor.a);
}
#endif
