// The textbook way to draw sprite actors, the baseline of the actor benchmarks: each sprite's palette
// images expanded once into one atlas texture; each frame every actor projected through the camera
// matrix, its motion chosen from the clock and the action's delay, a quad per layer (offset, zoom,
// mirror, turn, colour) and its shadow put into one vertex array, drawn in one upload and one call per
// blend (alpha-blended, then added). Asked for them, it also keeps a pick record of each actor: the
// screen rectangle its parts cover and its depth, in one array.
#pragma once
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "bare_gl.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "res/action_res.h"
#include "res/sprite_res.h"
#include "textbook_zero_runs.h"

// What an actor shows: a sprite with its actions, placed at the actor's anchor (dx, dy screen pixels
// off it, for the marks and numbers over a head).
struct TextbookPart {
    const CSprRes* spr;
    const CActRes* act;
    int action;
    int motion = -1;  // -1: chosen from the clock
    int clip = -1;    // the one layer of the motion drawn; -1 every layer
    float dx = 0, dy = 0;
};

struct TextbookActor {
    Vector3d pos;
    bool shadow;
    bool additive;                    // every layer added rather than blended
    std::vector<TextbookPart> parts;  // in drawing order
    uint32_t id = 0;
};

struct TextbookPick {
    uint32_t id;
    float left, top, right, bottom, rhw;
};

class TextbookSprites {
public:
    // The camera's projection read off the renderer once; the sprites' images expanded into the atlas.
    TextbookSprites(const CSceneRenderer& renderer, const Matrix& view,
                    std::span<const CSprRes* const> sprites, const TextbookPart& shadow)
        : m_view(view),
          m_shadow(shadow),
          m_width(float(renderer.GetWidth())),
          m_height(float(renderer.GetHeight())) {
        float x = 0, y = 0, rhw = 0;
        renderer.ProjectVertex({0, 0, 1}, IdentityMatrix, m_centerX, m_centerY, rhw);
        renderer.ProjectVertex({1, 1, 1}, IdentityMatrix, x, y, rhw);
        m_xScale = x - m_centerX;
        m_yScale = y - m_centerY;
        BuildAtlas(sprites);
        MakeGlObjects();
    }
    ~TextbookSprites() {
        glDeleteBuffers(1, &m_vbo);
        glDeleteVertexArrays(1, &m_vao);
        glDeleteTextures(1, &m_texture);
        glDeleteProgram(m_program);
        glUseProgram(GLuint(m_savedProgram));
        glBindVertexArray(GLuint(m_savedVao));
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    TextbookSprites(const TextbookSprites&) = delete;
    TextbookSprites& operator=(const TextbookSprites&) = delete;

    // One frame of the actors at the clock's tick (in frames of 24 ms); returns the quads drawn.
    size_t Frame(std::span<const TextbookActor> actors, float tick,
                 std::vector<TextbookPick>* picks = nullptr) {
        m_blended.clear();
        m_added.clear();
        if (picks) picks->clear();
        for (const TextbookActor& actor : actors) {
            float ax = 0, ay = 0, rhw = 0;
            if (!Project(actor.pos, ax, ay, rhw)) continue;
            const float size = m_xScale * rhw / 7;
            if (actor.shadow) PutPart(m_shadow, ax, ay, rhw, size, tick, 1e-5f, m_blended);
            std::vector<TLVertex>& out = actor.additive ? m_added : m_blended;
            const size_t first = out.size();
            float bias = 2e-5f;
            for (const TextbookPart& part : actor.parts) {
                PutPart(part, ax, ay, rhw, size, tick, bias, out);
                bias += 9e-6f;
            }
            if (picks && out.size() > first) picks->push_back(Covered(actor.id, rhw, out, first));
        }
        // The depth mask gates the clear: the last frame's added draw left it off.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(m_program);
        glBindVertexArray(m_vao);
        glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        const size_t blended = m_blended.size();
        m_blended.insert(m_blended.end(), m_added.begin(), m_added.end());
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_blended.size() * sizeof(TLVertex)), m_blended.data(),
                     GL_STREAM_DRAW);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(blended));
        glDepthMask(GL_FALSE);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDrawArrays(GL_TRIANGLES, GLint(blended), GLsizei(m_blended.size() - blended));
        return m_blended.size() / 6;
    }

private:
    struct Place {
        float u0, v0, u1, v1, width, height;
    };
    static constexpr int kAtlasWidth = 1024;

    bool Project(const Vector3d& p, float& x, float& y, float& rhw) const {
        const float* M = m_view.m;
        const float w = p.x * M[2] + p.y * M[5] + p.z * M[8] + M[11];
        if (!(w > 0)) return false;
        rhw = 1 / w;
        x = (p.x * M[0] + p.y * M[3] + p.z * M[6] + M[9]) * rhw * m_xScale + m_centerX;
        y = (p.x * M[1] + p.y * M[4] + p.z * M[7] + M[10]) * rhw * m_yScale + m_centerY;
        return true;
    }

    static TextbookPick Covered(uint32_t id, float rhw, std::span<const TLVertex> put, size_t first) {
        TextbookPick pick{id, put[first].x, put[first].y, put[first].x, put[first].y, rhw};
        for (const TLVertex& v : put.subspan(first)) {
            pick.left = std::min(pick.left, v.x);
            pick.right = std::max(pick.right, v.x);
            pick.top = std::min(pick.top, v.y);
            pick.bottom = std::max(pick.bottom, v.y);
        }
        return pick;
    }

    void PutPart(const TextbookPart& part, float ax, float ay, float rhw, float size, float tick, float bias,
                 std::vector<TLVertex>& out) const {
        const int count = part.act->GetMotionCount(part.action);
        if (count <= 0) return;
        const int motion =
            part.motion >= 0 ? part.motion % count : int(tick / part.act->GetDelay(part.action)) % count;
        const CMotion& frame = part.act->GetMotion(part.action, motion);
        const std::vector<Place>& places = m_places.at(part.spr);
        for (size_t c = 0; c < frame.m_sprClips.size(); ++c) {
            const CSprClip& clip = frame.m_sprClips[c];
            if ((part.clip >= 0 && c != size_t(part.clip)) || clip.sprIndex < 0 ||
                size_t(clip.sprIndex) >= places.size())
                continue;
            const Place& at = places[size_t(clip.sprIndex)];
            const float left = ax + part.dx + size * clip.zoomX * float(clip.x);
            const float top = ay + part.dy + size * clip.zoomY * float(clip.y);
            const float w = size * clip.zoomX * at.width, h = size * clip.zoomY * at.height;
            if (left >= m_width || top >= m_height || left + w <= 0 || top + h <= 0) continue;
            float xs[4] = {left, left + w, left, left + w}, ys[4] = {top, top, top + h, top + h};
            if (clip.angle != 0) {
                const float cx = left + w / 2, cy = top + h / 2, s = SinDeg(clip.angle),
                            c = CosDeg(clip.angle);
                for (int i = 0; i < 4; ++i) {
                    const float dx = xs[i] - cx, dy = ys[i] - cy;
                    xs[i] = cx + dx * c - dy * s;
                    ys[i] = cy + dx * s + dy * c;
                }
            }
            const bool mirrored = clip.mirror & 1;
            const float us[4] = {mirrored ? at.u1 : at.u0, mirrored ? at.u0 : at.u1, mirrored ? at.u1 : at.u0,
                                 mirrored ? at.u0 : at.u1};
            const float vs[4] = {at.v0, at.v0, at.v1, at.v1};
            const uint32_t colour =
                uint32_t(clip.a) << 24 | uint32_t(clip.r) << 16 | uint32_t(clip.g) << 8 | clip.b;
            const float r = rhw + bias, z = (1 / r - 10) * 1.0067114093959733f * r;
            TLVertex corner[4];
            for (int i = 0; i < 4; ++i) corner[i] = {xs[i], ys[i], z, r, colour, 0, us[i], vs[i]};
            for (int i : {0, 1, 2, 1, 3, 2}) out.push_back(corner[i]);
        }
    }

    // Each sprite's palette images expanded (index 0 clear) and packed in rows into one texture.
    void BuildAtlas(std::span<const CSprRes* const> sprites) {
        struct Pending {
            const CSprRes* spr;
            const SprImage* image;
            int x, y;
        };
        std::vector<Pending> pending;
        int x = 0, y = 0, row = 0;
        for (const CSprRes* spr : sprites)
            for (int i = 0; const SprImage* image = spr->GetImage(CSprRes::kPaletteImages, i); ++i) {
                if (x + image->width > kAtlasWidth) x = 0, y += row, row = 0;
                pending.push_back({spr, image, x, y});
                x += image->width;
                row = std::max(row, int(image->height));
            }
        const int height = y + row;
        std::vector<uint32_t> texels(size_t(kAtlasWidth) * size_t(height));
        for (const Pending& p : pending) {
            const size_t width = size_t(p.image->width);
            TextbookZeroRuns(p.image->data, width * size_t(p.image->height), [&](size_t at, uint8_t index) {
                texels[(size_t(p.y) + at / width) * kAtlasWidth + size_t(p.x) + at % width] =
                    index ? p.spr->m_pal[index] | 0xFF000000u : 0;
            });
            m_places[p.spr].push_back({float(p.x) / kAtlasWidth, float(p.y) / float(height),
                                       float(p.x + p.image->width) / kAtlasWidth,
                                       float(p.y + p.image->height) / float(height),
                                       float(p.image->width) * float(p.image->isHalfW + 1),
                                       float(p.image->height) * float(p.image->isHalfH + 1)});
        }
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasWidth, height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     texels.data());
    }

    void MakeGlObjects() {
        glGetIntegerv(GL_CURRENT_PROGRAM, &m_savedProgram);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &m_savedVao);
        m_program = BareGlProgram();
        glUseProgram(m_program);
        glUniform2f(glGetUniformLocation(m_program, "u_target"), m_width, m_height);
        glUniform1f(glGetUniformLocation(m_program, "u_alphaRef"), 1 / 255.0f);
        BareTlVertexArray(m_vao, m_vbo);
    }

    Matrix m_view;
    TextbookPart m_shadow;
    float m_width, m_height, m_xScale = 0, m_yScale = 0, m_centerX = 0, m_centerY = 0;
    std::unordered_map<const CSprRes*, std::vector<Place>> m_places;
    std::vector<TLVertex> m_blended, m_added;
    GLuint m_texture = 0, m_program = 0, m_vao = 0, m_vbo = 0;
    GLint m_savedProgram = 0, m_savedVao = 0;
};
