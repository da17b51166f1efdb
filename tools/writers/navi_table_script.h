// The navigation tables' query functions, written over plain Lua tables, for the demo and the tests.
#pragma once
#include <string>

// Lua source of the twelve query functions the navigation graph is built from. They read these
// globals, each a list in row order (the ones left nil read as empty):
//   NaviMaps       { name, display name, id, width, height }
//   NaviNpcs       { map, id, type, sub-type, name, second name, x, y } (NaviMobs alike)
//   NaviLinks      { source map, id, type, sub-type, name, second name, x, y, target map, x, y }
//   NaviLinkDistances, NaviNpcDistances: one block per map,
//       { map = name, rows = { { id = link or NPC id, steps = { { tag or map, id, distance } } } } }
//   NaviScrolls    { name, id, sub-type, target map, x, y, steps = { { link id, distance } } }
// A step list ends with its end mark after its last step; a scroll list ends with the "NULL" row.
std::string NaviQueryFunctions();
