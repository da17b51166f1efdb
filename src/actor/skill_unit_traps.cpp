// CSkill's trap models: the model file of each trap kind, placed in the scene and taken out.
#include <algorithm>
#include <iterator>

#include "actor/placed_models_port.h"
#include "actor/skill_unit.h"

namespace {

struct TrapRow {
    int32_t kinds[4];
    const char* model;
};

constexpr TrapRow kTrapRows[] = {
    {{143, 218, 222, 230}, "외부소품\\트랩03_3.rsm"},
    {{144}, "외부소품\\트랩02.rsm"},
    {{145, 203}, "외부소품\\트랩01.rsm"},
    {{147}, "외부소품\\트랩03.rsm"},
    {{148}, "외부소품\\트랩03_6.rsm"},
    {{149}, "외부소품\\트랩03_4.rsm"},
    {{150}, "외부소품\\트랩03_5.rsm"},
    {{151}, "외부소품\\트랩03_2.rsm"},
    {{152}, "외부소품\\트랩04.rsm"},
    {{153}, "외부소품\\트랩05.rsm"},
    {{210}, "event\\3차트랩_변화01.rsm"},
    {{211}, "event\\3차트랩_변수01.rsm"},
    {{212}, "event\\3차트랩_변지01.rsm"},
    {{213}, "event\\3차트랩_변풍01.rsm"},
    {{214}, "event\\3차트랩_화01.rsm"},
    {{215}, "event\\3차트랩_수01.rsm"},
    {{216}, "event\\3차트랩_풍01.rsm"},
    {{217}, "event\\3차트랩_지01.rsm"},
    {{229}, "event\\3차트랩_가시01.rsm"},
};

}  // namespace

const char* CSkill::GetTrapModelName(int32_t kind) {
    for (const TrapRow& row : kTrapRows)
        if (kind != 0 && std::ranges::find(row.kinds, kind) != std::end(row.kinds)) return row.model;
    return nullptr;
}

void CSkill::LoadTrapModel(const char* modelName) {
    if (!modelName || !m_showBody) return;
    ReleaseTrapModel();
    if (CPlacedModelsPort* host = GetPlacedModels()) m_trapModel = host->PlaceTrapModel(modelName, m_pos);
}

void CSkill::ReleaseTrapModel() {
    CPlacedModelsPort* host = GetPlacedModels();
    if (m_trapModel && host) host->RemoveTrapModel(m_trapModel);
    // Told its owner is gone, it also leaves the list, which must never hold an effect that ended.
    StopFieldEffect(m_effect);
    m_trapModel = nullptr;
    m_effect = nullptr;
}
