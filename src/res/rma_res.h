// CRmaRes: a model action script (".rma") that ties numbered actions to animated-model files.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "res/res.h"

class CTokenizer;

struct RmaAction {
    int32_t value2 = -1;  // not -1 once the action is defined
    int32_t value3 = -1;
    int32_t value1 = 4;
    std::vector<int32_t> extraValues;

    bool IsDefined() const { return value2 != -1; }
};

class CRmaRes : public CRes {
public:
    // Action numbers above this are refused as a syntax error, so a stray number cannot make the
    // action table swallow the memory.
    static constexpr int32_t kMaxActionNumber = 65535;

    CRes* Clone() override { return new CRmaRes; }
    bool Load(const char* path) override;
    void Reset() override;

    // Parses the script text (up to its first NUL byte); every statement problem is reported and skipped.
    void Parse(std::string_view text);

    std::vector<RmaAction> m_actions;     // by action number
    std::vector<std::string> m_rsxNames;  // in the order of the "#rsxname" lines
    std::vector<int32_t> m_modelIndices;  // by action number: the "#rsxname" current at its definition
    float m_interiorZoom = 1.0f;
    float m_shadowZoom = 1.0f;
    int32_t m_interiorOffsetX = 0;
    int32_t m_interiorOffsetY = 0;
    int32_t m_interiorFrames[2] = {0, 0};

private:
    void DefineAction(CTokenizer& line, int32_t currentModel);
};
