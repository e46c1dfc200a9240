uniform sampler2D _MainTex;
#include "Shaders/Ui/Quad.glsl"

#pragma fragment
void main() {
    fragColor = vColor * texture(_MainTex, vUv);
}
