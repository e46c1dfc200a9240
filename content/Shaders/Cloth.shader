// A garment, crumpled wherever its mask has not been ironed. ClothHem draws its outline and its shadow.
#include "Shaders/ClothCommon.glsl"

uniform sampler2D _MainTex;        // A pattern that tiles, printed by its alpha.
uniform sampler2D _DiffuseRampTex; // The tint of the shade, deepest on the left.
uniform sampler2D _NormalMap;      // Of the creases; alpha is high on a crest and low in a furrow.
uniform sampler2D _BlotTex = black; // A stain's colour, and in alpha how early it gets there.
uniform float _BlotProgress = 0.0;
uniform float _UseNormalsIntensity = 0.0; // Shows the soft drape of ironed cloth.

// Where on the ramp smooth, level cloth is. Above that it shines.
const float LevelTone = 0.6;

varying float vTone;

#pragma vertex
void main() {
    vec3 normal = PlaceCloth();
    float faceUp = dot(normal, normalize(uModel[1].xyz));
    float bend = 1.0 - length(normal);
    float underBend = bend * clamp(3.0 * faceUp, 0.0, 1.0);
    vTone = LevelTone + 0.12 * dot(aUv - 0.5, vTowardLight) - 0.2 * (1.0 - abs(faceUp)) - 0.16 * bend - 0.6 * underBend;
}

#pragma fragment
void main() {
    float crumpled = Crumpled();
    vec2 shift = WeaveShift();
    vec2 weave = Weave(shift, crumpled);
    vec4 details = texture(_DetailMap, weave);
    vec4 pattern = texture(_MainTex, fract(weave * 8.0));
    vec3 color = Dye(mix(_Color.rgb, pattern.rgb, pattern.a), details);

    if (_BlotProgress > 0.0) {
        vec4 blot = texture(_BlotTex, weave);
        float soaked = smoothstep(0.0, 0.15, blot.a + _BlotProgress - 1.0);
        color = mix(color, blot.rgb * (2.0 * details.r), 0.92 * soaked);
    }

    // Crumpled cloth is also duller as a whole, so that a missed patch shows from afar.
    vec4 crease = texture(_NormalMap, vUv) * 2.0 - 1.0;
    float relief = 0.72 * dot(crease.xy, vTowardLight) + 0.35 * (crease.z - 1.0) + 0.1 * crease.a;
    float tone = vTone + crumpled * (relief * (1.0 - 0.3 * details.b) - 0.125);
    tone -= 0.04 * _UseNormalsIntensity * dot(shift, vTowardLight);

    vec3 shade = texture(_DiffuseRampTex, vec2(tone, 0.5)).rgb;
    color *= mix(shade, mix(vec3(0.22, 0.22, 0.42), vec3(1), shade.g), details.b);
    color = mix(color, vec3(1), max(tone - LevelTone + 0.06 * crumpled, 0.0));
    fragColor = vec4(mix(color, vec3(1), 0.75 * _FlashImpact), 1);
    if (OutlineDistance(details) > 0.0)
        discard;
}
