// The effect animation file: reading ".str" files, key lookup and lazily fetched layer textures.
#include "res/effect_anim_res.h"

#include <cstring>

#include "core/byte_reader.h"
#include "core/error_box.h"
#include "core/file.h"
#include "res/res_hooks.h"

namespace {

// Decodes an effect animation from memory into layers of texture names and key frames, then
// answers lookups by layer and index. Load opens the file and hands its bytes to Decode, which
// checks the header and runs ReadLayer for each layer on one ByteReader, so fields must be read in
// file order. m_layerCount is set only after the last layer is read, so GetLayer finds nothing in
// a refused file. Decoding touches no textures: GetTexture fetches each into its slot, and
// ReleaseTextures returns them before the layers go.
constexpr size_t kNameBytes = 128;
// ReadKey takes 31 four-byte values, 31 * 4 = 124; a field added there must change this too.
constexpr size_t kKeyBytes = 124;
constexpr size_t kReservedBytes = 16;

// A negative count means no entries; false for a count that does not fit what is left of the file.
bool TakeCount(ByteReader& in, int32_t limit, size_t bytesEach, int32_t& count) {
    count = in.I32();
    if (count < 0) count = 0;
    // The product is 64-bit so a huge count cannot wrap and pass: 110 names need 110 * 128 = 14080
    // bytes left.
    return in.Ok() && count <= limit && static_cast<uint64_t>(count) * bytesEach <= in.Remaining();
}

void ReadFloats(ByteReader& in, float* values, size_t count) {
    for (size_t i = 0; i < count; ++i) values[i] = in.F32();
}

StrKey ReadKey(ByteReader& in) {
    StrKey key;
    key.frame = in.I32();
    key.type = in.I32();
    LayerState& s = key.state;
    ReadFloats(in, s.pos, 2);
    ReadFloats(in, s.uv, 8);
    ReadFloats(in, s.xy, 8);
    s.animFrame = in.F32();
    s.animType = in.I32();
    s.delay = in.F32();
    s.angle = in.F32();
    ReadFloats(in, s.color, 4);
    s.srcBlend = in.I32();
    s.destBlend = in.I32();
    s.preset = in.I32();
    return key;
}

}  // namespace

const char* CEZeffectLayer::GetTextureName(int32_t index) const {
    if (index >= 0 && index < m_textureCount) return m_textureNames[static_cast<size_t>(index)].c_str();
    return "1.bmp";
}

CEZeffectRes::~CEZeffectRes() { ReleaseTextures(); }

bool CEZeffectRes::Load(const char* path) {
    CFile file;
    if (!file.Open(path)) {
        ShowErrorBox(std::string("Str::Cannot find File : ") + path);
        Reset();
        return false;
    }
    return Decode(file.GetBuffer(), file.GetLength());
}

bool CEZeffectRes::Decode(const uint8_t* bytes, size_t size) {
    Reset();
    ByteReader in(bytes, size);
    in.U32();  // not examined
    const uint32_t version = in.U32();
    m_value8 = in.I32();
    m_value12 = in.I32();
    int32_t layerCount = in.I32();
    // The five values above take 20 bytes and this skip 16, so the first layer starts at offset
    // 36.
    in.Take(kReservedBytes);
    if (version != kVersion) {
        ShowErrorBox("LoadAniClip: Version is incorrect");
        Reset();
        return false;
    }
    // More than 60 layers or 110 textures, or counts the file cannot hold, are refused whole.
    if (!in.Ok() || layerCount > kMaxLayers) {
        Reset();
        return false;
    }
    // A negative count loads as an effect without layers; unclamped, it would become an enormous
    // size_t in the resize.
    if (layerCount < 0) layerCount = 0;
    m_layers.resize(static_cast<size_t>(layerCount));
    for (CEZeffectLayer& layer : m_layers) {
        if (!ReadLayer(in, layer)) {
            Reset();
            return false;
        }
    }
    m_layerCount = layerCount;
    return true;
}

bool CEZeffectRes::ReadLayer(ByteReader& in, CEZeffectLayer& layer) {
    int32_t textureCount = 0, keyCount = 0;
    if (!TakeCount(in, CEZeffectLayer::kMaxTextures, kNameBytes, textureCount)) return false;
    for (int32_t i = 0; i < textureCount; ++i) {
        const char* field = reinterpret_cast<const char*>(in.Take(kNameBytes));
        // A field without a NUL keeps all of its bytes rather than running into the next one.
        layer.m_textureNames.emplace_back(field, strnlen(field, kNameBytes));
    }
    // Keys have no fixed limit; the bytes left in the file bound both the count and the reserve
    // below.
    if (!TakeCount(in, INT32_MAX, kKeyBytes, keyCount)) return false;
    layer.m_keys.reserve(static_cast<size_t>(keyCount));
    for (int32_t i = 0; i < keyCount; ++i) layer.m_keys.push_back(ReadKey(in));
    layer.m_textureCount = textureCount;
    layer.m_keyCount = keyCount;
    return in.Ok();
}

// Clearing each slot makes a repeated call harmless, as when the destructor follows Reset.
void CEZeffectRes::ReleaseTextures() {
    for (CEZeffectLayer& layer : m_layers)
        for (CTexture*& texture : layer.m_textures)
            if (texture) {
                GetResHooks().dropTextureReference(texture);
                texture = nullptr;
            }
}

// The manager resets a resource right before deleting it, so the texture references are given
// back here too; dropping them unreleased would keep those textures from every purge.
void CEZeffectRes::Reset() {
    ReleaseTextures();
    m_layers.clear();
    m_layerCount = 0;
}

const CEZeffectLayer* CEZeffectRes::GetLayer(int32_t layer) const {
    if (layer < 0 || layer >= m_layerCount) return nullptr;
    return &m_layers[static_cast<size_t>(layer)];
}

std::string CEZeffectRes::GetTexturePath(int32_t layer, int32_t index) const {
    const CEZeffectLayer* l = GetLayer(layer);
    const std::string name = l ? l->GetTextureName(index) : "1.bmp";
    // "fire" becomes "effect\fire.bmp", while "fire.tga" keeps its own extension.
    return "effect\\" + name + (name.find('.') == std::string::npos ? ".bmp" : "");
}

CTexture* CEZeffectRes::GetTexture(int32_t layer, int32_t index) {
    const CEZeffectLayer* found = GetLayer(layer);
    if (!found || index < 0 || index >= found->m_textureCount) return GetResHooks().defaultTexture();
    CTexture*& slot = m_layers[static_cast<size_t>(layer)].m_textures[static_cast<size_t>(index)];
    // A fetch that gives null leaves the slot empty, so the next call asks again.
    if (!slot) slot = GetResHooks().acquireTexture(GetTexturePath(layer, index).c_str(), true);
    return slot;
}

int32_t CEZeffectRes::FindKeyFrame(int32_t layer, int32_t frame) const {
    const CEZeffectLayer* l = GetLayer(layer);
    if (!l) return -1;
    int32_t found = -1;
    // The scan stops at the first later key and relies on file order, as nothing sorts the keys.
    // With keys at 0, 5, 5 and 12, frame 5 or 11 gives index 2.
    for (int32_t i = 0; i < l->m_keyCount && l->m_keys[static_cast<size_t>(i)].frame <= frame; ++i) found = i;
    return found;
}

const StrKey* CEZeffectRes::GetKey(int32_t layer, int32_t index) const {
    const CEZeffectLayer* l = GetLayer(layer);
    if (!l || index < 0 || index >= l->m_keyCount) return nullptr;
    return &l->m_keys[static_cast<size_t>(index)];
}
