// Key-frame tracks of scene-model nodes: position, rotation and scale keys by whole frame number.
#pragma once
#include <cstdint>
#include <vector>

#include "math/quaternion.h"

class ByteReader;
struct Matrix;

struct PosKey {
    int32_t frame = 0;
    float x = 0, y = 0, z = 0;
};

struct RotKey {
    int32_t frame = 0;
    Quaternion q;
};

// The quaternion is kept as the file tools write it; nothing reads it.
struct ScaleKey {
    int32_t frame = 0;
    float sx = 1, sy = 1, sz = 1;
    Quaternion q;
};

// Keys stay in the order they were added; GetMatrix expects ascending frames. The GetMatrix operations
// leave out untouched where a track has nothing to say, so the caller presets it to IdentityMatrix.

class PosKeyTrack {
public:
    void AddKey(int32_t frame, float x, float y, float z);
    // A count, then count records of 20 bytes (frame, x, y, z and a dropped field). False, with nothing
    // added, when the records run past the bytes.
    bool Load(ByteReader& reader);
    void GetMatrix(int32_t frame, Matrix& out) const;

    std::vector<PosKey> m_keys;
};

class RotKeyTrack {
public:
    // The rotation by angle (radians) about the unit axis (ax, ay, az).
    void AddKey(int32_t frame, float ax, float ay, float az, float angle);
    // A count, then count records of 20 bytes (frame, x, y, z, w).
    bool Load(ByteReader& reader);
    void GetMatrix(int32_t frame, Matrix& out) const;

    std::vector<RotKey> m_keys;
};

class ScaleKeyTrack {
public:
    void AddKey(int32_t frame, float sx, float sy, float sz, float ax, float ay, float az, float angle);
    // Only a single key has a meaning: more than one leaves out untouched.
    void GetMatrix(int32_t frame, Matrix& out) const;

    std::vector<ScaleKey> m_keys;
};
