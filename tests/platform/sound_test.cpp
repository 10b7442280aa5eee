#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sound.h"

using namespace platform;

namespace {

// A short 8-bit mono WAV file of a square wave.
Bytes squareWav()
{
    Bytes samples;
    for (int i = 0; i < 800; ++i)
        samples.push_back(static_cast<char>((i / 10) % 2 ? 200 : 56));
    Bytes w = "RIFF";
    const auto put32 = [&w](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            w.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto put16 = [&w](std::uint32_t v) {
        w.push_back(static_cast<char>(v & 0xFF));
        w.push_back(static_cast<char>((v >> 8) & 0xFF));
    };
    put32(36 + static_cast<std::uint32_t>(samples.size()));
    w += "WAVEfmt ";
    put32(16);
    put16(1);    // PCM
    put16(1);    // mono
    put32(8000); // samples per second
    put32(8000); // bytes per second
    put16(1);    // block align
    put16(8);    // bits per sample
    w += "data";
    put32(static_cast<std::uint32_t>(samples.size()));
    return w + samples;
}

} // namespace

// On machines without an audio device (CI) this checks that playing is
// silent and harmless; with a device the bell is heard briefly.
TEST(Sound, PlaysUntilStoppedAndAStopWithoutSoundIsHarmless)
{
    stopSound();
    EXPECT_FALSE(soundPlaying());
    playLoopingSound(squareWav());
    EXPECT_TRUE(soundPlaying());
    playLoopingSound(squareWav()); // replaces the running one
    EXPECT_TRUE(soundPlaying());
    stopSound();
    EXPECT_FALSE(soundPlaying());
    stopSound();
    playLoopingSound("not a wav file");
    stopSound();
    EXPECT_FALSE(soundPlaying());
}
