// A wall of the battle area: a glowing net that shows only around the point nearest to the camera.
uniform vec4 _TintColor = vec4(1.0);
uniform float _Mesh = 120.0;    // between two lines
uniform float _Reach = 1500.0;  // from the camera to where the net has faded away

VARYING vec3 vWorld;

#ifdef VERTEX
void main() {
  vWorld = worldPoint(aPosition);
  gl_Position = projectLocal(aPosition);
}
#else
void main() {
  // A wall runs along x or along z, so one of the two is constant.
  vec2 cell = vec2(vWorld.x + vWorld.z, vWorld.y) / _Mesh;
  vec2 pixelsToLine = abs(fract(cell) - 0.5) / fwidth(cell);
  float line = saturate(1.6 - min(pixelsToLine.x, pixelsToLine.y));
  float nearness = saturate(1.0 - distance(vWorld, _CameraPosition) / _Reach);
  outColor = vec4(_TintColor.rgb, _TintColor.a * (0.18 + line) * nearness);
}
#endif
