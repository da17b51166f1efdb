// The demo's own character walking in each direction, drawn from the demo archive's files: the body,
// the hair and the three headgear pieces stand on the shadow in every step of the walk.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actor/player.h"
#include "pc_fixture.h"
#include "render/scene_renderer.h"
#include "support/golden_image.h"

namespace {

constexpr int kWalkAction = 8;

class DemoWalkerGolden : public PcStage {
protected:
    // The demo's male first-job character, as the map shows the player.
    static void DressAsTheDemoPlayer(CPc& pc) {
        const std::string layers[] = {"인간족\\몸통\\남\\초보자_남", "인간족\\머리통\\남\\2_남",
                                      "악세사리\\남\\남_별모자", "악세사리\\남\\남_동그란안경",
                                      "악세사리\\남\\남_털목도리"};
        for (int layer = 0; layer < int(std::size(layers)); ++layer) {
            pc.SetLayerSprite(layer, layers[layer] + ".spr");
            pc.SetLayerAction(layer, layers[layer] + ".act");
        }
        pc.m_imfName = "초보자_남.imf";
    }
};

TEST_F(DemoWalkerGolden, EveryLayerWalksInEachDirection) {
    m_host.distance = 100;
    m_view.m[11] = 150;
    std::vector<std::unique_ptr<CPc>> row;
    std::vector<CRenderObject*> objects;
    for (int direction = 0; direction < 8; ++direction) {
        auto pc = std::make_unique<CPc>();
        DressAsTheDemoPlayer(*pc);
        pc->m_pos = {float(direction - 4) * 7.0f + 3.5f, 0, 0};
        pc->m_hasShadow = 1;
        pc->m_baseAction = kWalkAction;
        pc->m_curAction = kWalkAction + direction;
        pc->m_curMotion = direction % 2;
        objects.push_back(pc.get());
        row.push_back(std::move(pc));
    }
    EXPECT_TRUE(testing_support::MatchesGolden("tests/actor/golden/demo_walker.png", DrawAsTheyStand(objects),
                                               kWidth, kHeight));
}

}  // namespace
