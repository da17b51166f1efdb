// C3dWorldRes: a map's world file (".rsw"): its ground and altitude names, water, light, bounds,
// the models, sounds and effects placed on it and, in version 2.1, the stored scene quadtree.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "math/vector3d.h"
#include "res/res.h"

class ByteReader;
class CQuadTreeNode;

// The quadtree is the world's; it goes back through the hook that made it.
struct QuadTreeDeleter {
    void operator()(CQuadTreeNode* tree) const;
};

struct WorldModelRecord {
    std::string name;
    std::string fileName;
    std::string nodeName;
    Vector3d position;
    Vector3d rotation;
    Vector3d scale;
    int32_t animType = 0;
    int32_t blockType = 0;
    float animSpeed = 1.0f;
};

struct WorldSoundRecord {
    std::string name;
    std::string waveName;
    Vector3d position;
    float volume = 0;
    int32_t width = 0;
    int32_t height = 0;
    float range = 0;
    float cycle = 4.0f;  // seconds between repeats
};

struct WorldEffectRecord {
    std::string name;
    Vector3d position;
    int32_t effectId = 0;
    float interval = 0;
    float params[4] = {0, 0, 0, 0};
};

class C3dWorldRes : public CRes {
public:
    C3dWorldRes();
    ~C3dWorldRes() override;

    CRes* Clone() override { return new C3dWorldRes; }
    bool Load(const char* path) override;
    // The same from a plain disk path (tools).
    bool LoadDiskFile(const std::string& path);
    // Deletes the records and the quadtree.
    void Reset() override;

    // Filled once by the load and not changed after it, so a record's address stays put.
    std::vector<WorldModelRecord> m_models;
    std::vector<WorldEffectRecord> m_effects;
    std::vector<WorldSoundRecord> m_sounds;
    std::unique_ptr<CQuadTreeNode, QuadTreeDeleter> m_quadTree;  // version 2.1 only
    std::string m_groundFile;
    std::string m_attrFile;
    std::string m_sourceFile;
    float m_waterLevel = 0;
    int32_t m_waterType = 0;
    float m_waveHeight = 1.0f;
    float m_waveSpeed = 2.0f;
    float m_wavePitch = 50.0f;
    int32_t m_waterTextureCycle = 3;
    int32_t m_lightLongitude = 45;  // degrees
    int32_t m_lightLatitude = 45;
    Vector3d m_lightDirection;
    Vector3d m_diffuse{1.0f, 1.0f, 1.0f};
    Vector3d m_ambient{0.3f, 0.3f, 0.3f};
    uint8_t m_major = 0;
    uint8_t m_minor = 0;
    int32_t m_bounds[4] = {-500, 500, -500, 500};

private:
    bool Parse(const uint8_t* data, uint32_t size);
    bool ParseBody(ByteReader& in);
    bool ReadObject(ByteReader& in);
    void ComputeLightDirection();
    // Version 1.n or later: major 1 with minor at least n, or major 2.
    bool From(uint8_t minor) const { return (m_major == 1 && m_minor >= minor) || m_major == 2; }
};
