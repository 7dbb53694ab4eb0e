// Paint, metal and glass under the sun and the sky.
#include "include/sky.glsl"

uniform sampler2D _MainTex;
uniform vec2 _MainTexTiling = vec2(1.0);
uniform vec2 _MainTexOffset;
uniform vec4 _Color = vec4(1.0);
uniform vec3 _Emission;
uniform float _Metallic = 0.0;
uniform float _Roughness = 0.6;
uniform samplerCube _SkyCube;  // clear until a scene has rendered one

const vec3 kGroundBounce = vec3(0.6, 0.56, 0.5);

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vNormal;
VARYING vec3 vToCamera;
VARYING vec4 vFog;

#ifdef VERTEX
void main() {
  vec3 world = worldPoint(aPosition);
  vUv = aUv * _MainTexTiling + _MainTexOffset;
  vColor = aColor * _Color;
  vNormal = worldNormal(aNormal);
  vToCamera = _CameraPosition - world;
  vFog = fogAt(world);
  gl_Position = projectLocal(aPosition);
}
#else
// The cube is too coarse to hold a horizon, and a horizon is what makes a surface look polished.
vec3 surroundings(vec3 direction) {
  float haze = 1.0 - abs(direction.y);
  haze *= haze * haze;
  vec3 horizon = _ColorFog.a > 0.0 ? _ColorFog.rgb : _ColorSkySun.rgb;
  vec3 sky = mix(_ColorSky.rgb, horizon, 0.2 + 0.8 * haze);
  vec3 ground = mix(_AmbientLight * kGroundBounce, horizon, 0.4 * haze);
  vec3 graded = mix(ground, sky, saturate(0.5 + direction.y / (0.02 + _Roughness * _Roughness)));
  vec4 cube = texture(_SkyCube, direction);
  return mix(graded, cube.rgb, 0.6 * cube.a);
}

// A bright core with a long tail.
float highlight(vec3 normal, vec3 toCamera) {
  float aligned = saturate(dot(normal, normalize(toCamera - _SunDir)));
  float width = max(_Roughness * _Roughness, 0.04);
  float falloff = aligned * aligned * (width * width - 1.0) + 1.0;
  return width * width / (4.0 * falloff * falloff);
}

void main() {
  vec4 paint = texture(_MainTex, vUv) * vColor;
  vec3 normal = normalize(vNormal);
  vec3 toCamera = normalize(vToCamera);

  // Colours are as the screen shows them, so the sunlight rises faster than the cosine would.
  float facingSun = saturate(-dot(normal, _SunDir));
  vec3 sunlight = _SunLight * facingSun * (1.45 - 0.55 * facingSun);
  // Surfaces that face the camera get a little more, so that a jet against the sun keeps its form.
  float facingCamera = saturate(dot(normal, toCamera));
  vec3 skylight = _AmbientLight * (mix(kGroundBounce, vec3(1.0), 0.5 + 0.5 * normal.y) + 0.3 * facingCamera);
  vec3 diffuse = paint.rgb * (skylight + sunlight * (1.0 - 0.45 * skylight)) * (1.0 - 0.5 * _Metallic);

  float grazing = 1.0 - facingCamera;
  grazing *= grazing;
  float gloss = 1.0 - _Roughness;
  float fresnel = grazing * grazing * gloss * gloss;
  vec3 mirror = mix(vec3(0.14 * gloss), 0.36 * gloss + 0.7 * paint.rgb, _Metallic);
  vec3 reflected = surroundings(reflect(-toCamera, normal)) * mix(mirror, vec3(1.0), fresnel);
  vec3 glint = sunlight * highlight(normal, toCamera) * (0.04 + 0.5 * mirror);

  vec3 color = diffuse * (1.0 - fresnel) + reflected + glint / (1.0 + 0.6 * glint) + _Emission;
  // Glass hides more of what is behind it where it mirrors.
  outColor = vec4(applyFog(color, vFog), min(paint.a * (1.0 + fresnel + glint.g), 1.0));
}
#endif
