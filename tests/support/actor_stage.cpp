// The drawing stage of scene objects.
#include "support/actor_stage.h"

#include "actor/render_object.h"
#include "core/file.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"

namespace testing_support {

void ActorStage::SetUp() {
    DisplayTest::SetUp();
    // A fatal failure here leaves SetUp at once; gtest then skips the test body but still runs
    // TearDown.
    ASSERT_NO_FATAL_FAILURE(OpenOnDemoData());
    m_view.m[11] = 60;
    m_host.distance = 400;
}

// Cached sprites hold textures of this device: they go first.
void ActorStage::TearDown() {
    CResourceCache::GetInstance().UnloadAll();
    g_archiveSet.RemoveAll();
    DisplayTest::TearDown();
}

std::vector<uint32_t> ActorStage::Frame(std::initializer_list<CRenderObject*> objects) {
    // Stepping changes the objects, so a second Frame call may show a later pose; DrawAsTheyStand
    // repeats the current one.
    for (CRenderObject* object : objects) object->ProcessMotion();
    return DrawAsTheyStand(objects);
}

std::vector<uint32_t> ActorStage::DrawAsTheyStand(const std::vector<CRenderObject*>& objects) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    renderer->ClearFrame(true);
    for (CRenderObject* object : objects) object->Render(m_view);
    // EXPECT rather than ASSERT, which cannot return from a non-void function; the screen is read
    // even after a failed draw.
    EXPECT_TRUE(renderer->DrawFrame());
    return ReadScreen();
}

}  // namespace testing_support
