// The 3D world's program-wide objects: the path finder and the root of the actor-pick quadtree.
#pragma once
#include "core/static_object.h"
#include "world/actor_pick_node.h"
#include "world/path_finder.h"

inline CStaticObject<CGridPathFinder> g_pathFinderObject;
inline CStaticObject<CActorPickNode> g_actorPickRootObject;
