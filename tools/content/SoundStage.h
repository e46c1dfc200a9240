#pragma once

#include "tools/content/Job.h"

namespace brisklane::tools {

/// Synthesises X.sound.json into X.wav: mono, 16 bits, 44.1 kHz. The recipe language is described in docs/content.md.
void BuildSound(Job& job);

} // namespace brisklane::tools
