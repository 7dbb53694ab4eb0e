// Comes before every shader. A file is compiled twice, once with VERTEX defined and once with FRAGMENT.

uniform vec3 _CameraPosition;
uniform vec3 _CameraRight;
uniform vec3 _CameraUp;
uniform vec3 _CameraForward;
uniform vec2 _TargetSize;  // pixels
uniform float _Time;       // game seconds
uniform float _RealTime;

uniform vec3 _SunDir = vec3(0.36, -0.8, 0.48);  // the way the light travels
uniform vec3 _SunLight = vec3(1.0, 0.96, 0.88);
uniform vec3 _AmbientLight;

float saturate(float x) { return clamp(x, 0.0, 1.0); }

#ifdef VERTEX
#define VARYING out

// What a mesh lacks reads as: normal up, tangent right, colour white, coordinates zero.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec2 aSecondUv;

uniform mat4 _ObjectToWorld;
uniform mat3 _NormalToWorld;
// These two work from the camera's position, which keeps near things steady far from the origin.
uniform mat4 _ObjectToClip;
uniform mat4 _OffsetToClip;
uniform float _FarDepth;

vec3 worldPoint(vec3 local) { return (_ObjectToWorld * vec4(local, 1.0)).xyz; }
vec3 worldNormal(vec3 local) { return normalize(_NormalToWorld * local); }
vec4 projectLocal(vec3 local) { return _ObjectToClip * vec4(local, 1.0); }
vec4 projectWorld(vec3 world) { return _OffsetToClip * vec4(world - _CameraPosition, 1.0); }
// Puts a projected point behind everything, as for a sky.
vec4 atFarPlane(vec4 clip) { return vec4(clip.xy, _FarDepth * clip.w, clip.w); }
#else
#define VARYING in

out vec4 outColor;
#endif
