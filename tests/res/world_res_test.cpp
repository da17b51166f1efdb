// The world file: every version read back with its defaults, objects, light and the stored quadtree.
#include "res/world_res.h"

#include <gtest/gtest.h>

#include "res/scene_light.h"
#include "support/game_folder.h"
#include "world/quad_tree.h"
#include "writers/world_writer.h"

using testing_support::BoxRecorder;

namespace {

// Every field away from its default, and one object of every kind, the skipped ones first.
WorldMap SampleWorld(uint8_t major, uint8_t minor) {
    WorldMap map;
    map.major = major;
    map.minor = minor;
    map.name = "ignored";
    map.groundFile = "sample.gnd";
    map.attrFile = "sample.gat";
    map.sourceFile = "sample.src";
    map.waterLevel = -3.5f;
    map.waterType = 4;
    map.waveHeight = 0.75f;
    map.waveSpeed = 6.0f;
    map.wavePitch = 30.0f;
    map.waterTextureCycle = 5;
    map.lightLongitude = 10;
    map.lightLatitude = 60;
    // One component of each colour and two of the bounds are changed; the version test checks just
    // these.
    map.diffuse[0] = 0.5f;
    map.ambient[2] = 0.125f;
    map.bounds[0] = -77;
    map.bounds[3] = 88;
    WorldModel model;
    model.name = "tree01";
    model.animType = 2;
    model.animSpeed = 3.5f;
    model.blockType = 1;
    model.fileName = "tree\\tree.rsm";
    model.nodeName = "trunk";
    model.position[0] = 1, model.rotation[1] = 90, model.scale[2] = 2;
    WorldSound sound;
    sound.name = "birds";
    sound.waveName = "birds.wav";
    sound.position[1] = -7;
    sound.volume = 0.5f;
    sound.width = 3, sound.height = 4;
    sound.range = 150;
    sound.cycle = 9;
    WorldEffect effect;
    effect.name = "smoke";
    effect.position[2] = 12;
    effect.effectId = 47;
    effect.interval = 0.5f;
    effect.params[3] = 8;
    // The reader must step over the light and the unknown kinds by their right lengths to reach
    // the first model, and over the sound and the effect to reach the second. A wrong length
    // anywhere shows up as a wrong count or field.
    map.objects = {WorldLight{0xAB}, WorldUnknown{5}, model, WorldUnknown{0}, sound, effect, model};
    // The tree is set whatever the version; the version test expects one after loading only for
    // 2.1.
    map.quadTree = BuildQuadTreeValues(-200, 200, -100, 100, -5, 5);
    return map;
}

class World : public testing_support::GameFolderTest {
protected:
    // Some tests load several files into this one object and then look at index 0, so a load has
    // to replace the earlier records and not add to them.
    C3dWorldRes m_world;
};

// Whether a version has what 1.n brought in. For n = 8, 1.7 gives false and 1.8 true; 2.0 gives
// true although its minor is below 8, and 0.5 gives false for every n, since the major is tested
// first.
bool From(uint8_t major, uint8_t minor, uint8_t n) { return (major == 1 && minor >= n) || major == 2; }

}  // namespace

TEST_F(World, EveryVersionReadsBackWithItsDefaults) {
    const std::pair<uint8_t, uint8_t> versions[] = {{0, 5}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6},
                                                    {1, 7}, {1, 8}, {1, 9}, {2, 0}, {2, 1}};
    for (const auto& version : versions) {
        const uint8_t major = version.first, minor = version.second;  // a lambda below captures them
        SCOPED_TRACE(std::to_string(major) + "." + std::to_string(minor));
        const WorldMap map = SampleWorld(major, minor);
        PutData("w.rsw", WriteWorld(map));
        // A new object for each version, so that a default seen below cannot be a value left by
        // the file before.
        C3dWorldRes world;
        ASSERT_TRUE(world.Load("w.rsw"));
        auto from = [&](uint8_t n) { return From(major, minor, n); };
        EXPECT_EQ(world.m_major, major);
        EXPECT_EQ(world.m_minor, minor);
        EXPECT_EQ(world.m_groundFile, "sample.gnd");
        EXPECT_EQ(world.m_attrFile, from(4) ? "sample.gat" : "");
        EXPECT_EQ(world.m_sourceFile, "sample.src");
        // The map sets every one of these fields away from its default, so the second value of
        // each choice shows that the loader fell back. Version 1.7, for example, gives the water
        // level -3.5 but the wave height 1.0, as the wave fields are read from 1.8 on.
        EXPECT_EQ(world.m_waterLevel, from(3) ? -3.5f : 0.0f);
        EXPECT_EQ(world.m_waterType, from(8) ? 4 : 0);
        EXPECT_EQ(world.m_waveHeight, from(8) ? 0.75f : 1.0f);
        EXPECT_EQ(world.m_waveSpeed, from(8) ? 6.0f : 2.0f);
        EXPECT_EQ(world.m_wavePitch, from(8) ? 30.0f : 50.0f);
        EXPECT_EQ(world.m_waterTextureCycle, from(9) ? 5 : 3);
        EXPECT_EQ(world.m_lightLongitude, from(5) ? 10 : 45);
        EXPECT_EQ(world.m_lightLatitude, from(5) ? 60 : 45);
        EXPECT_EQ(world.m_diffuse.x, from(5) ? 0.5f : 1.0f);
        EXPECT_EQ(world.m_ambient.z, from(5) ? 0.125f : 0.3f);
        EXPECT_EQ(world.m_bounds[0], from(6) ? -77 : -500);
        EXPECT_EQ(world.m_bounds[3], from(6) ? 88 : 500);

        // Two models, one sound and one effect remain of the seven objects; the light and the two
        // unknown ones leave no record. The sizes are asserted because the lines after them index
        // the lists.
        ASSERT_EQ(world.m_models.size(), 2u);
        const WorldModelRecord& m = world.m_models[0];
        EXPECT_EQ(m.name, from(3) ? "tree01" : "");
        EXPECT_EQ(m.animType, from(3) ? 2 : 0);
        EXPECT_EQ(m.animSpeed, from(3) ? 3.5f : 1.0f);
        EXPECT_EQ(m.blockType, from(3) ? 1 : 0);
        EXPECT_EQ(m.fileName, "tree\\tree.rsm");
        EXPECT_EQ(m.nodeName, "trunk");
        EXPECT_EQ(m.position.x, 1);
        EXPECT_EQ(m.rotation.y, 90);
        EXPECT_EQ(m.scale.z, 2);

        ASSERT_EQ(world.m_sounds.size(), 1u);
        const WorldSoundRecord& s = world.m_sounds[0];
        EXPECT_EQ(s.name, "birds");
        EXPECT_EQ(s.waveName, "birds.wav");
        EXPECT_EQ(s.position.y, -7);
        EXPECT_EQ(s.volume, 0.5f);
        EXPECT_EQ(s.width, 3);
        EXPECT_EQ(s.height, 4);
        EXPECT_EQ(s.range, 150);
        // Before version 2 the sound's cycle is 4 whatever the map was given; the 9 comes back
        // only from 2.0 and 2.1.
        EXPECT_EQ(s.cycle, major >= 2 ? 9.0f : 4.0f);

        ASSERT_EQ(world.m_effects.size(), 1u);
        const WorldEffectRecord& e = world.m_effects[0];
        EXPECT_EQ(e.name, "smoke");
        EXPECT_EQ(e.position.z, 12);
        EXPECT_EQ(e.effectId, 47);
        EXPECT_EQ(e.interval, 0.5f);
        EXPECT_EQ(e.params[3], 8);

        EXPECT_EQ(world.m_quadTree != nullptr, major == 2 && minor == 1);
        // Loading also fills the global scene light, with the diffuse colour in two places. The
        // global outlives each turn, so it is compared with the world just loaded: a stale one
        // would show at 1.5, where diffuse.x goes from 1.0 to 0.5.
        EXPECT_EQ(SceneLightColours.diffuse.x, world.m_diffuse.x);
        EXPECT_EQ(SceneLightColours.diffuse2.x, world.m_diffuse.x);
        EXPECT_EQ(SceneLightColours.ambient.z, world.m_ambient.z);
    }
}

TEST_F(World, NewerVersionsAreRefused) {
    // One version with only the minor too high, and one with a higher major but a minor of 0,
    // which a test of the minor alone would let through.
    for (auto [major, minor] : {std::pair{2, 2}, std::pair{3, 0}}) {
        // Writes a valid 2.1 file and then overwrites bytes 4 and 5, the major and the minor, so
        // nothing but the version differs from a file that loads.
        PutData("w.rsw", WriteWorld(SampleWorld(2, 1)).replace(4, 2, {char(major), char(minor)}));
        BoxRecorder boxes;
        EXPECT_FALSE(m_world.Load("w.rsw"));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "C3dWorldRes :: Unsupported Version");
    }
}

TEST_F(World, AnimationSpeedOutsideItsRangeBecomesOne) {
    // The range leaves out 0 and includes 100. A speed outside it becomes 1 and is not moved to
    // the nearer end: 150 gives 1, not 100.
    const std::pair<float, float> cases[] = {{0, 1}, {150, 1}, {100, 100}, {-3, 1}, {0.01f, 0.01f}};
    // Version 1.9 stores the speed, so a result of 1 comes from the range check and not from the
    // default for files before 1.3.
    WorldMap map = SampleWorld(1, 9);
    // With the sample's own objects gone, model i belongs to case i.
    map.objects.clear();
    for (auto [speed, expected] : cases) {
        WorldModel model;
        model.animSpeed = speed;
        map.objects.push_back(model);
    }
    PutData("w.rsw", WriteWorld(map));
    ASSERT_TRUE(m_world.Load("w.rsw"));
    ASSERT_EQ(m_world.m_models.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(m_world.m_models[i].animSpeed, cases[i].second) << i;
}

TEST_F(World, SoundNamesBeforeVersionTwoKeepSeventyNineCharacters) {
    // Exactly 80 characters: the whole name survives from version 2 on, while version 1 loses the
    // last one.
    const std::string full(80, 'n');
    for (uint8_t major : {1, 2}) {
        // 1.9 and 2.0 stand on either side of the change.
        WorldMap map = SampleWorld(major, major == 1 ? 9 : 0);
        WorldSound sound;
        sound.name = full;
        sound.waveName = full;
        map.objects = {sound};
        PutData("w.rsw", WriteWorld(map));
        ASSERT_TRUE(m_world.Load("w.rsw"));
        const size_t expected = major == 1 ? 79 : 80;
        EXPECT_EQ(m_world.m_sounds[0].name.size(), expected);
        EXPECT_EQ(m_world.m_sounds[0].waveName.size(), expected);
    }
}

TEST_F(World, LightDirection) {
    struct Case {
        int32_t longitude, latitude;
        // Angles are in degrees, with the latitude measured from the y axis: 0 points along y
        // whatever the longitude, and 90 lies level, where the longitude turns from z (0) towards
        // x (90).
        float x, y, z;
    } cases[] = {{0, 90, 0, 0, 1}, {0, 0, 0, 1, 0}, {90, 90, 1, 0, 0}};
    for (const Case& c : cases) {
        WorldMap map = SampleWorld(1, 9);
        map.lightLongitude = c.longitude;
        map.lightLatitude = c.latitude;
        PutData("w.rsw", WriteWorld(map));
        ASSERT_TRUE(m_world.Load("w.rsw"));
        EXPECT_NEAR(m_world.m_lightDirection.x, c.x, 1e-5f) << c.longitude << "/" << c.latitude;
        EXPECT_NEAR(m_world.m_lightDirection.y, c.y, 1e-5f);
        EXPECT_NEAR(m_world.m_lightDirection.z, c.z, 1e-5f);
    }
    PutData("w.rsw", WriteWorld(SampleWorld(1, 2)));  // before 1.5: 45 / 45
    ASSERT_TRUE(m_world.Load("w.rsw"));
    // At 45 / 45 the y part is cos 45, about 0.71. The sample's own latitude of 60 would give only
    // about 0.5, so the bound tells the default from the map's value.
    EXPECT_GT(m_world.m_lightDirection.y, 0.5f);
}

TEST_F(World, StoredQuadTreeFillsTheFullTree) {
    const WorldMap map = SampleWorld(2, 1);
    PutData("w.rsw", WriteWorld(map));
    ASSERT_TRUE(m_world.Load("w.rsw"));
    // Depth first: node 0 is the root, node 1 its first child, node 87 that child's second child
    // (after node 2 and its 84 descendants); the last stored node is the last leaf.
    const CQuadTreeNode* root = m_world.m_quadTree.get();
    const CQuadTreeNode* nodes[] = {root, root->GetChild(0), root->GetChild(0)->GetChild(1)};
    // Node 2 and its descendants make 1 + 4 + 16 + 64 = 85 nodes, so the next child of node 1
    // stands at 2 + 85 = 87. Reaching the right values there shows that the loader finishes a
    // whole branch before it goes on to the sibling.
    const size_t indices[] = {0, 1, 87};
    // Taking the fourth child at every level ends at the leaf that a depth-first order stores
    // last.
    const CQuadTreeNode* last = root;
    while (last->GetChild(3)) last = last->GetChild(3);
    auto expectNode = [&](const CQuadTreeNode* node, size_t index) {
        // A stored node has its maximum first, then its minimum from index 3, and its centre from
        // index 9.
        const QuadTreeNodeValues& v = map.quadTree[index];
        EXPECT_EQ(node->m_max.x, v[0]);
        EXPECT_EQ(node->m_max.y, v[1]);
        EXPECT_EQ(node->m_min.z, v[5]);
        EXPECT_EQ(node->m_centre.x, v[9]);
        EXPECT_EQ(node->m_centre.z, v[11]);
    };
    for (int i = 0; i < 3; ++i) expectNode(nodes[i], indices[i]);
    expectNode(last, map.quadTree.size() - 1);
    EXPECT_EQ(root->GetChild(0)->GetParent(), root);
}

TEST(QuadTree, BuildMakesTheFullTreeOfHalvedBoxes) {
    CQuadTreeNode root;
    // The heights given here do not last: Build sets each node's y range to -999999 to 999999, the
    // root's too, so the tree divides only x and z.
    root.m_min.Set(-100, 0, -40);
    root.m_max.Set(100, 0, 40);
    root.Build(0);
    int count = 0, leaves = 0;
    // Walks the tree with its own stack; the order of the visits does not matter to the counts.
    std::vector<const CQuadTreeNode*> stack = {&root};
    while (!stack.empty()) {
        const CQuadTreeNode* node = stack.back();
        stack.pop_back();
        ++count;
        EXPECT_EQ(node->m_min.y, -999999);
        EXPECT_EQ(node->m_max.y, 999999);
        EXPECT_TRUE(node->m_changed);
        // A node without a first child counts as a leaf.
        if (!node->GetChild(0)) ++leaves;
        for (int i = 0; i < 4; ++i)
            if (node->GetChild(i)) stack.push_back(node->GetChild(i));
    }
    EXPECT_EQ(count, CQuadTreeNode::kFullTreeNodes);
    // 1024 is 4 to the fifth, so the leaves lie five levels below the root, and the full tree has
    // 1 + 4 + 16 + 64 + 256 + 1024 = 1365 nodes.
    EXPECT_EQ(leaves, 1024);
    EXPECT_EQ(root.m_centre.x, 0);
    EXPECT_EQ(root.m_centre.y, 0);
    // Children 1 and 3 take the upper half of x, 2 and 3 the upper half of z. Child 2, for
    // example, spans x from -100 to 0 and z from 0 to 40, with its centre at x = -50.
    const struct {
        float minX, maxX, minZ, maxZ;
    } children[] = {{-100, 0, -40, 0}, {0, 100, -40, 0}, {-100, 0, 0, 40}, {0, 100, 0, 40}};
    for (int i = 0; i < 4; ++i) {
        const CQuadTreeNode& c = *root.GetChild(i);
        EXPECT_EQ(c.m_min.x, children[i].minX) << i;
        EXPECT_EQ(c.m_max.x, children[i].maxX) << i;
        EXPECT_EQ(c.m_min.z, children[i].minZ) << i;
        EXPECT_EQ(c.m_max.z, children[i].maxZ) << i;
        EXPECT_EQ(c.m_centre.x, (children[i].minX + children[i].maxX) / 2) << i;
    }
}
