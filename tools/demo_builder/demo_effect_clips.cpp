// The demo data's effect clips: layer 0 anchors, a flare grows, turns and fades over four
// textures, and a second, smaller one follows a few frames later.
#include "demo_effect_clips.h"

#include "res/effect_anim_res.h"
#include "writers/bmp_writer.h"
#include "writers/effect_anim_writer.h"
#include "writers/wave_writer.h"

namespace {

constexpr int kFlareSize = 32;

// A round flare of the colour, bright at the centre and dark at the rim, in a dark square.
std::string FlarePicture(uint32_t colour, int ring) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kFlareSize; ++y)
        for (int x = 0; x < kFlareSize; ++x) {
            const int dx = x - kFlareSize / 2, dy = y - kFlareSize / 2, d2 = dx * dx + dy * dy;
            const int r = kFlareSize / 2;
            const bool lit = d2 < r * r && (d2 / (4 * ring + 4)) % 2 == 0;
            pixels.push_back(lit ? colour : 0);
        }
    return WriteBmp24(kFlareSize, kFlareSize, pixels);
}

StrKey Start(int32_t frame, float half, float dy, const float colour[3]) {
    StrKey key;
    key.frame = frame;
    key.state.pos[0] = 320;
    key.state.pos[1] = 240 + dy;
    key.state.uv[2] = key.state.uv[3] = 1;
    const float xs[4] = {-half, half, half, -half}, ys[4] = {-half, -half, half, half};
    for (int i = 0; i < 4; ++i) {
        key.state.xy[i] = xs[i];
        key.state.xy[4 + i] = ys[i];
    }
    for (int i = 0; i < 3; ++i) key.state.color[i] = colour[i];
    key.state.color[3] = 255;
    key.state.srcBlend = 5;  // additive, as flares are drawn
    key.state.destBlend = 2;
    return key;
}

// Per frame: grows by grow on each side, turns, fades by fade, and loops over the textures.
StrKey Grow(int32_t frame, float grow, float fade) {
    StrKey key;
    key.frame = frame;
    key.type = 1;
    const float xs[4] = {-grow, grow, grow, -grow}, ys[4] = {-grow, -grow, grow, grow};
    for (int i = 0; i < 4; ++i) {
        key.state.xy[i] = xs[i];
        key.state.xy[4 + i] = ys[i];
    }
    key.state.color[3] = -fade;
    key.state.angle = 12;
    key.state.animType = 3;
    key.state.delay = 0.5f;
    return key;
}

// lower moves the whole clip down the screen from the point its effect anchors it at.
std::string FlareClip(const float colour[3], float size, int frames, float lower = 0) {
    EffectAnimLayer anchor, flare, echo;
    for (int i = 0; i < 4; ++i) {
        flare.textureNames.push_back("demo_flare" + std::to_string(i));
        echo.textureNames.push_back("demo_flare" + std::to_string(3 - i));
    }
    const float fade = 250.0f / float(frames);
    flare.keys = {Start(0, size, lower, colour), Grow(1, size / 20, fade), Start(frames, 0, 0, colour)};
    echo.keys = {Start(4, size / 2, lower - 10, colour), Grow(5, size / 15, fade * 1.3f),
                 Start(frames, 0, 0, colour)};
    EffectAnimFile clip;
    clip.layers = {anchor, flare, echo};
    return WriteEffectAnim(clip);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoEffectClipFiles() {
    const float fire[3] = {255, 120, 40}, hotter[3] = {255, 200, 60}, deep[3] = {220, 60, 30};
    const float cure[3] = {90, 255, 140}, gold[3] = {255, 230, 90}, grey[3] = {170, 160, 150};
    const float potion[3] = {255, 70, 90}, mark[3] = {255, 40, 40}, silver[3] = {200, 220, 255};
    const float dusk[3] = {120, 60, 160};
    std::vector<std::pair<std::string, std::string>> files = {
        {"data\\texture\\effect\\FireHit1.str", FlareClip(fire, 20, 24)},
        {"data\\texture\\effect\\FireHit2.str", FlareClip(hotter, 24, 28)},
        {"data\\texture\\effect\\FireHit3.str", FlareClip(deep, 16, 20)},
        {"data\\texture\\effect\\Cure.str", FlareClip(cure, 30, 40)},
        {"data\\texture\\effect\\cure_min.str", FlareClip(cure, 18, 24)},
        {"data\\texture\\effect\\LevelUP.str", FlareClip(gold, 40, 60)},
        {"data\\texture\\effect\\JobLvUP.str", FlareClip(silver, 36, 60)},
        {"data\\texture\\effect\\dust.str", FlareClip(grey, 10, 16)},
        // The rose tonic's sparkle on an item use, and the mark that stays over its owner. The
        // sparkle's clip is anchored well above the owner's feet, higher than the demo's short
        // figures stand and where their chat line shows: it is drawn lower, over the head, and
        // lasts long enough to be seen.
        {"data\\texture\\effect\\빨간리케.str", FlareClip(potion, 16, 40, 50)},
        {"data\\texture\\effect\\red_cross.str", FlareClip(mark, 12, 30)},
        // The dark wisp where the player falls.
        {"data\\texture\\effect\\devil.str", FlareClip(dusk, 24, 40)},
        // The enemy hit sounds of fire, the basic hits' sounds and the healing sound.
        {"data\\wav\\_enemy_hit_fire1.wav", WriteToneWave({}, 70)},
        {"data\\wav\\_enemy_hit_fire2.wav", WriteToneWave({}, 90)},
        {"data\\wav\\_heal_effect.wav", WriteToneWave({}, 120)},
        // The sound of going blind.
        {"data\\wav\\_blind.wav", WriteToneWave({}, 60)},
        // The player's bare-handed blow on the jelly.
        {"data\\wav\\_hit_mace.wav", WriteToneWave({}, 80)},
        // The jelly's blow on the player's clothes.
        {"data\\wav\\player_clothes.wav", WriteToneWave({}, 50)},
        {"data\\wav\\effect\\Novitar_cure.wav", WriteToneWave({}, 110)},
        // The cast circle's and the hit swirl's sounds.
        {"data\\wav\\effect\\EF_BeginSpell.wav", WriteToneWave({}, 150)},
        {"data\\wav\\effect\\EF_Smite.wav", WriteToneWave({}, 60)},
        // The whirl the guide's skill raises.
        {"data\\wav\\effect\\T_비엔타로쿠.wav", WriteToneWave({}, 100)},
    };
    const uint32_t colours[] = {0xFFF0C0, 0xFFC080, 0xFF9060, 0xF06040};
    for (int i = 0; i < 4; ++i)
        files.emplace_back("data\\texture\\effect\\demo_flare" + std::to_string(i) + ".bmp",
                           FlarePicture(colours[i], i));
    // The guide's bolt volley picks one of three; the jelly's hits one of four.
    for (int i = 1; i <= 3; ++i)
        files.emplace_back("data\\wav\\effect\\EF_SleetDart" + std::to_string(i) + ".wav",
                           WriteToneWave({}, 130 + 10 * i));
    for (int i = 1; i <= 4; ++i)
        files.emplace_back("data\\wav\\_hit_fist" + std::to_string(i) + ".wav",
                           WriteToneWave({}, 30 + 10 * i));
    for (int i = 2; i <= 6; ++i)
        files.emplace_back("data\\wav\\effect\\EF_hit" + std::to_string(i) + ".wav",
                           WriteToneWave({}, 40 + 10 * i));
    return files;
}
