// The shaders of the device: pre-transformed vertices with the pixel centres on whole coordinates,
// two texture stages combined by their operations, colour key, alpha test, specular and vertex fog.
// The fragment text of a combination of the switches holds only the operations it uses: on a cold
// shader cache the compiler's time grows with the text it is given, not with what survives folding.
#include "platform/display_shader.h"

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

const char* const kShaderFragmentHead = R"(#version 330 core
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
void main() {
    vec4 current = v_diffuse;
    vec4 tex, a1, a2;
)";

// The value a stage argument names, as an expression.
std::string ArgText(int a) {
    const int which = a & 15;
    std::string v = which == 0   ? "v_diffuse"
                    : which == 1 ? "current"
                    : which == 2 ? "tex"
                    : which == 3 ? "u_factor"
                                 : "v_specular";
    if (a & 16) v = "(1.0 - " + v + ")";
    if (a & 32) v = "vec4(" + v + ".a)";
    return v;
}

// A stage operation on a1 and a2, as an expression.
std::string OpText(int op) {
    switch (op) {
        case 2: return "a1";
        case 3: return "a2";
        case 4: return "a1 * a2";
        case 5: return "a1 * a2 * 2.0";
        case 6: return "a1 * a2 * 4.0";
        case 7: return "a1 + a2";
        case 8: return "a1 + a2 - 0.5";
        case 9: return "(a1 + a2 - 0.5) * 2.0";
        case 10: return "a1 - a2";
        case 11: return "a1 + a2 - a1 * a2";
        case 12: return "mix(a2, a1, v_diffuse.a)";
        case 13: return "mix(a2, a1, tex.a)";
        case 14: return "mix(a2, a1, u_factor.a)";
        case 16: return "mix(a2, a1, current.a)";
        case 18: return "vec4(a1.rgb + a1.a * a2.rgb, a1.a)";
        default: return "current";
    }
}

// Whether an alpha of 0..255 passes the test, as an expression over `alpha`.
const char* PassesText(int func) {
    switch (func) {
        case 1: return "false";
        case 2: return "alpha < u_alpha_ref";
        case 3: return "alpha == u_alpha_ref";
        case 4: return "alpha <= u_alpha_ref";
        case 5: return "alpha > u_alpha_ref";
        case 6: return "alpha != u_alpha_ref";
        case 7: return "alpha >= u_alpha_ref";
        default: return "true";
    }
}

// Whether an operation of arguments within 0..1 gives a result within 0..1 as well, so that clamping it
// changes nothing the target keeps (it stores colours clamped, and the alpha test rounds).
bool StaysInRange(int op) {
    switch (op) {
        case 2:
        case 3:
        case 4:
        case 11:
        case 12:
        case 13:
        case 14:
        case 16: return true;
        default: return false;
    }
}

void AppendSample(std::string& out, const FragmentKey& key, int s) {
    const std::string uv = key.color[s][3] == 0 ? "v_uv.xy" : "v_uv.zw";
    out += s == 1        ? "        tex = texture(u_texture[1], " + uv + ");\n"
           : key.layered ? "        tex = texture(u_layers, vec3(" + uv + ", v_layer));\n"
                         : "        tex = texture(u_texture[0], " + uv + ");\n";
    if (key.kind[s] != 2) return;
    // Key texels are transparent black in the mirror; filtered edges are divided back to their colour.
    if (key.colorKey) out += "        if (tex.a < 0.5) discard;\n";
    out += "        tex = tex.a > 0.0 ? vec4(tex.rgb / tex.a, 1.0) : vec4(0.0, 0.0, 0.0, 1.0);\n";
}

// Sets a1 and a2 to the arguments of a stage operation; the operation itself is then OpText's.
void AppendArgs(std::string& out, const int32_t operation[]) {
    out += "        a1 = " + ArgText(operation[1]) + ";\n        a2 = " + ArgText(operation[2]) + ";\n";
}

}  // namespace

std::string DeviceFragmentShader(const FragmentKey& key) {
    static_assert(kDrawnStages == 2, "the head declares a texture for each of two stages");
    std::string out = kShaderFragmentHead;
    for (int s = 0; s < key.stages; ++s) {
        out += "    {\n";
        AppendSample(out, key, s);
        AppendArgs(out, key.color[s]);
        out += "        vec4 c = " + OpText(key.color[s][0]) + ";\n";
        if (key.alpha[s][0] == D3DTOP_DISABLE) {
            out += "        float a = current.a;\n";
        } else {
            AppendArgs(out, key.alpha[s]);
            out += "        float a = (" + OpText(key.alpha[s][0]) + ").a;\n";
        }
        // A keyed texel divided back to its colour may pass 1 where its mirror was not premultiplied.
        const bool inRange = key.kind[s] != 2 && StaysInRange(key.color[s][0]) &&
                             (key.alpha[s][0] == D3DTOP_DISABLE || StaysInRange(key.alpha[s][0]));
        out += inRange ? "        current = vec4(c.rgb, a);\n    }\n"
                       : "        current = clamp(vec4(c.rgb, a), 0.0, 1.0);\n    }\n";
    }
    if (key.alphaTest) {
        out += "    int alpha = int(current.a * 255.0 + 0.5);\n    if (!(";
        out += PassesText(key.alphaFunc);
        out += ")) discard;\n";
    }
    out += "    vec3 rgb = current.rgb;\n";
    if (key.specular) out += "    rgb = min(rgb + v_specular.rgb, 1.0);\n";
    if (key.fog) out += "    rgb = mix(u_fog_color, rgb, v_specular.a);\n";
    out += "    o_color = vec4(rgb, current.a);\n}\n";
    return out;
}

}  // namespace platform
