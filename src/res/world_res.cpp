// Reading ".rsw" world files, version by version.
#include "res/world_res.h"

#include <cstring>

#include "core/byte_reader.h"
#include "core/error_box.h"
#include "core/file.h"
#include "math/matrix.h"
#include "res/res_hooks.h"
#include "res/scene_light.h"

namespace {

enum ObjectType : int32_t { kModel = 1, kLight = 2, kSound = 3, kEffect = 4 };
constexpr size_t kLightBytes = 108;

// A fixed-size text field: the text up to its first NUL, at most limit characters.
std::string Text(ByteReader& in, size_t size, size_t limit) {
    const char* p = reinterpret_cast<const char*>(in.Take(size));
    return p ? std::string(p, strnlen(p, limit < size ? limit : size)) : std::string();
}
std::string Text(ByteReader& in, size_t size) { return Text(in, size, size); }

Vector3d ReadWorldVector(ByteReader& in) {
    Vector3d v;
    v.x = in.F32();
    v.y = in.F32();
    v.z = in.F32();
    return v;
}

void ReadModel(ByteReader& in, bool named, WorldModelRecord& m) {
    if (named) {
        m.name = Text(in, 40);
        m.animType = in.I32();
        m.animSpeed = in.F32();
        m.blockType = in.I32();
    }
    m.fileName = Text(in, 80);
    m.nodeName = Text(in, 80);
    m.position = ReadWorldVector(in);
    m.rotation = ReadWorldVector(in);
    m.scale = ReadWorldVector(in);
    if (!(m.animSpeed > 0.0f) || m.animSpeed > 100.0f) m.animSpeed = 1.0f;
}

// Before major version 2 the record lacks its cycle, and the names keep at most 79 characters.
void ReadSound(ByteReader& in, bool withCycle, WorldSoundRecord& s) {
    const size_t limit = withCycle ? 80 : 79;
    s.name = Text(in, 80, limit);
    s.waveName = Text(in, 80, limit);
    s.position = ReadWorldVector(in);
    s.volume = in.F32();
    s.width = in.I32();
    s.height = in.I32();
    s.range = in.F32();
    s.cycle = withCycle ? in.F32() : 4.0f;
}

void ReadEffect(ByteReader& in, WorldEffectRecord& e) {
    e.name = Text(in, 80);
    e.position = ReadWorldVector(in);
    e.effectId = in.I32();
    e.interval = in.F32();
    for (float& p : e.params) p = in.F32();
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
        case kModel: {
            auto model = std::make_unique<WorldModelRecord>();
            ReadModel(in, From(3), *model);
            m_models.push_back(std::move(model));
            break;
        }
        case kLight: in.Take(kLightBytes); break;
        case kSound: {
            auto sound = std::make_unique<WorldSoundRecord>();
            ReadSound(in, m_major >= 2, *sound);
            m_sounds.push_back(std::move(sound));
            break;
        }
        case kEffect: {
            auto effect = std::make_unique<WorldEffectRecord>();
            ReadEffect(in, *effect);
            m_effects.push_back(std::move(effect));
            break;
        }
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
