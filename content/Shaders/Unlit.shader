// The vertex colour times a colour and an optional picture, without light. It also serves plain blits.
uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform sampler2D _MainTex;
uniform vec4 _Tiling = vec4(1, 1, 0, 0);

varying vec4 vColor;
varying vec2 vUv;

#pragma vertex
void main() {
    vColor = aColor * _Color;
    vUv = aUv * _Tiling.xy + _Tiling.zw;
    gl_Position = uViewProjection * (ObjectToWorld() * vec4(aPosition, 1));
}

#pragma fragment
void main() {
    fragColor = vColor;
#ifdef HAS_MainTex
    fragColor *= texture(_MainTex, vUv);
#endif
}
