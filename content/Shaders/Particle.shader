// A picture, or without one a soft round puff, which is cheaper.
#pragma blend Premultiplied
#pragma cull Off

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform sampler2D _MainTex;
uniform float _Additive = 0.0; // 0 covers what is behind, 1 only adds light.

varying vec4 vColor;
varying vec2 vUv;

#pragma vertex
void main() {
    vec4 color = aColor * _Color;
    vColor = vec4(color.rgb, 1.0 - _Additive) * color.a;
    vUv = aUv;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1));
}

#pragma fragment
void main() {
#ifdef HAS_MainTex
    vec4 texel = texture(_MainTex, vUv);
    fragColor = vColor * vec4(texel.rgb, 1) * texel.a;
#else
    vec2 offset = vUv * 2.0 - 1.0;
    float density = max(1.0 - dot(offset, offset), 0.0);
    fragColor = vColor * density * density;
#endif
}
