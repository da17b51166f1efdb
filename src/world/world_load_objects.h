// The 3D world's program-wide objects: the path finder, the deferred model placements and the
// root of the actor-pick quadtree.
#pragma once
#include "core/static_object.h"
#include "world/actor_pick_node.h"
#include "world/path_finder.h"

inline CStaticObject<CGridPathFinder> g_pathFinderObject;

// The root of the actor-pick tree, and (a least stand-in until the world is built) the placement list.
struct CWorldLoadObjects {
    CActorPickNode m_pickRoot;
};

inline CStaticObject<CWorldLoadObjects> g_worldLoadObjectsObject;
