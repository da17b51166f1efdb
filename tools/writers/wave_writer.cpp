// Writer of plain PCM wave files.
#include "writers/wave_writer.h"

#include "writers/byte_writer.h"

// Puts samples behind a 44-byte PCM header, and makes the samples of a square tone that go through
// the same header writer.
std::string WriteWave(const WaveFormat& format, std::string_view pcm) {
    const uint16_t blockAlign = static_cast<uint16_t>(format.channels * (format.bits / 8));
    ByteWriter w;
    w.Bytes("RIFF");
    // Counts the bytes after this field, so 36 more than the samples.
    w.U32(static_cast<uint32_t>(4 + 8 + 16 + 8 + pcm.size()));
    w.Bytes("WAVE");
    w.Bytes("fmt ");
    w.U32(16);
    w.U16(1);  // PCM
    w.U16(format.channels);
    w.U32(format.rate);
    w.U32(format.rate * blockAlign);
    w.U16(blockAlign);
    w.U16(format.bits);
    w.Bytes("data");
    w.U32(static_cast<uint32_t>(pcm.size()));
    w.Bytes(pcm);
    return w.Str();
}

std::string WriteToneWave(const WaveFormat& format, uint32_t milliseconds) {
    const uint64_t frames = static_cast<uint64_t>(format.rate) * milliseconds / 1000;
    // Frames per half period, rounded down: 22050 / 880 = 25, which sounds at 441 Hz. A rate below
    // 880 gives 0, and the loop then holds the high level instead of dividing by zero.
    const uint32_t halfPeriod = format.rate / 880;  // 440 Hz
    ByteWriter pcm;
    for (uint64_t i = 0; i < frames; ++i) {
        const bool high = halfPeriod == 0 || (i / halfPeriod) % 2 == 0;
        for (uint16_t c = 0; c < format.channels; ++c) {
            if (format.bits == 8) {
                pcm.U8(high ? 0x90 : 0x70);
            } else {
                pcm.U16(static_cast<uint16_t>(high ? 2000 : -2000));
            }
        }
    }
    return WriteWave(format, pcm.Str());
}
