// Altitude grids drawn as text for the path and walk tests, and routes drawn back onto them.
//
// '.' is an open cell, '#' type 1 and '%' type 5 (both closed), '~' type 3 (open); 'S' and 'G'
// are open cells that mark the start and the goal. A drawn route shows each step's index, 0 to 9
// then a to z, on its cell.
#pragma once
#include <string>
#include <vector>

#include "res/altitude_res.h"
#include "world/path_finder.h"

using GridRows = std::vector<std::string>;

struct AsciiGrid {
    explicit AsciiGrid(const GridRows& rows) : rows(rows) {
        attr.SetSize(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
        Paint(rows, attr);
        for (int32_t y = 0; y < attr.m_height; ++y)
            for (int32_t x = 0; x < attr.m_width; ++x) {
                if (rows[y][x] == 'S') startX = x, startY = y;
                if (rows[y][x] == 'G') goalX = x, goalY = y;
            }
    }

    // The drawn cell types onto the top left corner of a grid at least as large.
    static void Paint(const GridRows& rows, C3dAttr& grid) {
        for (int32_t y = 0; y < static_cast<int32_t>(rows.size()); ++y)
            for (int32_t x = 0; x < static_cast<int32_t>(rows[y].size()); ++x) {
                const char c = rows[y][x];
                grid.GetCell(x, y)->type = c == '#' ? 1 : c == '%' ? 5 : c == '~' ? 3 : 0;
            }
    }

    // The grid without its marks, with the route's steps drawn on it.
    GridRows Draw(const CPathInfo& path) const {
        GridRows out = rows;
        for (std::string& row : out)
            for (char& c : row)
                if (c == 'S' || c == 'G') c = '.';
        for (size_t i = 0; i < path.m_steps.size(); ++i)
            out[path.m_steps[i].row][path.m_steps[i].column] = "0123456789abcdefghijklmnopqrstuvwxyz"[i % 36];
        return out;
    }

    GridRows rows;
    C3dAttr attr;
    int32_t startX = 0, startY = 0, goalX = 0, goalY = 0;
};
