// Damaged files: a table of them, each refused by its reader with the box it names (or none), and
// the edits that damage them.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/test_env.h"

namespace testing_support {

// The bytes with the low width bytes of value written little-endian at offset at.
inline std::string Patched(std::string bytes, size_t at, uint32_t value, int width = 4) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

// The bytes without their last drop bytes.
inline std::string Cut(const std::string& bytes, size_t drop) { return bytes.substr(0, bytes.size() - drop); }

struct MalformedFile {
    const char* what;
    const char* name;
    std::string bytes;
    const char* box;  // null: no box
};

// put(name, bytes) places a file where the reader looks; load(name) answers the reader's result.
template <class Put, class Load>
void ExpectEveryFileRefused(const std::vector<MalformedFile>& files, Put put, Load load) {
    for (const MalformedFile& f : files) {
        SCOPED_TRACE(f.what);
        put(f.name, f.bytes);
        BoxRecorder boxes;
        EXPECT_FALSE(load(f.name));
        if (f.box) {
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].text, f.box);
        } else {
            EXPECT_TRUE(boxes.boxes.empty());
        }
    }
}

}  // namespace testing_support
