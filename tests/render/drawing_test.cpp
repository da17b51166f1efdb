// Drawing read back from the frame: textured screen quads with the calibrated texel offset and the key
// colour, render states (alpha test, blending, fog), and off-screen surfaces blitted with clipping.
#include <array>
#include <cstdlib>
#include <memory>
#include <tuple>

#include "render/scene_renderer.h"
#include "render/surface.h"
#include "render/texture.h"
#include "support/display_fixture.h"

using namespace platform;

// Neighbouring texels of the checkerboard differ in two channels, so sampling that is off by one
// texel, or that mixes two, misses the expected colour by far more than the tolerance of 2.
TEST_F(DisplayTest, CalibratedScreenQuadsMapTexelsOneToOneAndHideTheKey) {
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    std::vector<uint32_t> picture(8 * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) picture[y * 8 + x] = (x + y) % 2 ? 0xFFFF0000 : 0xFF00FF00;
    // The one key-coloured texel, at (3, 3), must let the frame's blue through at screen (13, 23).
    picture[3 * 8 + 3] = 0xFFFF00FF;
    CTexture texture(8, 8, 2);
    texture.Update(0, 0, 8, 8, picture.data(), false, 0);
    g_sceneRendererState.renderer->ClearFrame(true);
    g_displayDevice.Clear(0xFF0000FF);
    texture.DrawSurface(10, 20, 8, 8, 0xFFFFFFFF);
    ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    const std::vector<uint32_t> screen = ReadScreen();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint32_t want = x == 3 && y == 3 ? 0x0000FF : picture[y * 8 + x] & 0xFFFFFF;
            EXPECT_TRUE(Near(At(screen, 10 + x, 20 + y), want, 2))
                << x << "," << y << " " << std::hex << At(screen, 10 + x, 20 + y);
        }
    // Just right of the quad and just above it the clear colour must remain: eight texels cover
    // exactly columns 10 to 17 and start at row 20.
    EXPECT_EQ(At(screen, 18, 20), 0x0000FFu);
    EXPECT_EQ(At(screen, 10, 19), 0x0000FFu);
}

TEST_F(DisplayTest, RenderStatesReachTheDrawnPixels) {
    Open();
    Device3D* d = g_displayDevice.Device();
    CTexture texture(1, 1, 4);
    // Alpha 0x80 over the red clear makes the cases tell apart. Blending gives 0xFF8080, half
    // white and half red. The test against the device's usual reference of 240 rejects 128 and
    // leaves red, while a reference of 0x80 lets it pass, because equal alpha is accepted.
    const uint32_t halfWhite = 0x80FFFFFF;
    texture.Update(0, 0, 1, 1, &halfWhite, false, 0);
    struct Case {
        const char* name;
        std::vector<std::pair<uint32_t, uint32_t>> states;
        // The top byte is the fog factor: 0xFF leaves the colour alone, 0 replaces it with the fog
        // colour, and 0x80 mixes white with black fog to 0x808080.
        uint32_t specular;
        uint32_t want;
    } cases[] = {
        {"blend", {{D3DRENDERSTATE_ALPHABLENDENABLE, 1}}, 0xFFFFFFFF, 0xFF8080},
        {"alpha test", {{D3DRENDERSTATE_ALPHATESTENABLE, 1}}, 0xFFFFFFFF, 0xFF0000},
        {"alpha test passes",
         {{D3DRENDERSTATE_ALPHATESTENABLE, 1}, {D3DRENDERSTATE_ALPHAREF, 0x80}},
         0xFFFFFFFF,
         0xFFFFFF},
        {"additive",
         {{D3DRENDERSTATE_ALPHABLENDENABLE, 1},
          {D3DRENDERSTATE_SRCBLEND, D3DBLEND_ONE},
          {D3DRENDERSTATE_DESTBLEND, D3DBLEND_ONE}},
         0xFFFFFFFF,
         0xFFFFFF},
        {"fog", {{D3DRENDERSTATE_FOGENABLE, 1}, {D3DRENDERSTATE_FOGCOLOR, 0xFF00FF00}}, 0x00000000, 0x00FF00},
        {"half fog",
         {{D3DRENDERSTATE_FOGENABLE, 1}, {D3DRENDERSTATE_FOGCOLOR, 0xFF000000}},
         0x80000000,
         0x808080},
    };
    // The device opens with a second stage that adds its own texture's colour. It is switched off
    // so that stage 0 alone decides the result.
    d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    for (const Case& c : cases) {
        d->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
        for (auto [state, value] : c.states) d->SetRenderState(state, value);
        g_displayDevice.Clear(0xFFFF0000);
        DrawQuad(texture.GetSurface(), 4, 4, 12, 12, 0xFFFFFFFF, c.specular);
        EXPECT_TRUE(Near(At(ReadScreen(), 8, 8), c.want, 2))
            << c.name << " " << std::hex << At(ReadScreen(), 8, 8);
        // Zero is right for the switches but not for the blend factors and the alpha reference,
        // which are therefore put back after it. The next case relies on them: the plain alpha
        // test needs 240 to reject the half-white texel.
        for (auto [state, value] : c.states) d->SetRenderState(state, 0);
        d->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
        d->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
        d->SetRenderState(D3DRENDERSTATE_ALPHAREF, 240);
    }
}

// A texture with no alpha anywhere, drawn red-on-clear under an alpha test that fails zero alpha, shows
// nothing; it shows wherever its alpha does not decide the test: the diffuse alpha chosen, a test that
// zero passes, a second stage giving its own alpha, a border colour filtered in, no test at all, or a
// visible texture sharing its gathered draw.
TEST_F(DisplayTest, FullyTransparentTexturesShowOnlyWhereTheirAlphaDoesNotDecide) {
    Open();
    Device3D* d = g_displayDevice.Device();
    constexpr uint32_t kClearBlue = 0x0000FF, kRed = 0xFF0000;
    CTexture clear(4, 4, 4), green(4, 4, 4);
    // The clear texels are red under zero alpha, so red on screen means that the quad was drawn
    // although its texels are fully transparent.
    const std::vector<uint32_t> clearTexels(16, 0x00FF0000), greenTexels(16, 0xFF00FF00);
    clear.Update(0, 0, 4, 4, clearTexels.data(), false, 0);
    green.Update(0, 0, 4, 4, greenTexels.data(), false, 0);
    using States = std::vector<std::pair<uint32_t, uint32_t>>;
    // With a reference of 1 and greater-or-equal, zero is the one alpha that fails, so a rejected
    // pixel can be put down to the texel's alpha alone.
    const States test = {{D3DRENDERSTATE_ALPHATESTENABLE, 1},
                         {D3DRENDERSTATE_ALPHAFUNC, D3DCMP_GREATEREQUAL},
                         {D3DRENDERSTATE_ALPHAREF, 1}};
    struct Case {
        const char* name;
        States renderStates;
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> stageStates;
        // The border case has no fixed colour to expect. Linear filtering mixes opaque green into
        // the quad's edge, which raises the alpha there above zero, so its corner (4, 4) must
        // merely differ from the clear colour.
        uint32_t want;  // at the quad's centre; 0 for anything but the clear colour at its corner
    } cases[] = {
        {"texel alpha", test, {}, kClearBlue},
        {"texel alpha, first argument", test, {{0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1}}, kClearBlue},
        {"diffuse alpha", test, {{0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2}}, kRed},
        {"zero passes",
         {{D3DRENDERSTATE_ALPHATESTENABLE, 1},
          {D3DRENDERSTATE_ALPHAFUNC, D3DCMP_LESS},
          {D3DRENDERSTATE_ALPHAREF, 0x80}},
         {},
         kRed},
        {"second stage's alpha",
         test,
         {{1, D3DTSS_COLOROP, D3DTOP_SELECTARG2},
          {1, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1},
          {1, D3DTSS_ALPHAARG1, D3DTA_TFACTOR}},
         kRed},
        {"border",
         test,
         {{0, D3DTSS_ADDRESS, D3DTADDRESS_BORDER},
          {0, D3DTSS_BORDERCOLOR, 0xFF00FF00},
          {0, D3DTSS_MAGFILTER, D3DTFG_LINEAR}},
         0},
        {"no test, added",
         {{D3DRENDERSTATE_ALPHABLENDENABLE, 1},
          {D3DRENDERSTATE_SRCBLEND, D3DBLEND_ONE},
          {D3DRENDERSTATE_DESTBLEND, D3DBLEND_ONE}},
         {},
         kRed | kClearBlue},
    };
    for (const Case& c : cases) {
        d->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
        // The alpha setup of stage 0 is written again for each case, since the previous one may
        // have changed the operation and then left it at 0 in the clean-up.
        d->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        d->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        for (auto [state, value] : c.renderStates) d->SetRenderState(state, value);
        for (auto [stage, state, value] : c.stageStates) d->SetTextureStageState(stage, state, value);
        g_displayDevice.Clear(0xFF0000FF);
        // White opaque diffuse leaves the colour as the texel's and offers full alpha to the cases
        // that select the diffuse argument. With the added blend, red lands on the blue clear and
        // gives 0xFF00FF.
        DrawQuad(clear.GetSurface(), 4, 4, 12, 12, 0xFFFFFFFF);
        const std::vector<uint32_t> screen = ReadScreen();
        if (c.want)
            EXPECT_TRUE(Near(At(screen, 8, 8), c.want, 2)) << c.name << " " << std::hex << At(screen, 8, 8);
        else
            EXPECT_NE(At(screen, 4, 4), kClearBlue) << c.name;
        // States are first zeroed in bulk, then the ones where zero is no usable value get their
        // normal setting: addressing, magnification filter and both blend factors. Without that
        // the border case would leak its addressing and filter into the cases after it.
        for (auto [state, value] : c.renderStates) d->SetRenderState(state, 0);
        for (auto [stage, state, value] : c.stageStates) d->SetTextureStageState(stage, state, 0);
        d->SetTextureStageState(0, D3DTSS_ADDRESS, D3DTADDRESS_WRAP);
        d->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTFG_POINT);
        d->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
        d->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
    }

    // Two textures alike in size are read as layers of one draw: the visible one shows.
    for (auto [state, value] : test) d->SetRenderState(state, value);
    g_displayDevice.Clear(0xFF0000FF);
    // Both quads must go into one scene, as separate scenes would not be gathered into one draw.
    // The clear texture's quad covers x 4 to 11 and the green one's x 20 to 27.
    ASSERT_EQ(d->BeginScene(), 0);
    for (CTexture* texture : {&clear, &green}) {
        const float x0 = texture == &clear ? 4.0f : 20.0f, x1 = x0 + 8;
        DrawQuadInScene(texture->GetSurface(), x0, 4, x1, 12, 0xFFFFFFFF, 0);
    }
    ASSERT_EQ(d->EndScene(), 0);
    const std::vector<uint32_t> screen = ReadScreen();
    // The visible layer must not make its neighbour visible: the transparent quad still fails the
    // alpha test pixel by pixel.
    EXPECT_EQ(At(screen, 8, 8), kClearBlue);
    EXPECT_TRUE(Near(At(screen, 24, 8), 0x00FF00, 2)) << std::hex << At(screen, 24, 8);
    for (auto [state, value] : test) d->SetRenderState(state, 0);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
}

// Drawn with full alpha everywhere, a blended quad is a copy of its texels, however it gets that alpha;
// anything that leaves one fragment less than full alpha blends (or is tested) as before: a translucent
// diffuse colour, a single clear texel, a complemented alpha, a test that full alpha fails, a texture
// made translucent after it was drawn opaque, or a translucent layer gathered with an opaque one.
TEST_F(DisplayTest, BlendedQuadsOfFullAlphaAreCopiesAndAnyLessAlphaStillBlends) {
    Open();
    // Copies begin once the device has put a frame up.
    g_displayDevice.ShowFrame(false);
    Device3D* d = g_displayDevice.Device();
    constexpr uint32_t kBlue = 0x0000FF;
    const std::vector<uint32_t> greenTexels(16, 0xFF00FF00);
    std::vector<uint32_t> cornerClear = greenTexels, varied(16);
    // Index 15 is texel (3, 3). An 8-pixel quad gives every texel two pixels a side, so this one
    // covers 10 and 11 in both directions, which is why its case looks at 11.
    cornerClear[15] = 0x0000FF00;
    // The colours vary in all three channels to expose rounding. The largest sum, at i = 15, is
    // 0xF48BDF, so it never carries into the alpha byte.
    for (uint32_t i = 0; i < 16; ++i) varied[i] = 0xFF000000 | (i * 0x0F3A61u + 0x102030u);
    CTexture green(4, 4, 4), corner(4, 4, 4), picture(4, 4, 4);
    green.Update(0, 0, 4, 4, greenTexels.data(), false, 0);
    corner.Update(0, 0, 4, 4, cornerClear.data(), false, 0);
    picture.Update(0, 0, 4, 4, varied.data(), false, 0);
    using States = std::vector<std::pair<uint32_t, uint32_t>>;
    const States test = {{D3DRENDERSTATE_ALPHATESTENABLE, 1}, {D3DRENDERSTATE_ALPHAREF, 1}};
    // Gives every check the same start: no depth test, blending on, the second stage off and a
    // blue frame. The states passed in come after these, so a case can add to them.
    const auto setUp = [&](const States& states) {
        d->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
        d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 1);
        d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        for (auto [state, value] : states) d->SetRenderState(state, value);
        g_displayDevice.Clear(0xFF0000FF);
    };
    struct Case {
        const char* name;
        CTexture* texture;
        uint32_t diffuse;
        States renderStates;
        uint32_t alphaArg1;
        int x;  // where to look: the texel at 11 is the corner one
        // Half-alpha green over blue gives 128 of green and 127 of blue, 0x00807F. The
        // complemented alpha is 1 - 1 = 0 and leaves the blue untouched, where a plain copy would
        // show green.
        uint32_t want;
    } cases[] = {
        {"full alpha, tested", &green, 0xFFFFFFFF, test, D3DTA_TEXTURE, 8, 0x00FF00},
        {"translucent diffuse", &green, 0x80FFFFFF, {}, D3DTA_TEXTURE, 8, 0x00807F},
        {"one clear texel", &corner, 0xFFFFFFFF, {}, D3DTA_TEXTURE, 11, kBlue},
        {"complemented alpha", &green, 0xFFFFFFFF, {}, D3DTA_TEXTURE | D3DTA_COMPLEMENT, 8, kBlue},
        {"test that full alpha fails",
         &green,
         0xFFFFFFFF,
         {{D3DRENDERSTATE_ALPHATESTENABLE, 1},
          {D3DRENDERSTATE_ALPHAFUNC, D3DCMP_LESS},
          {D3DRENDERSTATE_ALPHAREF, 0x80}},
         D3DTA_TEXTURE,
         8,
         kBlue},
    };
    for (const Case& c : cases) {
        setUp(c.renderStates);
        d->SetTextureStageState(0, D3DTSS_ALPHAARG1, c.alphaArg1);
        DrawQuad(c.texture->GetSurface(), 4, 4, 12, 12, c.diffuse);
        EXPECT_TRUE(Near(At(ReadScreen(), c.x, c.x), c.want, 2))
            << c.name << " " << std::hex << At(ReadScreen(), c.x, c.x);
        // The alpha function gets its usual comparison back after the zeroing. The reference stays
        // at 0, which does not matter here because the cases that test alpha set their own.
        for (auto [state, value] : c.renderStates) d->SetRenderState(state, 0);
        d->SetRenderState(D3DRENDERSTATE_ALPHAFUNC, D3DCMP_GREATEREQUAL);
        d->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    }

    // Made translucent after it was drawn opaque, the texture blends.
    setUp({});
    DrawQuad(green.GetSurface(), 20, 4, 28, 12, 0xFFFFFFFF);
    // The first draw saw this texture as opaque. The update clears its corner texel, so anything
    // remembered about its alpha has to be dropped; otherwise the second quad would be copied and
    // show green at (11, 11).
    green.Update(0, 0, 4, 4, cornerClear.data(), false, 0);
    DrawQuad(green.GetSurface(), 4, 4, 12, 12, 0xFFFFFFFF);
    EXPECT_EQ(At(ReadScreen(), 11, 11), kBlue);

    // A translucent layer gathered with an opaque one blends.
    setUp({});
    ASSERT_EQ(d->BeginScene(), 0);
    // The opaque picture comes first and the translucent corner second, in one scene. Whether the
    // gathered draw may copy therefore depends on all its layers, not on the first.
    DrawQuadInScene(picture.GetSurface(), 20, 4, 28, 12, 0xFFFFFFFF);
    DrawQuadInScene(corner.GetSurface(), 4, 4, 12, 12, 0xFFFFFFFF);
    ASSERT_EQ(d->EndScene(), 0);
    EXPECT_EQ(At(ReadScreen(), 11, 11), kBlue);

    // The copy is what blending by a full alpha taken from elsewhere (the specular colour's) gives.
    DrawQuad(picture.GetSurface(), 20, 4, 28, 12, 0xFFFFFFFF);
    // Alpha now comes from the specular colour, given as 0xFF000000, so the texels are blended at
    // full alpha. The same picture was drawn just before with its own alpha, and the two quads, 16
    // pixels apart, must match exactly at every pixel.
    d->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    d->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_SPECULAR);
    DrawQuad(picture.GetSurface(), 36, 4, 44, 12, 0xFFFFFFFF, 0xFF000000);
    const std::vector<uint32_t> screen = ReadScreen();
    for (int y = 4; y < 12; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(At(screen, 20 + x, y), At(screen, 36 + x, y)) << x << "," << y;
    d->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    d->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
}

// A depth clear is made by the first draw that tests depth on its target, however late: after a frame
// drawn without depth and shown, after clears of parts of the target, each part as asked.
TEST_F(DisplayTest, DrawsTestingDepthFindItClearedAsLastAskedWhateverCameBetween) {
    Open();
    Device3D* d = g_displayDevice.Device();
    d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    // Draws a strip over the top-left 32 x 16 pixels at one depth. It has no texture, so the
    // vertex colour is what shows, and the flag turns depth testing on or off for this draw.
    const auto draw = [&](float z, uint32_t colour, bool depth) {
        d->SetRenderState(D3DRENDERSTATE_ZENABLE, depth);
        const TLVertex strip[4] = {
            {0, 0, z, 1, colour}, {32, 0, z, 1, colour}, {0, 16, z, 1, colour}, {32, 16, z, 1, colour}};
        ASSERT_EQ(d->BeginScene(), 0);
        d->SetTexture(0, nullptr);
        EXPECT_EQ(d->DrawPrimitive(D3DPT_TRIANGLESTRIP, D3DFVF_TLVERTEX, strip, 4, 0), 0);
        ASSERT_EQ(d->EndScene(), 0);
    };
    g_displayDevice.Clear(0xFF0000FF);
    // Leaves 0.2 in the depth buffer. The clear that follows is the one under test, since a later
    // draw at 0.5 could not pass against this value.
    draw(0.2f, 0xFFFF0000, true);
    g_displayDevice.Clear(0xFF0000FF);
    // Covers the colour without testing depth, so the clear asked for just before is still pending
    // when the frame is shown.
    draw(0.9f, 0xFF00FF00, false);
    g_displayDevice.ShowFrame(false);
    draw(0.5f, 0xFFFFFFFF, true);
    EXPECT_EQ(At(ReadScreen(), 16, 8), 0xFFFFFFu) << "the depth of the frame before was cleared";

    const Rect left{0, 0, 8, 16}, right{24, 0, 32, 16};
    // The buffer now holds 0.5 from the white strip. Two separate partial clears reset its left
    // and right 8 columns to 1.0; both must be kept until the next depth-tested draw, and only
    // depth is cleared, so the colours stay.
    d->Clear(1, &left, D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
    d->Clear(1, &right, D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
    // Depth 0.7 passes against 1.0 at both ends but fails against 0.5 between them, so x 4 and 28
    // turn red while x 16 stays white.
    draw(0.7f, 0xFFFF0000, true);
    const std::vector<uint32_t> screen = ReadScreen();
    EXPECT_EQ(At(screen, 4, 8), 0xFF0000u);
    EXPECT_EQ(At(screen, 16, 8), 0xFFFFFFu);
    EXPECT_EQ(At(screen, 28, 8), 0xFF0000u);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
}

// Each stage operation and argument modifier, on the texture factor (0x80 alpha, 0x4080C0) and the
// diffuse colour (opaque, 0x204060).
TEST_F(DisplayTest, StageOperationsCombineTheirArguments) {
    Open();
    Device3D* d = g_displayDevice.Device();
    struct Case {
        // The second argument is the diffuse colour throughout. The modifiers act on the first:
        // complement turns 0x4080C0 into 0xBF7F3F, and alpha replicate spreads the 0x80 alpha over
        // all channels.
        uint32_t op, arg1;
        // In the red channel, 0x40 and 0x20, modulate gives 64 * 32 / 255 = 8, smooth add 64 + 32
        // - 8 = 0x58 and signed add 64 + 32 - 128, clamped to 0. Adding colour with modulated
        // alpha gives 64 + 32 * 128 / 255 = 0x50. Results above 255 are clamped as well.
        uint32_t want;
    } cases[] = {
        {D3DTOP_SELECTARG1, D3DTA_TFACTOR, 0x4080C0},
        {D3DTOP_SELECTARG2, D3DTA_TFACTOR, 0x204060},
        {D3DTOP_MODULATE, D3DTA_TFACTOR, 0x082048},
        {D3DTOP_MODULATE2X, D3DTA_TFACTOR, 0x104090},
        {D3DTOP_MODULATE4X, D3DTA_TFACTOR, 0x2080FF},
        {D3DTOP_ADD, D3DTA_TFACTOR, 0x60C0FF},
        {D3DTOP_ADDSIGNED, D3DTA_TFACTOR, 0x0040A0},
        {D3DTOP_ADDSIGNED2X, D3DTA_TFACTOR, 0x0080FF},
        {D3DTOP_SUBTRACT, D3DTA_TFACTOR, 0x204060},
        {D3DTOP_ADDSMOOTH, D3DTA_TFACTOR, 0x58A0D8},
        {D3DTOP_BLENDDIFFUSEALPHA, D3DTA_TFACTOR, 0x4080C0},
        {D3DTOP_BLENDFACTORALPHA, D3DTA_TFACTOR, 0x306090},
        {D3DTOP_MODULATEALPHA_ADDCOLOR, D3DTA_TFACTOR, 0x50A0F0},
        {D3DTOP_SELECTARG1, D3DTA_TFACTOR | D3DTA_COMPLEMENT, 0xBF7F3F},
        {D3DTOP_SELECTARG1, D3DTA_TFACTOR | D3DTA_ALPHAREPLICATE, 0x808080},
        {D3DTOP_SELECTARG1, D3DTA_DIFFUSE | D3DTA_COMPLEMENT | D3DTA_ALPHAREPLICATE, 0x000000},
    };
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
    d->SetRenderState(D3DRENDERSTATE_TEXTUREFACTOR, 0x804080C0);
    d->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    for (const Case& c : cases) {
        d->SetTextureStageState(0, D3DTSS_COLOROP, c.op);
        d->SetTextureStageState(0, D3DTSS_COLORARG1, c.arg1);
        // Magenta is not the answer to any case, so a quad that fails to draw cannot pass by
        // chance.
        g_displayDevice.Clear(0xFFFF00FF);
        DrawQuad(nullptr, 4, 4, 12, 12, 0xFF204060);
        EXPECT_TRUE(Near(At(ReadScreen(), 8, 8), c.want, 2))
            << c.op << "/" << c.arg1 << " " << std::hex << At(ReadScreen(), 8, 8);
    }
    // A stage without a texture reads it as white everywhere, a border colour notwithstanding.
    d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    // White times the diffuse colour is the diffuse colour, so 0x204060 is expected. The black
    // border would darken the edges if it were read, so the first and last pixels, 4 and 11, are
    // checked along with the middle.
    d->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    d->SetTextureStageState(0, D3DTSS_ADDRESS, D3DTADDRESS_BORDER);
    d->SetTextureStageState(0, D3DTSS_BORDERCOLOR, 0xFF000000);
    g_displayDevice.Clear(0xFFFF00FF);
    DrawQuad(nullptr, 4, 4, 12, 12, 0xFF204060);
    const std::vector<uint32_t> screen = ReadScreen();
    for (int at : {4, 8, 11}) EXPECT_EQ(At(screen, at, at), 0x204060u) << at;
}

// A stage without a texture reads white after a picture of any kind, whose layout its white then takes.
TEST_F(DisplayTest, AStageWithoutATextureReadsWhiteAfterPicturesOfEveryKind) {
    Open();
    Device3D* d = g_displayDevice.Device();
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
    d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    const uint32_t black = 0xFF000000;
    // The black picture is drawn first, then a quad with no texture. If the black texel were still
    // read, the second quad would come out black; read as white, it shows the diffuse colour
    // unchanged.
    for (int kind : {0, 1, 2, 4}) {
        CTexture picture(1, 1, kind);
        picture.Update(0, 0, 1, 1, &black, false, 0);
        g_displayDevice.Clear(0xFFFF00FF);
        DrawQuad(picture.GetSurface(), 0, 0, 4, 4, 0xFF204060);
        DrawQuad(nullptr, 4, 4, 12, 12, 0xFF204060);
        const std::vector<uint32_t> screen = ReadScreen();
        EXPECT_EQ(At(screen, 2, 2), 0x000000u) << kind;
        EXPECT_EQ(At(screen, 8, 8), 0x204060u) << kind;
    }
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
}

// Draws that switch textures are gathered into few GL draws; each quad must still show its own
// texture: past the most one draw gathers, across a texture of another size, and after a texture
// changes between two of its draws.
TEST_F(DisplayTest, QuadsSwitchingTexturesInOneSceneEachShowTheirOwn) {
    Open();
    Device3D* d = g_displayDevice.Device();
    // Eighty textures pass what one draw gathers, and number 30 is 2 x 2 among 1 x 1 ones, so the
    // gathering is also broken off by a change of size.
    constexpr int kTextures = 80, kLarger = 30;
    std::vector<std::unique_ptr<CTexture>> textures;
    std::vector<uint32_t> colours;
    for (int i = 0; i < kTextures; ++i) {
        const int side = i == kLarger ? 2 : 1;
        // Red climbs by 3 and green falls by 3 for every texture. At the last index, 79, they are
        // 237 and 18, so no channel wraps and every texture has its own colour.
        colours.push_back(0xFF000000 | uint32_t(i * 3) << 16 | uint32_t(255 - i * 3) << 8 |
                          uint32_t(i % 2 * 255));
        const std::vector<uint32_t> texels(size_t(side * side), colours.back());
        textures.push_back(std::make_unique<CTexture>(side, side, 4));
        textures.back()->Update(0, 0, side, side, texels.data(), false, 0);
    }
    // Places slots sixteen to a row, 8 pixels apart: slot 17 starts at (10, 10). Quads are 4
    // pixels wide, so the gaps keep a misplaced one from hiding behind its neighbour, and adding 2
    // reads the centre.
    const auto corner = [](int slot) { return std::pair{slot % 16 * 8 + 2, slot / 16 * 8 + 2}; };
    const auto quad = [&](int texture, int slot) {
        const auto [x, y] = corner(slot);
        const float x0 = float(x), y0 = float(y), x1 = x0 + 4, y1 = y0 + 4;
        DrawQuadInScene(textures[size_t(texture)]->GetSurface(), x0, y0, x1, y1, 0xFFFFFFFF, 0);
    };
    d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
    g_displayDevice.Clear(0xFF000000);
    ASSERT_EQ(d->BeginScene(), 0);
    for (int i = 0; i < kTextures; ++i) quad(i, i);
    // Texture 1 now appears in slots 1 and 80 with its old colour. The update inside the scene may
    // affect slot 81 alone, so the two earlier draws must get the old texel even though the scene
    // has not ended.
    quad(1, kTextures);
    const uint32_t changed = 0xFF123456;
    textures[1]->Update(0, 0, 1, 1, &changed, false, 0);
    quad(1, kTextures + 1);
    ASSERT_EQ(d->EndScene(), 0);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
    const std::vector<uint32_t> screen = ReadScreen();
    const auto shown = [&](int slot) { return At(screen, corner(slot).first + 2, corner(slot).second + 2); };
    for (int i = 0; i < kTextures; ++i)
        EXPECT_TRUE(Near(shown(i), colours[size_t(i)] & 0xFFFFFF, 2)) << i << " " << std::hex << shown(i);
    EXPECT_TRUE(Near(shown(kTextures), colours[1] & 0xFFFFFF, 2)) << std::hex << shown(kTextures);
    EXPECT_TRUE(Near(shown(kTextures + 1), 0x123456, 2)) << std::hex << shown(kTextures + 1);
}

// Layered draws repeated scene after scene show their textures as they are at each scene: one changed
// between the scenes, and another texture drawn in the place of one.
TEST_F(DisplayTest, LayeredDrawsRepeatedInLaterScenesShowTheirTexturesAsTheyAreThen) {
    Open();
    // Draws are gathered into layers only once a frame is on screen.
    ASSERT_EQ(g_displayDevice.ShowFrame(false), 0);
    Device3D* d = g_displayDevice.Device();
    std::vector<std::unique_ptr<CTexture>> textures;
    for (uint32_t colour : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu}) {
        textures.push_back(std::make_unique<CTexture>(1, 1, 4));
        textures.back()->Update(0, 0, 1, 1, &colour, false, 0);
    }
    const auto quad = [&](size_t texture, float x0) {
        const float x1 = x0 + 4;
        DrawQuadInScene(textures[texture]->GetSurface(), x0, 0, x1, 4, 0xFFFFFFFF, 0);
    };
    d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
    // Runs one whole scene with two quads side by side, at x 0 to 3 and 8 to 11, and returns the
    // colours at their centres. The clear beforehand means that nothing from the scene before can
    // stand in for a missing quad.
    const auto scene = [&](size_t first, size_t second) {
        g_displayDevice.Clear(0xFF000000);
        EXPECT_EQ(d->BeginScene(), 0);
        quad(first, 0);
        quad(second, 8);
        EXPECT_EQ(d->EndScene(), 0);
        const std::vector<uint32_t> screen = ReadScreen();
        return std::vector<uint32_t>{At(screen, 2, 2), At(screen, 10, 2)};
    };
    using Shown = std::vector<uint32_t>;
    EXPECT_EQ(scene(0, 1), (Shown{0xFF0000, 0x00FF00}));
    // An exact repeat, so anything kept from the first scene's layers may be used again. The
    // scenes after it then check that such reuse stops when it has to.
    EXPECT_EQ(scene(0, 1), (Shown{0xFF0000, 0x00FF00}));
    const uint32_t changed = 0xFF123456;
    // The texture object stays the same and only its texel changes, so comparing textures by
    // identity would not notice that the layer is out of date.
    textures[1]->Update(0, 0, 1, 1, &changed, false, 0);
    EXPECT_EQ(scene(0, 1), (Shown{0xFF0000, 0x123456}));
    // Here the contents stay and the texture in second place changes; the last scene then puts
    // blue first and red second, so a layer tied to its position would show the wrong colour.
    EXPECT_EQ(scene(0, 2), (Shown{0xFF0000, 0x0000FF}));
    EXPECT_EQ(scene(2, 0), (Shown{0x0000FF, 0xFF0000}));
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
}

// More textures than one layered draw holds, each drawn twice in turn: every quad shows its own.
TEST_F(DisplayTest, ManyLayeredTexturesDrawnInTurnShowEachItsOwnColour) {
    Open();
    ASSERT_EQ(g_displayDevice.ShowFrame(false), 0);
    Device3D* d = g_displayDevice.Device();
    constexpr uint32_t kCount = 80, kColumns = 10;
    std::vector<std::unique_ptr<CTexture>> textures;
    // Computes the colour from the index, so the final check needs no stored list. Red and green
    // differ for every index; index 2 gives 0xFF06F90E.
    const auto colour = [](uint32_t i) {
        return 0xFF000000u | (i * 3) << 16 | (255 - i * 3) << 8 | (i * 7 & 0xFF);
    };
    for (uint32_t i = 0; i < kCount; ++i) {
        const uint32_t texel = colour(i);
        textures.push_back(std::make_unique<CTexture>(1, 1, 4));
        textures.back()->Update(0, 0, 1, 1, &texel, false, 0);
    }
    d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
    g_displayDevice.Clear(0xFF000000);
    ASSERT_EQ(d->BeginScene(), 0);
    for (uint32_t pass = 0; pass < 2; ++pass)
        for (uint32_t k = 0; k < kCount; ++k) {
            // The second pass goes backwards, from 79 down to 0, so the textures are needed again
            // in a different order from the one they were first gathered in.
            const uint32_t i = pass ? kCount - 1 - k : k;
            // Ten quads to a row, 4 pixels each: texture 25 sits at (20, 8). Both passes use the
            // same places without depth testing or blending, so the later pass is what remains to
            // be read.
            const float x = float(i % kColumns * 4), y = float(i / kColumns * 4);
            DrawQuadInScene(textures[i]->GetSurface(), x, y, x + 4, y + 4, 0xFFFFFFFF, 0);
        }
    ASSERT_EQ(d->EndScene(), 0);
    const std::vector<uint32_t> screen = ReadScreen();
    for (uint32_t i = 0; i < kCount; ++i)
        EXPECT_EQ(At(screen, int(i % kColumns * 4 + 2), int(i / kColumns * 4 + 2)), colour(i) & 0xFFFFFF)
            << i;
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
}

// A list handed to the device in one call draws what each primitive's own calls draw: strips and
// indexed lists, a primitive of no vertices that only sets its texture, a render target refused as a
// texture, and a texture of another size that ends the layered draw.
TEST_F(DisplayTest, PrimitivesHandedOverAsOneListDrawAsTheirOwnCalls) {
    Open();
    ASSERT_EQ(g_displayDevice.ShowFrame(false), 0);
    Device3D* d = g_displayDevice.Device();
    std::vector<std::unique_ptr<CTexture>> textures;
    for (uint32_t colour : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u}) {
        // The yellow texture is 2 x 2 while the others are 1 x 1; its size is what breaks off the
        // layered draw at slot 4.
        const int side = colour == 0xFFFFFF00u ? 2 : 1;
        const std::vector<uint32_t> texels(size_t(side * side), colour);
        textures.push_back(std::make_unique<CTexture>(side, side, 4));
        textures.back()->Update(0, 0, side, side, texels.data(), false, 0);
    }
    constexpr int kSlots = 7;
    // The primitives point into these arrays without owning them, so the vector must be complete
    // before the list is built and must not grow afterwards.
    std::vector<std::array<TLVertex, 4>> quads;
    for (int slot = 0; slot < kSlots; ++slot) {
        const float x0 = float(slot * 8), x1 = x0 + 4;
        quads.push_back(
            {TLVertex{x0, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0}, TLVertex{x1, 0, 0.5f, 1, 0xFFFFFFFF, 0, 1, 0},
             TLVertex{x0, 4, 0.5f, 1, 0xFFFFFFFF, 0, 0, 1}, TLVertex{x1, 4, 0.5f, 1, 0xFFFFFFFF, 0, 1, 1}});
    }
    // Triangles 0-1-2 and 2-1-3 cover the same rectangle as a strip over the same four corners.
    static const uint16_t kQuadList[] = {0, 1, 2, 2, 1, 3};
    const auto strip = [&](Surface* texture, int slot, uint32_t count = 4) {
        // The count serves as both vertex and index count. Passing 0 makes a primitive that draws
        // nothing but still sets its texture.
        return TexturedPrimitive{texture, D3DPT_TRIANGLESTRIP, quads[size_t(slot)].data(), count, nullptr,
                                 count};
    };
    Surface *red = textures[0]->GetSurface(), *green = textures[1]->GetSurface(),
            *blue = textures[2]->GetSurface(), *larger = textures[3]->GetSurface();
    // Slot 2 only sets blue and stays black. In slot 3 the render target is refused as a texture,
    // so blue remains set and the quad there is drawn blue. Yellow, red and green follow in their
    // own slots.
    const std::vector<TexturedPrimitive> list = {
        strip(red, 0),     {green, D3DPT_TRIANGLELIST, quads[1].data(), 4, kQuadList, 6},
        strip(blue, 2, 0), strip(g_displayDevice.RenderTarget(), 3),
        strip(larger, 4),  strip(red, 5),
        strip(green, 6),
    };
    d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
    const auto scene = [&](bool asOneList) {
        g_displayDevice.Clear(0xFF000000);
        EXPECT_EQ(d->BeginScene(), 0);
        if (asOneList) {
            d->DrawTexturedPrimitives(list);
        } else {
            // The reference path: set the texture first, even for an empty primitive, then make
            // the matching single call. Skipping the empty one before SetTexture would lose the
            // blue that slot 3 depends on.
            for (const TexturedPrimitive& p : list) {
                d->SetTexture(0, p.texture);
                if (p.vertexCount == 0) continue;
                if (p.indices)
                    d->DrawIndexedPrimitive(p.type, D3DFVF_TLVERTEX, p.vertices, p.vertexCount, p.indices,
                                            p.indexCount, 0);
                else
                    d->DrawPrimitive(p.type, D3DFVF_TLVERTEX, p.vertices, p.vertexCount, 0);
            }
        }
        EXPECT_EQ(d->EndScene(), 0);
        const std::vector<uint32_t> screen = ReadScreen();
        std::vector<uint32_t> shown;
        for (int slot = 0; slot < kSlots; ++slot) shown.push_back(At(screen, slot * 8 + 2, 2));
        return shown;
    };
    const std::vector<uint32_t> fromList = scene(true);
    EXPECT_EQ(fromList,
              (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0, 0x0000FF, 0xFFFF00, 0xFF0000, 0x00FF00}));
    // The fixed colours above check the list on its own; this also ties it to the separate calls,
    // so the two ways cannot drift apart.
    EXPECT_EQ(fromList, scene(false));
    d->SetTexture(0, nullptr);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
}

// Pictures of different texel formats can share one layered draw; each still shows its own colour and,
// blended, its own alpha.
TEST_F(DisplayTest, LayeredDrawsOfPicturesInDifferentFormatsShowEachItsOwnColourAndAlpha) {
    Open();
    ASSERT_EQ(g_displayDevice.ShowFrame(false), 0);
    Device3D* d = g_displayDevice.Device();
    struct Case {
        int kind;
        uint32_t texel, shown;  // shown over black, blended by the texel's alpha
    };
    // Over black, blending leaves colour times alpha: 0x88 of full green is 0x88, and half-alpha
    // magenta gives 0x800080. The white kind 0 texel has no alpha and must vanish, although its
    // layer sits between visible ones.
    const Case cases[] = {{0, 0xFFFF0000, 0xFF0000}, {1, 0x8800FF00, 0x008800}, {4, 0xFF0000FF, 0x0000FF},
                          {0, 0x00FFFFFF, 0x000000}, {1, 0xFFFFFF00, 0xFFFF00}, {4, 0x80FF00FF, 0x800080}};
    std::vector<std::unique_ptr<CTexture>> textures;
    for (const Case& c : cases) {
        textures.push_back(std::make_unique<CTexture>(1, 1, c.kind));
        textures.back()->Update(0, 0, 1, 1, &c.texel, false, 0);
    }
    d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
    d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 1);
    d->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
    d->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
    g_displayDevice.Clear(0xFF000000);
    ASSERT_EQ(d->BeginScene(), 0);
    for (size_t i = 0; i < textures.size(); ++i) {
        const float x0 = float(i * 8);
        DrawQuadInScene(textures[i]->GetSurface(), x0, 0, x0 + 4, 4, 0xFFFFFFFF, 0);
    }
    ASSERT_EQ(d->EndScene(), 0);
    d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
    const std::vector<uint32_t> screen = ReadScreen();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const uint32_t shown = At(screen, int(i * 8 + 2), 2);
        // The tolerance of 9 leaves room for formats with few bits a channel: a full five-bit
        // channel widened by a shift gives 0xF8, 7 short of 0xFF.
        EXPECT_TRUE(Near(shown, cases[i].shown, 9)) << i << " " << std::hex << shown;
    }
}

// A scene's draws wait for its end and go up together: each keeps the states and the texture it was
// drawn with, even a texture freed before the scene ends.
TEST_F(DisplayTest, DrawsKeepTheirStatesAndTexturesUntilTheSceneEnds) {
    Open();
    Device3D* d = g_displayDevice.Device();
    const uint32_t red = 0xFFFF0000, halfWhite = 0x80FFFFFF;
    CTexture opaque(1, 1, 4);
    opaque.Update(0, 0, 1, 1, &red, false, 0);
    auto faint = std::make_unique<CTexture>(1, 1, 4);
    faint->Update(0, 0, 1, 1, &halfWhite, false, 0);
    const auto quad = [&](CTexture* texture, float x0, float x1) {
        DrawQuadInScene(texture->GetSurface(), x0, 0, x1, 16, 0xFFFFFFFF, 0);
    };
    d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
    d->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
    d->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
    g_displayDevice.Clear(0xFF0000FF);
    ASSERT_EQ(d->BeginScene(), 0);
    // Drawn with blending off. The state changes right after this call, before the scene is sent,
    // so the draw must carry its own copy of the state.
    quad(&opaque, 0, 16);
    d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 1);
    quad(faint.get(), 8, 24);
    // Unsets the texture before it is freed, so the device's current texture is not the one going
    // away. The quad already drawn with it must still appear when the scene ends.
    d->SetTexture(0, nullptr);
    faint.reset();
    d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
    quad(&opaque, 32, 48);
    ASSERT_EQ(d->EndScene(), 0);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
    const std::vector<uint32_t> screen = ReadScreen();
    // From left to right: red alone, half white over red where the quads overlap (8 to 15), half
    // white over the blue clear, bare clear colour, and the last red quad, drawn after blending
    // was turned off again.
    const struct {
        int x;
        uint32_t want;
    } spots[] = {{4, 0xFF0000}, {12, 0xFF8080}, {20, 0x8080FF}, {28, 0x0000FF}, {40, 0xFF0000}};
    for (const auto& spot : spots)
        EXPECT_TRUE(Near(At(screen, spot.x, 8), spot.want, 2))
            << spot.x << " " << std::hex << At(screen, spot.x, 8);
}

// Scenes of many quads stream far more vertices than the vertex ring holds, so its buffers are taken
// in turn and written again: each scene still shows the quads it drew last.
TEST_F(DisplayTest, ScenesPastTheVertexRingShowTheirOwnQuads) {
    Open();
    Device3D* d = g_displayDevice.Device();
    const uint32_t white = 0xFFFFFFFF;
    CTexture plain(1, 1, 4);
    plain.Update(0, 0, 1, 1, &white, false, 0);
    d->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
    // Each quad counts as two separate triangles, six vertices. Two scenes in each of twelve
    // rounds make 576,000 vertices in all.
    constexpr int kQuads = 4000;  // 24,000 vertices a scene
    for (uint32_t k = 0; k < 12; ++k) {
        // Red rises from 0 to 220 and green falls from 255 to 35 over the rounds, so vertices left
        // from an earlier round show a visibly different colour.
        const uint32_t left = 0xFF000000 | k * 20 << 16, right = 0xFF000000 | (255 - k * 20) << 8;
        g_displayDevice.Clear(0xFF000000);
        // Only the last of the 4,000 stacked quads has the wanted colour and the rest are grey, so
        // losing the end of a scene shows as grey. Both scenes are read after the second ends,
        // which also catches one overwriting the other's vertices.
        for (const auto& [colour, x0] : {std::pair{left, 0.0f}, std::pair{right, 8.0f}}) {
            ASSERT_EQ(d->BeginScene(), 0);
            for (int q = 0; q < kQuads; ++q)
                DrawQuadInScene(plain.GetSurface(), x0, 0, x0 + 4, 4, q + 1 == kQuads ? colour : 0xFF808080);
            ASSERT_EQ(d->EndScene(), 0);
        }
        const std::vector<uint32_t> screen = ReadScreen();
        EXPECT_TRUE(Near(At(screen, 2, 2), left & 0xFFFFFF, 2)) << k << " " << std::hex << At(screen, 2, 2);
        EXPECT_TRUE(Near(At(screen, 10, 2), right & 0xFFFFFF, 2))
            << k << " " << std::hex << At(screen, 10, 2);
    }
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
}

TEST_F(DisplayTest, ScenesAndPrimitivesAnswerTheirResultCodes) {
    Open();
    Device3D* d = g_displayDevice.Device();
    TLVertex quad[4];
    // Outside a scene both drawing and ending are refused with the same code, so the order
    // matters: these two checks must come before BeginScene.
    EXPECT_EQ(d->DrawPrimitive(D3DPT_TRIANGLESTRIP, D3DFVF_TLVERTEX, quad, 4, 0), D3DERR_SCENE_NOT_IN_SCENE);
    EXPECT_EQ(d->EndScene(), D3DERR_SCENE_NOT_IN_SCENE);
    ASSERT_EQ(d->BeginScene(), 0);
    // A second begin is refused but leaves the first scene open, as the final EndScene shows by
    // succeeding.
    EXPECT_EQ(d->BeginScene(), D3DERR_SCENE_IN_SCENE);
    // Only the vertex format changes from the first call, and it alone gets the draw refused. The
    // refusals from here on happen inside an open scene, so their code is about the arguments.
    EXPECT_EQ(d->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0x142, quad, 4, 0), DDERR_INVALIDPARAMS);
    // Index 9 lies beyond the four vertices given, so the indices are checked against the vertex
    // count before anything is drawn.
    const uint16_t outside[3] = {0, 1, 9};
    EXPECT_EQ(d->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_TLVERTEX, quad, 4, outside, 3, 0),
              DDERR_INVALIDPARAMS);
    // Without indices, more of them than vertices.
    for (uint32_t type : {D3DPT_TRIANGLELIST, D3DPT_TRIANGLESTRIP, D3DPT_TRIANGLEFAN})
        EXPECT_EQ(d->DrawIndexedPrimitive(type, D3DFVF_TLVERTEX, quad, 4, nullptr, 6, 0), DDERR_INVALIDPARAMS)
            << type;
    EXPECT_EQ(d->EndScene(), 0);
}

TEST_F(DisplayTest, SurfacesAreBlittedClippedWithTheKeyTransparent) {
    // The 16-bit format keeps five bits of red and blue and six of green, which is why the
    // expected values are masked with 0xF8 and 0xFC and the blue clear reads back as 0x0000F8.
    Open(DisplayFormat::Rgb565);
    CSurface surface(100, 50);
    std::vector<uint32_t> picture(100 * 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            picture[y * 100 + x] = 0xFF000000 | uint32_t(x * 2) << 16 | uint32_t(y * 4) << 8;
    // Source pixel (12, 1) lands at (12 - 10, 1 + 5) = (2, 6), where the frame must show through.
    picture[1 * 100 + 12] = 0xFFFF00FF;
    surface.Clear(nullptr, 0x00FF00FF);
    surface.Update(0, 0, 100, 50, picture.data(), false, 0);
    g_displayDevice.Clear(0xFF0000FF);
    surface.DrawSurface(-10, 5, 100, 50, 0);
    const std::vector<uint32_t> screen = ReadScreen();
    // Source (10, 0)-(100, 50) lands at (0, 5).
    EXPECT_EQ(At(screen, 0, 5), (20u & 0xF8) << 16);
    // Screen (5, 7) is source (15, 2): red 30 is stored as 24, and green 8 survives whole.
    EXPECT_EQ(At(screen, 5, 7), (30u & 0xF8) << 16 | 8u << 8);
    EXPECT_EQ(At(screen, 2, 6), 0x0000F8u);  // the key pixel shows the frame
    // The last source pixel, (99, 49), lands at (89, 54). One column further right the frame is
    // untouched, so the cut on the left neither shifts nor stretches the picture.
    EXPECT_EQ(At(screen, 89, 54), (198u & 0xF8) << 16 | (196u & 0xFC) << 8);
    EXPECT_EQ(At(screen, 90, 5), 0x0000F8u);
}
