// A garment, crumpled wherever its mask has not been ironed. ClothHem draws its outline and its shadow.
// In software every filtered read of a texture counts, so whatever varies slowly is read at the vertices.
#include "Shaders/ClothCommon.glsl"

uniform sampler2D _MainTex;         // A pattern that tiles, printed by its alpha.
uniform sampler2D _DiffuseRampTex;  // The tint of the shade, deepest on the left.
uniform sampler2D _NormalMap;       // The soft drape of ironed cloth.
uniform sampler2D _BlotTex = black; // A stain's colour, and in alpha how early it gets there.
uniform float _BlotProgress = 0.0;
uniform float _UseNormalsIntensity = 0.0;
uniform float _CreaseDepth = 1.0; // How strongly this fabric's creases are shaded.
uniform float _Sheen = 0.2;       // 0 for a matte weave; towards 1 the crests of its creases gleam, as satin's do.

varying float vTone; // 0 on smooth, level cloth; -1 in the deepest shade; above 0 it shines.
flat varying vec3 vDeepShade;

#pragma vertex
void main() {
    vec3 normal = PlaceCloth(0.0);
    float faceUp = dot(normal, normalize(uModel[1].xyz));
    float bend = 1.0 - length(normal);
    float underBend = bend * clamp(3.0 * faceUp, 0.0, 1.0);
    // Pressed onto the board, ironed cloth keeps a soft swell, so that it lies there as fabric rather than a cut-out.
    vec2 drape = textureLod(_NormalMap, aUv, 0.0).xy * 2.0 - 1.0;
    vTone = dot(0.2 * (aUv - 0.5) + 1.2 * drape, vTowardLight) - 0.33 * (1.0 - abs(faceUp)) - 0.27 * bend - underBend;
    vDeepShade = textureLod(_DiffuseRampTex, vec2(0, 0.5), 0.0).rgb;
}

#pragma fragment
void main() {
    vec4 crease = texture(_DrapedHeightMap, vUv);
    vec2 crumpledAndDull = Crumpled(crease);
    float crumpled = crumpledAndDull.x;
    vec2 weave = Weave(crease, crumpled);
    vec4 details = texture(_DetailMap, DetailUv(weave, !gl_FrontFacing));

    vec3 color = _Color.rgb;
    vec2 tilt = crease.rg * 2.0 - 1.0;
#ifdef HAS_MainTex
    // A print's lines break where they cross a crease, as a fold's flank foreshortens them.
    vec4 pattern = texture(_MainTex, fract(weave * 8.0 + 0.05 * crumpled * tilt));
    color = mix(color, pattern.rgb, pattern.a);
#endif
    color = Dye(color, details);

    vec4 blot = texelFetch(_BlotTex, ivec2(min(vUv, 0.999) * vec2(textureSize(_BlotTex, 0))), 0);
    float soaked = smoothstep(0.0, 0.15, blot.a + _BlotProgress - 1.0);
    color = mix(color, blot.rgb * (2.0 * details.r), 0.95 * soaked);

    // Duller and deeper in shade as a whole, so that a missed patch shows from afar on any print.
    float dull = crumpledAndDull.y * (1.0 - 0.7 * soaked);
    color = mix(color, vec3(dot(color, vec3(0.3, 0.5, 0.2))), 0.2 * dull);
    float sideways = abs(tilt.x * vTowardLight.y - tilt.y * vTowardLight.x); // Or creases along the light would vanish.
    float relief = _CreaseDepth * (1.2 * dot(tilt, vTowardLight) - 0.25 * sideways + 0.3 * (crease.b - 0.5));
    float tone = vTone + (crumpled * mix(relief, 0.6 * relief, details.b) - 0.07 * crumpled) * (1.0 - 0.7 * soaked) -
                 mix(0.13, 0.23, details.b) * dull;

    color *= mix(vec3(1), mix(vDeepShade, vec3(0.45, 0.45, 0.6), details.b), clamp(-1.1 * tone, 0.0, 1.0));
    // Light brightens a matte weave and pales it a little; a sheen gleams white on the crests that face it.
    float lit = max(tone, 0.0);
    // Pressed, a sheen still gleams softly where the cloth's swell faces the light.
    float gleam = _Sheen * max(crumpled * smoothstep(0.1, 0.7, relief), 0.55 * (1.0 - crumpled) * smoothstep(-0.1, 0.3, vTone));
    color = mix(color * (1.0 + 0.4 * lit), vec3(1), min(0.25 * lit + 0.85 * gleam, 0.9));
    fragColor = vec4(mix(color, vec3(1), 0.75 * _FlashImpact), 1);
    if (OutlineDistance(details) > 0.0)
        discard;
}
