// Adds a green dot to the middle of its source.
uniform sampler2D _MainTex;

#pragma fragment
void main() {
    fragColor = distance(vUv, vec2(0.5)) < 0.25 ? vec4(0, 1, 0, 1) : texture(_MainTex, vUv);
}
