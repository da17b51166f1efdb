// The rows of MakeSpriteEffect's table; numbered carts count the digit in their names up.
#include "game/sprite_effect_rows.h"

namespace sprite_effect_rows {

// Turns a kind argument into the sprite path, action-file path, action number and object kind that
// make up a SpriteEffectRow. GetSpriteEffectRow first brings the argument into range, then uses it
// directly as an index into kRows, so a row's position in the table is its kind argument and
// moving a row changes what callers get. The rows hold bare names; folder and extensions are
// joined on at lookup.
constexpr const char* kFolder = "이팩트\\";
// kLastKind also sizes kRows: raising it without adding a row leaves a zeroed row whose null
// sprite cannot be joined to the folder. The fallback has to stay within 0..kLastKind.
constexpr int32_t kLastKind = 53, kFallbackKind = 15;

struct Row {
    const char* sprite;  // without the extension
    // Set where a sprite borrows another action file: argument 22 gives bluemsg.spr with msg.act,
    // both under kFolder.
    const char* act;     // null: the sprite's own name
    int32_t action;
    int32_t kind;
    // Covers both names of the row, so a row with its own act must write the folder there too, as
    // row 42 does.
    bool ownFolder;  // the name carries its folder
};

// clang-format off
constexpr Row kRows[kLastKind + 1] = {
    {"mvp", nullptr, 0, 2, false},               {"손수레", nullptr, 0, 3, false},
    {"emotion", nullptr, 8, 4, false},           {"얼음땡", nullptr, 0, 5, false},
    {"얼음땡", nullptr, 1, 6, false},            {"smoke", nullptr, 0, 6, false},
    {"Status-curse", nullptr, 0, 7, false},      {"Status-sleep", nullptr, 0, 8, false},
    {"Status-stun", nullptr, 0, 9, false},       {"emotion", nullptr, 10, 10, false},
    {"msg", nullptr, 1, 11, false},              {"msg", nullptr, 2, 12, false},
    {"msg", nullptr, 2, 15, false},              {"msg", nullptr, 3, 17, false},
    {"매", nullptr, 0, 18, false},               {"msg", nullptr, 0, 0, false},
    {"손수레1", nullptr, 0, 3, false},           {"손수레2", nullptr, 0, 3, false},
    {"손수레3", nullptr, 0, 3, false},           {"손수레4", nullptr, 0, 3, false},
    {"msg", nullptr, 1, 24, false},              {"그푸손수레", nullptr, 0, 3, false},
    {"bluemsg", "msg", 2, 25, false},            {"매2", nullptr, 0, 18, false},
    {"매", "베이비매", 0, 18, false},            {"손수레", "베이비손수레", 0, 3, false},
    {"손수레1", "베이비손수레1", 0, 3, false},   {"손수레2", "베이비손수레2", 0, 3, false},
    {"손수레3", "베이비손수레3", 0, 3, false},   {"손수레4", "베이비손수레4", 0, 3, false},
    {"그푸손수레", "베이비그푸손수레", 0, 3, false},
    {"cursors", nullptr, 10, 26, true},
    {"몬스터\\fiend_sporel", nullptr, 0, 18, true}, {"몬스터\\explosion", nullptr, 0, 18, true},
    {"몬스터\\lude", nullptr, 0, 18, true},      {"몬스터\\카륵", nullptr, 0, 27, true},
    {"emotion", nullptr, 80, 28, false},         {"emotion", nullptr, 81, 28, false},
    {"emotion", nullptr, 82, 29, false},         {"emotion", nullptr, 83, 29, false},
    {"emotion", nullptr, 84, 30, false},         {"emotion", nullptr, 85, 30, false},
    {"몬스터\\카륵", "몬스터\\베이비워그", 0, 31, true},
    {"shield", nullptr, 0, 32, false},           {"costumebody", nullptr, 0, 33, false},
    {"손수레5", nullptr, 0, 3, false},           {"손수레5베이비", nullptr, 0, 3, false},
    {"손수레6", nullptr, 0, 3, false},           {"손수레6베이비", nullptr, 0, 3, false},
    {"손수레7", nullptr, 0, 3, false},           {"손수레7베이비", nullptr, 0, 3, false},
    {"손수레8", nullptr, 0, 3, false},           {"손수레8베이비", nullptr, 0, 3, false},
    {"OWL", nullptr, 0, 18, false},
};
// clang-format on

}  // namespace sprite_effect_rows

SpriteEffectRow GetSpriteEffectRow(int32_t kindArgument) {
    using namespace sprite_effect_rows;
    // Negative and too large arguments both become 15, so the index below stays inside the table.
    if (kindArgument < 0 || kindArgument > kLastKind) kindArgument = kFallbackKind;
    const Row& row = kRows[kindArgument];
    const std::string folder = row.ownFolder ? "" : kFolder;
    const std::string base = folder + row.sprite;
    return {base + ".spr", (row.act ? folder + row.act : base) + ".act", row.action, row.kind};
}
