// Unlit and blended: for sprites, lines, trails and baked shadows.
#pragma blend Alpha
#pragma cull Off
#include "Shaders/Unlit.shader"
