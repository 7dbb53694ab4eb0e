// Picture times vertex colour, and nothing else: for the interface.

uniform sampler2D _MainTex;

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = projectLocal(aPosition);
}
#else
void main() { outColor = texture(_MainTex, vUv) * vColor; }
#endif
