// CActorPickNode: the screen rectangles that drawn actors leave each frame, and the pick under the mouse.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "actor/pick_info.h"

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
    // Forgets the records and deletes the children: the node becomes a leaf over the same rectangle.
    // The leaf keeps its room for records, so the frames that fill it again allocate nothing.
    void ClearObjects();
    // Files a copy of the record in the leaf under its top-left corner.
    void AddObject(const PickInfo& record);
    // The record of the highest score above 0 whose rectangle holds the point strictly inside;
    // the first added among equals. Null when there is none; valid until the tree changes.
    const PickInfo* Pick(float x, float y) const;

    const CActorPickNode* GetChild(int32_t quarter) const { return m_children[quarter].get(); }
    const std::vector<PickInfo>& GetRecords() const { return m_records; }

private:
    int32_t QuarterOf(int32_t x, int32_t y) const;
    int32_t MidX() const;
    int32_t MidY() const;

    int32_t m_left = 0;
    int32_t m_top = 0;
    int32_t m_right = 0;
    int32_t m_bottom = 0;
    std::unique_ptr<CActorPickNode> m_children[4];
    std::vector<PickInfo> m_records;
};
