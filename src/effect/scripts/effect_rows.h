// The effect rows: each script file exports the rows of the ids it plays, and the launcher joins the
// files' rows into one table indexed by id. A row holds every fact of its id.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

class CQelEffect;
struct EffectRow;

// A script of one effect id: true goes on, false ends the effect at once.
using EffectScript = bool (*)(CQelEffect&, const EffectRow&);

// The clip an id plays, picked once when the effect starts.
struct EffectClipRow {
    const char* name = nullptr;     // null: the id plays no clip
    const char* reduced = nullptr;  // the lighter clip of reduced-effect maps, when there is one
    int16_t randomCount = 0;        // the "%d" of the name is 1 up to this
    int16_t repeats = 0;            // restarts the clip may make after its first play
};

// What a shared script picks for its id: a texture, a variant, a count and a colour.
struct EffectParams {
    const char* texture = nullptr;
    int32_t variant = 0;
    int32_t count = 0;
    uint32_t colour = 0;  // 0xRRGGBB; 0 where the id has none

    int32_t Red() const { return int32_t(colour >> 16 & 0xFF); }
    int32_t Green() const { return int32_t(colour >> 8 & 0xFF); }
    int32_t Blue() const { return int32_t(colour & 0xFF); }
};

struct EffectRow {
    int16_t id = 0;
    EffectScript script = nullptr;  // null: an invalid id, shown once and ended
    int32_t duration = 0;           // frames
    bool alwaysRun = false;         // runs on frames with no tick due
    EffectClipRow clip{};
    EffectParams params{};
};
using EffectRows = std::span<const EffectRow>;

inline constexpr int32_t kEffectIdCount = 1061;

// Files' rows joined: a lookup is one step. An id outside the span or in two rows is a fault of the
// tables, thrown as std::logic_error when the table is built.
class EffectTable {
public:
    explicit EffectTable(std::initializer_list<EffectRows> files);
    const EffectRow* Find(int32_t id) const {
        return id >= 0 && id < kEffectIdCount ? m_rows[size_t(id)] : nullptr;
    }

private:
    std::array<const EffectRow*, kEffectIdCount> m_rows{};
};

// The launcher's table of every script file's rows, built at first use.
const EffectTable& EffectScriptTable();
// The id's row in it; null for an id without one.
inline const EffectRow* FindEffectRow(int32_t id) { return EffectScriptTable().Find(id); }

// The script of an id without one of its own: it only counts its frames.
bool NoScript(CQelEffect& effect, const EffectRow& row);
