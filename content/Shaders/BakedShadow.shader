// For the shadow meshes that the content builder bakes, whose vertex alpha is the darkness.
#pragma blend Alpha
#pragma queue 2850

uniform vec4 _Color = vec4(0.13, 0.09, 0.25, 0.42);
uniform float _Offset = 0.06; // How far it falls away from the light.
uniform float _Floor = 0.0;   // Below this height it fades, so that what drops off the board leaves none in the air.

varying float vAlpha;

#pragma vertex
void main() {
    vec4 position = uModel * vec4(aPosition, 1);
    position.xz -= uLightDirection.xz * _Offset;
    vAlpha = aColor.a * _Color.a * smoothstep(-0.1, 0.0, uModel[3].y - _Floor);
    gl_Position = uViewProjection * position;
}

#pragma fragment
void main() {
    fragColor = vec4(_Color.rgb, vAlpha);
}
