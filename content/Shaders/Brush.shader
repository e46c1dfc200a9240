// Irons the shape in the brush's alpha into the mask's red, and keeps in its green the most that the brush has pressed
// each texel, however little of that the heat let through.
#include "Shaders/StampCommon.glsl"

// What one stamp adds: a calm stroke flattens the cloth at once, and a hasty one has to come back.
const float Heat = 0.14;

#pragma vertex
void main() {
    PlaceStamp();
}

#pragma fragment
void main() {
    vec2 before = texture(_MainTex, vUv).rg;
    float pressed = Brush().a;
    fragColor = vec4(clamp(pressed, before.r, before.r + Heat), max(pressed, before.g), 0, 0);
}
