// What the brushes of the UI share. The painter explains each one's parameters.
#pragma blend Alpha
#pragma cull Off
#pragma depthTest Off

varying vec2 vUv;
varying vec4 vColor;
flat varying vec4 vParameters;

#pragma vertex
void main() {
    vUv = aUv;
    vColor = aColor;
    vParameters = aData0;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1));
}
