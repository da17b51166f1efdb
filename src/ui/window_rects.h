// The edge rectangles of frame windows and the snap test that pulls a moved window onto an edge.
#pragma once
#include <cstdint>

// Four edges of three values each: the edge's own coordinate, then the extent it spans.
struct UIEdgeRect {
    int32_t left, leftTop, leftBottom;
    int32_t right, rightTop, rightBottom;
    int32_t top, topLeft, topRight;
    int32_t bottom, bottomLeft, bottomRight;
};

UIEdgeRect MakeEdgeRect(int x, int y, int w, int h);
// Left with right and top with bottom exchanged: a window snaps to the inside of such a rectangle.
UIEdgeRect MakeSwappedEdgeRect(int x, int y, int w, int h);
// The offset that puts an edge of the moving rectangle onto a near edge (within 10 pixels) of the
// fixed one; 0 on an axis without such an edge.
void SnapEdges(const UIEdgeRect& fixed, const UIEdgeRect& moving, int& dx, int& dy);
