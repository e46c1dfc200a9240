// Blended over a garment: a smooth rim along its cut-out edge, and its contact shadow on whatever lies below, which
// may be the board or another layer of itself.
#pragma blend Premultiplied
#pragma queue 2800
#include "Shaders/ClothCommon.glsl"

const vec3 ShadowColor = vec3(0.13, 0.09, 0.25);

varying float vIsCloth;
varying float vFoldShadow;

#pragma vertex
void main() {
    vec3 normal = PlaceCloth(0.002);
    vIsCloth = aColor.a;
    // No fold shows while the garment is being ironed, so its shadows are not worth rasterising.
    if (vIsCloth == 0.0 && _UseDrapedIntensity > 0.0)
        gl_Position = vec4(0, 0, 2, 1);
    // A later fold takes this shadow along; it fades as it leaves the ground.
    vFoldShadow = aColor.r * max(2.0 * dot(normal, normalize(uModel[1].xyz)) - 1.0, 0.0);
}

#pragma fragment
void main() {
    vec4 crease = texture(_DrapedHeightMap, vUv);
    vec2 weave = Weave(crease, Crumpled(crease).x);
    vec4 details = texture(_DetailMap, DetailUv(weave, false));
    float outside = OutlineDistance(details);
    float pixel = min(70.0 * (length(dFdx(vUv)) + length(dFdy(vUv))), 1.0);
    float cover = vIsCloth * clamp(0.5 - (outside - 0.15) / pixel, 0.0, 1.0);
    float rim = cover * smoothstep(-0.25 - pixel, -0.1, outside);

    // The shadow reaches farther down and to the right of the screen, away from the light.
    float lee = dot(vec2(dFdx(outside), dFdy(outside)), vec2(0.45, -0.6)) / pixel;
    float beside = 1.0 - smoothstep(-1.6, 2.0, outside - clamp(lee, -0.7, 0.7));
    float underFold = smoothstep(0.0, 1.0, vFoldShadow) * (1.0 - smoothstep(-2.5, 0.5, outside));
    float shadow = 0.3 * mix(underFold, beside, vIsCloth) * (1.0 - cover);

    vec3 rimColor = mix(Dye(_Color.rgb, details) * vec3(0.74, 0.72, 0.8), vec3(1), 0.75 * _FlashImpact);
    fragColor = vec4(rimColor * rim + ShadowColor * shadow, rim + shadow);
}
