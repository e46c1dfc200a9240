// A letter that other objects can hide.
#include "Shaders/Ui/Glyph.shader"
#pragma depthTest On
