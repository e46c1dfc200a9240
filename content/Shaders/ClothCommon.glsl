// What the two passes over a garment share. The content builder makes the maps (tools/content/garment).
#pragma cull Off

uniform vec4 _Color = vec4(1, 0.42, 0.42, 1);
uniform vec4 _FalloffColor = vec4(1, 0.82, 0.4, 1); // Collars, cuffs and other trims.
uniform float _FlashImpact = 0.0;
uniform float _UseDrapedIntensity = 1.0; // Shows the creases that have not been ironed yet.
uniform float _FlatBelow; // The game counts cloth flat once what is left of its crease is lower.
// Where the front and the two halves of the back lie in _DetailMap: xy + zw * uv.
uniform vec4 _DetailFront;
uniform vec4 _DetailBackUpperHalf;
uniform vec4 _DetailBackLowerHalf;

uniform sampler2D _DetailMap;       // Shade / 2, trim, white, distance inside the outline; see DetailUv.
uniform sampler2D _DrapedHeightMap; // The creases: normal (rg), drag on the weave (b), height (a).
uniform sampler2D _DrawMaskTex = black; // How well ironed (r); the most a stroke has pressed (g).

varying vec2 vUv;
varying vec2 vTowardLight; // Along the cloth, in the directions of vUv.

#ifdef VERTEX
// Returns the cloth's normal, which skinning shortens to nothing at the tip of a fold.
vec3 PlaceCloth(float towardCamera) {
    mat4 toWorld = ObjectToWorld();
    vec3 position = (toWorld * vec4(aPosition, 1)).xyz;
    gl_Position = uViewProjection * vec4(position + towardCamera * normalize(uCameraPosition - position), 1);
    vUv = aUv;

    // Creases show best in grazing light, so only the light's bearing is kept.
    mat3 axes = mat3(toWorld) / max(length(uModel[1].xyz), 1e-4);
    vec3 bearing = normalize(vec3(uLightDirection.x, 0, uLightDirection.z + 1e-4));
    vTowardLight = -(bearing * axes).xz;
    return axes[1];
}
#else
// How much of its crease the cloth still shows (x), and how dull it is (y). Ironing lowers a crease in proportion, and
// once the game counts it flat, nothing is left of it: the game counts it flat once what is left is lower than
// _FlatBelow. Crumpled cloth is also duller as a whole, so that a patch left shows from afar on any print. Whatever is
// still counted shows, but only fades in over a little of the crease above that threshold, wider where the mask rises
// across the soft rim of a stroke, so that pressed cloth blends into unpressed cloth over a few pixels rather than
// breaking off. The strip along the hem, which is not counted, irons like the lowest counted cloth; fur, which has no
// height at all, never creases.
vec2 Crumpled(vec4 crease) {
    const float LeastShown = 0.6;
    const float Fade = 0.1;     // Of a crease's height, anywhere.
    const float RimFade = 0.4;  // Across a stroke's rim.
    vec2 mask = texture(_DrawMaskTex, vUv).rg;
    float unironed = 1.0 - mask.r;
    float height = max(crease.a, 1.2 * _FlatBelow * min(255.0 * crease.a, 1.0));
    float left = unironed * height - _FlatBelow;
    // The rim is where only the sole's soft edge has pressed; the middle of a stroke, even or stepped as a hasty stroke
    // leaves it, is where the whole sole has. Kept in the mask, the rim is as smooth as the mask at any size of the
    // window, which the mask's change from pixel to pixel is not: that is nothing where it is even over a texel or two.
    float rim = smoothstep(0.0, 0.03, mask.g) * (1.0 - smoothstep(0.8, 1.0, mask.g));
    float fade = smoothstep(0.0, height * mix(Fade, RimFade, rim), left);
    return _UseDrapedIntensity * vec2(mix(LeastShown, 1.0, unironed) * fade, fade * smoothstep(0.0, 0.1, left));
}

// Seams, prints and the outline all wander with the creases and straighten under the iron.
vec2 Weave(vec4 crease, float crumpled) {
    return vUv + vec2(0.011, -0.015) * ((crease.b - 0.5) * crumpled);
}

// Where a point of the cloth lies in _DetailMap, on its front or on the back that a flap shows once it has turned
// over. Both halves of the back read on past their split, so that filtering never sees the seam between them.
vec2 DetailUv(vec2 uv, bool back) {
    vec4 piece = back ? (uv.y < 0.5 ? _DetailBackLowerHalf : _DetailBackUpperHalf) : _DetailFront;
    return piece.xy + piece.zw * uv;
}

// In hundredths of the map; negative on the cloth.
float OutlineDistance(vec4 details) {
    return 4.0 - 8.0 * details.a;
}

vec3 Dye(vec3 cloth, vec4 details) {
    return mix(mix(cloth, _FalloffColor.rgb, details.g), vec3(0.99), details.b) * (2.0 * details.r);
}
#endif
