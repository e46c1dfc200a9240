// Irons the shape in the brush's alpha into the mask's red.
#include "Shaders/StampCommon.glsl"

// What one stamp adds: a calm stroke flattens the cloth at once, and a hasty one has to come back.
const float Heat = 0.14;

#pragma vertex
void main() {
    PlaceStamp();
}

#pragma fragment
void main() {
    float ironed = texture(_MainTex, vUv).r;
    fragColor = vec4(clamp(Brush().a, ironed, ironed + Heat), 0, 0, 0);
}
