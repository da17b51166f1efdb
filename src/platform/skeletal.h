// The skeletal-animation layer: skinned models read from glTF 2.0 binary data, their skeletons,
// meshes, textures and animations, model instances with animation controls, poses and deformation.
// Matrices are 4 x 4 floats for row vectors (p' = p * M, translation in elements 12 to 14), which
// is also how glTF stores its column-major matrices.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The version this layer answers to; callers test it as they would a loaded library's.
bool GrannyVersionsMatch_(int major, int minor, int customization, int build);

struct GrannyVertexType {
    int stride;
};
// The 32-byte vertex handed to the renderer: position, normal, texture coordinates.
extern const GrannyVertexType* const GrannyPNT332VertexType;
// The stored layout of every mesh: the above plus four bone indices and weights.
extern const GrannyVertexType* const GrannyPWNT3432VertexType;

struct GrannyPNT332Vertex {
    float Position[3];
    float Normal[3];
    float UV[2];
};
static_assert(sizeof(GrannyPNT332Vertex) == 32);

struct GrannyPWNT3432Vertex {
    float Position[3];
    uint8_t BoneIndices[4];  // into the mesh's bone bindings
    float BoneWeights[4];
    float Normal[3];
    float UV[2];
};

constexpr int GrannyRGBA8888PixelFormat = 1;
constexpr int GrannyColorMapTextureType = 0;
// The material texture kind that models draw with (a glTF base-colour texture).
constexpr int GrannyDiffuseColorTexture = 2;

struct GrannyTexture {
    std::string FromFileName;  // the image's name (or its URI when unnamed)
    int TextureType = GrannyColorMapTextureType;
    int Width = 0, Height = 0;
    int ImageCount = 0;           // 1 when the file carried decodable pixels, else 0
    std::vector<uint8_t> Pixels;  // RGBA, rows of Width x 4 bytes
    bool HasAlpha = false;
};

struct GrannyMaterial {
    std::string Name;
    const GrannyTexture* DiffuseTexture = nullptr;
};

struct GrannyTransform {
    float Position[3] = {0, 0, 0};
    float Orientation[4] = {0, 0, 0, 1};  // quaternion x, y, z, w
    float Scale[3] = {1, 1, 1};
};

struct GrannyBone {
    std::string Name;
    int ParentIndex = -1;  // always below the bone's own index
    GrannyTransform LocalTransform;
    float InverseWorld4x4[16];  // the inverse of the bone's world transform at rest
};

struct GrannySkeleton {
    std::string Name;
    std::vector<GrannyBone> Bones;
    int BoneCount() const { return static_cast<int>(Bones.size()); }
};

struct GrannyTriangleGroup {
    int MaterialIndex = 0;
    int TriFirst = 0, TriCount = 0;
};

struct GrannyMesh {
    std::string Name;
    std::vector<std::string> BoneBindings;  // names of the bones the vertices' indices refer to
    std::vector<GrannyPWNT3432Vertex> Vertices;
    std::vector<uint16_t> Indices;
    std::vector<const GrannyMaterial*> MaterialBindings;
    std::vector<GrannyTriangleGroup> TriangleGroups;
    bool Rigid = false;  // follows its one bone without weights
};

struct GrannyModel {
    std::string Name;
    const GrannySkeleton* Skeleton = nullptr;
    std::vector<const GrannyMesh*> MeshBindings;
};

struct GrannyTrack {
    enum Path { Translation, Rotation, Scale };
    Path path = Translation;
    bool step = false;          // step interpolation; linear otherwise
    std::vector<float> times;   // never empty, non-decreasing
    std::vector<float> values;  // 3 or 4 floats per key
};

struct GrannyTrackGroup {
    std::string BoneName;
    std::vector<GrannyTrack> Tracks;
};

struct GrannyAnimation {
    std::string Name;
    float Duration = 0;
    std::vector<GrannyTrackGroup> TrackGroups;
};

struct GrannyFileInfo {
    std::vector<GrannyTexture*> Textures;
    std::vector<GrannyMaterial*> Materials;
    std::vector<GrannySkeleton*> Skeletons;
    std::vector<GrannyModel*> Models;
    std::vector<GrannyAnimation*> Animations;
};

struct GrannyFile;
struct GrannyModelInstance;
struct GrannyControl;
struct GrannyLocalPose;
struct GrannyWorldPose;
struct GrannyMeshBinding;
struct GrannyMeshDeformer;

// Files: the whole file in memory. Null for anything but a well-formed glTF binary whose indices,
// joints, accessors and animation keys all hold; files of other skeletal formats are not read.
GrannyFile* GrannyReadEntireFileFromMemory(uint32_t size, const void* bytes);
GrannyFileInfo* GrannyGetFileInfo(GrannyFile* file);
// The records are kept whole, so freeing sections releases nothing the caller still reads.
void GrannyFreeFileSection(GrannyFile* file, int section);
void GrannyFreeFile(GrannyFile* file);

bool GrannyTextureHasAlpha(const GrannyTexture* texture);
// Only image 0, mip 0 and GrannyRGBA8888PixelFormat exist; false when the request does not fit.
bool GrannyCopyTextureImage(const GrannyTexture* texture, int image, int mip, int format, int width,
                            int height, int stride, void* buffer);
const GrannyTexture* GrannyGetMaterialTextureByType(const GrannyMaterial* material, int type);

GrannyModelInstance* GrannyInstantiateModel(const GrannyModel* model);
// Frees the instance's controls too.
void GrannyFreeModelInstance(GrannyModelInstance* instance);
const GrannySkeleton* GrannyGetSourceSkeleton(const GrannyModelInstance* instance);

GrannyLocalPose* GrannyNewLocalPose(int boneCount);
void GrannyFreeLocalPose(GrannyLocalPose* pose);
GrannyWorldPose* GrannyNewWorldPose(int boneCount);
void GrannyFreeWorldPose(GrannyWorldPose* pose);
// Composites are inverse-rest times world, one 16-float matrix per bone.
std::span<const float> GrannyGetWorldPoseComposite4x4Array(const GrannyWorldPose* pose);
// Identity for a bone outside the pose.
const float* GrannyGetWorldPoseComposite4x4(const GrannyWorldPose* pose, int boneIndex);

// Null when a bone the mesh names is missing from either skeleton.
GrannyMeshBinding* GrannyNewMeshBinding(const GrannyMesh* mesh, const GrannySkeleton* from,
                                        const GrannySkeleton* to);
void GrannyFreeMeshBinding(GrannyMeshBinding* binding);
std::span<const int> GrannyGetMeshBindingToBoneIndices(const GrannyMeshBinding* binding);

int GrannyGetMeshIndexCount(const GrannyMesh* mesh);
void GrannyCopyMeshIndices(const GrannyMesh* mesh, int bytesPerIndex, void* buffer);
int GrannyGetMeshVertexCount(const GrannyMesh* mesh);
bool GrannyMeshIsRigid(const GrannyMesh* mesh);
const GrannyVertexType* GrannyGetMeshVertexType(const GrannyMesh* mesh);
const void* GrannyGetMeshVertices(const GrannyMesh* mesh);
void GrannyCopyMeshVertices(const GrannyMesh* mesh, const GrannyVertexType* type, void* buffer);
std::span<const GrannyTriangleGroup> GrannyGetMeshTriangleGroups(const GrannyMesh* mesh);

// Null unless from is the stored layout and to is GrannyPNT332VertexType.
GrannyMeshDeformer* GrannyNewMeshDeformer(const GrannyVertexType* from, const GrannyVertexType* to,
                                          int flags);
void GrannyFreeMeshDeformer(GrannyMeshDeformer* deformer);
// Blends each vertex by its weighted bones; out must hold vertexCount x 32 bytes. A bone outside
// the binding or the composites leaves that influence out.
void GrannyDeformVertices(const GrannyMeshDeformer* deformer, std::span<const int> boneIndices,
                          std::span<const float> composites, int vertexCount, const void* vertices,
                          void* out);

// Animation: a control plays one animation on one instance from a start time of its clock; bones
// are matched by name, so an animation read from another file drives any skeleton with those names.
// Of the active controls, the one played last that animates a bone decides that bone.
GrannyControl* GrannyPlayControlledAnimation(float startTime, const GrannyAnimation* animation,
                                             GrannyModelInstance* instance);
// 0 loops for ever; after its loops a control holds its last frame.
void GrannySetControlLoopCount(GrannyControl* control, int loopCount);
void GrannySetControlActive(GrannyControl* control, bool active);
void GrannyFreeControl(GrannyControl* control);
void GrannySetModelClock(GrannyModelInstance* instance, float seconds);
void GrannySampleModelAnimations(GrannyModelInstance* instance, int firstBone, int boneCount,
                                 GrannyLocalPose* pose);
// offset4x4 may be null.
void GrannyBuildWorldPose(const GrannySkeleton* skeleton, int firstBone, int boneCount,
                          const GrannyLocalPose* local, const float* offset4x4, GrannyWorldPose* world);
// Seconds the control has still to play before it holds its last frame, at the instance's clock;
// a control that loops for ever has all the time there is, one without an instance none.
float GrannyGetControlDurationLeft(const GrannyControl* control);
// Controls belong to their callers, who free them; a completed one keeps holding its last frame
// until they do, so nothing is freed here (freeing it would leave the caller a dangling control).
void GrannyFreeCompletedModelControls(GrannyModelInstance* instance);

// The system clock: a steady clock in seconds, kept in a record of its own.
struct GrannySystemClock {
    uint8_t Data[16];
};
void GrannyGetSystemSeconds(GrannySystemClock* out);
float GrannyGetSecondsElapsed(const GrannySystemClock* start, const GrannySystemClock* end);
// Tests put their own clock in place; null brings the steady clock back.
using GrannySecondsSource = double (*)();
void GrannySetSecondsSource(GrannySecondsSource source);

}  // namespace platform
