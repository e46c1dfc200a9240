// A letter, from its distance field.
uniform sampler2D _MainTex;
#include "Shaders/Ui/Quad.glsl"

#pragma fragment
void main() {
    float coverage = texture(_MainTex, vUv).r * vParameters.x + vParameters.y;
    fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.0, 1.0, coverage));
}
