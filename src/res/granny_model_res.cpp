// Skeletal models: loading, textures, mesh sets, animation play and sampling, mesh data for drawing.
#include "res/granny_model_res.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/error_box.h"
#include "core/file.h"
#include "res/granny_anim_bank.h"
#include "res/res_hooks.h"

using namespace platform;

namespace {

// Loads a skeletal model and supplies its posed meshes for drawing. Load reads the file, converts
// the textures, then has BuildGrannyMeshSet make a record for each mesh. For a frame,
// PlayAnimation attaches an animation from the bank to an instance, SampleWorldPose turns it into
// bone matrices, and GetMeshRenderData returns the vertices, indices, texture and matrix of one
// mesh. The sampled pose lives in the mesh set and is shared by the model's instances, so one
// instance must be drawn before the next is sampled.
constexpr int kTrianglesWarned = 10000;

// RGBA bytes to 0xAARRGGBB values, alpha forced opaque for a texture without alpha.
GrannyTexturePtr ConvertTexture(const GrannyTexture* texture) {
    const int w = texture->Width, h = texture->Height;
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    if (!GrannyCopyTextureImage(texture, 0, 0, GrannyRGBA8888PixelFormat, w, h, w * 4, rgba.data()))
        return nullptr;
    const bool alpha = GrannyTextureHasAlpha(texture);
    std::vector<uint32_t> pixels(size_t(w) * h);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint8_t* p = &rgba[i * 4];
        // Bytes 0x10, 0x20, 0x30, 0x40 become 0x40102030, or 0xFF102030 when the texture has no
        // alpha.
        pixels[i] = uint32_t(alpha ? p[3] : 255) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    return GrannyTexturePtr(GetResHooks().createTextureFromPixels(w, h, pixels.data(), alpha ? 1 : 0));
}

// The scene renderer's projection values, from its screen size.
struct Projection {
    float xScale, yScale;
    int centreX, centreY, width, height;
};

bool RendererProjection(Projection& out) {
    int w, h;
    if (!GetResHooks().screenSize(w, h)) return false;
    // The angle is 7.5 degrees in radians. A 480-line screen gives 240 / tan(7.5 degrees), about
    // 1823, used for both axes so that shapes keep their proportions.
    const float scale = float(h / 2) / std::tan(0.13089967f);
    out = {scale, scale, w / 2, h / 2, w, h};
    return true;
}

bool Within(float edge, int limit) { return edge >= 0 && edge <= float(limit); }

}  // namespace

// Textures are made through the hooks, so they go back the same way instead of through delete.
void GrannyTextureDeleter::operator()(CTexture* texture) const { GetResHooks().deleteTexture(texture); }

GrannyMeshRecord::~GrannyMeshRecord() {
    GrannyFreeMeshBinding(binding);
    GrannyFreeMeshDeformer(deformer);
}

GrannyMeshSet::~GrannyMeshSet() {
    // The bindings were made with the skeleton obtained through the instance, so the records go
    // before it.
    records.clear();
    GrannyFreeModelInstance(instance);
    GrannyFreeWorldPose(worldPose);
}

void FreeGrannyFileSections(GrannyFile* file) {
    // Both loaders go on using the file info after this call, so a section that the info still
    // needs must not join the list.
    for (int section : {1, 2, 4, 5}) GrannyFreeFileSection(file, section);
}

std::unique_ptr<GrannyMeshSet> BuildGrannyMeshSet(const GrannyModel* model, int32_t& boneCapacity,
                                                  const std::vector<GrannyTextureEntry>* textures) {
    auto set = std::make_unique<GrannyMeshSet>();
    const int bones = model->Skeleton->BoneCount();
    // The capacity only grows: 0 with a 40-bone model becomes 40, while 60 would stay 60. Callers
    // size their local pose from it.
    if (bones > boneCapacity) boneCapacity = bones;
    set->instance = GrannyInstantiateModel(model);
    set->worldPose = GrannyNewWorldPose(bones);
    set->meshCount = int32_t(model->MeshBindings.size());
    for (const GrannyMesh* mesh : model->MeshBindings) {
        auto r = std::make_unique<GrannyMeshRecord>();
        r->mesh = mesh;
        const GrannySkeleton* skeleton = GrannyGetSourceSkeleton(set->instance);
        // Source and target are the same skeleton here; RebindMeshes later swaps the target for
        // another model's.
        r->binding = GrannyNewMeshBinding(mesh, skeleton, skeleton);
        r->indices.resize(size_t(GrannyGetMeshIndexCount(mesh)));
        // The 2 is the size of an index in bytes and must match the 16-bit elements of indices.
        if (!r->indices.empty()) GrannyCopyMeshIndices(mesh, 2, r->indices.data());
        if (GrannyMeshIsRigid(mesh)) {
            // The animation bank passes no textures, and its set then goes without the rigid
            // vertex copy.
            if (textures) {
                r->rigidVertices.resize(size_t(GrannyGetMeshVertexCount(mesh)));
                GrannyCopyMeshVertices(mesh, GrannyPNT332VertexType, r->rigidVertices.data());
            }
        } else {
            r->deformer = GrannyNewMeshDeformer(GrannyGetMeshVertexType(mesh), GrannyPNT332VertexType, 2);
            // The record is kept even so; GetMeshRenderData returns null for it, and the other
            // meshes still draw.
            if (!r->deformer)
                ShowErrorBox("Granny didn't find a matching deformer for the vertex format used by mesh");
        }
        r->materialCount = int32_t(mesh->MaterialBindings.size());
        for (const GrannyMaterial* material : mesh->MaterialBindings) {
            const GrannyTexture* t = GrannyGetMaterialTextureByType(material, GrannyDiffuseColorTexture);
            const GrannyTextureEntry* entry = nullptr;
            // The match is case-sensitive and the first one wins. The entry points into the
            // caller's vector, which must not be resized or cleared while the set lives.
            for (size_t i = 0; t && textures && i < textures->size() && !entry; ++i)
                if (std::strcmp((*textures)[i].name, t->FromFileName.c_str()) == 0) entry = &(*textures)[i];
            // A null is stored as well, so that positions keep matching the material index of the
            // triangle groups.
            r->materialTextures.push_back(entry);
        }
        set->records.push_back(std::move(r));
    }
    return set;
}

// Reads up to four characters after the first underscore in the path, stopping at a dot:
// "x_12.gr2" gives 12 and "x_12345.gr2" gives 1234. Text that is not a number gives 0 and still
// returns true; only a path without an underscore fails. The fifth array element keeps the
// terminator for atoi.
bool ParseGrannyModelNumber(const char* path, int32_t& number) {
    const char* underscore = std::strchr(path, '_');
    if (!underscore) return false;
    char digits[5] = {};
    for (int i = 0; i < 4 && underscore[1 + i] && underscore[1 + i] != '.'; ++i)
        digits[i] = underscore[1 + i];
    number = std::atoi(digits);
    return true;
}

C3dGrannyModelRes::~C3dGrannyModelRes() { Reset(); }

CRes* C3dGrannyModelRes::Clone() { return new C3dGrannyModelRes; }

bool C3dGrannyModelRes::Load(const char* path) {
    if (!GrannyVersionsMatch_(2, 1, 0, 5)) {
        ShowErrorBox("doesn't match the .h file used during compilation");
        return false;
    }
    // This follows the version check, so a mismatch leaves the earlier model in place, while any
    // later failure leaves none.
    Reset();
    m_animBank = &g_grannyAnimBank;
    if (!ParseGrannyModelNumber(path, m_modelNumber)) return false;
    CFile file;
    if (!file.Open(path)) {
        ShowErrorBox(std::string("Cannot find File : ") + path);
        return false;
    }
    m_file = GrannyReadEntireFileFromMemory(file.GetLength(), file.GetBuffer());
    file.Close();
    if (!m_file) {
        ShowErrorBox("Unable to load file .gr2 (C3dGrannyModelRes :: Load)");
        return false;
    }
    const GrannyFileInfo* info = GrannyGetFileInfo(m_file);
    m_path = path;
    FreeGrannyFileSections(m_file);
    if (!info || info->Models.empty()) {
        ShowErrorBox("Unable to access file data .gr2");
        Reset();
        return false;
    }
    // Textures must be complete before the mesh set is built, because its records store pointers
    // to elements of m_textures.
    ReadTextures(*info);
    m_meshes = BuildGrannyMeshSet(info->Models[0], m_boneCapacity, &m_textures);
    m_skeleton = info->Skeletons.empty() ? info->Models[0]->Skeleton : info->Skeletons[0];
    m_model = info->Models[0];
    // Reset left the capacity at zero and the mesh set raised it, so the pose fits exactly this
    // model's bones.
    m_localPose = GrannyNewLocalPose(m_boneCapacity);
    // This only warns, and the load still succeeds. A mesh of 30000 indices is 10000 triangles and
    // passes quietly; 30003 indices bring up the box.
    for (const auto& r : m_meshes->records)
        if (GrannyGetMeshIndexCount(r->mesh) / 3 > kTrianglesWarned)
            ShowErrorBox("too many vertex granny model!");
    m_offset = {};
    m_footprint = m_height = 10.0f;
    return true;
}

void C3dGrannyModelRes::ReadTextures(const GrannyFileInfo& info) {
    m_textures.resize(info.Textures.size());
    for (size_t i = 0; i < info.Textures.size(); ++i) {
        const GrannyTexture* t = info.Textures[i];
        // The name is not copied: it points into the loaded file, which must therefore outlive
        // m_textures.
        m_textures[i].name = t->FromFileName.c_str();
        // An unsuitable texture keeps its named entry with no texture in it, so materials still
        // resolve to it but draw with a null texture.
        if (t->TextureType != GrannyColorMapTextureType || t->ImageCount != 1)
            ShowErrorBox("This sample only works with single-image : ColorMapTextureType textures");
        else
            m_textures[i].texture = ConvertTexture(t);
    }
}

// The order follows the pointers: mesh records refer to texture entries, and both refer to data
// inside the file, so the file is freed last. Load depends on the capacity returning to zero here.
void C3dGrannyModelRes::Reset() {
    m_meshes.reset();
    m_textures.clear();
    GrannyFreeLocalPose(m_localPose);
    m_localPose = nullptr;
    GrannyFreeFile(m_file);
    m_file = nullptr;
    m_model = nullptr;
    m_skeleton = nullptr;
    m_boneCapacity = 0;
}

// Each call makes a new instance apart from the one in the mesh set; no pointer to it is kept
// here.
GrannyModelInstance* C3dGrannyModelRes::InstantiateModel() const { return GrannyInstantiateModel(m_model); }

GrannyControl* C3dGrannyModelRes::PlayAnimation(int motion, GrannyModelInstance* instance,
                                                GrannyControl* control, int loopCount) {
    // An existing control is only switched back on; motion and loopCount are ignored, so changing
    // the motion takes a null control.
    if (control) {
        GrannySetControlActive(control, true);
        return control;
    }
    const GrannyAnimation* animation = m_animBank ? m_animBank->GetAnimation(m_modelNumber, motion) : nullptr;
    if (!animation) return nullptr;
    control = GrannyPlayControlledAnimation(0.0f, animation, instance);
    if (!control) return nullptr;
    GrannySetControlLoopCount(control, loopCount);
    return control;
}

void C3dGrannyModelRes::FreeControl(GrannyControl* control) {
    if (!control) return;
    GrannySetControlActive(control, false);
    GrannyFreeControl(control);
}

// The clock must be set before sampling, and the local pose filled before the world pose is built
// from it. Finished controls are freed last, so pointers to them held elsewhere must not be used
// afterwards. The instance may not have more bones than m_localPose was sized for. The returned
// pose belongs to the mesh set and is overwritten by the next call.
GrannyWorldPose* C3dGrannyModelRes::SampleWorldPose(float seconds, GrannyModelInstance* instance) {
    if (!m_meshes || !instance) return nullptr;
    const GrannySkeleton* skeleton = GrannyGetSourceSkeleton(instance);
    const int n = skeleton->BoneCount();
    GrannySetModelClock(instance, seconds);
    GrannySampleModelAnimations(instance, 0, n, m_localPose);
    GrannyBuildWorldPose(skeleton, 0, n, m_localPose, nullptr, m_meshes->worldPose);
    GrannyFreeCompletedModelControls(instance);
    return m_meshes->worldPose;
}

const GrannyMeshRecord* C3dGrannyModelRes::Record(int meshIndex) const {
    if (!m_meshes || meshIndex < 0 || meshIndex >= m_meshes->meshCount) return nullptr;
    return m_meshes->records[size_t(meshIndex)].get();
}

int C3dGrannyModelRes::GetMeshTriangleCount(int meshIndex) const {
    const GrannyMeshRecord* r = Record(meshIndex);
    return r ? GrannyGetMeshIndexCount(r->mesh) / 3 : 0;
}

int C3dGrannyModelRes::GetMeshVertexCount(int meshIndex) const {
    const GrannyMeshRecord* r = Record(meshIndex);
    return r ? GrannyGetMeshVertexCount(r->mesh) : 0;
}

const GrannyPNT332Vertex* C3dGrannyModelRes::GetRigidVertices(int meshIndex) const {
    const GrannyMeshRecord* r = Record(meshIndex);
    return r && GrannyMeshIsRigid(r->mesh) ? r->rigidVertices.data() : nullptr;
}

// A null result means nothing to draw, even though the texture, indices and count may already have
// been written. For a deformed mesh the vertices lie in m_deformBuffer, so they must be used
// before another mesh is deformed into it.
const GrannyPNT332Vertex* C3dGrannyModelRes::GetMeshRenderData(int meshIndex, CTexture** outTexture,
                                                               const uint16_t** outIndices,
                                                               int* outTriangleCount, Matrix* outMatrix,
                                                               GrannyWorldPose* worldPose) {
    const GrannyMeshRecord* r = Record(meshIndex);
    if (!r || !r->binding) return nullptr;  // a mesh whose bones were not all found is never drawn
    const GrannyWorldPose* pose = worldPose ? worldPose : m_meshes->worldPose;
    const auto composites = GrannyGetWorldPoseComposite4x4Array(pose);
    const auto bones = GrannyGetMeshBindingToBoneIndices(r->binding);
    const auto groups = GrannyGetMeshTriangleGroups(r->mesh);
    // Only the first triangle group's material is looked at, so the whole mesh gets one texture.
    const int material = groups.empty() ? 0 : groups[0].MaterialIndex;
    const GrannyTextureEntry* entry =
        material >= 0 && material < r->materialCount ? r->materialTextures[size_t(material)] : nullptr;
    *outTexture = entry ? entry->texture.get() : nullptr;
    *outIndices = r->indices.data();
    *outTriangleCount = int(r->indices.size() / 3);
    if (GrannyMeshIsRigid(r->mesh)) {
        // A rigid mesh follows its first bound bone. The copy below drops the fourth value of each
        // row (3, 7, 11 and 15), and 12 to 14 become the last row, the translation.
        const float* m = GrannyGetWorldPoseComposite4x4(m_meshes->worldPose, bones.empty() ? -1 : bones[0]);
        *outMatrix = {{m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10], m[12], m[13], m[14]}};
        if (m_hairPivot && r->mesh->Name.find("hair_pivot") != std::string::npos)
            m_hairPivot->matrix = *outMatrix;
        return r->rigidVertices.data();
    }
    if (!r->deformer || !m_deformBuffer) return nullptr;
    // The bone matrices are already worked into these vertices, hence the identity matrix below.
    // The buffer needs room for the mesh's whole vertex count.
    GrannyDeformVertices(r->deformer, bones, composites, GrannyGetMeshVertexCount(r->mesh),
                         GrannyGetMeshVertices(r->mesh), m_deformBuffer);
    *outMatrix = IdentityMatrix;
    return m_deformBuffer;
}

bool C3dGrannyModelRes::GetScreenRect(float rect[5], const Matrix& view, const Matrix& model,
                                      const Vector3d& eye) const {
    Projection proj;
    if (!RendererProjection(proj)) return false;
    Matrix halfTurn, m;
    halfTurn.MakeZRotation(3.141592f);
    Vector3d c, p, d;
    // A half turn about Z flips the signs of the offset's x and y and leaves z alone.
    c.Transform(m_offset, halfTurn);
    MatrixMultiply(m, model, view);
    p.Transform(c, m);
    Vector3d::Subtract(d, eye, c);
    d.Normalize();
    // Rounding in Normalize can leave a component slightly above 1, which would push the blend
    // below past m_footprint.
    const float t = std::fabs(d.y) < 1 ? std::fabs(d.y) : 1;
    // Blends from height to footprint as the view turns towards the y axis: with height 20 and
    // footprint 10, t of 0, 0.5 and 1 gives 20, 15 and 10.
    const float s = m_height - (m_height - m_footprint) * t;
    const float r1 = std::sqrt(m_footprint * m_footprint * 0.5f), r2 = std::sqrt(s * s * 0.5f);
    const float rhw = 1 / p.z;
    // On a 640 by 480 screen, p.x = 0, p.z = 100 and footprint 10 give r1 of about 7.07 and an
    // offset of about 129, so the left edge is 191 and the right 448.
    rect[0] = std::trunc(rhw * (p.x - r1) * proj.xScale + float(proj.centreX));
    rect[1] = std::trunc(rhw * (p.y - r2) * proj.yScale + float(proj.centreY));
    rect[2] = std::trunc(rhw * (p.x + r1) * proj.xScale + float(proj.centreX));
    rect[3] = std::trunc(rhw * (p.y + r2) * proj.yScale + float(proj.centreY));
    rect[4] = rhw;
    return Within(rect[0], proj.width) || Within(rect[2], proj.width) || Within(rect[1], proj.height) ||
           Within(rect[3], proj.height);
}

bool C3dGrannyModelRes::FindHairPivot() {
    if (!m_hairPivot || !m_meshes) return false;
    for (int i = 0; i < m_meshes->meshCount; ++i) {
        // The first match wins, by the same name test GetMeshRenderData uses to store the pivot's
        // matrix. Without a match, meshIndex keeps its old value.
        if (m_meshes->records[size_t(i)]->mesh->Name.find("hair_pivot") != std::string::npos) {
            m_hairPivot->meshIndex = i;
            return true;
        }
    }
    return false;
}

// After this the bindings' bone indices count in the other model's skeleton, so a pose passed in
// for deforming must be built on that skeleton. Each record owns a single binding, so the old one
// is freed before it is replaced.
void C3dGrannyModelRes::RebindMeshes(const C3dGrannyModelRes& other) {
    if (!m_meshes) return;
    for (auto& r : m_meshes->records) {
        GrannyFreeMeshBinding(r->binding);
        r->binding = GrannyNewMeshBinding(r->mesh, m_skeleton, other.m_skeleton);
    }
}
