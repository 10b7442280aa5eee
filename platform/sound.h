#pragma once
// One looping sound at a time (the bell). Where the machine has no audio
// device nothing is heard and nothing is reported.
#include "platform/bytes.h"

namespace platform {

// Plays a WAV file held in memory over and over until stopSound(); replaces
// any sound already playing.
void playLoopingSound(BytesView wavFile);
void stopSound();
// Whether a sound has been started and not stopped (also without a device).
bool soundPlaying();

} // namespace platform
