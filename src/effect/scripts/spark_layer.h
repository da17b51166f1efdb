// A spark of a burst primitive: one layer that starts at a point, runs at a speed and climbs.
#pragma once
#include <cstdint>

#include "effect/prim/effect_prim.h"
#include "math/vector3d.h"

// The caller draws the random parts in its own order before filling the layer.
struct SparkSpec {
    int32_t start;  // a negative start delays the spark
    float speed;
    Vector3d at;
    float drift, rise;
    uint8_t kind, look;
};

inline void FillSparkLayer(PrimLayer& layer, const SparkSpec& spark) {
    layer.state = 1;
    layer.counter = spark.start;
    layer.radius = spark.speed;
    layer.corners[0] = spark.at;
    layer.values[8] = 0;
    layer.alpha = 0;
    layer.turn = 0;
    layer.values[1] = spark.drift;
    layer.values[2] = spark.rise;
    layer.angle2 = 0;
    layer.bytes[0] = 0;
    layer.bytes[1] = spark.kind;
    layer.bytes[2] = spark.look;
    layer.values[7] = 0;
}
