// CImfRes: the image-frame file (".imf"): per layer, action and motion, the layer's drawing
// priority and its x and y offset.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "res/res.h"

class ByteReader;

struct ImfAnchor {
    int32_t x = 0, y = 0;
};

class CImfRes : public CRes {
public:
    static constexpr int32_t kMaxLayers = 15;
    static constexpr int32_t kMaxActions = 104;

    // One entry per motion in each array.
    struct Action {
        std::vector<int32_t> priorities, xOffsets, yOffsets;
    };
    using Layer = std::vector<Action>;

    CRes* Clone() override { return new CImfRes; }
    bool Load(const char* path) override;
    // Load's work on bytes in memory; a refused file leaves no layers.
    bool Decode(const uint8_t* bytes, size_t size);

    // -1 for a priority of 15 or more, an action or motion outside the counts read for the layer
    // numbered like the priority, or when no layer has that priority there.
    int32_t GetLayerByPriority(int32_t priority, int32_t action, int32_t motion) const;
    // (0, 0) and -1 for a layer, action or motion that is not stored.
    ImfAnchor GetAnchor(int32_t layer, int32_t action, int32_t motion) const;
    int32_t GetPriority(int32_t layer, int32_t action, int32_t motion) const;

    int32_t GetLayerCount() const { return static_cast<int32_t>(m_layers.size()); }
    int32_t GetActionCount(int32_t layer) const;
    int32_t GetMotionCount(int32_t layer, int32_t action) const;
    // The largest motion count over the layer's actions; 0 without actions.
    int32_t GetMaxMotionCount(int32_t layer) const;

    std::vector<Layer> m_layers;
    int32_t m_actionCounts[kMaxLayers] = {};
    int32_t m_motionCounts[kMaxLayers][kMaxActions] = {};

private:
    const Action* FindAction(int32_t layer, int32_t action) const;
    bool ReadLayer(ByteReader& in, int32_t layerIndex);
    void Clear();
};
