// A soft rounded blot on a quad, to seat an object on what is below it.
#pragma blend Alpha
#pragma cull Off
#pragma queue 2900

uniform vec4 _Color = vec4(0.16, 0.12, 0.3, 0.35);
uniform float _Softness = 0.7; // The share of the half-width over which it fades: 1 is an ellipse.

varying vec4 vColor;
varying vec2 vOffset;

#pragma vertex
void main() {
    vColor = aColor * _Color;
    vOffset = aUv * 2.0 - 1.0;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1));
}

#pragma fragment
void main() {
    float outside = length(max(abs(vOffset) - (1.0 - _Softness), 0.0)) / _Softness;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.0, 1.0, outside)));
}
