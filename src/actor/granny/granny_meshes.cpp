// The shared drawing of skeletal models: buffers, clock, model matrix, lighting and submission.
#include "actor/granny/granny_meshes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/scene_renderer.h"
#include "res/granny_model_res.h"

using platform::GrannyPNT332Vertex;

namespace {

// Turns the posed meshes of a skeletal model into lit screen triangles. Setup sizes the buffers
// for a resource, the clock supplies the time at which a caller samples the pose, and
// DrawGrannyMeshes then deforms, projects and lights each mesh into its own list for the renderer.
// Setup must have run on the same resource that is drawn, since meshes are matched by index alone.
// Smaller helpers work out the model matrix, the light, the first heading and the motion number.
constexpr float kGrannyPi = 3.14159265f;

}  // namespace

void CGrannyMeshBuffers::Setup(const C3dGrannyModelRes& res) {
    m_meshes.clear();
    for (int i = 0; i < res.GetMeshCount(); ++i) {
        // Each mesh is held by pointer, so its list keeps its address while the vector grows; the
        // renderer is given that address.
        auto mesh = std::make_unique<Mesh>();
        const int triangles = res.GetMeshTriangleCount(i);
        mesh->list.AllocVertices(triangles);
        mesh->vertexCount = res.GetMeshVertexCount(i);
        mesh->deformed.resize(size_t(std::max(mesh->vertexCount, triangles * 3)));
        m_meshes.push_back(std::move(mesh));
    }
}

void CGrannyModelClock::Start() {
    platform::GrannyGetSystemSeconds(&m_lastClock);
    m_seconds = 0;
}

float CGrannyModelClock::Advance(float factor) {
    platform::GrannyGetSystemSeconds(&m_nowClock);
    m_seconds += factor * platform::GrannyGetSecondsElapsed(&m_lastClock, &m_nowClock);
    m_lastClock = m_nowClock;
    return m_seconds;
}

Matrix GrannyModelMatrix(const char* modelName, float yaw, const Vector3d& position, float scale) {
    Matrix m;
    m.MakeXRotation(std::strstr(modelName, "90") ? kGrannyPi / 2 : kGrannyPi);
    // A yaw of 0 gives half a turn and 90 gives three quarters. The move comes last so that
    // neither the turns nor the scale affect the position.
    m.AppendYRotation((yaw + 180) / 180 * kGrannyPi);
    if (scale != 1.0f) m.AppendScale(scale, scale, scale);
    m.AppendTranslation(position);
    return m;
}

uint32_t GrannyLitColour(const GrannyLighting& light, const float normal[3]) {
    const Vector3d n{normal[0], normal[1], normal[2]};
    float s = Dot(n, light.direction);
    if (light.inverted) s = 1 - s;
    s = std::clamp(s, 0.0f, 1.0f);
    const uint32_t level = uint32_t(std::lround(float(light.intensity) * s + float(255 - light.intensity)));
    // With the default colour, 56 + 200 makes 256 and drops out, leaving the level as it is:
    // intensity 128 and s = 0.5 give 64 + 127 = 191. A colour of 201 would turn level 255 into 0.
    const uint32_t channel = (level + 56 + uint32_t(light.colour)) % 256;
    return uint32_t(light.alpha) << 24 | channel * 0x010101u;
}

void DrawGrannyMeshes(C3dGrannyModelRes& res, CGrannyMeshBuffers& buffers, const GrannyMeshPass& pass) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    for (int i = 0; i < buffers.Count(); ++i) {
        CGrannyMeshBuffers::Mesh& mesh = *buffers.m_meshes[size_t(i)];
        if (pass.deform) {
            res.SetDeformBuffer(mesh.deformed.data());
            mesh.vertices = res.GetMeshRenderData(i, &mesh.texture, &mesh.indices, &mesh.triangles,
                                                  &mesh.matrix, pass.pose);
            // Taken back at once, so that the resource does not go on holding this mesh's buffer.
            res.SetDeformBuffer(nullptr);
        }
        // Nothing has been kept for this mesh, as when a pass without deforming comes before the
        // first deforming one.
        if (!mesh.vertices) continue;
        CTexture* texture = pass.onMesh
                                ? pass.onMesh(i, {mesh.vertices, size_t(mesh.vertexCount)}, mesh.texture)
                                : mesh.texture;
        if (!texture || !renderer || !mesh.list.vertices) continue;
        Matrix t;
        MatrixMultiply(t, pass.meshMatrix ? mesh.matrix : IdentityMatrix, *pass.model);
        MatrixMultiply(t, t, *pass.view);
        // A list holds the triangles counted at setup; an index past the vertices is not drawn.
        const int triangles = std::min(mesh.triangles, res.GetMeshTriangleCount(i));
        uint32_t n = 0;
        for (const uint16_t* tri = mesh.indices; tri < mesh.indices + triangles * 3; tri += 3) {
            if (tri[0] >= mesh.vertexCount || tri[1] >= mesh.vertexCount || tri[2] >= mesh.vertexCount)
                continue;
            for (int corner = 0; corner < 3; ++corner) {
                const GrannyPNT332Vertex& v = mesh.vertices[tri[corner]];
                TLVertex& out = mesh.list.vertices[n++];
                float p[4];
                renderer->ProjectPoint({v.Position[0], v.Position[1], v.Position[2]}, t, p);
                out.x = p[0], out.y = p[1], out.z = p[2], out.rhw = p[3];
                out.u = v.UV[0], out.v = v.UV[1];
                out.diffuse = GrannyLitColour(pass.light, v.Normal);
            }
        }
        // The count grows only with written corners, so a skipped triangle leaves no gap in the
        // list.
        mesh.list.vertexCount = n;
        mesh.list.texture = texture;
        // The opaque list's alpha test would cut a fading model off at once: it fades blended.
        if (mesh.list.vertexCount) renderer->AddPrim(&mesh.list, pass.light.alpha < 255 ? kPrimBlended : 0);
    }
}

GrannyMeshPass GrannyLitPass(const Matrix& model, const Matrix& view, const Vector3d& worldLight,
                             int intensity, uint8_t alpha) {
    Matrix inverse;
    MatrixInverse(inverse, view);
    GrannyMeshPass pass;
    // The pass keeps the addresses of model and view, so both must live until the draw is done.
    pass.model = &model;
    pass.view = &view;
    pass.light.direction.Transform(worldLight, inverse);
    pass.light.direction.Normalize();
    pass.light.intensity = intensity;
    pass.light.alpha = alpha;
    return pass;
}

bool TakeFirstGrannyHeading(float& angle, uint8_t& firstProcess, float& yaw) {
    if (angle > 360) angle = float(int(angle) % 360);
    if (!firstProcess) return false;
    firstProcess = 0;
    // A facing of 270 gives a yaw of -90, which the callers' turning steps later bring into range.
    yaw = 180 - angle;
    return true;
}

Vector3d GrannyViewEye(const Matrix& view) {
    Matrix inverse;
    MatrixInverse(inverse, view);
    Vector3d eye;
    eye.Transform({}, inverse);
    return eye;
}

int32_t GrannyMotionOfAction(int32_t action, bool character) {
    struct ActionMotion {
        int32_t action, motion;
        bool characterOnly;
    };
    static constexpr ActionMotion kActionMotions[] = {
        {8, 1, false},  {16, 6, true},  {24, 5, false}, {32, 11, false}, {40, 12, false},
        {48, 4, false}, {64, 3, false}, {80, 2, false}, {88, 2, false},
    };
    // An action outside the table, and action 16 for a non-character, ends at motion 0; 80 and 88
    // share motion 2.
    for (const ActionMotion& row : kActionMotions)
        if (row.action == action && (character || !row.characterOnly)) return row.motion;
    return 0;
}
