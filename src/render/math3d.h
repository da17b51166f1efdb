// All of the 3D math in one include: vectors, matrices, quaternions, degree tables, picking, device records.
#pragma once

#include "render/device_records.h"
#include "render/matrix.h"
#include "render/picking.h"
#include "render/quaternion.h"
#include "render/trig_tables.h"
#include "render/vector3d.h"
