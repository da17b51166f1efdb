// The skeletal layer at run time: textures and meshes, instances and animation controls, local
// and world poses, and the blending of skinned vertices.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/skeletal_internal.h"

namespace platform {

using namespace skeletal;

// Plays animations on model instances and turns the result into skinned vertices. An instance's
// clock is set first, then its controls are sampled into a local pose, which is chained through
// the skeleton into world matrices and composites. The deformer blends vertices with those
// composites, using a mesh binding to map the mesh's bone slots to skeleton bones. Instances and
// controls point at each other, so freeing either one updates the other.
struct GrannyControl {
    GrannyModelInstance* instance = nullptr;  // null once the instance has gone
    const GrannyAnimation* animation = nullptr;
    // On the same time line as the instance's clock, which may be well past zero when the control
    // is played.
    float start = 0;
    // Zero or less loops without end.
    int loopCount = 1;
    bool active = true;
    std::vector<int> groupOfBone;  // the animation's track group of each bone, or -1
};

struct GrannyModelInstance {
    // Borrowed: the model has to outlive the instance, since sampling reads its skeleton through
    // this pointer.
    const GrannyModel* model = nullptr;
    float clock = 0;
    std::vector<GrannyControl*> controls;  // in the order they were played
};

struct GrannyLocalPose {
    std::vector<GrannyTransform> bones;
};

// World matrices place the bones themselves, and children are built from them; composites also
// undo the bind pose, so they apply directly to mesh vertices.
struct GrannyWorldPose {
    std::vector<float> world;       // 16 floats per bone
    std::vector<float> composites;  // 16 floats per bone
};

struct GrannyMeshBinding {
    // One entry per name in the mesh's BoneBindings, in that order, so a vertex's bone index can
    // look up its skeleton bone here.
    std::vector<int> toBone;
};

// Holds no data: a non-null pointer merely records that the requested vertex conversion is
// supported.
struct GrannyMeshDeformer {};

namespace {

const GrannyVertexType kPNT332{32};
const GrannyVertexType kPWNT3432{int(sizeof(GrannyPWNT3432Vertex))};
const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Gives the first match when names repeat, and -1 for a null skeleton or an unknown name.
int FindBone(const GrannySkeleton* s, const std::string& name) {
    for (int i = 0; s && i < s->BoneCount(); ++i)
        if (s->Bones[i].Name == name) return i;
    return -1;
}

// The key span around t: index k with times[k] <= t < times[k + 1], and the fraction between them.
void FindKeys(const GrannyTrack& track, float t, size_t& k, float& f) {
    const auto& times = track.times;
    // Times must hold at least one key and be in ascending order. Before the first key its value
    // is held.
    if (t <= times.front() || times.size() == 1) return void((k = 0, f = 0));
    // A fraction of 0 on the last key tells SampleTrack not to read a key beyond it.
    if (t >= times.back()) return void((k = times.size() - 1, f = 0));
    // upper_bound finds the first key later than t, so the one before it starts the span: with
    // keys at 0, 1 and 2, t = 1.5 gives k = 1 and f = 0.5.
    k = size_t(std::upper_bound(times.begin(), times.end(), t) - times.begin()) - 1;
    const float span = times[k + 1] - times[k];
    f = track.step || span <= 0 ? 0 : (t - times[k]) / span;
}

void Slerp(float out[4], const float* a, const float* b, float f) {
    float dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
    // A quaternion and its negation are the same rotation; flipping b when the dot product is
    // negative takes the shorter way round.
    const float sign = dot < 0 ? -1.0f : 1.0f;
    dot *= sign;
    float wa = 1 - f, wb = f * sign;
    // Nearly equal rotations keep the linear weights: sin(angle) would be close to zero as a
    // divisor, and rounding could push dot above 1, where acos gives NaN.
    if (dot < 0.9995f) {
        const float angle = std::acos(dot), s = std::sin(angle);
        wa = std::sin((1 - f) * angle) / s;
        wb = std::sin(f * angle) / s * sign;
    }
    // Linear weights cut the corner and leave the result slightly short, so it is brought back to
    // unit length, which FromTransform relies on.
    float len = 0;
    for (int c = 0; c < 4; ++c) out[c] = a[c] * wa + b[c] * wb, len += out[c] * out[c];
    len = std::sqrt(len);
    for (int c = 0; c < 4 && len > 0; ++c) out[c] /= len;
}

// Writes only the component named by the track's path; the other parts of out keep what the caller
// put there.
void SampleTrack(const GrannyTrack& track, float t, GrannyTransform& out) {
    size_t k;
    float f;
    FindKeys(track, t, k, f);
    const int n = track.path == GrannyTrack::Rotation ? 4 : 3;
    const float* a = &track.values[k * n];
    // With a fraction of 0, b stays on the same key, as there may be no next one.
    const float* b = f > 0 ? a + n : a;
    if (track.path == GrannyTrack::Rotation) return Slerp(out.Orientation, a, b, f);
    float* dst = track.path == GrannyTrack::Translation ? out.Position : out.Scale;
    for (int c = 0; c < 3; ++c) dst[c] = a[c] + (b[c] - a[c]) * f;
}

// The animation's own time for the instance's clock: looping, and held at the end after the loops.
float LocalTime(const GrannyControl& c) {
    const float d = c.animation->Duration, t = c.instance->clock - c.start;
    // Holds the start until the control begins, and keeps a zero duration away from fmod.
    if (d <= 0 || t <= 0) return 0;
    // With a duration of 2, 3 loops and a start of 10, clock 15 gives 5 and wraps to 1, while
    // clock 16 gives 6 and stays at 2. Without this test fmod would return 0 there and snap back
    // to the first frame.
    if (c.loopCount > 0 && t >= d * float(c.loopCount)) return d;
    return std::fmod(t, d);
}

}  // namespace

const GrannyVertexType* const GrannyPNT332VertexType = &kPNT332;
const GrannyVertexType* const GrannyPWNT3432VertexType = &kPWNT3432;

bool GrannyVersionsMatch_(int major, int minor, int customization, int build) {
    return major == 2 && minor == 1 && customization == 0 && build == 5;
}

bool GrannyTextureHasAlpha(const GrannyTexture* texture) { return texture && texture->HasAlpha; }

// Does no conversion or scaling: the request must match the single stored image exactly, and on a
// mismatch the buffer is left untouched.
bool GrannyCopyTextureImage(const GrannyTexture* t, int image, int mip, int format, int width, int height,
                            int stride, void* buffer) {
    if (!t || !buffer || image != 0 || mip != 0 || format != GrannyRGBA8888PixelFormat ||
        t->ImageCount != 1 || width != t->Width || height != t->Height || stride < width * 4)
        return false;
    // Source rows are tightly packed but the destination's may be padded. At width 100 and stride
    // 512, each row writes 400 bytes and skips 112.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(buffer) + size_t(y) * stride, &t->Pixels[size_t(y) * width * 4],
                    size_t(width) * 4);
    return true;
}

const GrannyTexture* GrannyGetMaterialTextureByType(const GrannyMaterial* material, int type) {
    return material && type == GrannyDiffuseColorTexture ? material->DiffuseTexture : nullptr;
}

GrannyModelInstance* GrannyInstantiateModel(const GrannyModel* model) {
    if (!model) return nullptr;
    auto* instance = new GrannyModelInstance;
    instance->model = model;
    return instance;
}

void GrannyFreeModelInstance(GrannyModelInstance* instance) {
    if (!instance) return;
    // Controls outlive the instance and still need GrannyFreeControl; the null tells it there is
    // no list left to edit.
    for (GrannyControl* c : instance->controls) c->instance = nullptr;
    delete instance;
}

const GrannySkeleton* GrannyGetSourceSkeleton(const GrannyModelInstance* instance) {
    return instance ? instance->model->Skeleton : nullptr;
}

GrannyLocalPose* GrannyNewLocalPose(int boneCount) {
    auto* pose = new GrannyLocalPose;
    pose->bones.resize(size_t(std::max(boneCount, 0)));
    return pose;
}

void GrannyFreeLocalPose(GrannyLocalPose* pose) { delete pose; }

GrannyWorldPose* GrannyNewWorldPose(int boneCount) {
    auto* pose = new GrannyWorldPose;
    for (int i = 0; i < boneCount; ++i) {
        // Every bone starts as identity, so a pose read before it is built leaves vertices where
        // they are.
        pose->world.insert(pose->world.end(), kIdentity, kIdentity + 16);
        pose->composites.insert(pose->composites.end(), kIdentity, kIdentity + 16);
    }
    return pose;
}

void GrannyFreeWorldPose(GrannyWorldPose* pose) { delete pose; }

std::span<const float> GrannyGetWorldPoseComposite4x4Array(const GrannyWorldPose* pose) {
    return pose ? std::span<const float>(pose->composites) : std::span<const float>();
}

const float* GrannyGetWorldPoseComposite4x4(const GrannyWorldPose* pose, int boneIndex) {
    // An invalid bone yields identity rather than null, so the caller can always read 16 floats.
    if (!pose || boneIndex < 0 || size_t(boneIndex + 1) * 16 > pose->composites.size()) return kIdentity;
    return &pose->composites[size_t(boneIndex) * 16];
}

// Bones are matched by name. One name missing from either skeleton fails the whole binding, and
// the indices kept refer to the target skeleton only.
GrannyMeshBinding* GrannyNewMeshBinding(const GrannyMesh* mesh, const GrannySkeleton* from,
                                        const GrannySkeleton* to) {
    if (!mesh) return nullptr;
    auto binding = std::make_unique<GrannyMeshBinding>();
    for (const std::string& name : mesh->BoneBindings) {
        const int bone = FindBone(to, name);
        if (bone < 0 || FindBone(from, name) < 0) return nullptr;
        binding->toBone.push_back(bone);
    }
    return binding.release();
}

void GrannyFreeMeshBinding(GrannyMeshBinding* binding) { delete binding; }

std::span<const int> GrannyGetMeshBindingToBoneIndices(const GrannyMeshBinding* binding) {
    return binding ? std::span<const int>(binding->toBone) : std::span<const int>();
}

int GrannyGetMeshIndexCount(const GrannyMesh* mesh) { return mesh ? int(mesh->Indices.size()) : 0; }

void GrannyCopyMeshIndices(const GrannyMesh* mesh, int bytesPerIndex, void* buffer) {
    if (!mesh || !buffer) return;
    auto* out = static_cast<uint8_t*>(buffer);
    for (uint16_t index : mesh->Indices) {
        // Widened into a variable of its own, because copying 4 bytes straight from a 16-bit index
        // would read past it.
        const uint32_t wide = index;
        std::memcpy(out, bytesPerIndex == 4 ? static_cast<const void*>(&wide) : &index,
                    bytesPerIndex == 4 ? 4 : 2);
        out += bytesPerIndex == 4 ? 4 : 2;
    }
}

int GrannyGetMeshVertexCount(const GrannyMesh* mesh) { return mesh ? int(mesh->Vertices.size()) : 0; }

bool GrannyMeshIsRigid(const GrannyMesh* mesh) { return mesh && mesh->Rigid; }

const GrannyVertexType* GrannyGetMeshVertexType(const GrannyMesh*) { return GrannyPWNT3432VertexType; }

const void* GrannyGetMeshVertices(const GrannyMesh* mesh) { return mesh ? mesh->Vertices.data() : nullptr; }

void GrannyCopyMeshVertices(const GrannyMesh* mesh, const GrannyVertexType* type, void* buffer) {
    // Only the unskinned layout can be produced; for another type the buffer stays as it was.
    if (!mesh || !buffer || type != GrannyPNT332VertexType) return;
    auto* out = static_cast<uint8_t*>(buffer);
    for (const GrannyPWNT3432Vertex& v : mesh->Vertices) {
        GrannyPNT332Vertex p;
        std::memcpy(p.Position, v.Position, sizeof p.Position);
        std::memcpy(p.Normal, v.Normal, sizeof p.Normal);
        std::memcpy(p.UV, v.UV, sizeof p.UV);
        std::memcpy(out, &p, sizeof p);
        out += sizeof p;
    }
}

std::span<const GrannyTriangleGroup> GrannyGetMeshTriangleGroups(const GrannyMesh* mesh) {
    return mesh ? std::span<const GrannyTriangleGroup>(mesh->TriangleGroups)
                : std::span<const GrannyTriangleGroup>();
}

GrannyMeshDeformer* GrannyNewMeshDeformer(const GrannyVertexType* from, const GrannyVertexType* to, int) {
    return from == GrannyPWNT3432VertexType && to == GrannyPNT332VertexType ? new GrannyMeshDeformer
                                                                            : nullptr;
}

void GrannyFreeMeshDeformer(GrannyMeshDeformer* deformer) { delete deformer; }

void GrannyDeformVertices(const GrannyMeshDeformer* deformer, std::span<const int> boneIndices,
                          std::span<const float> composites, int vertexCount, const void* vertices,
                          void* out) {
    if (!deformer || !vertices || !out) return;
    // Each binding's matrix checked once, not per vertex: null where the binding or its bone is out of range.
    constexpr size_t kSlots = size_t(std::numeric_limits<uint8_t>::max()) + 1;
    // One slot for each value a byte can hold, so a byte-sized bone index needs no bounds check in
    // the vertex loop. Slots beyond the binding stay null.
    const float* matrixOfSlot[kSlots] = {};
    for (size_t slot = 0; slot < std::min(kSlots, boneIndices.size()); ++slot) {
        const int bone = boneIndices[slot];
        if (bone >= 0 && size_t(bone + 1) * 16 <= composites.size())
            matrixOfSlot[slot] = &composites[size_t(bone) * 16];
    }
    const auto* in = static_cast<const GrannyPWNT3432Vertex*>(vertices);
    for (int i = 0; i < vertexCount; ++i) {
        const GrannyPWNT3432Vertex& v = in[i];
        GrannyPNT332Vertex d{};
        for (int k = 0; k < 4; ++k) {
            const float w = v.BoneWeights[k];
            const float* matrix = matrixOfSlot[v.BoneIndices[k]];
            // Skipped influences are not made up for, and weights are not rescaled, so they should
            // add up to 1: 0.75 of x = 4 plus 0.25 of x = 8 gives 5.
            if (w == 0 || !matrix) continue;
            float p[3], n[3];
            TransformPoint(p, v.Position, matrix);
            TransformDirection(n, v.Normal, matrix);
            for (int c = 0; c < 3; ++c) d.Position[c] += w * p[c], d.Normal[c] += w * n[c];
        }
        std::memcpy(d.UV, v.UV, sizeof d.UV);
        std::memcpy(static_cast<uint8_t*>(out) + size_t(i) * sizeof d, &d, sizeof d);
    }
}

GrannyControl* GrannyPlayControlledAnimation(float startTime, const GrannyAnimation* animation,
                                             GrannyModelInstance* instance) {
    if (!animation || !instance) return nullptr;
    auto* control = new GrannyControl;
    control->instance = instance;
    control->animation = animation;
    control->start = startTime;
    const GrannySkeleton* skeleton = instance->model->Skeleton;
    // Names are resolved once at play time, so sampling each frame needs only an index. If several
    // groups name the same bone, the first wins.
    for (int b = 0; b < skeleton->BoneCount(); ++b) {
        int group = -1;
        for (size_t g = 0; g < animation->TrackGroups.size() && group < 0; ++g)
            if (animation->TrackGroups[g].BoneName == skeleton->Bones[b].Name) group = int(g);
        control->groupOfBone.push_back(group);
    }
    // Appending keeps the newest control last, which is what gives it priority in sampling.
    instance->controls.push_back(control);
    return control;
}

void GrannySetControlLoopCount(GrannyControl* control, int loopCount) {
    if (control) control->loopCount = loopCount;
}

void GrannySetControlActive(GrannyControl* control, bool active) {
    // An inactive control keeps its place in the list, so switching it back on restores its old
    // priority.
    if (control) control->active = active;
}

void GrannyFreeControl(GrannyControl* control) {
    if (!control) return;
    // Must leave the list before deletion, or the next sampling would follow a dangling pointer.
    if (control->instance) std::erase(control->instance->controls, control);
    delete control;
}

void GrannySetModelClock(GrannyModelInstance* instance, float seconds) {
    if (instance) instance->clock = seconds;
}

void GrannySampleModelAnimations(GrannyModelInstance* instance, int firstBone, int boneCount,
                                 GrannyLocalPose* pose) {
    if (!instance || !pose || firstBone < 0) return;
    const GrannySkeleton* skeleton = instance->model->Skeleton;
    // The range is cut to what both the skeleton and the pose hold.
    const int end = std::min({firstBone + boneCount, skeleton->BoneCount(), int(pose->bones.size())});
    for (int b = firstBone; b < end; ++b) {
        GrannyTransform& t = pose->bones[b];
        // Starting from the skeleton's own transform gives a value to bones, and to parts of a
        // transform, that no track drives.
        t = skeleton->Bones[b].LocalTransform;
        // Newest first, one control per bone with no blending. If a walk is played and then a wave
        // that has only arm tracks, the arms wave while the other bones go on walking.
        for (auto c = instance->controls.rbegin(); c != instance->controls.rend(); ++c) {
            const GrannyControl& control = **c;
            if (!control.active || control.groupOfBone[b] < 0) continue;
            const float time = LocalTime(control);
            for (const GrannyTrack& track : control.animation->TrackGroups[control.groupOfBone[b]].Tracks)
                SampleTrack(track, time, t);
            break;
        }
    }
}

void GrannyBuildWorldPose(const GrannySkeleton* skeleton, int firstBone, int boneCount,
                          const GrannyLocalPose* local, const float* offset4x4, GrannyWorldPose* world) {
    if (!skeleton || !local || !world || firstBone < 0) return;
    const int end = std::min({firstBone + boneCount, skeleton->BoneCount(), int(local->bones.size()),
                              int(world->world.size() / 16)});
    // Parents must come before their children, as a child reads its parent's world matrix from
    // this pass. When starting above bone 0, parents below the range must already have been built.
    for (int b = firstBone; b < end; ++b) {
        float* w = &world->world[size_t(b) * 16];
        const int parent = skeleton->Bones[b].ParentIndex;
        FromTransform(w, local->bones[b]);
        // Local first, then parent. A bone without a parent takes the caller's offset instead,
        // which reaches its descendants through the chain.
        Multiply(w, w, parent >= 0 ? &world->world[size_t(parent) * 16] : offset4x4 ? offset4x4 : kIdentity);
        // The inverse bind matrix takes a vertex from mesh space into the bone's space, and w then
        // carries it to the posed place. In the bind pose without an offset the two cancel out.
        Multiply(&world->composites[size_t(b) * 16], skeleton->Bones[b].InverseWorld4x4, w);
    }
}

float GrannyGetControlDurationLeft(const GrannyControl* control) {
    if (!control || !control->instance) return 0;
    // Endless loops report the largest float, so a test for little time left doesn't succeed.
    if (control->loopCount <= 0) return std::numeric_limits<float>::max();
    const float end = control->start + control->animation->Duration * float(control->loopCount);
    // Turns negative once the loops are over: start 10, duration 2 and 3 loops end at 16, so clock
    // 15 leaves 1 and clock 17 gives -1.
    return end - control->instance->clock;
}

void GrannyFreeCompletedModelControls(GrannyModelInstance*) {}

}  // namespace platform
