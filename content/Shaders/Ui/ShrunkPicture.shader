// A picture shown much smaller than it is: four reads spread over the pixel.
uniform sampler2D _MainTex;
#include "Shaders/Ui/Quad.glsl"

#pragma fragment
void main() {
    vec2 rising = vParameters.xy / 4.0;
    vec2 falling = vec2(rising.x, -rising.y);
    fragColor = vColor * 0.25 * (texture(_MainTex, vUv + rising) + texture(_MainTex, vUv - rising) +
                                 texture(_MainTex, vUv + falling) + texture(_MainTex, vUv - falling));
}
