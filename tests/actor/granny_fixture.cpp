// The tent model, its motions and the skeletal clock of the skeletal actor tests.
#include "actor/granny_fixture.h"

#include <cmath>

#include "platform/skeletal.h"
#include "res/granny_anim_bank.h"
#include "res/resource_cache.h"

namespace granny_test {

namespace {

// Reads the static on each call, so a test moves skeletal time simply by adding to
// GrannyTestClock::seconds.
double TestSeconds() { return GrannyTestClock::seconds; }

// One rotation track on bone 1 with keys at 0 and 1 s, from the identity quaternion to a turn
// about z. A quaternion holds half the angle: 60 degrees gives sin 30 = 0.5 for z and cos 30 =
// 0.866 for w.
GltfAnimation PeakTurn(const char* name, float degrees) {
    const float half = degrees / 2 * 3.14159265f / 180;
    return {name, {{1, "rotation", false, {0, 1}, {0, 0, 0, 1, 0, 0, std::sin(half), std::cos(half)}}}};
}

}  // namespace

GltfModel TentModel(int extraMeshes) {
    GltfModel m;
    m.bones = {{"base", -1, {0, 0, 0}, {0, 0, 0, 1}}, {"peak", 0, {0, 10, 0}, {0, 0, 0, 1}}};
    // Four faces round a peak over a square of side 12: front, right, back, left.
    const float corners[4][2] = {{-6, 6}, {6, 6}, {6, -6}, {-6, -6}};
    const float normals[4][3] = {
        {0, 0.5f, 0.866f}, {0.866f, 0.5f, 0}, {0, 0.5f, -0.866f}, {-0.866f, 0.5f, 0}};
    GltfMesh tent{"tent", -1, {}, {}, 0};
    for (int face = 0; face < 4; ++face) {
        const float* a = corners[face];
        const float* b = corners[(face + 1) % 4];
        const float points[3][3] = {{a[0], 0, a[1]}, {b[0], 0, b[1]}, {0, 10, 0}};
        // Faces share no vertices, so each keeps its own flat normal: 12 vertices and 12 indices
        // in all.
        for (int k = 0; k < 3; ++k) {
            GltfVertex v;
            for (int c = 0; c < 3; ++c) v.position[c] = points[k][c], v.normal[c] = normals[face][c];
            v.uv[0] = k == 1 ? 1.0f : 0.0f, v.uv[1] = k == 2 ? 0.0f : 1.0f;
            // The apex follows bone 1 and the base corners bone 0.
            v.joints[0] = k == 2 ? 1 : 0;
            tent.indices.push_back(uint16_t(tent.vertices.size()));
            tent.vertices.push_back(v);
        }
    }
    m.meshes = {tent};
    // Extras come after the tent at index 0, so TentModel(28) ends with mesh 28.
    for (int i = 0; i < extraMeshes; ++i) m.meshes.push_back(FanMesh(3));
    m.images = {{"tent.bmp", 2, 2, {0xFFE0C060, 0xFF6080E0, 0xFF60C080, 0xFFE06060}}};
    m.materials = {0};
    return m;
}

GltfMesh FanMesh(int vertices) {
    GltfMesh fan{"fan", -1, {}, {}, 0};
    for (int i = 0; i < vertices; ++i) {
        GltfVertex v;
        v.position[0] = std::cos(float(i)) * 2, v.position[1] = 10, v.position[2] = std::sin(float(i)) * 2;
        v.joints[0] = 1;
        fan.vertices.push_back(v);
    }
    // Every triangle starts at vertex 0; 3 vertices give one triangle, and fewer give none.
    for (int i = 1; i + 1 < vertices; ++i)
        fan.indices.insert(fan.indices.end(), {0, uint16_t(i), uint16_t(i + 1)});
    return fan;
}

GrannyTestClock::GrannyTestClock() {
    // The static outlives a test, so each clock starts it again from 100.
    seconds = 100;
    platform::GrannySetSecondsSource(TestSeconds);
}

GrannyTestClock::~GrannyTestClock() { platform::GrannySetSecondsSource(nullptr); }

void GrannyFolder::PutTent(const char* name, const GltfModel& model) const {
    PutData(std::string("model\\3dmob\\") + name, WriteGltfBinary(model));
}

void GrannyFolder::PutMotions() const {
    const struct {
        const char* file;
        GltfAnimation animation;
    } motions[] = {{"7_stand.gr2", PeakTurn("sway", 10)},
                   {"7_attack.gr2", PeakTurn("swing", 60)},
                   {"7_dead.gr2", PeakTurn("fall", 90)}};
    // Each motion file holds the whole tent, skeleton included, with a single animation.
    for (const auto& motion : motions) {
        GltfModel model = TentModel();
        model.animations = {motion.animation};
        PutData(std::string("model\\3dmob_bone\\") + motion.file, WriteGltfBinary(model));
    }
    // The standing motion is named by the name table; the bank is handed it directly.
    EXPECT_TRUE(g_grannyAnimBank.Load("model\\3dmob_bone\\7_stand.gr2", 7, 0));
}

// The cache and the bank are global and would carry this folder's models into the next test. This
// body runs before the base class destructor.
GrannyFolder::~GrannyFolder() {
    CResourceCache::GetInstance().UnloadAll();
    g_grannyAnimBank.Release();
}

// Fixtures that override this call it first, because loading a model through SetJobAndSex needs
// the files written here.
void GrannyActorTest::SetUp() {
    m_host.Register();
    PutTent();
    PutTent("tent90_7.gr2");
    PutMotions();
}

}  // namespace granny_test
