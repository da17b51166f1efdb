// What the bare GL baselines share: a program that draws texture times colour with an alpha test, and the
// vertex array that reads the renderer's transformed vertices (position, colour, texture place).
#pragma once
#include <epoxy/gl.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "render/scene_renderer.h"

// Their sources follow the version line, and a define of LAYERED where the texture is a layer of an
// array texture, the layer carried by each vertex (location 3).
inline constexpr const char* kBareVertex = R"(
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec4 a_diffuse;
layout(location = 2) in vec2 a_uv;
uniform vec2 u_target;
out vec4 v_diffuse;
out vec2 v_uv;
#ifdef LAYERED
layout(location = 3) in float a_layer;
flat out float v_layer;
#endif
void main() {
    gl_Position = vec4((a_position.xy + 0.5) / u_target * 2.0 - 1.0, a_position.z * 2.0 - 1.0, 1.0);
    v_diffuse = a_diffuse.zyxw;
    v_uv = a_uv;
#ifdef LAYERED
    v_layer = a_layer;
#endif
})";

inline constexpr const char* kBareFragment = R"(
in vec4 v_diffuse;
in vec2 v_uv;
uniform float u_alphaRef;
out vec4 o_color;
#ifdef LAYERED
flat in float v_layer;
uniform sampler2DArray u_texture;
vec4 Texel() { return texture(u_texture, vec3(v_uv, v_layer)); }
#else
uniform sampler2D u_texture;
vec4 Texel() { return texture(u_texture, v_uv); }
#endif
void main() {
    o_color = Texel() * v_diffuse;
    if (o_color.a < u_alphaRef) discard;
})";

// Its uniforms: u_target the frame's size, u_alphaRef the least alpha drawn, u_texture the unit sampled
// (0 unless set). layered: the texture is an array texture, sampled at each vertex's layer.
inline GLuint BareGlProgram(bool layered = false) {
    const GLuint program = glCreateProgram();
    for (auto [kind, text] :
         {std::pair{GL_VERTEX_SHADER, kBareVertex}, {GL_FRAGMENT_SHADER, kBareFragment}}) {
        const GLuint shader = glCreateShader(kind);
        const char* sources[] = {"#version 330 core\n", layered ? "#define LAYERED\n" : "", text};
        glShaderSource(shader, 3, sources, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    return program;
}

// A vertex array and its buffer, both left bound; stride is that of records starting with a TLVertex.
inline void BareTlVertexArray(GLuint& vao, GLuint& vbo, GLsizei stride = sizeof(TLVertex)) {
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(16));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
}

// A vertex with the layer of the array texture it samples.
struct LayeredVertex {
    TLVertex v;
    float layer;
};

// A vertex array of LayeredVertex and its buffer, both left bound.
inline void BareLayeredVertexArray(GLuint& vao, GLuint& vbo) {
    BareTlVertexArray(vao, vbo, sizeof(LayeredVertex));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(LayeredVertex),
                          reinterpret_cast<void*>(offsetof(LayeredVertex, layer)));
}

// Uploads a frame's layered vertices and binds what drawing them uses: the program, its vertex array
// and the array texture on unit 0, whichever unit was active before.
inline void BindLayeredFrame(GLuint program, GLuint vao, GLuint vbo, GLuint arrayTexture,
                             const std::vector<LayeredVertex>& vertices) {
    glUseProgram(program);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(LayeredVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, arrayTexture);
}
