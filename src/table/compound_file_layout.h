// The numbers of the compound document's layout that its reader and writer share.
#pragma once
#include <cstdint>

namespace compound {

constexpr uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr uint32_t kHeaderSize = 512;
constexpr uint32_t kHeaderDifatEntries = 109;
constexpr uint32_t kDirectoryEntrySize = 128;
constexpr uint32_t kMiniSectorSize = 64;
constexpr uint32_t kMiniStreamCutoff = 4096;

// Sector numbers with a meaning of their own.
constexpr uint32_t kDifatSector = 0xFFFFFFFC;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFreeSector = 0xFFFFFFFF;
constexpr uint32_t kNoStream = 0xFFFFFFFF;

// Header fields by offset.
constexpr uint32_t kMinorVersionAt = 0x18, kMajorVersionAt = 0x1A, kByteOrderAt = 0x1C;
constexpr uint32_t kSectorShiftAt = 0x1E, kMiniSectorShiftAt = 0x20;
constexpr uint32_t kFatSectorCountAt = 0x2C, kFirstDirectorySectorAt = 0x30, kCutoffAt = 0x38;
constexpr uint32_t kFirstMiniFatSectorAt = 0x3C, kMiniFatSectorCountAt = 0x40;
constexpr uint32_t kFirstDifatSectorAt = 0x44, kDifatSectorCountAt = 0x48, kHeaderDifatAt = 0x4C;

// Directory entry fields by offset.
constexpr uint32_t kNameLengthAt = 0x40, kTypeAt = 0x42, kColourAt = 0x43;
constexpr uint32_t kLeftAt = 0x44, kRightAt = 0x48, kChildAt = 0x4C;
constexpr uint32_t kStartSectorAt = 0x74, kStreamSizeAt = 0x78;
constexpr uint8_t kStreamEntry = 2, kRootEntry = 5;

}  // namespace compound
