// A garment, crumpled wherever its mask has not been ironed. ClothHem draws its outline and its shadow.
// In software every filtered read of a texture counts, so whatever varies slowly is read at the vertices.
#include "Shaders/ClothCommon.glsl"

uniform sampler2D _MainTex;         // A pattern that tiles, printed by its alpha.
uniform sampler2D _DiffuseRampTex;  // The tint of the shade, deepest on the left.
uniform sampler2D _NormalMap;       // The soft drape of ironed cloth.
uniform sampler2D _BlotTex = black; // A stain's colour, and in alpha how early it gets there.
uniform float _BlotProgress = 0.0;
uniform float _UseNormalsIntensity = 0.0;

varying float vTone; // 0 on smooth, level cloth; -1 in the deepest shade; above 0 it shines.
flat varying vec3 vDeepShade;

#pragma vertex
void main() {
    vec3 normal = PlaceCloth(0.0);
    float faceUp = dot(normal, normalize(uModel[1].xyz));
    float bend = 1.0 - length(normal);
    float underBend = bend * clamp(3.0 * faceUp, 0.0, 1.0);
    vec2 drape = _UseNormalsIntensity * (textureLod(_NormalMap, aUv, 0.0).xy * 2.0 - 1.0);
    vTone = dot(0.2 * (aUv - 0.5) + 0.5 * drape, vTowardLight) - 0.33 * (1.0 - abs(faceUp)) - 0.27 * bend - underBend;
    vDeepShade = textureLod(_DiffuseRampTex, vec2(0, 0.5), 0.0).rgb;
}

#pragma fragment
void main() {
    float crumpled = Crumpled();
    vec4 crease = texture(_DrapedHeightMap, vUv);
    vec2 weave = Weave(crease, crumpled);
    vec4 details = texture(_DetailMap, weave);

    vec3 color = _Color.rgb;
#ifdef HAS_MainTex
    vec4 pattern = texture(_MainTex, fract(weave * 8.0));
    color = mix(color, pattern.rgb, pattern.a);
#endif
    color = Dye(color, details);

    vec4 blot = texelFetch(_BlotTex, ivec2(min(vUv, 0.999) * vec2(textureSize(_BlotTex, 0))), 0);
    float soaked = smoothstep(0.0, 0.15, blot.a + _BlotProgress - 1.0);
    color = mix(color, blot.rgb * (2.0 * details.r), 0.95 * soaked);

    // Crumpled cloth is also duller as a whole, so that a missed patch shows from afar.
    vec2 tilt = crease.rg * 2.0 - 1.0;
    float sideways = abs(tilt.x * vTowardLight.y - tilt.y * vTowardLight.x); // Or creases along the light would vanish.
    float relief = 1.2 * dot(tilt, vTowardLight) - 0.25 * sideways + 0.3 * (crease.b - 0.5);
    float tone = vTone + crumpled * mix(relief - 0.27, 0.6 * relief - 0.3, details.b) * (1.0 - 0.7 * soaked);

    color *= mix(vec3(1), mix(vDeepShade, vec3(0.45, 0.45, 0.6), details.b), clamp(-tone, 0.0, 1.0));
    color = mix(color, vec3(1), 0.75 * max(tone + 0.06 * crumpled, 0.0));
    fragColor = vec4(mix(color, vec3(1), 0.75 * _FlashImpact), 1);
    if (OutlineDistance(details) > 0.0)
        discard;
}
