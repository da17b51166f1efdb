// What the bare GL baselines share: a program that draws texture times colour with an alpha test, and the
// vertex array that reads the renderer's transformed vertices (position, colour, texture place).
#pragma once
#include <epoxy/gl.h>

#include <utility>

#include "render/scene_renderer.h"

inline constexpr const char* kBareVertex = R"(#version 330 core
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec4 a_diffuse;
layout(location = 2) in vec2 a_uv;
uniform vec2 u_target;
out vec4 v_diffuse;
out vec2 v_uv;
void main() {
    gl_Position = vec4((a_position.xy + 0.5) / u_target * 2.0 - 1.0, a_position.z * 2.0 - 1.0, 1.0);
    v_diffuse = a_diffuse.zyxw;
    v_uv = a_uv;
})";

inline constexpr const char* kBareFragment = R"(#version 330 core
in vec4 v_diffuse;
in vec2 v_uv;
uniform sampler2D u_texture;
uniform float u_alphaRef;
out vec4 o_color;
void main() {
    o_color = texture(u_texture, v_uv) * v_diffuse;
    if (o_color.a < u_alphaRef) discard;
})";

// Its uniforms: u_target the frame's size, u_alphaRef the least alpha drawn.
inline GLuint BareGlProgram() {
    const GLuint program = glCreateProgram();
    for (auto [kind, text] :
         {std::pair{GL_VERTEX_SHADER, kBareVertex}, {GL_FRAGMENT_SHADER, kBareFragment}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    return program;
}

// A vertex array and its buffer, both left bound.
inline void BareTlVertexArray(GLuint& vao, GLuint& vbo) {
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(TLVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(TLVertex), reinterpret_cast<void*>(16));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(TLVertex), reinterpret_cast<void*>(24));
}
