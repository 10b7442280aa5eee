#pragma once
// The sounds built into the program, synthesized at build time.
#include <span>

// The bell ringing, a WAV file (16-bit mono PCM) made to be played in a loop.
std::span<const unsigned char> bellSoundWav();
