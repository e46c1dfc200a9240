// The engine puts this in front of both stages of every shader.

// Keep to high precision: a software rasteriser emulates the lower ones, at three times the cost.
precision highp float;
precision highp int;
precision highp sampler2D;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec3 uLightDirection; // Towards the light.
uniform vec3 uLightColor;
uniform vec3 uAmbientColor;
uniform vec2 uTargetSize;
uniform float uTime;

#ifdef VERTEX
#define varying out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in vec4 aData0;
layout(location = 7) in vec4 aData1;
layout(location = 8) in vec4 aData2;

#ifdef SKINNED
// The top three rows of each bone's matrix.
uniform mat3x4 uBones[32];

mat4 ObjectToWorld() {
    ivec4 joints = ivec4(aJoints);
    mat3x4 rows = uBones[joints.x] * aWeights.x + uBones[joints.y] * aWeights.y + uBones[joints.z] * aWeights.z +
                  uBones[joints.w] * aWeights.w;
    return mat4(transpose(rows));
}
#else
mat4 ObjectToWorld() {
    return uModel;
}
#endif

// Right under any scale, unlike the matrix itself.
vec3 TransformNormal(mat4 toWorld, vec3 normal) {
    mat3 m = mat3(toWorld);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(cofactors * normal) * sign(dot(m[0], cofactors[0]));
}
#else
#define varying in

out vec4 fragColor;
#endif
