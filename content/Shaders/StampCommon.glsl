// Copies one of a garment's masks with a picture stamped on it.
#pragma cull Off

uniform sampler2D _MainTex; // The mask so far.
uniform sampler2D _Brush;
uniform vec4 _BrushPos = vec4(0.5, 0.5, 0, 0);
uniform float _BrushSize = 0.4;     // The picture's side, as a share of the mask's.
uniform float _BrushRotation = 0.0; // Degrees, clockwise.

varying vec2 vUv;
varying vec2 vFromCentre; // In the picture, from -0.5 to 0.5.

#ifdef VERTEX
void PlaceStamp() {
    float angle = radians(_BrushRotation);
    vUv = aUv;
    vFromCentre = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * (aUv - _BrushPos.xy) / _BrushSize;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1));
}
#else
vec4 Brush() {
    vec4 brush = texture(_Brush, vFromCentre + 0.5);
    return vec4(brush.rgb, brush.a * step(max(abs(vFromCentre.x), abs(vFromCentre.y)), 0.5));
}
#endif
