// The 3D device: render and texture-stage states, clears, scenes and pre-transformed primitives.
// Consecutive primitives drawn with the same states are gathered into a run drawn by one GL call; once
// a frame is on screen, so are those that differ only in a stage-0 texture of the same size and kind,
// read as layers of one array. The runs wait for a flush (the end of the scene, or anything touching the
// target or a texture), which sends all their vertices in one upload and draws each at its offset.
#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <span>

#include "platform/display_internal.h"
#include "platform/display_shader.h"

namespace platform {

namespace {

struct GlVertex {
    // Fields left unset: Append writes every one, and zeroing a frame's vertices before that would be
    // one more pass over them.
    GlVertex() {}
    float x, y, z, rhw;
    uint32_t diffuse, specular;
    float u0, v0, u1, v1;
    float layer;
};
static_assert(sizeof(GlVertex) == 44);

// The vertices gathered until a flush. Each primitive adds a few: growing here is a compare and an
// add, where a vector's resize is a call that walks the new elements.
class VertexStore {
public:
    GlVertex* Grow(size_t count) {
        if (m_size + count > m_capacity) Reserve(m_size + count);
        GlVertex* at = m_data.get() + m_size;
        m_size += count;
        return at;
    }
    void Clear() { m_size = 0; }
    size_t Size() const { return m_size; }
    const GlVertex* begin() const { return m_data.get(); }
    const GlVertex* end() const { return m_data.get() + m_size; }

private:
    void Reserve(size_t wanted) {
        m_capacity = std::max(wanted, 2 * m_capacity);
        std::unique_ptr<GlVertex[]> data(new GlVertex[m_capacity]);
        std::copy(begin(), end(), data.get());
        m_data = std::move(data);
    }
    std::unique_ptr<GlVertex[]> m_data;
    size_t m_size = 0, m_capacity = 0;
};

// Layers of one gathered draw, and the bytes of its array; past them the draw is made and a new one
// begun.
constexpr size_t kMostLayers = 64, kMostLayerBytes = size_t(16) << 20;

// Layered runs of one scene, each with an array of its own; past them arrays are used again.
constexpr size_t kMostLayerArrays = 32;

// The vertex ring starts small and doubles at each wrap up to a few frames of busy drawing, so a
// quiet screen (the login) holds little.
constexpr GLsizeiptr kRingFirstVertices = 1 << 13, kRingLargestVertices = 1 << 16;

GLenum CompareFunc(uint32_t f) {
    static const GLenum table[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return f < 9 ? table[f] : GL_ALWAYS;
}

GLenum BlendFactor(uint32_t b) {
    static const GLenum table[] = {GL_ONE,
                                   GL_ZERO,
                                   GL_ONE,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_ALPHA,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_DST_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA_SATURATE};
    return b < 12 ? table[b] : GL_ONE;
}

GLint Address(uint32_t a) {
    switch (a) {
        case D3DTADDRESS_MIRROR: return GL_MIRRORED_REPEAT;
        case D3DTADDRESS_CLAMP: return GL_CLAMP_TO_EDGE;
        case D3DTADDRESS_BORDER: return GL_CLAMP_TO_BORDER;
        default: return GL_REPEAT;
    }
}

void ArgbToFloats(uint32_t c, float out[4]) {
    out[0] = ((c >> 16) & 0xFF) / 255.0f;
    out[1] = ((c >> 8) & 0xFF) / 255.0f;
    out[2] = (c & 0xFF) / 255.0f;
    out[3] = (c >> 24) / 255.0f;
}

// A compiled fragment variant and what its uniforms hold now: they belong to the device alone, so a
// flush sends only what changed (any uniform change makes the driver copy all of them again).
struct Variant {
    GLuint program = 0;
    GLint uTarget, uFlip, uFactor, uAlphaRef, uFogColor;
    struct Uniforms {
        float target[2], flip, factor[4], fogColor[4];
        GLint alphaRef;
        bool operator==(const Uniforms&) const = default;
    } uniforms;
    bool uniformsSet = false;
};

// GL objects of the device, made once per context.
struct Pipeline {
    uint32_t generation = 0;
    GLuint vao = 0, samplers[kDrawnStages] = {};
    // The vertex ring's two buffers, the one written now, and for each the storage it has (in vertices)
    // and the fence after the last draw that read it.
    GLuint vbos[2] = {};
    int ring = 0;
    GLsizeiptr capacities[2] = {}, ringHead = 0;
    GLsync drawnFences[2] = {};
    // Variants are compiled when a combination is first drawn and kept for the context's life.
    std::map<FragmentKey, Variant> variants;
    // Drawing mostly repeats the last combination.
    const FragmentKey* lastKey = nullptr;
    Variant* last = nullptr;
    struct SamplerState {
        GLint wrapS, wrapT, mag, min;
        float border[4];
        bool operator==(const SamplerState&) const = default;
    } samplerStates[kDrawnStages];
    bool samplersSet[kDrawnStages] = {};
    bool canLayer = false;  // the context copies between textures
    // The arrays of the layered runs, in the order the last scene drew them, with the pictures each
    // holds (surface serial and mirror version by layer).
    struct LayerArray {
        GLuint texture = 0;
        std::vector<std::pair<uint64_t, uint32_t>> held;
    };
    std::vector<LayerArray> layerArrays;
    size_t layerArraysUsed = 0;  // by the scene being drawn
    // An opaque white texel, sampled by stages that have no texture: in the mirrors' format, so that
    // untextured draws share the variant of textured ones in the same states, and the driver's code.
    GLuint white = 0;
} g_pipeline;

// Null when the variant does not compile; a failed compilation is kept too (a variant without a
// program), so it is not tried again.
Variant* FindVariant(const FragmentKey& key) {
    Pipeline& p = g_pipeline;
    if (p.lastKey && *p.lastKey == key) return p.last;
    const auto [it, added] = p.variants.try_emplace(key);
    Variant& v = it->second;
    p.lastKey = &it->first, p.last = nullptr;
    if (added) {
        v.program = gl::CompileProgram(kDeviceVertexShader, DeviceFragmentShader(key).c_str());
        if (!v.program) return nullptr;
        auto at = [&](const char* name) { return glGetUniformLocation(v.program, name); };
        v.uTarget = at("u_target"), v.uFlip = at("u_flip"), v.uFactor = at("u_factor");
        v.uAlphaRef = at("u_alpha_ref"), v.uFogColor = at("u_fog_color");
        glUseProgram(v.program);
        const GLint units[] = {0, 1};
        glUniform1iv(at("u_texture"), 2, units);
        glUniform1i(at("u_layers"), kLayerUnit);
    }
    if (v.program) p.last = &v;
    return p.last;
}

// The vertex attributes of the bound array read from the buffer, which is left bound.
void PointAttributesAt(GLuint vbo) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(GlVertex), nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex), reinterpret_cast<void*>(16));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex), reinterpret_cast<void*>(20));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(GlVertex), reinterpret_cast<void*>(24));
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, sizeof(GlVertex), reinterpret_cast<void*>(40));
}

// Whether every draw before the fence is done; a missing fence has nothing to wait for. Does not wait.
bool Passed(GLsync fence) {
    if (!fence) return true;
    const GLenum status = glClientWaitSync(fence, 0, 0);
    return status == GL_ALREADY_SIGNALED || status == GL_CONDITION_SATISFIED;
}

// No variant is compiled ahead: on a cold shader cache each costs tens of milliseconds, and the
// states a new device starts with are seldom the ones first drawn.
void MakePipeline() {
    if (g_pipeline.vao && g_pipeline.generation == gl::Generation()) return;
    Pipeline& p = g_pipeline;
    p = Pipeline{};
    p.generation = gl::Generation();
    glGenVertexArrays(1, &p.vao);
    glGenBuffers(2, p.vbos);
    glBindVertexArray(p.vao);
    for (GLuint attribute = 0; attribute < 5; ++attribute) glEnableVertexAttribArray(attribute);
    PointAttributesAt(p.vbos[p.ring]);
    glGenSamplers(kDrawnStages, p.samplers);
    p.canLayer = epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_copy_image");
}

// The opaque white texel, made at its first use.
GLuint WhiteTexel() {
    Pipeline& p = g_pipeline;
    if (p.white) return p.white;
    SurfaceDesc desc;
    desc.width = desc.height = 1;
    desc.pixelFormat = DisplayPixelFormat(32);
    desc.pitch = 4;
    glGenTextures(1, &p.white);
    glBindTexture(GL_TEXTURE_2D, p.white);
    gl::UploadPixels(desc, std::vector<uint8_t>(sizeof(uint32_t), 0xFF));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return p.white;
}

// Vertices stream through a ring of two buffers: each flush writes behind the previous one without
// waiting for the draws that read it. At the end of one buffer the other is taken; its storage is
// written again in place when the draws that read it are done (a frame or more ago), and only
// otherwise, or when it must grow, handed back for new storage (the driver keeps the old one alive
// for draws in flight): allocating and clearing new storage at every wrap costs more than the drawing.
// The vertex array must be bound; the ring's buffer is left bound. Returns the first vertex written.
GLint StreamVertices(const VertexStore& vertices) {
    Pipeline& p = g_pipeline;
    const auto count = GLsizeiptr(vertices.Size());
    const auto bytes = GLsizeiptr(sizeof(GlVertex)) * count;
    glBindBuffer(GL_ARRAY_BUFFER, p.vbos[p.ring]);
    if (p.ringHead + count > p.capacities[p.ring]) {
        const GLsizeiptr wanted = std::max({std::min(2 * p.capacities[p.ring], kRingLargestVertices),
                                            kRingFirstVertices, GLsizeiptr(std::bit_ceil(size_t(count)))});
        if (p.drawnFences[p.ring]) glDeleteSync(p.drawnFences[p.ring]);
        p.drawnFences[p.ring] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        p.ring ^= 1;
        PointAttributesAt(p.vbos[p.ring]);
        if (p.capacities[p.ring] < wanted || !Passed(p.drawnFences[p.ring])) {
            p.capacities[p.ring] = std::max(p.capacities[p.ring], wanted);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(GlVertex)) * p.capacities[p.ring], nullptr,
                         GL_STREAM_DRAW);
        }
        p.ringHead = 0;
    }
    const GLintptr offset = GLintptr(sizeof(GlVertex)) * p.ringHead;
    void* at = glMapBufferRange(GL_ARRAY_BUFFER, offset, bytes,
                                GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (at) {
        std::memcpy(at, vertices.begin(), size_t(bytes));
        glUnmapBuffer(GL_ARRAY_BUFFER);
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes, vertices.begin());
    }
    const auto first = GLint(p.ringHead);
    p.ringHead += count;
    return first;
}

// Binds the next array of the scene holding the layers' mirrors in their order; false when a mirror
// cannot be made. Each layered run of a scene has an array of its own, kept for the next scene: the
// same run drawn again (frame after frame) finds its pictures in place, and no array that a draw of
// this scene reads is written, which would make the renderer finish the scene half-way.
bool FillLayerArray(const std::vector<Surface*>& layers) {
    Pipeline& p = g_pipeline;
    if (p.layerArraysUsed == kMostLayerArrays) p.layerArraysUsed = 0;
    if (p.layerArraysUsed == p.layerArrays.size()) glGenTextures(1, &p.layerArrays.emplace_back().texture);
    Pipeline::LayerArray& array = p.layerArrays[p.layerArraysUsed++];
    bool held = array.held.size() == layers.size();
    for (size_t i = 0; i < layers.size(); ++i) {
        if (!gl::Mirror(layers[i])) {
            array.held.clear();
            return false;
        }
        const SurfaceGl& mirror = SurfaceAccess::Gl(layers[i]);
        held = held && array.held[i] == std::pair(mirror.serial, mirror.mirrorVersion);
    }
    glActiveTexture(GL_TEXTURE0 + kLayerUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, array.texture);
    if (held) return true;
    const SurfaceDesc& first = SurfaceAccess::Desc(layers.front());
    const auto width = GLsizei(first.width), height = GLsizei(first.height);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, width, height, GLsizei(layers.size()), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, 0);
    array.held.clear();
    for (size_t i = 0; i < layers.size(); ++i) {
        const SurfaceGl& mirror = SurfaceAccess::Gl(layers[i]);
        glCopyImageSubData(mirror.mirrorTex, GL_TEXTURE_2D, 0, 0, 0, 0, array.texture, GL_TEXTURE_2D_ARRAY, 0,
                           0, 0, GLint(i), width, height, 1);
        array.held.emplace_back(mirror.serial, mirror.mirrorVersion);
    }
    return true;
}

// The arrays the scene did not use are let go; the next scene starts with the first. A scene without
// layered draws (the cursor's, drawn after the frame's own) leaves them to the next frame.
void EndLayerArrays() {
    Pipeline& p = g_pipeline;
    if (!gl::OnMainThread() || p.layerArraysUsed == 0) return;
    for (size_t i = p.layerArraysUsed; i < p.layerArrays.size(); ++i)
        glDeleteTextures(1, &p.layerArrays[i].texture);
    p.layerArrays.resize(std::min(p.layerArrays.size(), p.layerArraysUsed));
    p.layerArraysUsed = 0;
}

// Textures that one layered draw can hold together.
bool LayerAlike(const Surface* a, const Surface* b) {
    const SurfaceDesc &da = SurfaceAccess::Desc(a), &db = SurfaceAccess::Desc(b);
    return da.width == db.width && da.height == db.height &&
           (da.flags & DDSD_CKSRCBLT) == (db.flags & DDSD_CKSRCBLT);
}

// The bytes of a D3DFVF_TLVERTEX and of a D3DFVF_TLVERTEX2 vertex.
constexpr uint32_t kTLVertexBytes = 32, kTLVertex2Bytes = 40;

// Copies the vertices of one primitive in drawing order; the stride is fixed at compile time so that
// each copy is a few moves rather than a library call per vertex.
template <uint32_t kStride>
void AppendVertices(GlVertex* out, const uint8_t* vertices, const uint32_t* order, uint32_t count,
                    float layer) {
    static_assert(kStride <= offsetof(GlVertex, layer));
    for (uint32_t i = 0; i < count; ++i) {
        GlVertex& v = out[i];
        v.u1 = v.v1 = 0.0f;
        std::memcpy(static_cast<void*>(&v), vertices + size_t(order[i]) * kStride, kStride);
        v.layer = layer;
    }
}

// Drawing reads no render state above these.
constexpr uint32_t kDrawnRenderStates = 64;
static_assert(D3DRENDERSTATE_TEXTUREFACTOR < kDrawnRenderStates);

// What a run of gathered vertices is drawn with, kept until its flush. Surfaces are counted.
struct RunState {
    Surface* target;
    Viewport viewport;
    uint32_t renderStates[kDrawnRenderStates];
    uint32_t stageStates[kDrawnStages][kStageStateCount];
    Surface* textures[kDrawnStages];
    // The stage-0 textures of the run when they differ, which its vertices name by index.
    std::vector<Surface*> layers;
    // Every vertex has full diffuse alpha; asked only of runs that test or blend by alpha.
    bool diffuseOpaque;
    // The device has presented a frame, after which draws of full alpha may be copies.
    bool copiesAllowed;
};

struct Run {
    RunState state;
    GLint first;
    GLsizei count;
};

// Binds the run's target, states and textures; false when they have no shader to draw with.
bool ApplyState(const RunState& state);

// A texture argument whose alpha is the texel's own.
bool TexelAlpha(uint32_t argument) { return (argument & ~D3DTA_ALPHAREPLICATE) == D3DTA_TEXTURE; }

// The alpha test fails every fragment whose alpha is zero.
bool ZeroAlphaFails(const uint32_t* rs) {
    if (!rs[D3DRENDERSTATE_ALPHATESTENABLE]) return false;
    const uint32_t func = rs[D3DRENDERSTATE_ALPHAFUNC], ref = rs[D3DRENDERSTATE_ALPHAREF] & 0xFF;
    return func == D3DCMP_NEVER || func == D3DCMP_GREATER ||
           ((func == D3DCMP_GREATEREQUAL || func == D3DCMP_EQUAL) && ref > 0);
}

// A run that the alpha test discards whole: its fragments take stage 0's texel alpha (times something
// of at most one) and every texel it reads is fully transparent. Such a draw changes neither colour nor
// depth, yet the renderer would shade each pixel it covers.
bool DrawsNothing(const RunState& state) {
    const uint32_t* rs = state.renderStates;
    if (rs[D3DRENDERSTATE_ALPHATESTENABLE] && rs[D3DRENDERSTATE_ALPHAFUNC] == D3DCMP_NEVER) return true;
    const uint32_t *st0 = state.stageStates[0], *st1 = state.stageStates[1];
    const uint32_t op = st0[D3DTSS_ALPHAOP];
    const bool texelAlpha = op == D3DTOP_SELECTARG1   ? TexelAlpha(st0[D3DTSS_ALPHAARG1])
                            : op == D3DTOP_SELECTARG2 ? TexelAlpha(st0[D3DTSS_ALPHAARG2])
                            : op == D3DTOP_MODULATE || op == D3DTOP_MODULATE2X || op == D3DTOP_MODULATE4X
                                ? TexelAlpha(st0[D3DTSS_ALPHAARG1]) || TexelAlpha(st0[D3DTSS_ALPHAARG2])
                                : false;
    // A border colour reaches the samples outside the texture.
    if (!ZeroAlphaFails(rs) || st0[D3DTSS_COLOROP] == D3DTOP_DISABLE || !texelAlpha ||
        st0[D3DTSS_ADDRESSU] == D3DTADDRESS_BORDER || st0[D3DTSS_ADDRESSV] == D3DTADDRESS_BORDER ||
        (st1[D3DTSS_COLOROP] != D3DTOP_DISABLE && st1[D3DTSS_ALPHAOP] != D3DTOP_DISABLE))
        return false;
    // Key texels are drawn opaque black where the colour key is off.
    const auto clear = [](Surface* texture) {
        return texture && !(SurfaceAccess::Desc(texture).flags & DDSD_CKSRCBLT) && gl::Mirror(texture) &&
               SurfaceAccess::Gl(texture).mirrorClear;
    };
    return state.layers.empty() ? clear(state.textures[0])
                                : std::all_of(state.layers.begin(), state.layers.end(), clear);
}

// Clears mask's buffers of target within each rectangle, the clear values set already.
void ClearRects(const SurfaceGl& target, std::span<const Rect> rects, GLbitfield mask) {
    gl::BindTarget(target);
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& r : rects) {
        // The window's drawable may be larger than its surface: rows count from its real bottom.
        glScissor(r.left, gl::GlY(target, r), r.right - r.left, r.bottom - r.top);
        glClear(mask);
    }
    glDisable(GL_SCISSOR_TEST);
}

// The window's frame buffer has a depth buffer of its own.
bool HasDepth(Surface* target) { return SurfaceAccess::Z(target) || SurfaceAccess::Gl(target).fbo == 0; }

// The run's draws test depth (and so may write it): its target has a depth buffer and the test is on.
bool DepthTested(const RunState& state) {
    return HasDepth(state.target) && state.renderStates[D3DRENDERSTATE_ZENABLE];
}

// Every texel stage s reads has full alpha once sampled: the white texel standing in for a missing
// texture, a keyed texture's (the shader makes each opaque or discards it), or mirrors all opaque read
// without a border colour.
bool TexelsOpaque(const RunState& state, uint32_t s) {
    Surface* const texture = state.textures[s];
    if (!texture || !gl::Mirror(texture) || (SurfaceAccess::Desc(texture).flags & DDSD_CKSRCBLT)) return true;
    const uint32_t* st = state.stageStates[s];
    if (st[D3DTSS_ADDRESSU] == D3DTADDRESS_BORDER || st[D3DTSS_ADDRESSV] == D3DTADDRESS_BORDER) return false;
    const auto opaque = [](Surface* t) { return gl::Mirror(t) && SurfaceAccess::Gl(t).mirrorOpaque; };
    return s == 0 && !state.layers.empty() ? std::all_of(state.layers.begin(), state.layers.end(), opaque)
                                           : opaque(texture);
}

// Every fragment of the run leaves the stages with an alpha of exactly one: each stage's alpha keeps,
// selects or multiplies values known to be one.
bool FragmentsOpaque(const RunState& state) {
    bool current = state.diffuseOpaque;
    for (uint32_t s = 0; s < kDrawnStages && state.stageStates[s][D3DTSS_COLOROP] != D3DTOP_DISABLE; ++s) {
        const uint32_t* st = state.stageStates[s];
        const auto one = [&](uint32_t argument) {
            switch (argument & ~D3DTA_ALPHAREPLICATE) {
                case D3DTA_DIFFUSE: return state.diffuseOpaque;
                case D3DTA_CURRENT: return current;
                case D3DTA_TEXTURE: return TexelsOpaque(state, s);
                case D3DTA_TFACTOR: return state.renderStates[D3DRENDERSTATE_TEXTUREFACTOR] >> 24 == 0xFF;
                default: return false;
            }
        };
        switch (st[D3DTSS_ALPHAOP]) {
            case D3DTOP_DISABLE: break;
            case D3DTOP_SELECTARG1: current = one(st[D3DTSS_ALPHAARG1]); break;
            case D3DTOP_SELECTARG2: current = one(st[D3DTSS_ALPHAARG2]); break;
            case D3DTOP_MODULATE: current = one(st[D3DTSS_ALPHAARG1]) && one(st[D3DTSS_ALPHAARG2]); break;
            default: current = false;
        }
    }
    return current;
}

// Whether full alpha passes the alpha test, compared as the shader compares.
bool FullAlphaPasses(const uint32_t* rs) {
    const uint32_t ref = rs[D3DRENDERSTATE_ALPHAREF] & 0xFF;
    switch (rs[D3DRENDERSTATE_ALPHAFUNC]) {
        case D3DCMP_NEVER:
        case D3DCMP_LESS: return false;
        case D3DCMP_EQUAL:
        case D3DCMP_LESSEQUAL: return ref == 0xFF;
        case D3DCMP_GREATER:
        case D3DCMP_NOTEQUAL: return ref != 0xFF;
        default: return true;
    }
}

// Writes the triangle-list order of a list, strip or fan; false when an index is past the vertices.
bool TriangleOrder(uint32_t type, const uint16_t* indices, uint32_t vertexCount, uint32_t triangles,
                   uint32_t* out) {
    auto index = [&](uint32_t i) -> uint32_t { return indices ? indices[i] : i; };
    for (uint32_t t = 0, i = 0; t < triangles; ++t, type == D3DPT_TRIANGLELIST ? i += 3 : ++i) {
        uint32_t a = index(i), b = index(i + 1), c = index(i + 2);
        if (type == D3DPT_TRIANGLEFAN) a = index(0), b = index(i + 1), c = index(i + 2);
        if (type == D3DPT_TRIANGLESTRIP && (i & 1)) std::swap(a, b);  // strips alternate their winding
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) return false;
        *out++ = a, *out++ = b, *out++ = c;
    }
    return true;
}

void ReleaseRun(RunState& s) {
    s.target->Release();
    for (Surface* t : s.textures)
        if (t) t->Release();
    for (Surface* t : s.layers) t->Release();
    s.layers.clear();
}

}  // namespace

struct Device3D::Batch {
    VertexStore vertices;               // of every run since the last flush
    std::vector<uint32_t> order;        // scratch: triangle-list order of one indexed primitive
    std::vector<uint32_t> patterns[3];  // of unindexed lists, strips and fans, as long as yet drawn
    std::vector<Run> runs;              // closed, in drawing order
    size_t runStart = 0;                // the first vertex of the run being gathered
    // Counted: the layers of the run being gathered; empty while it keeps to m_textures[0].
    std::vector<Surface*> layers;
    float layer = 0;  // of the vertices appended now
    // Where each of the layers sits, found by the texture's address in a table at most half full, so
    // that a run of many textures finds each in a probe or two.
    static constexpr size_t kLayerSlots = 2 * kMostLayers;
    Surface* slotLayer[kLayerSlots] = {};
    uint8_t slotAt[kLayerSlots];
    uint8_t layerSlot[kMostLayers];  // each layer's slot, to empty the table when the run ends
    static_assert(kLayerSlots <= 256);

    // A depth and stencil clear not made yet: it waits for the first draw that tests depth on its
    // target, so a frame that draws none there (the windows composed over a kept screen) never makes
    // it. Its target is counted.
    struct DepthClear {
        Surface* target = nullptr;
        std::vector<Rect> rects;
        GLbitfield mask = 0;
        float z = 1.0f;
        uint32_t stencil = 0;
    } depthClear;

    bool Gathering() const { return vertices.Size() > runStart; }
    void ForgetDepthClear() {
        if (depthClear.target) depthClear.target->Release();
        depthClear.target = nullptr;
        depthClear.rects.clear();
    }
    void MakeDepthClear() {
        if (!depthClear.target) return;
        glClearDepth(depthClear.z);
        glClearStencil(GLint(depthClear.stencil));
        glDepthMask(GL_TRUE);
        ClearRects(SurfaceAccess::Gl(depthClear.target), depthClear.rects, depthClear.mask);
        ForgetDepthClear();
    }
    // A later clear of all the waiting one covers, on the same target, replaces it; any other makes
    // the waiting one first.
    void DeferDepthClear(Surface* target, std::span<const Rect> rects, GLbitfield mask, float z,
                         uint32_t stencil) {
        const auto covered = [&](const Rect& r) {
            return std::any_of(rects.begin(), rects.end(), [&](const Rect& c) {
                return c.left <= r.left && c.top <= r.top && c.right >= r.right && c.bottom >= r.bottom;
            });
        };
        if (depthClear.target == target && (depthClear.mask & ~mask) == 0 &&
            std::all_of(depthClear.rects.begin(), depthClear.rects.end(), covered))
            ForgetDepthClear();
        MakeDepthClear();
        target->AddRef();
        depthClear.target = target;
        depthClear.rects.assign(rects.begin(), rects.end());
        depthClear.mask = mask, depthClear.z = z, depthClear.stencil = stencil;
    }
    // The slot holding texture, or the empty one where it would go.
    size_t Slot(const Surface* texture) const {
        size_t i =
            size_t((uintptr_t(texture) * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(kLayerSlots)));
        while (slotLayer[i] && slotLayer[i] != texture) i = (i + 1) % kLayerSlots;
        return i;
    }
    void AddLayer(Surface* texture) {
        const size_t slot = Slot(texture);
        slotLayer[slot] = texture;
        slotAt[slot] = uint8_t(layers.size());
        layerSlot[layers.size()] = uint8_t(slot);
        texture->AddRef();
        layers.push_back(texture);
    }
    // JoinLayers for a texture not among the layers yet, out of its way: the way of a texture already
    // among them then saves no registers.
    [[gnu::noinline]] bool JoinNewLayer(Surface* texture, Surface* current) {
        if (!LayerAlike(texture, current)) return false;
        const SurfaceDesc& desc = SurfaceAccess::Desc(texture);
        const size_t layerBytes = size_t(desc.width) * desc.height * 4;
        if (layers.empty()) {
            if (2 * layerBytes > kMostLayerBytes) return false;
            AddLayer(current);
        }
        const size_t slot = Slot(texture);
        if (!slotLayer[slot]) {
            const size_t count = layers.size();
            if (count == kMostLayers || (count + 1) * layerBytes > kMostLayerBytes) return false;
            AddLayer(texture);
        }
        layer = float(slotAt[slot]);
        return true;
    }
    void UnslotLayers() {
        for (size_t i = 0; i < layers.size(); ++i) slotLayer[layerSlot[i]] = nullptr;
    }
    void ForgetLayers() {
        UnslotLayers();
        for (Surface* s : layers) s->Release();
        layers.clear();
        layer = 0;
    }
    void Forget() {
        for (Run& run : runs) ReleaseRun(run.state);
        runs.clear();
        vertices.Clear();
        runStart = 0;
        ForgetLayers();
    }
};

// --- creation

HRESULT Direct3D::CreateDevice(const Guid&, Surface* target, Device3D** out) {
    if (!out) return DDERR_INVALIDPARAMS;
    *out = nullptr;
    if (!target || !SurfaceAccess::Gl(target).target || !gl::OnMainThread()) return DDERR_INVALIDPARAMS;
    MakePipeline();
    *out = new Device3D(m_owner, target);
    return DD_OK;
}

Device3D::Device3D(DirectDraw* owner, Surface* target)
    : m_owner(owner), m_target(target), m_batch(new Batch), m_presentedBefore(FramesPresented()) {
    m_owner->AddRef();
    m_target->AddRef();
    m_viewport.width = target->m_desc.width;
    m_viewport.height = target->m_desc.height;
    // The documented defaults of the states the client leaves alone.
    m_renderStates[D3DRENDERSTATE_ZENABLE] = 1;
    m_renderStates[D3DRENDERSTATE_ZWRITEENABLE] = 1;
    m_renderStates[D3DRENDERSTATE_SRCBLEND] = D3DBLEND_ONE;
    m_renderStates[D3DRENDERSTATE_DESTBLEND] = D3DBLEND_ZERO;
    m_renderStates[D3DRENDERSTATE_CULLMODE] = D3DCULL_CCW;
    m_renderStates[D3DRENDERSTATE_ZFUNC] = D3DCMP_LESSEQUAL;
    m_renderStates[D3DRENDERSTATE_ALPHAFUNC] = D3DCMP_ALWAYS;
    m_renderStates[D3DRENDERSTATE_TEXTUREFACTOR] = 0xFFFFFFFF;
    for (uint32_t s = 0; s < kStageCount; ++s) {
        uint32_t* st = m_stageStates[s];
        st[D3DTSS_COLOROP] = s == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
        st[D3DTSS_ALPHAOP] = s == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
        st[D3DTSS_COLORARG1] = st[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
        st[D3DTSS_COLORARG2] = st[D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
        st[D3DTSS_TEXCOORDINDEX] = s;
        st[D3DTSS_ADDRESSU] = st[D3DTSS_ADDRESSV] = D3DTADDRESS_WRAP;
        st[D3DTSS_MAGFILTER] = D3DTFG_POINT;
        st[D3DTSS_MINFILTER] = D3DTFN_POINT;
        st[D3DTSS_MIPFILTER] = D3DTFP_NONE;
    }
    gl::SetActiveDevice(this);
}

Device3D::~Device3D() {
    gl::SetActiveDevice(nullptr);
    for (Surface*& t : m_textures)
        if (t) t->Release(), t = nullptr;
    m_batch->Forget();
    m_batch->ForgetDepthClear();
    m_target->Release();
    delete m_batch;
    m_owner->Release();
}

HRESULT Device3D::GetCaps(DeviceDesc* out) const {
    if (!out) return DDERR_INVALIDPARAMS;
    *out = DeviceDesc{};
    out->triRasterCaps = D3DPRASTERCAPS_FOGVERTEX;
    out->triTextureFilterCaps = 0x3;  // nearest and linear; textures have one level here
    out->textureOpCaps = 0x3FFFF | D3DTEXOPCAPS_MODULATEALPHA_ADDCOLOR;
    out->maxTextureBlendStages = out->maxSimultaneousTextures = kDrawnStages;
    out->minTextureWidth = out->minTextureHeight = 1;
    out->maxTextureWidth = out->maxTextureHeight = uint32_t(std::min(gl::MaxTextureSize(), 4096));
    return DD_OK;
}

HRESULT Device3D::EnumTextureFormats(EnumPixelFormatsCallback callback, void* context) {
    const uint32_t argb = DDPF_RGB | DDPF_ALPHAPIXELS;
    PixelFormat formats[] = {{argb, 16, 0x7C00, 0x3E0, 0x1F, 0x8000},
                             {argb, 16, 0xF00, 0xF0, 0xF, 0xF000},
                             {DDPF_RGB, 16, 0xF800, 0x7E0, 0x1F, 0},
                             {DDPF_RGB, 16, 0x7C00, 0x3E0, 0x1F, 0},
                             {argb, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000}};
    for (PixelFormat& f : formats)
        if (callback(&f, context) == D3DENUMRET_CANCEL) break;
    return DD_OK;
}

// --- states

HRESULT Device3D::SetViewport(const Viewport& v) {
    if (v.width == 0 || v.height == 0 || v.x + v.width > m_target->m_desc.width ||
        v.y + v.height > m_target->m_desc.height)
        return DDERR_INVALIDPARAMS;
    CloseRun();
    m_viewport = v;
    return DD_OK;
}

HRESULT Device3D::SetRenderTarget(Surface* target, uint32_t) {
    if (!target || !target->IsTarget()) return DDERR_INVALIDPARAMS;
    CloseRun();
    target->AddRef();
    m_target->Release();
    m_target = target;
    return DD_OK;
}

HRESULT Device3D::SetRenderState(uint32_t state, uint32_t value) {
    if (state >= kRenderStateCount) return DDERR_INVALIDPARAMS;
    if (m_renderStates[state] != value) CloseRun(), m_renderStates[state] = value;
    return DD_OK;
}

HRESULT Device3D::GetRenderState(uint32_t state, uint32_t* value) const {
    if (state >= kRenderStateCount || !value) return DDERR_INVALIDPARAMS;
    *value = m_renderStates[state];
    return DD_OK;
}

HRESULT Device3D::SetTextureStageState(uint32_t stage, uint32_t state, uint32_t value) {
    if (stage >= kStageCount || state >= kStageStateCount) return DDERR_INVALIDPARAMS;
    if (state == D3DTSS_ADDRESS) {
        SetTextureStageState(stage, D3DTSS_ADDRESSU, value);
        SetTextureStageState(stage, D3DTSS_ADDRESSV, value);
    }
    if (m_stageStates[stage][state] != value) CloseRun(), m_stageStates[stage][state] = value;
    return DD_OK;
}

HRESULT Device3D::GetTextureStageState(uint32_t stage, uint32_t state, uint32_t* value) const {
    if (stage >= kStageCount || state >= kStageStateCount || !value) return DDERR_INVALIDPARAMS;
    *value = m_stageStates[stage][state];
    return DD_OK;
}

HRESULT Device3D::SetTexture(uint32_t stage, Surface* texture) {
    if (stage >= kStageCount || (texture && texture->IsTarget())) return DDERR_INVALIDPARAMS;
    if (m_textures[stage] != texture) ReplaceTexture(stage, texture, stage == 0 && Layering());
    return DD_OK;
}

void Device3D::ReplaceTexture(uint32_t stage, Surface* texture, bool layering) {
    if (!layering || !JoinLayers(texture)) CloseRun();
    if (texture) texture->AddRef();
    if (m_textures[stage]) m_textures[stage]->Release();
    m_textures[stage] = texture;
}

// The first frame draws plain: the layered shader would be one more compiled before it shows.
bool Device3D::Layering() { return g_pipeline.canLayer && FramesPresented() != 0; }

bool Device3D::JoinLayers(Surface* texture) {
    Batch& b = *m_batch;
    Surface* current = m_textures[0];
    if (!b.Gathering() || !texture || !current) return false;
    // A texture already among the layers was alike when it joined.
    if (!b.layers.empty()) {
        const size_t slot = b.Slot(texture);
        if (b.slotLayer[slot]) {
            b.layer = float(b.slotAt[slot]);
            return true;
        }
    }
    return b.JoinNewLayer(texture, current);
}

HRESULT Device3D::SetTransform(uint32_t which, const float*) {
    return which >= 1 && which <= 3 ? DD_OK : DDERR_INVALIDPARAMS;
}

HRESULT Device3D::SetLight(uint32_t index, const Light7& light) {
    if (index >= kLightCount) return DDERR_INVALIDPARAMS;
    m_lights[index] = light;
    return DD_OK;
}

HRESULT Device3D::GetLight(uint32_t index, Light7* out) const {
    if (index >= kLightCount || !out) return DDERR_INVALIDPARAMS;
    *out = m_lights[index];
    return DD_OK;
}

HRESULT Device3D::LightEnable(uint32_t index, bool enable) {
    if (index >= kLightCount) return DDERR_INVALIDPARAMS;
    m_lightOn[index] = enable;
    return DD_OK;
}

HRESULT Device3D::GetLightEnable(uint32_t index, bool* out) const {
    if (index >= kLightCount || !out) return DDERR_INVALIDPARAMS;
    *out = m_lightOn[index];
    return DD_OK;
}

// --- scenes and clears

HRESULT Device3D::BeginScene() {
    if (m_inScene) return D3DERR_SCENE_IN_SCENE;
    m_inScene = true;
    return DD_OK;
}

HRESULT Device3D::EndScene() {
    if (!m_inScene) return D3DERR_SCENE_NOT_IN_SCENE;
    Flush();
    EndLayerArrays();
    m_inScene = false;
    gl::CollectGarbage();
    return DD_OK;
}

HRESULT Device3D::Clear(uint32_t count, const Rect* rects, uint32_t flags, uint32_t color, float z,
                        uint32_t stencil) {
    Flush();
    const bool hasDepth = HasDepth(m_target);
    GLbitfield depthMask = 0;
    if ((flags & D3DCLEAR_ZBUFFER) && hasDepth) depthMask |= GL_DEPTH_BUFFER_BIT;
    if ((flags & D3DCLEAR_STENCIL) && hasDepth) depthMask |= GL_STENCIL_BUFFER_BIT;
    const Rect whole{int32_t(m_viewport.x), int32_t(m_viewport.y), int32_t(m_viewport.x + m_viewport.width),
                     int32_t(m_viewport.y + m_viewport.height)};
    const std::span<const Rect> cleared = count ? std::span(rects, count) : std::span(&whole, 1);
    if (depthMask) m_batch->DeferDepthClear(m_target, cleared, depthMask, z, stencil);
    if (!(flags & D3DCLEAR_TARGET)) return DD_OK;
    float c[4];
    ArgbToFloats(color, c);
    glClearColor(c[0], c[1], c[2], 1.0f);  // the display formats have no alpha: it reads as opaque
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    ClearRects(SurfaceAccess::Gl(m_target), cleared, GL_COLOR_BUFFER_BIT);
    return DD_OK;
}

// --- primitives

HRESULT Device3D::DrawPrimitive(uint32_t type, uint32_t fvf, const void* vertices, uint32_t count,
                                uint32_t flags) {
    return DrawIndexedPrimitive(type, fvf, vertices, count, nullptr, count, flags);
}

inline void Device3D::Append(const uint8_t* vertices, uint32_t stride, const uint32_t* order,
                             uint32_t count) {
    GlVertex* out = m_batch->vertices.Grow(count);
    if (stride == kTLVertexBytes)
        AppendVertices<kTLVertexBytes>(out, vertices, order, count, m_batch->layer);
    else
        AppendVertices<kTLVertex2Bytes>(out, vertices, order, count, m_batch->layer);
}

// Inlined where the list loop calls it with a fixed stride, saving a call a primitive.
[[gnu::always_inline]] inline HRESULT Device3D::Gather(uint32_t type, uint32_t stride, const void* vertices,
                                                       uint32_t vertexCount, const uint16_t* indices,
                                                       uint32_t indexCount) {
    if (!vertices || type < D3DPT_TRIANGLELIST || type > D3DPT_TRIANGLEFAN) return DDERR_INVALIDPARAMS;
    const uint32_t triangles = indexCount < 3               ? 0
                               : type == D3DPT_TRIANGLELIST ? indexCount / 3
                                                            : indexCount - 2;
    Batch& b = *m_batch;
    const uint32_t* order;
    if (indices) {
        b.order.resize(size_t(triangles) * 3);
        if (!TriangleOrder(type, indices, vertexCount, triangles, b.order.data())) return DDERR_INVALIDPARAMS;
        order = b.order.data();
    } else {
        // Without indices the order depends on the type and count alone, and a shorter one is the
        // start of a longer: one pattern per type serves every primitive.
        const uint32_t most = type == D3DPT_TRIANGLELIST ? 3 * triangles - 1 : triangles + 1;
        if (triangles && most >= vertexCount) return DDERR_INVALIDPARAMS;
        std::vector<uint32_t>& pattern = b.patterns[type - D3DPT_TRIANGLELIST];
        if (pattern.size() < size_t(triangles) * 3) {
            pattern.resize(size_t(triangles) * 3);
            TriangleOrder(type, nullptr, vertexCount, triangles, pattern.data());
        }
        order = pattern.data();
    }
    Append(static_cast<const uint8_t*>(vertices), stride, order, triangles * 3);
    return DD_OK;
}

HRESULT Device3D::DrawIndexedPrimitive(uint32_t type, uint32_t fvf, const void* vertices,
                                       uint32_t vertexCount, const uint16_t* indices, uint32_t indexCount,
                                       uint32_t) {
    if (!m_inScene) return D3DERR_SCENE_NOT_IN_SCENE;
    if (fvf != D3DFVF_TLVERTEX && fvf != D3DFVF_TLVERTEX2) return DDERR_INVALIDPARAMS;
    return Gather(type, fvf == D3DFVF_TLVERTEX ? kTLVertexBytes : kTLVertex2Bytes, vertices, vertexCount,
                  indices, indexCount);
}

void Device3D::DrawTexturedPrimitives(std::span<const TexturedPrimitive> primitives) {
    // Asked once: nothing here presents a frame or changes the context.
    const bool layering = Layering();
    for (const TexturedPrimitive& p : primitives) {
        // As SetTexture, which refuses a render target.
        if (p.texture != m_textures[0] && !(p.texture && SurfaceAccess::Gl(p.texture).target))
            ReplaceTexture(0, p.texture, layering);
        if (p.vertexCount && m_inScene)
            Gather(p.type, kTLVertexBytes, p.vertices, p.vertexCount, p.indices, p.indexCount);
    }
}

void Device3D::CloseRun() {
    Batch& b = *m_batch;
    if (!b.Gathering()) return;
    Run& run = b.runs.emplace_back();
    RunState& s = run.state;
    s.target = m_target;
    s.target->AddRef();
    s.viewport = m_viewport;
    std::copy_n(m_renderStates, kDrawnRenderStates, s.renderStates);
    for (uint32_t stage = 0; stage < kDrawnStages; ++stage) {
        std::copy_n(m_stageStates[stage], kStageStateCount, s.stageStates[stage]);
        s.textures[stage] = m_textures[stage];
        if (s.textures[stage]) s.textures[stage]->AddRef();
    }
    b.UnslotLayers();
    s.layers.swap(b.layers);
    b.layer = 0;
    s.copiesAllowed = FramesPresented() > m_presentedBefore;
    s.diffuseOpaque =
        (m_renderStates[D3DRENDERSTATE_ALPHATESTENABLE] || m_renderStates[D3DRENDERSTATE_ALPHABLENDENABLE]) &&
        std::all_of(b.vertices.begin() + ptrdiff_t(b.runStart), b.vertices.end(),
                    [](const GlVertex& v) { return v.diffuse >> 24 == 0xFF; });
    run.first = GLint(b.runStart);
    run.count = GLsizei(b.vertices.Size() - b.runStart);
    b.runStart = b.vertices.Size();
}

void Device3D::Flush() {
    CloseRun();
    Batch& b = *m_batch;
    if (b.runs.empty() || !gl::OnMainThread()) return;
    glBindVertexArray(g_pipeline.vao);
    const GLint base = StreamVertices(b.vertices);
    for (const Run& run : b.runs) {
        if (DrawsNothing(run.state) || (!run.state.layers.empty() && !FillLayerArray(run.state.layers)))
            continue;
        if (run.state.target == b.depthClear.target && DepthTested(run.state)) b.MakeDepthClear();
        if (ApplyState(run.state)) glDrawArrays(GL_TRIANGLES, base + run.first, run.count);
    }
    b.Forget();
}

namespace {

bool ApplyState(const RunState& state) {
    Pipeline& p = g_pipeline;
    const SurfaceGl& target = SurfaceAccess::Gl(state.target);
    const uint32_t* rs = state.renderStates;
    const Viewport& viewport = state.viewport;
    const gl::TargetSize size = gl::BindTarget(target);
    glEnable(GL_SCISSOR_TEST);
    const int vy = target.fbo ? int(viewport.y) : size.height - int(viewport.y + viewport.height);
    glScissor(GLint(viewport.x), vy, GLsizei(viewport.width), GLsizei(viewport.height));

    // Stages: the first disabled one ends the chain; the states of the stages after it are left out of
    // the key, as nothing reads them.
    FragmentKey key;
    while (key.stages < int(kDrawnStages) && state.stageStates[key.stages][D3DTSS_COLOROP] != D3DTOP_DISABLE)
        ++key.stages;
    for (int s = 0; s < int(kDrawnStages); ++s) {
        const uint32_t* st = state.stageStates[s];
        glActiveTexture(GL_TEXTURE0 + s);
        Surface* const bound = state.textures[s];
        const GLuint mirror = bound ? gl::Mirror(bound) : 0;
        const bool standIn = !mirror && s < key.stages;
        const bool keyed = mirror && (SurfaceAccess::Desc(bound).flags & DDSD_CKSRCBLT);
        glBindTexture(GL_TEXTURE_2D, standIn ? WhiteTexel() : mirror);
        const GLuint sampler = p.samplers[s];
        glBindSampler(GLuint(s), sampler);
        if (s < key.stages) {
            key.color[s][0] = GLint(st[D3DTSS_COLOROP]), key.color[s][1] = GLint(st[D3DTSS_COLORARG1]);
            key.color[s][2] = GLint(st[D3DTSS_COLORARG2]),
            key.color[s][3] = GLint(st[D3DTSS_TEXCOORDINDEX] & 1);
            key.alpha[s][0] = GLint(st[D3DTSS_ALPHAOP]), key.alpha[s][1] = GLint(st[D3DTSS_ALPHAARG1]);
            key.alpha[s][2] = GLint(st[D3DTSS_ALPHAARG2]);
            key.kind[s] = keyed ? 2 : 1;
            if (key.kind[s] == 2 && rs[D3DRENDERSTATE_COLORKEYENABLE]) key.colorKey = 1;
        }
        if (s == 0 && !state.layers.empty()) key.layered = 1, glBindSampler(kLayerUnit, sampler);
        // The white texel must not be filtered with a border colour.
        auto address = [&](uint32_t a) {
            return standIn && Address(a) == GL_CLAMP_TO_BORDER ? GL_CLAMP_TO_EDGE : Address(a);
        };
        Pipeline::SamplerState want{address(st[D3DTSS_ADDRESSU]),
                                    address(st[D3DTSS_ADDRESSV]),
                                    st[D3DTSS_MAGFILTER] == D3DTFG_POINT ? GL_NEAREST : GL_LINEAR,
                                    st[D3DTSS_MINFILTER] == D3DTFN_POINT ? GL_NEAREST : GL_LINEAR,
                                    {}};
        ArgbToFloats(st[D3DTSS_BORDERCOLOR], want.border);
        if (p.samplersSet[s] && p.samplerStates[s] == want) continue;
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, want.wrapS);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, want.wrapT);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, want.mag);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, want.min);
        glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, want.border);
        p.samplerStates[s] = want, p.samplersSet[s] = true;
    }
    // Fragments all of full alpha need no test that full alpha passes, and blend by it as a copy. Only
    // once a frame is up: a driver builds its code for a state the first time a draw needs it, and on
    // a first start that build is a good part of the wait for the first frame. Blended, the first
    // frame's opaque windows share the build the texel calibration made for the translucent ones, and
    // the screen comes up a build sooner; copies only make the frames after it cheaper.
    const bool opaque = state.copiesAllowed &&
                        (rs[D3DRENDERSTATE_ALPHATESTENABLE] || rs[D3DRENDERSTATE_ALPHABLENDENABLE]) &&
                        FragmentsOpaque(state);
    if (rs[D3DRENDERSTATE_ALPHATESTENABLE] && !(opaque && FullAlphaPasses(rs)))
        key.alphaTest = 1, key.alphaFunc = GLint(rs[D3DRENDERSTATE_ALPHAFUNC]);
    key.specular = rs[D3DRENDERSTATE_SPECULARENABLE] != 0;
    key.fog = rs[D3DRENDERSTATE_FOGENABLE] != 0;
    Variant* variant = FindVariant(key);
    if (!variant) return false;
    glUseProgram(variant->program);
    Variant::Uniforms u{};
    u.target[0] = float(size.width), u.target[1] = float(size.height);
    u.flip = gl::RowsFlipped(target) ? -1.0f : 1.0f;
    ArgbToFloats(rs[D3DRENDERSTATE_TEXTUREFACTOR], u.factor);
    ArgbToFloats(rs[D3DRENDERSTATE_FOGCOLOR], u.fogColor);
    u.alphaRef = GLint(rs[D3DRENDERSTATE_ALPHAREF] & 0xFF);
    if (!variant->uniformsSet || !(variant->uniforms == u)) {
        glUniform2f(variant->uTarget, u.target[0], u.target[1]);
        glUniform1f(variant->uFlip, u.flip);
        glUniform4fv(variant->uFactor, 1, u.factor);
        glUniform1i(variant->uAlphaRef, u.alphaRef);
        glUniform3fv(variant->uFogColor, 1, u.fogColor);
        variant->uniforms = u, variant->uniformsSet = true;
    }

    // Blending; the target's alpha stays opaque, as the display formats have none.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    GLenum src = BlendFactor(rs[D3DRENDERSTATE_SRCBLEND]), dst = BlendFactor(rs[D3DRENDERSTATE_DESTBLEND]);
    if (rs[D3DRENDERSTATE_SRCBLEND] == 12) src = GL_SRC_ALPHA, dst = GL_ONE_MINUS_SRC_ALPHA;
    if (rs[D3DRENDERSTATE_SRCBLEND] == 13) src = GL_ONE_MINUS_SRC_ALPHA, dst = GL_SRC_ALPHA;
    if (rs[D3DRENDERSTATE_ALPHABLENDENABLE] &&
        !(opaque && src == GL_SRC_ALPHA && dst == GL_ONE_MINUS_SRC_ALPHA)) {
        glEnable(GL_BLEND);
        glBlendFunc(src, dst);
    } else {
        glDisable(GL_BLEND);
    }
    const bool depthTested = DepthTested(state);
    if (depthTested) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(CompareFunc(rs[D3DRENDERSTATE_ZFUNC]));
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(depthTested && rs[D3DRENDERSTATE_ZWRITEENABLE] ? GL_TRUE : GL_FALSE);
    // Screen y runs down in the vertices: a clockwise triangle on screen is counter-clockwise in GL's
    // numbers on our top-first targets, and clockwise again on a window frame buffer drawn upside down.
    const uint32_t cull = rs[D3DRENDERSTATE_CULLMODE];
    if (cull == D3DCULL_CW || cull == D3DCULL_CCW) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        const bool cullGlCcw = (cull == D3DCULL_CW) != gl::RowsFlipped(target);
        glFrontFace(cullGlCcw ? GL_CW : GL_CCW);
    } else {
        glDisable(GL_CULL_FACE);
    }
    return true;
}

}  // namespace

}  // namespace platform
