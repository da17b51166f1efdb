// The image-frame file: reading ".imf" files and the layer-priority and offset queries.
#include "res/imf_res.h"

#include <algorithm>

#include "core/byte_reader.h"
#include "core/file.h"

namespace {

// Reads a nested table of layers, actions and motions and answers queries on it. Load passes the
// file's bytes to Decode, which checks the header and calls ReadLayer once per layer; the values
// are copied, so nothing points into the file afterwards. Counts are kept twice: the vectors in
// m_layers bound the direct lookups, while the fixed tables give GetLayerByPriority its limits.
// Clear empties both together.
constexpr float kMinVersion = 1.01f;
constexpr size_t kMotionBytes = 12;

// False for a negative count or one whose smallest encoding is longer than what is left.
bool CountFits(int32_t count, size_t bytesEach, const ByteReader& in) {
    // Zero or less passes: the loops in ReadLayer then run no times and leave the layer or action
    // empty.
    return count <= 0 || static_cast<uint64_t>(count) * bytesEach <= in.Remaining();
}

}  // namespace

bool CImfRes::Load(const char* path) {
    CFile file;
    return file.Open(path) && Decode(file.GetBuffer(), file.GetLength());
}

bool CImfRes::Decode(const uint8_t* bytes, size_t size) {
    Clear();
    ByteReader in(bytes, size);
    const float version = in.F32();
    in.I32();  // read and not used
    // This is the number of the last layer, not a count: 4 means five layers, and -1 means none,
    // which still loads.
    const int32_t lastLayer = in.I32();
    // The count tables hold 15 layers: a file with more does not fit them and is refused.
    if (!in.Ok() || !(version >= kMinVersion) || lastLayer >= kMaxLayers) return false;
    for (int32_t layer = 0; layer <= lastLayer; ++layer) {
        if (!ReadLayer(in, layer)) {
            // ReadLayer may have filled part of the vectors and tables before it failed.
            Clear();
            return false;
        }
    }
    return true;
}

bool CImfRes::ReadLayer(ByteReader& in, int32_t layerIndex) {
    const int32_t actionCount = in.I32();
    // A row of m_motionCounts has 104 places, filled below by action number. Each action needs at
    // least the 4 bytes of its motion count.
    if (!in.Ok() || actionCount > kMaxActions || !CountFits(actionCount, 4, in)) return false;
    m_actionCounts[layerIndex] = actionCount;
    Layer& layer = m_layers.emplace_back();
    for (int32_t a = 0; a < actionCount; ++a) {
        const int32_t motionCount = in.I32();
        if (!in.Ok() || !CountFits(motionCount, kMotionBytes, in)) return false;
        m_motionCounts[layerIndex][a] = motionCount;
        Action& action = layer.emplace_back();
        for (int32_t m = 0; m < motionCount; ++m) {
            action.priorities.push_back(in.I32());
            action.xOffsets.push_back(in.I32());
            action.yOffsets.push_back(in.I32());
        }
    }
    return in.Ok();
}

void CImfRes::Clear() {
    m_layers.clear();
    std::fill(std::begin(m_actionCounts), std::end(m_actionCounts), 0);
    for (auto& row : m_motionCounts) std::fill(std::begin(row), std::end(row), 0);
}

const CImfRes::Action* CImfRes::FindAction(int32_t layer, int32_t action) const {
    if (layer < 0 || layer >= GetLayerCount() || action < 0) return nullptr;
    const Layer& actions = m_layers[static_cast<size_t>(layer)];
    return static_cast<size_t>(action) < actions.size() ? &actions[static_cast<size_t>(action)] : nullptr;
}

int32_t CImfRes::GetLayerByPriority(int32_t priority, int32_t action, int32_t motion) const {
    if (priority < 0 || priority >= kMaxLayers || action < 0 || motion < 0) return -1;
    // The limits come from the layer numbered like the priority, not from the layer found. For
    // priority 2, row 2 must cover the action and motion; then layers are searched from 0 up and
    // the first match wins. This test comes first because it keeps action inside the row read
    // next.
    if (action >= m_actionCounts[priority]) return -1;
    if (motion >= m_motionCounts[priority][action]) return -1;
    // A layer with fewer actions or motions than asked for holds no priority there: skipped.
    for (int32_t layer = 0; layer < GetLayerCount(); ++layer)
        if (GetPriority(layer, action, motion) == priority) return layer;
    return -1;
}

ImfAnchor CImfRes::GetAnchor(int32_t layer, int32_t action, int32_t motion) const {
    const Action* a = FindAction(layer, action);
    if (!a || motion < 0 || static_cast<size_t>(motion) >= a->xOffsets.size()) return {};
    return {a->xOffsets[static_cast<size_t>(motion)], a->yOffsets[static_cast<size_t>(motion)]};
}

int32_t CImfRes::GetPriority(int32_t layer, int32_t action, int32_t motion) const {
    const Action* a = FindAction(layer, action);
    // GetLayerByPriority refuses negative priorities, so this -1 can never match one it searches
    // for.
    if (!a || motion < 0 || static_cast<size_t>(motion) >= a->priorities.size()) return -1;
    return a->priorities[static_cast<size_t>(motion)];
}

int32_t CImfRes::GetActionCount(int32_t layer) const {
    if (layer < 0 || layer >= GetLayerCount()) return 0;
    return static_cast<int32_t>(m_layers[static_cast<size_t>(layer)].size());
}

int32_t CImfRes::GetMotionCount(int32_t layer, int32_t action) const {
    const Action* a = FindAction(layer, action);
    return a ? static_cast<int32_t>(a->priorities.size()) : 0;
}

int32_t CImfRes::GetMaxMotionCount(int32_t layer) const {
    int32_t most = 0;
    for (int32_t a = 0; a < GetActionCount(layer); ++a) most = std::max(most, GetMotionCount(layer, a));
    return most;
}
