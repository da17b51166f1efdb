// Reading ".rsw" world files, version by version.
#include "res/world_res.h"

#include <algorithm>
#include <cstring>

#include "core/byte_reader.h"
#include "core/error_box.h"
#include "core/file.h"
#include "core/span_reader.h"
#include "math/matrix.h"
#include "res/res_hooks.h"
#include "res/scene_light.h"

namespace {

enum ObjectType : int32_t { kModel = 1, kLight = 2, kSound = 3, kEffect = 4 };
constexpr size_t kLightBytes = 108;

Vector3d ReadWorldVector(ByteReader& in) {
    Vector3d v;
    v.x = in.F32();
    v.y = in.F32();
    v.z = in.F32();
    return v;
}

// Objects are records of a fixed size per kind and version: each is checked once as a whole, then
// its fields are read at their offsets.
constexpr size_t kNamedModelBytes = 52, kModelBytes = 196;  // the named part comes first
constexpr size_t kSoundBytes = 188, kCycleBytes = 4;        // the cycle ends the record
constexpr size_t kEffectBytes = 116;

// A text field of size bytes at at: the text up to its first NUL, at most limit characters.
std::string FieldText(const uint8_t* at, size_t size, size_t limit) {
    const char* text = reinterpret_cast<const char*>(at);
    return std::string(text, strnlen(text, limit < size ? limit : size));
}
std::string FieldText(const uint8_t* at, size_t size) { return FieldText(at, size, size); }

// The same for a field read from in: empty once in has failed.
std::string Text(ByteReader& in, size_t size) {
    const uint8_t* at = in.Take(size);
    return at ? FieldText(at, size) : std::string();
}

Vector3d VectorAt(const uint8_t* at) { return {LoadF32(at), LoadF32(at + 4), LoadF32(at + 8)}; }

bool ReadModel(ByteReader& in, bool named, WorldModelRecord& m) {
    const uint8_t* at = in.Take(named ? kNamedModelBytes + kModelBytes : kModelBytes);
    if (!at) return false;
    if (named) {
        m.name = FieldText(at, 40);
        m.animType = LoadI32(at + 40);
        m.animSpeed = LoadF32(at + 44);
        m.blockType = LoadI32(at + 48);
        at += kNamedModelBytes;
    }
    m.fileName = FieldText(at, 80);
    m.nodeName = FieldText(at + 80, 80);
    m.position = VectorAt(at + 160);
    m.rotation = VectorAt(at + 172);
    m.scale = VectorAt(at + 184);
    if (!(m.animSpeed > 0.0f) || m.animSpeed > 100.0f) m.animSpeed = 1.0f;
    return true;
}

// Before major version 2 the record lacks its cycle, and the names keep at most 79 characters.
bool ReadSound(ByteReader& in, bool withCycle, WorldSoundRecord& s) {
    const uint8_t* at = in.Take(withCycle ? kSoundBytes + kCycleBytes : kSoundBytes);
    if (!at) return false;
    const size_t limit = withCycle ? 80 : 79;
    s.name = FieldText(at, 80, limit);
    s.waveName = FieldText(at + 80, 80, limit);
    s.position = VectorAt(at + 160);
    s.volume = LoadF32(at + 172);
    s.width = LoadI32(at + 176);
    s.height = LoadI32(at + 180);
    s.range = LoadF32(at + 184);
    s.cycle = withCycle ? LoadF32(at + kSoundBytes) : 4.0f;
    return true;
}

bool ReadEffect(ByteReader& in, WorldEffectRecord& e) {
    const uint8_t* at = in.Take(kEffectBytes);
    if (!at) return false;
    e.name = FieldText(at, 80);
    e.position = VectorAt(at + 80);
    e.effectId = LoadI32(at + 92);
    e.interval = LoadF32(at + 96);
    for (int k = 0; k < 4; ++k) e.params[k] = LoadF32(at + 100 + 4 * k);
    return true;
}

}  // namespace

C3dWorldRes::C3dWorldRes() = default;
C3dWorldRes::~C3dWorldRes() = default;

bool C3dWorldRes::Load(const char* path) {
    Reset();
    CFile file;
    return file.Open(path) && Parse(file.GetBuffer(), file.GetLength());
}

void QuadTreeDeleter::operator()(CQuadTreeNode* tree) const { GetResHooks().deleteQuadTree(tree); }

bool C3dWorldRes::LoadDiskFile(const std::string& path) {
    Reset();
    CFile file;
    return file.Open(path, CFile::kRead, false, true) && Parse(file.GetBuffer(), file.GetLength());
}

void C3dWorldRes::Reset() {
    m_models.clear();
    m_effects.clear();
    m_sounds.clear();
    m_quadTree.reset();
}

bool C3dWorldRes::Parse(const uint8_t* data, uint32_t size) {
    ByteReader in(data, size);
    const uint8_t* signature = in.Take(4);
    if (!signature || std::memcmp(signature, "DPSW", 4) != 0) {
        ShowErrorBox("Invalid Format");
        return false;
    }
    const uint8_t major = in.U8(), minor = in.U8();
    if (!in.Ok()) return false;
    if (major > 2 || (major == 2 && minor > 1)) {
        ShowErrorBox("C3dWorldRes :: Unsupported Version");
        return false;
    }
    m_major = major;
    m_minor = minor;
    if (!ParseBody(in)) {
        Reset();
        return false;
    }
    SceneLightColours.diffuse = m_diffuse;
    SceneLightColours.diffuse2 = m_diffuse;
    SceneLightColours.ambient = m_ambient;
    return true;
}

bool C3dWorldRes::ParseBody(ByteReader& in) {
    in.Take(40);  // a name nobody reads
    m_groundFile = Text(in, 40);
    m_attrFile = From(4) ? Text(in, 40) : std::string();
    m_sourceFile = Text(in, 40);
    m_waterLevel = From(3) ? in.F32() : 0.0f;
    m_waterType = 0;
    m_waveHeight = 1.0f;
    m_waveSpeed = 2.0f;
    m_wavePitch = 50.0f;
    if (From(8)) {
        m_waterType = in.I32();
        m_waveHeight = in.F32();
        m_waveSpeed = in.F32();
        m_wavePitch = in.F32();
    }
    m_waterTextureCycle = From(9) ? in.I32() : 3;
    m_lightLongitude = m_lightLatitude = 45;
    m_diffuse.Set(1.0f, 1.0f, 1.0f);
    m_ambient.Set(0.3f, 0.3f, 0.3f);
    if (From(5)) {
        m_lightLongitude = in.I32();
        m_lightLatitude = in.I32();
        m_diffuse = ReadWorldVector(in);
        m_ambient = ReadWorldVector(in);
    }
    if (From(7)) in.Take(4);
    const int32_t defaultBounds[4] = {-500, 500, -500, 500};
    for (int i = 0; i < 4; ++i) m_bounds[i] = From(6) ? in.I32() : defaultBounds[i];
    ComputeLightDirection();

    // Every object takes at least its 4-byte type, which bounds the count before the loop.
    const int32_t count = in.I32();
    if (!in.Ok() || count < 0 || static_cast<uint64_t>(count) * 4 > in.Remaining()) return false;
    // Most objects are models; the reserve stays within what the bytes left could hold.
    m_models.reserve(std::min(static_cast<size_t>(count), in.Remaining() / kModelBytes));
    for (int32_t i = 0; i < count; ++i)
        if (!ReadObject(in)) return false;

    if (m_major == 2 && m_minor == 1) {
        m_quadTree.reset(GetResHooks().readQuadTree(in));
        if (!m_quadTree) return false;
    }
    return in.Ok();
}

bool C3dWorldRes::ReadObject(ByteReader& in) {
    switch (in.I32()) {
        case kModel: return ReadModel(in, From(3), m_models.emplace_back());
        case kLight: in.Take(kLightBytes); break;
        case kSound: return ReadSound(in, m_major >= 2, m_sounds.emplace_back());
        case kEffect: return ReadEffect(in, m_effects.emplace_back());
        default: break;  // nothing more belongs to an unknown object
    }
    return in.Ok();
}

void C3dWorldRes::ComputeLightDirection() {
    Matrix m;
    m.MakeXRotation(static_cast<float>(m_lightLatitude) * 3.141592f / 180.0f);
    m.AppendYRotation(static_cast<float>(m_lightLongitude) * 3.141592f / 180.0f);
    const Vector3d up{0.0f, 1.0f, 0.0f};
    m_lightDirection.Transform(up, m);
}
