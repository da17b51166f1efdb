// Altitude files of grids drawn as text, for the navigation tests that load a map's grid by name.
#pragma once
#include <string>

#include "support/ascii_grid.h"
#include "writers/altitude_writer.h"

// '#' is closed (type 1), '%' closed (type 5), anything else open.
inline std::string NaviGridFile(const GridRows& rows) {
    AltitudeMap map = FlatAltitude(int32_t(rows[0].size()), int32_t(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            map.cells[y * rows[y].size() + x].type = rows[y][x] == '#' ? 1 : rows[y][x] == '%' ? 5 : 0;
    return WriteAltitude(map);
}
