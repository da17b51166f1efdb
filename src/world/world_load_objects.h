// The 3D world's program-wide objects: the path finder, the deferred model placements and the
// root of the actor-pick quadtree.
#pragma once
#include "core/static_object.h"
#include "world/path_finder.h"

inline CStaticObject<CGridPathFinder> g_pathFinderObject;

// Least stand-in until the world and actor picking are built: the placement list and pick root.
struct CWorldLoadObjects {};

inline CStaticObject<CWorldLoadObjects> g_worldLoadObjectsObject;
