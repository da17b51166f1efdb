// A table of damaged files, each refused by its reader with the box it names (or none).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_env.h"

namespace testing_support {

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
