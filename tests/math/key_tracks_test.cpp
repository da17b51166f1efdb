// Key-frame tracks against hand-worked frames, and their reading from model-file records.
#include "math/key_tracks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/byte_reader.h"
#include "math/math_expect.h"
#include "math/matrix.h"
#include "writers/byte_writer.h"

namespace {

// What a track writes over a preset that no real transform equals, so "left untouched" shows.
constexpr Matrix kPreset = {{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}};

// GetMatrix may leave its output alone, so the result starts as kPreset: getting kPreset back
// means the track wrote nothing for this frame.
template <typename Track>
Matrix At(const Track& track, int32_t frame) {
    Matrix out = kPreset;
    track.GetMatrix(frame, out);
    return out;
}

Matrix Translation(float x, float y, float z) {
    Matrix m;
    m.MakeTranslation(x, y, z);
    return m;
}

Matrix ZRotationMatrix(float radians) {
    Matrix m;
    m.MakeZRotation(radians);
    return m;
}

Quaternion ZQuat(float radians) {
    Quaternion q;
    q.SetRotation(0, 0, 1, radians);
    return q;
}

}  // namespace

// An empty track still writes: the identity replaces the preset before, at and after frame 0.
TEST(KeyTracks, EmptyTracksGiveTheIdentity) {
    for (int32_t frame : {-5, 0, 7}) {
        ExpectNear(At(PosKeyTrack{}, frame), IdentityMatrix);
        ExpectNear(At(RotKeyTrack{}, frame), IdentityMatrix);
        ExpectNear(At(ScaleKeyTrack{}, frame), IdentityMatrix);
    }
}

TEST(KeyTracks, SingleKeysHoldForEveryFrame) {
    PosKeyTrack pos;
    pos.AddKey(0, 1, 2, 3);
    RotKeyTrack rot;
    rot.AddKey(4, 0, 0, 1, 0.5f);
    ScaleKeyTrack scale;
    // The last four values leave no mark on the result: the expected matrix is the plain scale 2,
    // 3, 4.
    scale.AddKey(0, 2, 3, 4, 0, 1, 0, 1.0f);
    Matrix scaled;
    scaled.MakeScale(2, 3, 4);
    // One key leaves no pair to interpolate, so the frame does not matter, and a lone key has no
    // past-the-end case as longer tracks do.
    for (int32_t frame : {-5, 0, 1000}) {
        ExpectNear(At(pos, frame), Translation(1, 2, 3));
        ExpectNear(At(rot, frame), ZRotationMatrix(0.5f));
        ExpectNear(At(scale, frame), scaled);
    }
}

TEST(KeyTracks, PositionsInterpolateAndExtrapolateUpToTheLastKey) {
    PosKeyTrack track;
    track.AddKey(0, 0, 0, 0);
    track.AddKey(10, 10, 0, 0);
    track.AddKey(20, 10, 40, 0);
    // Frame 15 lies halfway from key 10 to key 20, so y is 40 * 0.5 = 20. Frame -5 continues the
    // first segment backwards at one unit per frame, to x = -5.
    const struct {
        int32_t frame;
        float x, y;
    } cases[] = {{5, 5, 0}, {0, 0, 0}, {-5, -5, 0}, {10, 10, 0}, {15, 10, 20}, {19, 10, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        ExpectNear(At(track, c.frame), Translation(c.x, c.y, 0));
    }
    for (int32_t frame : {20, 21}) ExpectNear(At(track, frame), kPreset);  // at or past the last key
}

TEST(KeyTracks, RotationsSlerpAcrossTheShortestArc) {
    RotKeyTrack track;
    track.AddKey(0, 0, 0, 1, 0.2f);
    // The same rotation as 1.0 about z, stored as the negated quaternion: the long way round unless
    // the interpolation flips it.
    const Quaternion q = ZQuat(1.0f);
    track.m_keys.push_back({10, {-q.x, -q.y, -q.z, -q.w}});
    // The angle grows evenly from 0.2 to 1.0: 0.2 + 0.8 * 0.5 = 0.6 at frame 5, and 0.2 + 0.8 *
    // 0.9 = 0.92 at frame 9.
    ExpectNear(At(track, 0), ZRotationMatrix(0.2f));
    ExpectNear(At(track, 5), ZRotationMatrix(0.6f));
    ExpectNear(At(track, 9), ZRotationMatrix(0.92f));
    ExpectNear(At(track, 10), kPreset);
}

TEST(KeyTracks, RotationKeysWithWholeWGiveTheIdentity) {
    RotKeyTrack track;
    // Mixing the raw values halfway would give (0.15, 0.25, 0, 1), which is no identity; with w at
    // 1 in both keys, x, y and z must not count.
    track.m_keys = {{0, {0.3f, 0, 0, 1}}, {10, {0, 0.5f, 0, 1}}};
    ExpectNear(At(track, 5), IdentityMatrix);
}

TEST(KeyTracks, KeysOnOneFrameDoNotDivideByZero) {
    PosKeyTrack track;
    // The gap between the keys is 0, so (2 - 4) / 0 would send x to infinity. The first key's
    // position is given instead.
    track.AddKey(4, 1, 0, 0);
    track.AddKey(4, 3, 0, 0);
    ExpectNear(At(track, 2), Translation(1, 0, 0));
}

// With two scale keys nothing is written, not even on a key's own frame, whereas a single key does
// write its scale.
TEST(KeyTracks, TwoScaleKeysLeaveThePreset) {
    ScaleKeyTrack track;
    track.AddKey(0, 2, 2, 2, 0, 1, 0, 0);
    track.AddKey(10, 3, 3, 3, 0, 1, 0, 0);
    for (int32_t frame : {0, 5, 10}) ExpectNear(At(track, frame), kPreset);
}

TEST(KeyTracks, ReadsTwentyByteRecords) {
    // The count and two records of five 4-byte fields make 4 + 2 * 20 = 44 bytes, which Load must
    // use up exactly.
    ByteWriter w;
    w.I32(2);
    for (int32_t i = 0; i < 2; ++i) {
        w.I32(i * 10);
        w.F32(1.0f + i);
        w.F32(2);
        w.F32(3);
        w.U32(0xDEADBEEF + i);  // a position track drops the fifth field
    }
    const auto& bytes = w.Data();
    ByteReader posReader(bytes.data(), bytes.size());
    PosKeyTrack pos;
    ASSERT_TRUE(pos.Load(posReader));
    ASSERT_EQ(pos.m_keys.size(), 2u);
    EXPECT_EQ(pos.m_keys[1].frame, 10);
    EXPECT_EQ(pos.m_keys[1].x, 2.0f);
    EXPECT_EQ(posReader.Remaining(), 0u);

    ByteReader rotReader(bytes.data(), bytes.size());
    RotKeyTrack rot;
    ASSERT_TRUE(rot.Load(rotReader));
    // Comparing bits rather than floats shows that the fifth field reaches w as stored, without
    // normalising.
    uint32_t w1;
    std::memcpy(&w1, &rot.m_keys[1].q.w, 4);
    EXPECT_EQ(w1, 0xDEADBEEF + 1);
}

TEST(KeyTracks, CountsBeyondTheBytesFailAndNegativeCountsReadNothing) {
    // Count 3 over two whole records keeps neither of them. 0x7FFFFFFF records of 20 bytes
    // overflow a 32-bit size, so the check must not wrap. A negative count succeeds like 0.
    const struct {
        int32_t count;
        size_t records;
        bool ok;
    } cases[] = {{3, 2, false}, {0x7FFFFFFF, 1, false}, {-4, 0, true}, {0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ByteWriter w;
        w.I32(c.count);
        for (size_t i = 0; i < c.records * 5; ++i) w.I32(0);
        ByteReader r(w.Data().data(), w.Size());
        PosKeyTrack track;
        EXPECT_EQ(track.Load(r), c.ok);
        EXPECT_TRUE(track.m_keys.empty());
    }
}
