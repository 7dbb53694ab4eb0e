// Haze that grows with distance, lies thicker near the ground and brightens towards the sun.

uniform vec4 _ColorFog = vec4(0.76, 0.84, 0.92, 1.0);
uniform vec4 _ColorFogSun = vec4(1.0, 0.95, 0.86, 1.0);
uniform float _FogStart;
uniform float _FogLength;  // 0 means no fog
uniform float _FogHeight = 100.0;

// The colour of the horizon along a unit direction. Sky and ground must both end in it to join.
vec3 fogColor(vec3 direction) {
  float towardsSun = saturate(0.5 - 0.5 * dot(direction, _SunDir));
  towardsSun *= towardsSun;
  return mix(_ColorFog.rgb, _ColorFogSun.rgb, towardsSun * towardsSun);
}

float fogAmount(float range, float height) {
  float depth = _FogLength > 0.0 ? saturate((range - _FogStart) / _FogLength) : 0.0;
  float lowness = _FogHeight / max(_FogHeight + 0.25 * max(height, 0.0), 1.0);
  return mix(depth, depth * (2.0 - depth), lowness);
}

// Colour and amount at a point of the world. Work it out per vertex unless the triangles are huge.
vec4 fogAt(vec3 world) {
  vec3 offset = world - _CameraPosition;
  float range = max(length(offset), 0.001);
  return vec4(fogColor(offset / range), fogAmount(range, world.y));
}

vec3 applyFog(vec3 color, vec4 fog) { return mix(color, fog.rgb, fog.a); }
