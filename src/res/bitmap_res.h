// CBitmapRes: a BMP, TGA or JPEG picture as one array of 0xAARRGGBB pixels, top row first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "res/res.h"

class CBitmapRes : public CRes {
public:
    CRes* Clone() override { return new CBitmapRes; }
    bool Load(const char* path) override;
    void Reset() override;
    // Picks the reader by the extension of name; only emblems set is24x24.
    virtual bool LoadByExtension(const char* name, const uint8_t* bytes, size_t size, bool is24x24);

    bool LoadBmp(const uint8_t* bytes, size_t size, bool is24x24);
    bool LoadTga(const uint8_t* bytes, size_t size);
    bool LoadJpg(const uint8_t* bytes, size_t size);

    // An opaque white picture.
    void Create(int32_t width, int32_t height);
    // 0x00FF0000 outside the picture.
    uint32_t GetPixel(int32_t x, int32_t y) const;
    // Kind 1, 2, 3 keep red, green or blue at 200 over a grey; other kinds grey only. The key
    // colour stays. False when there are no pixels or a copy exists already.
    bool MakeTintedCopy(int kind);
    void FreeTintedCopy();

    int32_t m_hasAlpha = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::vector<uint32_t> m_pixels;
    std::vector<uint32_t> m_tinted;  // empty until MakeTintedCopy

private:
    // Sizes the pixels; false for a picture that is empty or too big to hold.
    bool Allocate(uint32_t width, uint32_t height);
};
