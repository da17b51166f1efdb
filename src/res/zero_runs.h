// The zero-run streams of palette images: encoding, checking, copying and expanding them, each in one
// pass over the pixels.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

// Writes the encoding of count indices to out (room for 2 x count bytes); answers its length.
size_t EncodeZeroRunsTo(const uint8_t* pixels, size_t count, uint8_t* out);

// True when the stream is well formed and stands for exactly pixelCount pixels.
bool ZeroRunsCoverCount(std::span<const uint8_t> encoded, size_t pixelCount);

// Writes the stream's colour indices into out, which holds count zeros, so runs of 0 are only skipped:
// a count byte of 0 stands for one pixel; a stream that ends early leaves the rest 0 and one that runs
// long is cut. True when the stream covered exactly count pixels, as ZeroRunsCoverCount answers.
bool ExpandZeroRuns(std::span<const uint8_t> encoded, uint8_t* out, size_t count);

// Writes width x height texels to rows of out, pitch texels apart: index b as the low 16 bits of
// palette[b], runs of 0 as 0. A count byte of 0 or the end of the stream leaves the rest of the image
// 0; a stream that runs long is cut.
void ExpandZeroRunsToTexels(std::span<const uint8_t> encoded, int width, int height, const uint32_t* palette,
                            uint16_t* out, size_t pitch);
