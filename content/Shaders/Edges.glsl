// The engine puts this behind a solid shader, whose main() it has renamed, to draw soft lines over a mesh's edges.
#undef main

varying vec3 vEdge; // The nearest point of the line, in pixels times w, and w.

#ifdef VERTEX
void main() {
    Shade();
    vEdge = vec3((gl_Position.xy + gl_Position.w) * 0.5 * uTargetSize, gl_Position.w);

    // Lifted off the surfaces that meet there, in depth alone.
    const float LiftInPixels = 0.8;
    float pixel = 2.0 * gl_Position.w / (uTargetSize.y * length(transpose(uViewProjection)[1].xyz));
    vec4 lifted = gl_Position - uViewProjection * vec4(uCameraForward * (LiftInPixels * pixel), 0);
    gl_Position.z = lifted.z / lifted.w * gl_Position.w;
}
#else
void main() {
    Shade();
    // Measured along the nearer axis, as the line's width is.
    vec2 offset = abs(gl_FragCoord.xy - vEdge.xy / vEdge.z);
    fragColor.a = 1.0 - dot(offset, offset) / max(max(offset.x, offset.y), 1e-4);
}
#endif
