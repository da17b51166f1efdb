// The one shader of the device: pre-transformed vertices with the pixel centres on whole coordinates,
// two texture stages combined by their operations, colour key, alpha test, specular and vertex fog.
#include "platform/display_shader.h"

namespace platform {

const char* const kDeviceVertexShader = R"(#version 330 core
layout(location = 0) in vec4 a_position;  // x, y in pixels, z, rhw
layout(location = 1) in vec4 a_diffuse;   // bytes b, g, r, a
layout(location = 2) in vec4 a_specular;
layout(location = 3) in vec4 a_uv;        // both coordinate sets
uniform vec2 u_target;
uniform float u_flip;
out vec4 v_diffuse;
out vec4 v_specular;
out vec4 v_uv;
void main() {
    float w = a_position.w > 0.0 ? 1.0 / a_position.w : 1.0;
    vec2 ndc = (a_position.xy + 0.5) / u_target * 2.0 - 1.0;
    gl_Position = vec4(ndc.x * w, ndc.y * u_flip * w, (a_position.z * 2.0 - 1.0) * w, w);
    v_diffuse = a_diffuse.zyxw;
    v_specular = a_specular.zyxw;
    v_uv = a_uv;
})";

const char* const kDeviceFragmentShader = R"(#version 330 core
in vec4 v_diffuse;
in vec4 v_specular;
in vec4 v_uv;
uniform sampler2D u_texture[2];
uniform int u_stages;         // stages before the first disabled one
uniform ivec4 u_color[2];     // operation, argument 1, argument 2, coordinate set
uniform ivec3 u_alpha[2];     // operation, argument 1, argument 2
uniform int u_texture_kind[2];  // 0 none, 1 plain, 2 keyed
uniform bool u_color_key;
uniform vec4 u_factor;
uniform bool u_alpha_test;
uniform int u_alpha_func;
uniform int u_alpha_ref;
uniform bool u_specular_on;
uniform bool u_fog;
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
    switch (u_alpha_func) {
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
    if (u_texture_kind[s] == 0) return vec4(1.0);
    vec2 uv = u_color[s].w == 0 ? v_uv.xy : v_uv.zw;
    vec4 t = s == 0 ? texture(u_texture[0], uv) : texture(u_texture[1], uv);
    if (u_texture_kind[s] == 2) {
        // Key texels are transparent black in the mirror; filtered edges are divided back to their colour.
        if (u_color_key && t.a < 0.5) discard;
        t = t.a > 0.0 ? vec4(t.rgb / t.a, 1.0) : vec4(0.0, 0.0, 0.0, 1.0);
    }
    return t;
}

void main() {
    vec4 current = v_diffuse;
    for (int s = 0; s < u_stages; ++s) {
        vec4 tex = Sample(s);
        vec4 c = Op(u_color[s].x, Arg(u_color[s].y, current, tex), Arg(u_color[s].z, current, tex), current, tex);
        float a = u_alpha[s].x == 1 ? current.a
                                    : Op(u_alpha[s].x, Arg(u_alpha[s].y, current, tex), Arg(u_alpha[s].z, current, tex),
                                         current, tex).a;
        current = clamp(vec4(c.rgb, a), 0.0, 1.0);
    }
    if (u_alpha_test && !Passes(int(current.a * 255.0 + 0.5))) discard;
    vec3 rgb = current.rgb;
    if (u_specular_on) rgb = min(rgb + v_specular.rgb, 1.0);
    if (u_fog) rgb = mix(u_fog_color, rgb, v_specular.a);
    o_color = vec4(rgb, current.a);
})";

}  // namespace platform
