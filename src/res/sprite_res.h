// CSprRes: the pictures of a sprite (".spr"): palette images held zero-run encoded, RGBA images, the palette.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "res/res.h"

// One picture of a sprite; its sprite owns it.
struct SprImage {
    int16_t width = 0;   // as held: halved when isHalfW is 1
    int16_t height = 0;  // as held: halved when isHalfH is 1
    uint16_t isHalfW = 0;
    uint16_t isHalfH = 0;
    // Palette images: the indices in the zero-run encoding (0 and a count of index-0 pixels).
    std::vector<uint8_t> data;
    // RGBA images: 0xAARRGGBB pixels, top row first, width x height as held.
    std::vector<uint32_t> pixels;
    // RGBA images: the texture that draws them, made from the pixels at the first draw and freed with
    // the image. Textures belong to the floor above, so the image holds it without knowing its type.
    mutable std::shared_ptr<void> texture;
};

class CSprRes : public CRes {
public:
    static constexpr int kPaletteImages = 0;
    static constexpr int kRgbaImages = 1;

    CRes* Clone() override { return new CSprRes; }
    bool Load(const char* path) override;
    // Frees the images; the palette and the palette image count stay.
    void Reset() override;
    // Load's work on a file's bytes already in memory; path names the file in messages.
    bool Decode(const uint8_t* bytes, size_t size, const char* path);

    // Runs of index 0 become (0, count) pairs of at most 255; other indices stay as they are.
    static std::vector<uint8_t> EncodeZeroRuns(const uint8_t* pixels, int width, int height);
    // width x height indices; a stream that ends early leaves the rest 0, one that runs long is cut.
    static std::vector<uint8_t> DecodeZeroRuns(std::span<const uint8_t> encoded, int width, int height);
    // True when the stream is well formed and stands for exactly pixelCount pixels.
    static bool ZeroRunsCover(std::span<const uint8_t> encoded, size_t pixelCount);
    // Every second column and/or row, starting with the first.
    static std::vector<uint8_t> ShrinkImage(const uint8_t* pixels, int width, int height, bool halveWidth,
                                            bool halveHeight);

    const SprImage* GetImage(int type, int index) const;

    // The file's palette as ConvertPalette gives it; all 0 for a file without one.
    uint32_t m_pal[256] = {};
    // [kPaletteImages] and [kRgbaImages], each in file order.
    std::vector<std::unique_ptr<SprImage>> m_sprites[2];
    int32_t m_count = 0;  // palette image count of the header
};
