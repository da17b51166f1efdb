// The effect rows: a row added through the table types the launcher uses is found and run with its
// own parameters, beside a script file's real rows; an id in two rows or outside the span is refused.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "effect/qel_effect.h"
#include "effect/scripts/effect_file_rows.h"
#include "effect/scripts/effect_rows.h"

namespace {

constexpr int16_t kNewId = 5;  // an id no mid-range row takes

struct Seen {
    const CQelEffect* effect = nullptr;
    std::string texture;
    int32_t variant = 0, count = 0;
    int32_t red = 0, green = 0, blue = 0;
};
Seen g_seen;

bool NewScript(CQelEffect& effect, const EffectRow& row) {
    const EffectParams& p = row.params;
    g_seen = {&effect, p.texture, p.variant, p.count, p.Red(), p.Green(), p.Blue()};
    return effect.m_frame < row.params.count;
}

constexpr EffectRow kNewRows[] = {
    {.id = kNewId, .script = NewScript, .duration = 70, .params = {"effect\\new.tga", 2, 3, 0x102030}},
};

TEST(EffectTable, AnAddedRowIsDispatchedWithItsOwnParametersBesideAFilesRows) {
    const EffectTable table{MidRangeScriptRows(), kNewRows};
    const EffectRow* row = table.Find(kNewId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->duration, 70);
    CQelEffect effect;
    effect.m_effectId = kNewId;
    effect.m_frame = 3;
    EXPECT_FALSE(row->script(effect, *row));
    EXPECT_EQ(g_seen.effect, &effect);
    EXPECT_EQ(g_seen.texture, "effect\\new.tga");
    EXPECT_EQ(g_seen.variant, 2);
    EXPECT_EQ(g_seen.count, 3);
    EXPECT_EQ(g_seen.red, 0x10);
    EXPECT_EQ(g_seen.green, 0x20);
    EXPECT_EQ(g_seen.blue, 0x30);
    // The file's own rows are the launcher's; ids of no joined file have none.
    EXPECT_EQ(table.Find(343), FindEffectRow(343));
    EXPECT_EQ(table.Find(0), nullptr);
    EXPECT_EQ(table.Find(-1), nullptr);
    EXPECT_EQ(table.Find(kEffectIdCount), nullptr);
}

TEST(EffectTable, AnIdInTwoRowsOrOutsideTheSpanIsAFaultOfTheTables) {
    constexpr EffectRow kClash[] = {{.id = 343, .script = NewScript}};
    constexpr EffectRow kBeyond[] = {{.id = kEffectIdCount, .script = NewScript}};
    constexpr EffectRow kNegative[] = {{.id = -1, .script = NewScript}};
    EXPECT_THROW(EffectTable({MidRangeScriptRows(), kClash}), std::logic_error);
    EXPECT_THROW(EffectTable({kNewRows, kNewRows}), std::logic_error);
    EXPECT_THROW(EffectTable({kBeyond}), std::logic_error);
    EXPECT_THROW(EffectTable({kNegative}), std::logic_error);
    // The launcher's own files take every id once.
    EXPECT_NO_THROW(EffectScriptTable());
}

}  // namespace
