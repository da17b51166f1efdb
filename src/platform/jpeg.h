// JPEG decoding and encoding in memory: the four operations of the JPEG library (initialise, read,
// write, free) over one properties record that the caller owns.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::jpeg {

// Channel order of the caller's pixel rows.
constexpr int kColorRgb = 1, kColorBgr = 2;

// What Read does with the compressed bytes.
enum class ReadMode { Params = 1, Image = 3 };

struct Properties {
    Properties() = default;
    ~Properties();
    Properties(const Properties&) = delete;
    Properties& operator=(const Properties&) = delete;

    // Read: the compressed bytes. Write: the bytes produced.
    const uint8_t* jpegBytes = nullptr;
    size_t jpegSize = 0;
    std::vector<uint8_t> written;
    int quality = 75;  // 1..100, for Write

    // Set by Read with ReadMode::Params.
    int imageWidth = 0, imageHeight = 0;

    // The caller's pixel rows: 3 bytes a pixel, each row followed by dibPadBytes bytes.
    uint8_t* dib = nullptr;
    int dibWidth = 0, dibHeight = 0, dibPadBytes = 0, dibChannels = 3, dibColor = kColorBgr;

    void* decoder = nullptr;  // the library's state, from Init until Free
    void* encoder = nullptr;
};

bool Init(Properties& p);
// Params: reads the size from jpegBytes. Image: decodes them into dib at its width and height,
// which must be the image's; false for data that ends early or is damaged.
bool Read(Properties& p, ReadMode mode);
// Encodes dib into written.
bool Write(Properties& p);
void Free(Properties& p);

}  // namespace platform::jpeg
