// Key-frame tracks: reading from model files and turning a frame number into a matrix.
#include "math/key_tracks.h"

#include "core/byte_fields.h"
#include "math/matrix.h"

namespace {

constexpr uint64_t kTrackRecordSize = 20;

// The first key after key 0 whose frame lies beyond frame, or 0 when frame is at or past the last key.
template <typename Key>
size_t NextKey(const std::vector<Key>& keys, int32_t frame) {
    for (size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].frame > frame) return i;
    }
    return 0;
}

// Where frame lies between key i-1 (0) and key i (1); not clamped, so frames before the first key
// extrapolate. Keys stamped with the same frame give 0 rather than a division by zero.
template <typename Key>
float Between(const std::vector<Key>& keys, size_t i, int32_t frame) {
    const int64_t span = int64_t{keys[i].frame} - keys[i - 1].frame;
    if (span == 0) return 0;
    return static_cast<float>(int64_t{frame} - keys[i - 1].frame) / static_cast<float>(span);
}

// Reads count records of 20 bytes, handing each to add; a count of 0 or less reads nothing more.
template <typename Add>
bool LoadRecords(ByteReader& r, Add add) {
    int32_t count = 0;
    if (!ReadCount(r, kTrackRecordSize, count, true)) return false;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t frame = ReadI32(r);
        const float x = ReadF32(r), y = ReadF32(r), z = ReadF32(r), w = ReadF32(r);
        add(frame, x, y, z, w);
    }
    return true;
}

}  // namespace

void PosKeyTrack::AddKey(int32_t frame, float x, float y, float z) { m_keys.push_back({frame, x, y, z}); }

bool PosKeyTrack::Load(ByteReader& reader) {
    return LoadRecords(reader,
                       [this](int32_t frame, float x, float y, float z, float) { AddKey(frame, x, y, z); });
}

void PosKeyTrack::GetMatrix(int32_t frame, Matrix& out) const {
    if (m_keys.empty()) {
        out = IdentityMatrix;
        return;
    }
    if (m_keys.size() == 1) {
        out.MakeTranslation(m_keys[0].x, m_keys[0].y, m_keys[0].z);
        return;
    }
    const size_t i = NextKey(m_keys, frame);
    if (i == 0) return;
    const float t = Between(m_keys, i, frame);
    const PosKey& a = m_keys[i - 1];
    const PosKey& b = m_keys[i];
    out.MakeTranslation((1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y, (1 - t) * a.z + t * b.z);
}

void RotKeyTrack::AddKey(int32_t frame, float ax, float ay, float az, float angle) {
    RotKey key{frame, {}};
    key.q.SetRotation(ax, ay, az, angle);
    m_keys.push_back(key);
}

bool RotKeyTrack::Load(ByteReader& reader) {
    return LoadRecords(reader, [this](int32_t frame, float x, float y, float z, float w) {
        m_keys.push_back({frame, {x, y, z, w}});
    });
}

void RotKeyTrack::GetMatrix(int32_t frame, Matrix& out) const {
    if (m_keys.empty()) {
        out = IdentityMatrix;
        return;
    }
    if (m_keys.size() == 1) {
        out.MakeFromQuaternion(m_keys[0].q);
        return;
    }
    const size_t i = NextKey(m_keys, frame);
    if (i == 0) return;
    if (m_keys[i - 1].q.w == 1.0f && m_keys[i].q.w == 1.0f) {
        out = IdentityMatrix;
        return;
    }
    out.MakeFromQuaternion(QuatSlerp(Between(m_keys, i, frame), m_keys[i - 1].q, m_keys[i].q, 0));
}

void ScaleKeyTrack::AddKey(int32_t frame, float sx, float sy, float sz, float ax, float ay, float az,
                           float angle) {
    ScaleKey key{frame, sx, sy, sz, {}};
    key.q.SetRotation(ax, ay, az, angle);
    m_keys.push_back(key);
}

void ScaleKeyTrack::GetMatrix(int32_t, Matrix& out) const {
    if (m_keys.empty()) {
        out = IdentityMatrix;
    } else if (m_keys.size() == 1) {
        out.MakeScale(m_keys[0].sx, m_keys[0].sy, m_keys[0].sz);
    }
}
