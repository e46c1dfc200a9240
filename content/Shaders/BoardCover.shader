// The ironing board's printed cover. It fills most of the screen, so it is lit at the vertices, whose colour holds
// the baked shade.
uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform vec4 _PrintColor = vec4(0.8, 0.9, 1, 1);
uniform sampler2D _MainTex; // A pattern, printed by its alpha.
uniform float _TilesPerUnit = 2.2;

varying vec2 vUv;
varying vec3 vLight;

#pragma vertex
void main() {
    // Level cloth shows exactly the theme's colours; the padding rolls into light and shade.
    vec3 normal = TransformNormal(uModel, aNormal);
    float lit = 1.0 + 0.3 * (dot(normal, uLightDirection) - uLightDirection.y) - 0.16 * (1.0 - normal.y);
    vLight = mix(vec3(0.1, 0.08, 0.35), vec3(1), aColor.rgb * lit);
    vUv = aUv * _TilesPerUnit;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1));
}

#pragma fragment
void main() {
    fragColor = vec4(mix(_Color.rgb, _PrintColor.rgb, texture(_MainTex, fract(vUv)).a) * clamp(vLight, 0.72, 1.08), 1);
}
