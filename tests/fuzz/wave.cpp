// Fuzz target: a wave file, loaded and decoded for the open sound driver as the sound system does.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/sound.h"
#include "res/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool driverOpen = [] {
        platform::sound::Startup();
        std::atexit(platform::sound::Shutdown);
        return platform::sound::OpenDigitalDriver(22050, 16, 2) != nullptr;
    }();
    (void)driverOpen;
    fuzz::PrepareGameFolder();
    fuzz::PutGameFile("data/fuzz.wav", data, size);
    CWave wave;
    wave.Load("fuzz.wav");
    // The decode the sound system makes at load, whether or not it runs.
    platform::sound::DecodeWave(wave.GetSampleData());
    return 0;
}
