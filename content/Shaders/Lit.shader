// Soft, toy-like shading. The vertex colour holds the colour in rgb and the gloss in alpha.
uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform sampler2D _MainTex;
uniform vec4 _Tiling = vec4(1, 1, 0, 0);
uniform float _Gloss = 1.0;
uniform float _Rim = 0.25;

// Sampled inside the triangle, or thin ones at the outline would sparkle.
centroid varying vec3 vNormal;
centroid varying vec4 vColor;
#ifdef HAS_MainTex
varying vec2 vUv;
#endif

#pragma vertex
void main() {
    mat4 toWorld = ObjectToWorld();
    vNormal = TransformNormal(toWorld, aNormal);
    vColor = aColor * vec4(_Color.rgb, _Gloss);
#ifdef HAS_MainTex
    vUv = aUv * _Tiling.xy + _Tiling.zw;
#endif
    gl_Position = uViewProjection * (toWorld * vec4(aPosition, 1));
}

#pragma fragment
void main() {
    vec3 albedo = vColor.rgb;
#ifdef HAS_MainTex
    albedo *= texture(_MainTex, vUv).rgb;
#endif
    vec3 normal = normalize(vNormal);

    // The light wraps past the terminator, and the shade keeps the surface's own hue instead of going grey.
    float lit = smoothstep(-0.45, 1.0, dot(normal, uLightDirection));
    vec3 color = albedo * (uAmbientColor * mix(0.6 + 0.4 * albedo, vec3(1), lit) + uLightColor * lit);

    float facing = dot(normal, normalize(uLightDirection - uCameraForward));
    float highlight = smoothstep(0.8, 1.0, facing);
    highlight = 0.16 * highlight * highlight + 0.4 * vColor.a * smoothstep(0.975, 0.992, facing);
    float edge = 1.0 - abs(dot(normal, uCameraForward));

    // Both brighten towards white without clipping.
    fragColor = vec4(color + max(1.0 - color, 0.0) * (1.4 * vColor.a * highlight + _Rim * edge * edge * edge), 1);
}
