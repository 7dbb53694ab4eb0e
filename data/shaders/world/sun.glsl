// The disc of the sun in its halo, or with `_Craters` that of the moon.

uniform sampler2D _MainTex;
uniform vec4 _ColorSun = vec4(1.0);
uniform float _Craters;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aUv * 2.0 - 1.0;
  gl_Position = atFarPlane(projectLocal(aPosition));
}
#else
void main() {
  float radius = length(vUv);
  float halo = saturate(1.0 - radius);
  float disc = smoothstep(0.2 - 0.02 * _Craters, 0.16, radius);
  float face = 1.0 - _Craters * 0.4 * smoothstep(0.4, 0.65, texture(_MainTex, vUv * 1.3).g);
  vec3 glow = _ColorSun.rgb * halo * halo * halo * (0.7 - 0.35 * _Craters);
  outColor = vec4(mix(glow, (0.68 + 0.42 * _ColorSun.rgb) * face, disc), max(disc, glow.g * 0.6));
}
#endif
