// The shaders of the device: pre-transformed vertices with the pixel centres on whole coordinates,
// two texture stages combined by their operations, colour key, alpha test, specular and vertex fog.
// The fragment work is one text specialised per combination of the switches, so the compiler folds
// away every operation a combination does not use.
#include "platform/display_shader.h"

#include <cstdio>

namespace platform {

const char* const kDeviceVertexShader = R"(#version 330 core
layout(location = 0) in vec4 a_position;  // x, y in pixels, z, rhw
layout(location = 1) in vec4 a_diffuse;   // bytes b, g, r, a
layout(location = 2) in vec4 a_specular;
layout(location = 3) in vec4 a_uv;        // both coordinate sets
layout(location = 4) in float a_layer;     // of stage 0's array texture in a layered draw
uniform vec2 u_target;
uniform float u_flip;
out vec4 v_diffuse;
out vec4 v_specular;
out vec4 v_uv;
flat out float v_layer;
void main() {
    float w = a_position.w > 0.0 ? 1.0 / a_position.w : 1.0;
    vec2 ndc = (a_position.xy + 0.5) / u_target * 2.0 - 1.0;
    gl_Position = vec4(ndc.x * w, ndc.y * u_flip * w, (a_position.z * 2.0 - 1.0) * w, w);
    v_diffuse = a_diffuse.zyxw;
    v_specular = a_specular.zyxw;
    v_uv = a_uv;
    v_layer = a_layer;
})";

namespace {

// Follows the switches the variant's header declares as constants.
const char* const kShaderFragmentBody = R"(
in vec4 v_diffuse;
in vec4 v_specular;
in vec4 v_uv;
flat in float v_layer;
uniform sampler2D u_texture[2];
uniform sampler2DArray u_layers;
uniform vec4 u_factor;
uniform int u_alpha_ref;
uniform vec3 u_fog_color;
out vec4 o_color;

vec4 Arg(int a, vec4 current, vec4 tex) {
    int which = a & 15;
    vec4 v = which == 0 ? v_diffuse : which == 1 ? current : which == 2 ? tex : which == 3 ? u_factor : v_specular;
    if ((a & 16) != 0) v = 1.0 - v;
    if ((a & 32) != 0) v = vec4(v.a);
    return v;
}

vec4 Op(int op, vec4 a1, vec4 a2, vec4 current, vec4 tex) {
    switch (op) {
        case 2: return a1;
        case 3: return a2;
        case 4: return a1 * a2;
        case 5: return a1 * a2 * 2.0;
        case 6: return a1 * a2 * 4.0;
        case 7: return a1 + a2;
        case 8: return a1 + a2 - 0.5;
        case 9: return (a1 + a2 - 0.5) * 2.0;
        case 10: return a1 - a2;
        case 11: return a1 + a2 - a1 * a2;
        case 12: return mix(a2, a1, v_diffuse.a);
        case 13: return mix(a2, a1, tex.a);
        case 14: return mix(a2, a1, u_factor.a);
        case 16: return mix(a2, a1, current.a);
        case 18: return vec4(a1.rgb + a1.a * a2.rgb, a1.a);
        default: return current;
    }
}

bool Passes(int a) {
    switch (k_alpha_func) {
        case 1: return false;
        case 2: return a < u_alpha_ref;
        case 3: return a == u_alpha_ref;
        case 4: return a <= u_alpha_ref;
        case 5: return a > u_alpha_ref;
        case 6: return a != u_alpha_ref;
        case 7: return a >= u_alpha_ref;
        default: return true;
    }
}

vec4 Sample(int s) {
    if (k_texture_kind[s] == 0) return vec4(1.0);
    vec2 uv = k_color[s].w == 0 ? v_uv.xy : v_uv.zw;
    vec4 t = s == 1       ? texture(u_texture[1], uv)
             : k_layered ? texture(u_layers, vec3(uv, v_layer))
                         : texture(u_texture[0], uv);
    if (k_texture_kind[s] == 2) {
        // Key texels are transparent black in the mirror; filtered edges are divided back to their colour.
        if (k_color_key && t.a < 0.5) discard;
        t = t.a > 0.0 ? vec4(t.rgb / t.a, 1.0) : vec4(0.0, 0.0, 0.0, 1.0);
    }
    return t;
}

void main() {
    vec4 current = v_diffuse;
    for (int s = 0; s < k_stages; ++s) {
        vec4 tex = Sample(s);
        vec4 c = Op(k_color[s].x, Arg(k_color[s].y, current, tex), Arg(k_color[s].z, current, tex), current, tex);
        float a = k_alpha[s].x == 1 ? current.a
                                    : Op(k_alpha[s].x, Arg(k_alpha[s].y, current, tex), Arg(k_alpha[s].z, current, tex),
                                         current, tex).a;
        current = clamp(vec4(c.rgb, a), 0.0, 1.0);
    }
    if (k_alpha_test && !Passes(int(current.a * 255.0 + 0.5))) discard;
    vec3 rgb = current.rgb;
    if (k_specular_on) rgb = min(rgb + v_specular.rgb, 1.0);
    if (k_fog) rgb = mix(u_fog_color, rgb, v_specular.a);
    o_color = vec4(rgb, current.a);
})";

}  // namespace

std::string DeviceFragmentShader(const FragmentKey& key) {
    static_assert(kDrawnStages == 2, "the header below declares two stages");
    char head[512];
    // clang-format off
    std::snprintf(head, sizeof head,
        "#version 330 core\n"
        "const int k_stages = %d;\n"
        "const ivec4 k_color[2] = ivec4[2](ivec4(%d, %d, %d, %d), ivec4(%d, %d, %d, %d));\n"
        "const ivec3 k_alpha[2] = ivec3[2](ivec3(%d, %d, %d), ivec3(%d, %d, %d));\n"
        "const int k_texture_kind[2] = int[2](%d, %d);\n"
        "const bool k_color_key = %s, k_alpha_test = %s, k_specular_on = %s, k_fog = %s, k_layered = %s;\n"
        "const int k_alpha_func = %d;\n",
        key.stages,
        key.color[0][0], key.color[0][1], key.color[0][2], key.color[0][3],
        key.color[1][0], key.color[1][1], key.color[1][2], key.color[1][3],
        key.alpha[0][0], key.alpha[0][1], key.alpha[0][2], key.alpha[1][0], key.alpha[1][1], key.alpha[1][2],
        key.kind[0], key.kind[1],
        key.colorKey ? "true" : "false", key.alphaTest ? "true" : "false",
        key.specular ? "true" : "false", key.fog ? "true" : "false", key.layered ? "true" : "false",
        key.alphaFunc);
    // clang-format on
    return head + std::string(kShaderFragmentBody);
}

}  // namespace platform
