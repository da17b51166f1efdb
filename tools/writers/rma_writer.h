// Writer of model action scripts (".rma"), for fixtures and the demo data.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct RmaScriptAction {
    int32_t number = 0;
    int32_t value1 = 4, value2 = 0, value3 = 0;
    std::vector<int32_t> extraValues;
};

// One model file and the actions that show it.
struct RmaScriptModel {
    std::string rsxName;
    std::vector<RmaScriptAction> actions;
};

struct RmaScript {
    std::vector<RmaScriptModel> models;
    float interiorZoom = 1.0f;
    float shadowZoom = 1.0f;
    int32_t interiorOffsetX = 0, interiorOffsetY = 0;
    int32_t interiorFrames[2] = {0, 0};
};

// The statements one per line, with CR LF line ends and a heading comment.
std::string WriteRma(const RmaScript& script);
