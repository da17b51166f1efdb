// CActorPickNode: the screen rectangles that drawn actors leave each frame, and the pick under the mouse.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class CRenderObject;

// What a drawn object leaves to be picked by: its screen rectangle and two priorities that add up
// to its score; the rest is for whoever picked it.
struct PickInfo {
    float left = 0;
    float top = 0;
    float priority1 = 0;
    float right = 0;
    float bottom = 0;
    float priority2 = 0;
    uint32_t id = 0;
    int32_t job = 0;
    int32_t kind = 0;
    CRenderObject* object = nullptr;  // not read by the tree
};

// A node of a tree of screen quarters: child 0 upper left, 1 upper right, 2 lower right, 3 lower
// left; the leaves own the records.
class CActorPickNode {
public:
    CActorPickNode() = default;
    virtual ~CActorPickNode();
    CActorPickNode(const CActorPickNode&) = delete;
    CActorPickNode& operator=(const CActorPickNode&) = delete;

    // Clears the node and splits it into quarters down to depth (0: a leaf).
    void Build(int32_t depth, int32_t left, int32_t top, int32_t right, int32_t bottom);
    // Deletes the records and the children: the node becomes a leaf over the same rectangle.
    void ClearObjects();
    // Files the record in the leaf under its top-left corner; the tree owns it from here.
    void AddObject(std::unique_ptr<PickInfo> record);
    // The record of the highest score above 0 whose rectangle holds the point strictly inside;
    // the first added among equals. Null when there is none.
    const PickInfo* Pick(float x, float y) const;

    const CActorPickNode* GetChild(int32_t quarter) const { return m_children[quarter].get(); }
    const std::vector<std::unique_ptr<PickInfo>>& GetRecords() const { return m_records; }

private:
    int32_t QuarterOf(int32_t x, int32_t y) const;
    int32_t MidX() const;
    int32_t MidY() const;

    int32_t m_left = 0;
    int32_t m_top = 0;
    int32_t m_right = 0;
    int32_t m_bottom = 0;
    std::unique_ptr<CActorPickNode> m_children[4];
    std::vector<std::unique_ptr<PickInfo>> m_records;
};
