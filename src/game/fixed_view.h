// The numbers of a map's fixed camera view, by their place in its row of the map table.
#pragma once

enum FixedView {
    kDistanceMin,
    kDistanceRange,
    kStartDistance,
    kLongitudeMin,
    kLongitudeMax,
    kStartLongitude,
    kLatitudeMax,
    kLatitudeMin,
    kStartLatitude,
    kFixedViewValues
};
