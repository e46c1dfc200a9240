// Irons the shape in the brush's alpha into the mask's red.
#include "Shaders/StampCommon.glsl"

#pragma vertex
void main() {
    PlaceStamp();
}

#pragma fragment
void main() {
    fragColor = vec4(max(texture(_MainTex, vUv).r, Brush().a), 0, 0, 0);
}
