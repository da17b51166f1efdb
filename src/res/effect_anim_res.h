// CEZeffectRes: the effect animation file (".str"): up to 60 layers, each with its texture names
// and its key frames; textures are fetched on first use.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "res/res.h"

class ByteReader;
class CTexture;

// What a key sets (kind 0) or adds each frame (other kinds): the 116 bytes after a key's frame and
// kind, in file order.
struct LayerState {
    float pos[2] = {};     // screen pixels; (320, 240) is the effect's anchor
    float uv[8] = {};      // u, v, u extent, v extent, then four values stepped but not drawn
    float xy[8] = {};      // x offsets of the four corners, then their y offsets
    float animFrame = 0;   // texture index; its integer part is drawn, below 1 draws texture 0
    int32_t animType = 0;  // 0 to 5: how a delta key changes the texture index
    float delay = 0;       // texture animation speed
    float angle = 0;       // 1024 units to a full turn
    float color[4] = {};   // red, green, blue, alpha, 0 to 255
    int32_t srcBlend = 0, destBlend = 0, preset = 0;  // handed to the layer's render-list entry
};

// One 124-byte key frame.
struct StrKey {
    int32_t frame = 0;
    int32_t type = 0;  // 0 sets the state, any other value adds to it
    LayerState state;
};

class CEZeffectLayer {
public:
    static constexpr int32_t kMaxTextures = 110;

    // The name of a texture slot; slots past the stored names read "1.bmp".
    const char* GetTextureName(int32_t index) const;

    int32_t m_textureCount = 0;
    std::array<CTexture*, kMaxTextures> m_textures = {};  // each holds one reference once fetched
    std::vector<std::string> m_textureNames;              // m_textureCount names
    int32_t m_keyCount = 0;
    std::vector<StrKey> m_keys;  // m_keyCount keys, in file order
};

class CEZeffectRes : public CRes {
public:
    static constexpr int32_t kMaxLayers = 60;
    static constexpr uint32_t kVersion = 148;

    ~CEZeffectRes() override;
    CRes* Clone() override { return new CEZeffectRes; }
    bool Load(const char* path) override;
    // Gives back the fetched textures and drops the layers.
    void Reset() override;
    // Load's work on the file's bytes; a refused file leaves no layers.
    bool Decode(const uint8_t* bytes, size_t size);

    // The slot's texture, fetched on first use; the default texture for a slot past the layer's
    // texture count or a layer that does not exist.
    CTexture* GetTexture(int32_t layer, int32_t index);
    // The name a slot's texture is fetched by: "effect\\" + name, ".bmp" added to a name without ".".
    std::string GetTexturePath(int32_t layer, int32_t index) const;
    // The key in force at frame: the last one before the first key of a later frame; -1 before
    // the first key or for a layer that does not exist.
    int32_t FindKeyFrame(int32_t layer, int32_t frame) const;
    // Null outside the layer's keys.
    const StrKey* GetKey(int32_t layer, int32_t index) const;

    int32_t GetLayerCount() const { return m_layerCount; }
    const CEZeffectLayer* GetLayer(int32_t layer) const;

    int32_t m_value12 = 0;  // the header's values at offsets 12 and 8, stored for the clip players
    int32_t m_value8 = 0;
    int32_t m_layerCount = 0;
    std::vector<CEZeffectLayer> m_layers;  // m_layerCount layers

private:
    bool ReadLayer(ByteReader& in, CEZeffectLayer& layer);
    void ReleaseTextures();
};
