// Stamps a stain. Its alpha falls from the middle outwards, which is the order in which the cloth soaks it up.
#include "Shaders/StampCommon.glsl"

#pragma vertex
void main() {
    PlaceStamp();
}

#pragma fragment
void main() {
    vec4 before = texture(_MainTex, vUv);
    vec4 stain = Brush();
    stain.a *= max(1.0 - 1.7 * length(vFromCentre), 0.15);
    fragColor = stain.a >= before.a ? stain : before;
}
