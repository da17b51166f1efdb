// The renderer's pools and frame vertices across frames, and its frame-rate count (no device needed).
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "render/scene_renderer.h"

TEST(RenderPools, QuadsAreHandedOutInTheSameOrderEveryFrame) {
    CSceneRenderer renderer(4, nullptr);
    std::vector<RenderPrim*> first;
    for (int i = 0; i < 600; ++i) first.push_back(renderer.AllocPrim());
    EXPECT_FALSE(renderer.DrawFrame());  // without a device the frame is dropped, and the lists emptied
    for (int frame = 0; frame < 2; ++frame) {
        for (int i = 0; i < 600; ++i) ASSERT_EQ(renderer.AllocPrim(), first[i]) << i;
        // ClearLists rewinds the pool; without it the second pass would be handed quads 600 onward
        // instead of the first ones.
        renderer.ClearLists();
    }
    EXPECT_EQ(first[0]->vertices, first[0]->quad);
    EXPECT_EQ(first[599]->vertexCount, 4u);
    EXPECT_EQ(first[599]->primType, 5u);
}

TEST(RenderPools, BlocksKeepTheirFieldsButTheIndexCount) {
    CSceneRenderer renderer(4, nullptr);
    RenderPrim* block = renderer.AllocPrimBlock();
    EXPECT_EQ(block->vertices, nullptr);
    EXPECT_EQ(block->primType, 4u);
    // Non-zero values are left behind on purpose: vertexCount comes back as 9 and indexCount as 0,
    // so whoever takes a block must set the vertex count again.
    block->vertexCount = 9;
    block->indexCount = 12;
    renderer.ClearLists();
    ASSERT_EQ(renderer.AllocPrimBlock(), block);
    EXPECT_EQ(block->vertexCount, 9u);
    EXPECT_EQ(block->indexCount, 0u);
}

TEST(RenderPools, GrowingFrameVerticesMovesTheBlocksThatPointIntoThem) {
    CSceneRenderer renderer(4, nullptr);
    TLVertex* first = renderer.AllocVertices(10000);
    first[5].x = 7;
    RenderPrim* inside = renderer.AllocPrimBlock();
    inside->vertices = first + 5;
    TLVertex elsewhere[3];
    RenderPrim* outside = renderer.AllocPrimBlock();
    outside->vertices = elsewhere;
    TLVertex* more = renderer.AllocVertices(1000);  // beyond the reserved 10240
    // The 10000 vertices handed out before lie ahead of the new run, so stepping back by that many
    // gives the start of the storage. The pointer first may be stale by now.
    TLVertex* base = more - 10000;
    // A pointer into the old storage is rebased with its offset of 5, while one to an array
    // elsewhere stays as it was.
    EXPECT_EQ(inside->vertices, base + 5);
    EXPECT_EQ(inside->vertices->x, 7);
    EXPECT_EQ(outside->vertices, elsewhere);
    EXPECT_EQ(more[999].specular, 0xFF000000u);

    // The grown storage is kept for the next frame.
    renderer.ClearLists();
    // 10000 + 1000 vertices are already there, so 11000 fit without another move.
    EXPECT_EQ(renderer.AllocVertices(11000), base);
}

TEST(RenderPools, TrianglesBecomeListBlocks) {
    CSceneRenderer renderer(4, nullptr);
    RenderTriangle triangle;
    triangle.srcBlend = 5;
    triangle.destBlend = 2;
    renderer.AddTriangle(&triangle, 0x5);
    // The rewind does not wipe the block AddTriangle filled, so the next AllocPrimBlock returns it
    // still readable. It points at the triangle's own vertices, which must therefore outlive the
    // frame.
    renderer.ClearLists();
    RenderPrim* block = renderer.AllocPrimBlock();
    EXPECT_EQ(block->vertices, triangle.vertices);
    EXPECT_EQ(block->vertexCount, 3u);
    EXPECT_EQ(block->primType, 4u);
    EXPECT_EQ(block->srcBlend, 5u);
    EXPECT_EQ(block->destBlend, 2u);
}

TEST(RenderPools, TriListsOwnTheirVertices) {
    RenderTriList list;
    EXPECT_EQ(list.vertices, nullptr);
    EXPECT_EQ(list.primType, 4u);
    // The count is in triangles: 2 give 6 vertices, so index 5 below is the last.
    list.AllocVertices(2);
    ASSERT_NE(list.vertices, nullptr);
    EXPECT_EQ(list.vertices[5].specular, 0xFF000000u);
    list.AllocVertices(1);  // the first array is freed, not lost
    list.FreeVertices();
    EXPECT_EQ(list.vertices, nullptr);
}

TEST(RenderFrameRate, CountsTheFramesOfTheLastFullSecond) {
    CSceneRenderer renderer(4, nullptr);
    const uint32_t start = platform::NowMs();
    for (int i = 0; i < 5; ++i) renderer.Flip(false);
    ASSERT_LT(platform::NowMs() - start, 900u) << "too slow to count within one second";
    EXPECT_EQ(renderer.FrameRate(), 0);
    while (platform::NowMs() - start < 1000) platform::SleepMs(10);
    // The sixth flip closes the second: the rate covers the five flips before it, while the total
    // counts all six.
    renderer.Flip(false);
    EXPECT_EQ(renderer.FrameRate(), 5);
    EXPECT_EQ(renderer.TotalFrames(), 6);
}
