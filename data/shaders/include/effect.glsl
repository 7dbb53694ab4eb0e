// The vertex stage of a pass over the whole picture.

uniform sampler2D _MainTex;  // the picture so far
uniform int _Pass;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aUv;
  gl_Position = projectLocal(aPosition);
}
#endif
