// Picture, vertex colour and tint multiplied, with any blend.
#include "include/fog.glsl"

uniform sampler2D _MainTex;
uniform vec2 _MainTexTiling = vec2(1.0);
uniform vec2 _MainTexOffset;
uniform vec4 _TintColor = vec4(1.0);
uniform float _FogShare = 1.0;  // 0 for what must show through any haze
uniform float _Additive;        // set by the renderer: 1 when the material's blend adds light
uniform float _Shaded;          // 1 for smoke, which is as bright as the day's light and no brighter

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vHaze;

#ifdef VERTEX
void main() {
  vec4 fog = fogAt(worldPoint(aPosition));
  fog.a *= _FogShare;
  vUv = aUv * _MainTexTiling + _MainTexOffset;
  vColor = aColor * _TintColor * vec4(vec3(1.0 - fog.a), 1.0);
  vColor.rgb *= mix(vec3(1.0), min(_AmbientLight + 0.75 * _SunLight, vec3(1.0)), _Shaded);
  // Added light only fades in the haze; it must not add the haze a second time.
  vHaze = fog.rgb * fog.a * (1.0 - _Additive);
  gl_Position = projectLocal(aPosition);
}
#else
void main() { outColor = texture(_MainTex, vUv) * vColor + vec4(vHaze, 0.0); }
#endif
