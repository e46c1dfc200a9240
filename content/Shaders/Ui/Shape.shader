// A rounded rectangle or its rim. Lengths are in widths of the edge's fade, from the centre.
#include "Shaders/Ui/Quad.glsl"

#pragma fragment
void main() {
    vec2 beyond = abs(vUv) - vParameters.xy;
    float depth = vParameters.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    fragColor = vec4(vColor.rgb, vColor.a * smoothstep(-0.5, 0.5, min(depth, vParameters.w - depth)));
}
