// CEmblemRes: a cached guild emblem (".ebm"): a zlib-compressed 24 x 24 BMP, held as a bitmap.
#pragma once
#include <cstddef>
#include <cstdint>

#include "res/bitmap_res.h"
#include "res/res.h"

class CEmblemRes : public CRes {
public:
    // The file is at most this long and the BMP inside it shorter; emblems come from other
    // players, so nothing bigger is ever inflated or allocated for one.
    static constexpr size_t kMaxBytes = 8192;
    static constexpr int32_t kSize = 24;

    CRes* Clone() override { return new CEmblemRes; }
    // False only when the file does not open; an emblem that cannot be decoded loads white.
    bool Load(const char* path) override;
    void Reset() override { m_bitmap.Reset(); }
    // A missing emblem is expected (not yet fetched from the server): no box, and the next ask
    // finds it once it has come.
    void OnLoadError(const char*) override {}
    bool RetriesFailedLoads() const override { return true; }
    // Load's work on the file's bytes: false when the white image stands in for them.
    bool Decode(const uint8_t* bytes, size_t size);

    CBitmapRes m_bitmap;
};
