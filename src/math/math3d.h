// All of the 3D math in one include: vectors, matrices, quaternions, degree tables, picking.
#pragma once

#include "math/matrix.h"
#include "math/picking.h"
#include "math/quaternion.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"
