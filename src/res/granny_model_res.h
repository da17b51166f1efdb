// Skeletal models ("gr2"): the model file's textures, its first model instantiated with a world
// pose, and per mesh what drawing needs (bindings, deformers, indices, rigid vertices, textures).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "math/matrix.h"
#include "math/vector3d.h"
#include "platform/skeletal.h"
#include "res/res.h"

class CTexture;
class CGrannyAnimBank;

struct GrannyTextureDeleter {
    void operator()(CTexture* texture) const;
};
using GrannyTexturePtr = std::unique_ptr<CTexture, GrannyTextureDeleter>;

struct GrannyTextureEntry {
    const char* name = nullptr;  // the file's texture name; lives in the file
    GrannyTexturePtr texture;    // none when the texture was refused
};

struct GrannyMeshRecord {
    GrannyMeshRecord() = default;
    ~GrannyMeshRecord();
    GrannyMeshRecord(const GrannyMeshRecord&) = delete;
    GrannyMeshRecord& operator=(const GrannyMeshRecord&) = delete;

    const platform::GrannyMesh* mesh = nullptr;
    platform::GrannyMeshBinding* binding = nullptr;
    platform::GrannyMeshDeformer* deformer = nullptr;
    std::vector<uint16_t> indices;
    std::vector<platform::GrannyPNT332Vertex> rigidVertices;  // rigid meshes only
    int32_t materialCount = 0;
    std::vector<const GrannyTextureEntry*> materialTextures;
};

struct GrannyMeshSet {
    GrannyMeshSet() = default;
    ~GrannyMeshSet();
    GrannyMeshSet(const GrannyMeshSet&) = delete;
    GrannyMeshSet& operator=(const GrannyMeshSet&) = delete;

    platform::GrannyModelInstance* instance = nullptr;
    platform::GrannyWorldPose* worldPose = nullptr;
    int32_t meshCount = 0;
    std::vector<std::unique_ptr<GrannyMeshRecord>> records;
};

// Builds the mesh set of a library model and raises boneCapacity to its bone count. With
// textures, rigid vertices are copied and material textures matched (the model's set); without,
// records carry binding, deformer and indices only (the bank's set).
std::unique_ptr<GrannyMeshSet> BuildGrannyMeshSet(const platform::GrannyModel* model, int32_t& boneCapacity,
                                                  const std::vector<GrannyTextureEntry>* textures);
// What a loaded file keeps using stays valid; see the skeletal layer.
void FreeGrannyFileSections(platform::GrannyFile* file);

// Filled by C3dGrannyModelRes::FindHairPivot and C3dGrannyModelRes::GetMeshRenderData.
struct HairPivot {
    void* user = nullptr;
    int32_t meshIndex = -1;
    Matrix matrix = IdentityMatrix;
};

class C3dGrannyModelRes : public CRes {
public:
    C3dGrannyModelRes() = default;
    ~C3dGrannyModelRes() override;

    CRes* Clone() override;
    bool Load(const char* path) override;
    void Reset() override;

    // A fresh instance of the first model, owned by the caller.
    platform::GrannyModelInstance* InstantiateModel() const;
    platform::GrannyControl* PlayAnimation(int motion, platform::GrannyModelInstance* instance,
                                           platform::GrannyControl* control, int loopCount);
    static void FreeControl(platform::GrannyControl* control);
    // The model's own world pose, valid until the next sampling; null without meshes.
    platform::GrannyWorldPose* SampleWorldPose(float seconds, platform::GrannyModelInstance* instance);
    int GetMeshTriangleCount(int meshIndex) const;
    // The vertices a mesh's render data holds, and so what its deform buffer must hold.
    int GetMeshVertexCount(int meshIndex) const;
    const platform::GrannyPNT332Vertex* GetRigidVertices(int meshIndex) const;
    // The mesh's vertices (copied rigid ones, or the deform buffer filled), or null when it cannot
    // be drawn; worldPose may be null for the model's own.
    const platform::GrannyPNT332Vertex* GetMeshRenderData(int meshIndex, CTexture** outTexture,
                                                          const uint16_t** outIndices, int* outTriangleCount,
                                                          Matrix* outMatrix,
                                                          platform::GrannyWorldPose* worldPose);
    // rect: left, top, right, bottom, rhw. True when any edge lies within the screen's range.
    bool GetScreenRect(float rect[5], const Matrix& view, const Matrix& model, const Vector3d& eye) const;
    bool FindHairPivot();
    // This model's meshes follow the other model's skeleton.
    void RebindMeshes(const C3dGrannyModelRes& other);

    void SetDeformBuffer(platform::GrannyPNT332Vertex* buffer) { m_deformBuffer = buffer; }
    void SetHairPivotTarget(HairPivot* target) { m_hairPivot = target; }
    void SetBoundSize(float footprint, float height) { m_footprint = footprint, m_height = height; }

    int32_t GetModelNumber() const { return m_modelNumber; }
    int GetMeshCount() const { return m_meshes ? m_meshes->meshCount : 0; }
    const std::vector<GrannyTextureEntry>& GetTextures() const { return m_textures; }
    const platform::GrannyModel* GetModel() const { return m_model; }

private:
    void ReadTextures(const platform::GrannyFileInfo& info);
    const GrannyMeshRecord* Record(int meshIndex) const;

    platform::GrannyFile* m_file = nullptr;
    std::vector<GrannyTextureEntry> m_textures;
    std::unique_ptr<GrannyMeshSet> m_meshes;
    int32_t m_boneCapacity = 0;
    platform::GrannyLocalPose* m_localPose = nullptr;
    platform::GrannyPNT332Vertex* m_deformBuffer = nullptr;
    std::string m_path;
    const platform::GrannyModel* m_model = nullptr;
    Vector3d m_offset;
    float m_footprint = 10.0f, m_height = 10.0f;
    CGrannyAnimBank* m_animBank = nullptr;
    int32_t m_modelNumber = 0;
    HairPivot* m_hairPivot = nullptr;
    const platform::GrannySkeleton* m_skeleton = nullptr;
};

// The model number is the number after the first '_' of a path, up to its '.' and at most four
// digits; false when the path has no '_'.
bool ParseGrannyModelNumber(const char* path, int32_t& number);
