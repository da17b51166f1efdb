// The sprite-data table: every player body action file's motion counts, built from the base row
// and the few files that differ from it.
#include "data/sprite_data_info_mgr.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Builds one row of expected motion counts for each player body file and answers whether a played
// file's count differs from it. BaseRow spreads the per-action counts over eight directions, RowOf
// copies that row and lets Apply overwrite or extend it for the files listed as different, and
// Init stores the results in m_data under the file name. IsMotionCountMismatch reads m_data alone,
// so before Init has run it finds no row and returns false. Building and asking both rely on the
// same place for a value: action number x 8 + direction.
constexpr int kDirections = 8;
// Motion counts by action number, the same in every direction, of most body files.
constexpr int32_t kBaseCounts[] = {3, 8, 3, 3, 6, 5, 3, 1, 1, 1, 9, 8, 6};
// One bit for each of the eight directions, so this mask and the uint8_t that holds it are tied to
// kDirections = 8.
constexpr uint8_t kAllDirections = 0xFF;

// Sets count for the directions of one action (bit d = direction d); action -1 sets every value.
// An action past the row's end adds it.
struct MotionChange {
    int8_t action;
    // Not looked at when action is -1. 0x80 picks direction 7 alone, 0x3C directions 2 to 5, and
    // 0xC3 directions 0, 1, 6 and 7.
    uint8_t directions;
    // Must not be 0 in a change that is meant to take effect, because RowOf skips a change with
    // that count.
    int8_t count;
};

// A row differing from the base row; an unused change has count 0.
struct DifferingRow {
    // Has to equal a name in kBodyFiles byte for byte: Init builds rows from that list, so a name
    // found only here changes nothing.
    const char* file;
    // An entry that lists one change leaves the second zero-initialised, which gives the count of
    // 0 that RowOf passes over. Changes are applied in array order.
    MotionChange changes[2];
};

// clang-format off
constexpr DifferingRow kDifferingRows[] = {
    {"로드코락_남.act", {{12, kAllDirections, 5}}},
    {"글리프두헨쁘띠_남.act", {{12, kAllDirections, 5}}},
    {"글리프두헨쁘띠2_남.act", {{12, kAllDirections, 5}}},
    {"글리프두헨쁘띠3_남.act", {{12, kAllDirections, 5}}},
    {"글리프두헨쁘띠4_남.act", {{12, kAllDirections, 5}}},
    {"글리프두헨쁘띠5_남.act", {{12, kAllDirections, 5}}},
    {"토루토루_기사_남.act", {{12, kAllDirections, 5}}},
    {"토루토루_기사_h_남.act", {{12, kAllDirections, 5}}},
    {"로그_여.act", {{12, kAllDirections, 5}}},
    {"로그_h_여.act", {{12, kAllDirections, 5}}},
    {"로드코락_여.act", {{12, kAllDirections, 5}}},
    {"글리프두헨쁘띠_여.act", {{12, kAllDirections, 5}}},
    {"글리프두헨쁘띠2_여.act", {{12, kAllDirections, 5}}},
    {"글리프두헨쁘띠3_여.act", {{12, kAllDirections, 5}}},
    {"글리프두헨쁘띠4_여.act", {{12, kAllDirections, 5}}},
    {"글리프두헨쁘띠5_여.act", {{12, kAllDirections, 5}}},
    {"미라도스켈린_여.act", {{12, kAllDirections, 5}}},
    {"도미렌_여.act", {{12, kAllDirections, 5}}},
    {"토루토루_기사_여.act", {{12, kAllDirections, 5}}},
    {"토루토루_기사_h_여.act", {{12, kAllDirections, 5}}},
    {"카림따브랜드_남.act", {{5, kAllDirections, 4}}},
    {"카림따브랜드_여.act", {{5, kAllDirections, 4}}},
    {"위저드_여.act", {{5, kAllDirections, 4}}},
    {"위저드_h_여.act", {{5, kAllDirections, 4}}},
    {"검용병.act", {{6, kAllDirections, 2}}},
    {"활용병.act", {{6, kAllDirections, 2}}},
    {"연금술사멧돼지_남.act", {{9, kAllDirections, 2}}},
    {"팔라딘_남.act", {{9, kAllDirections, 2}}},
    {"하이위저드_남.act", {{9, kAllDirections, 3}}},
    {"상인멧돼지_남.act", {{0, 0x80, 4}}},
    {"상인멧돼지_여.act", {{0, 0x80, 4}}},
    {"미케닉_남.act", {{0, 0x80, 8}}},
    {"궤별융합_여.act", {{3, 0x80, 4}}},
    {"타조헌터_남.act", {{3, 0x3C, 5}}},
    {"챔피온알파카_남.act", {{5, 0xC3, 6}}},
    {"운영자2_남.act", {{-1, kAllDirections, 8}}},
    {"운영자2_여.act", {{-1, kAllDirections, 8}}},
    {"엘도라이스_남''.act", {{12, kAllDirections, 12}, {13, kAllDirections, 8}}},
};

// Every body file in the order the client inserts them. Three files ("구코락크루세이더_남.act",
// "여우마법사_남.act", "타조바드_남.act") come twice in that order with equal rows; the second
// insertion changes nothing, so each is listed once.
constexpr const char* kBodyFiles[] = {
    "frog_hazumi_남.act", "hazumi_남.act", "가드_남.act", "건너_남.act", "검사_남.act", "검용병.act", "결혼_남.act",
    "구코락크루세이더_남.act", "궁수_남.act", "궤별_남.act", "궤별융합_남.act", "궤별젤롭_남.act", "그리폰가드_남.act",
    "기사_h_남.act", "기사_남.act", "베르니칸크로스_남.act", "루키안젤롭_남.act", "닌자_남.act", "도둑_남.act",
    "두꺼비닌자_남.act", "두꺼비셰이드노터_남.act", "레인져_남.act", "레인져늑대_남.act", "로그_h_남.act", "로그_남.act",
    "엘도라이스_남.act", "엘도라이스_남''.act", "로드코락_남.act", "글리프두헨_남.act", "글리프두헨쁘띠2_남.act",
    "글리프두헨쁘띠3_남.act", "글리프두헨쁘띠4_남.act", "글리프두헨쁘띠5_남.act", "글리프두헨쁘띠_남.act", "코르반체_남.act",
    "마법사_남.act", "몽크_h_남.act", "몽크_남.act", "몽크알파카_남.act", "무희바지_남.act", "미케닉_남.act",
    "미케닉멧돼지_남.act", "민스트럴_남.act", "바드_h_남.act", "바드_남.act", "복사알파카_남.act", "사자기사_남.act",
    "사자엘도라이스_남.act", "사자로얄가드_남.act", "사자글리프두헨_남.act", "사자크루세이더_남.act", "사자팔라딘_남.act", "산타_남.act",
    "상인_남.act", "상인멧돼지_남.act", "성직자_h_남.act", "성직자_남.act", "라미온2_남.act", "라미온_남.act",
    "세이지_h_남.act", "세이지_남.act", "소서러_남.act", "셰이드노터_남.act", "미라도스켈린_남.act", "오즈라_남.act",
    "오즈라알파카_남.act", "슈퍼루키안_남.act", "슈퍼루키안젤롭_남.act", "스나이퍼_남.act", "도미렌_남.act", "신코락크루세이더_h_남.act",
    "신코락크루세이더_남.act", "그랜보타리_남.act", "그랜보타리알파카_남.act", "어세신_h_남.act", "어세신_남.act", "카림따브랜드_남.act",
    "여름_남.act", "여우마법사_남.act", "여우세이지_남.act", "여우소서러_남.act", "여우워록_남.act", "여우위저드_남.act",
    "여우엘로미스_남.act", "여우하이위저드_남.act", "연금술사_h_남.act", "연금술사_남.act", "연금술사멧돼지_남.act", "운영자2_남.act",
    "운영자_남.act", "워록_남.act", "위저드_h_남.act", "위저드_남.act", "제네릭_남.act", "제네릭멧돼지_남.act",
    "제철공_h_남.act", "제철공_남.act", "제철공멧돼지_남.act", "창용병.act", "챔피온_남.act", "챔피온알파카_남.act",
    "초보자_남.act", "켈베로스베르니칸크로스_남.act", "켈베로스도둑_남.act", "켈베로스로그_남.act", "켈베로스미라도스켈린_남.act",
    "켈베로스도미렌_남.act", "켈베로스어쎄신_남.act", "켈베로스카림타브랜드_남.act", "크루세이더_h_남.act", "크루세이더_남.act",
    "네오마키르_남.act", "네오마키르멧돼지_남.act", "도렌푸_남.act", "타조궁수_남.act", "타조레인져_남.act", "타조민스트럴_남.act",
    "타조바드_남.act", "타조스나이퍼_남.act", "타조크라운_남.act", "타조헌터_남.act", "솔마소년_남.act", "솔마소년젤롭_남.act",
    "턱시도_남.act", "팔라딘_남.act", "코락건너_남.act", "코락검사_남.act", "코락팔라딘_남.act", "토루토루_기사_h_남.act",
    "토루토루_기사_남.act", "엘로미스_남.act", "프리스트_h_남.act", "프리스트_남.act", "프리스트알파카_남.act", "하이위저드_남.act",
    "하이프리_남.act", "하이프리스트알파카_남.act", "헌터_h_남.act", "헌터_남.act", "라벤도르미_남.act", "라벤도르미멧돼지_남.act",
    "frog_yomira_여.act", "yomira_여.act", "가드_여.act", "건너_여.act", "검사_여.act", "결혼_여.act",
    "구코락크루세이더_여.act", "궁수_여.act", "궤별_여.act", "궤별융합_여.act", "궤별젤롭_여.act", "그리폰가드_여.act",
    "기사_h_여.act", "기사_여.act", "베르니칸크로스_여.act", "루키안젤롭_여.act", "닌자_여.act", "도둑_여.act",
    "두꺼비닌자_여.act", "두꺼비셰이드노터_여.act", "레인져_여.act", "레인져늑대_여.act", "로그_h_여.act", "로그_여.act",
    "엘도라이스_여.act", "로드코락_여.act", "글리프두헨_여.act", "글리프두헨쁘띠2_여.act", "글리프두헨쁘띠3_여.act",
    "글리프두헨쁘띠4_여.act", "글리프두헨쁘띠5_여.act", "글리프두헨쁘띠_여.act", "코르반체_여.act", "마법사_여.act", "몽크_h_여.act",
    "몽크_여.act", "몽크알파카_여.act", "무희_h_여.act", "무희_여.act", "무희_여_바지.act", "무희바지_여.act", "미케닉_여.act",
    "미케닉멧돼지_여.act", "복사알파카_여.act", "사자기사_여.act", "사자엘도라이스_여.act", "사자로얄가드_여.act", "사자글리프두헨_여.act",
    "사자크루세이더_여.act", "사자팔라딘_여.act", "산타_여.act", "상인_여.act", "상인멧돼지_여.act", "성직자_h_여.act",
    "성직자_여.act", "라미온2_여.act", "라미온_여.act", "세이지_h_여.act", "세이지_여.act", "소서러_여.act", "셰이드노터_여.act",
    "미라도스켈린_여.act", "오즈라_여.act", "오즈라알파카_여.act", "슈퍼루키안_여.act", "슈퍼루키안젤롭_여.act", "스나이퍼_여.act",
    "도미렌_여.act", "신코락크루세이더_h_여.act", "신코락크루세이더_여.act", "그랜보타리_여.act", "그랜보타리알파카_여.act",
    "어세신_h_여.act", "어세신_여.act", "카림따브랜드_여.act", "여름_여.act", "여우마법사_여.act", "여우세이지_여.act",
    "여우소서러_여.act", "여우워록_여.act", "여우위저드_여.act", "여우엘로미스_여.act", "여우하이위저드_여.act", "연금술사_h_여.act",
    "연금술사_여.act", "연금술사멧돼지_여.act", "운영자2_여.act", "운영자_여.act", "워록_여.act", "원더러_여.act", "웨딩.act",
    "위저드_h_여.act", "위저드_여.act", "제네릭_여.act", "제네릭멧돼지_여.act", "제철공_h_여.act", "제철공_여.act",
    "제철공멧돼지_여.act", "집시_여.act", "챔피온_여.act", "챔피온알파카_여.act", "초보자_여.act", "켈베로스베르니칸크로스_여.act",
    "켈베로스도둑_여.act", "켈베로스로그_여.act", "켈베로스미라도스켈린_여.act", "켈베로스도미렌_여.act", "켈베로스어쎄신_여.act",
    "켈베로스카림타브랜드_여.act", "크루세이더_h_여.act", "크루세이더_여.act", "네오마키르_여.act", "네오마키르멧돼지_여.act",
    "타조궁수_여.act", "타조레인져_여.act", "타조무희_여.act", "타조스나이퍼_여.act", "타조원더러_여.act", "타조짚시_여.act",
    "타조헌터_여.act", "솔마소녀젤롭_여.act", "솔마소년_여.act", "솔마소년젤롭_여.act", "팔라딘_여.act", "코락건너_여.act",
    "코락검사_여.act", "코락팔라딘_여.act", "토루토루_기사_h_여.act", "토루토루_기사_여.act", "엘로미스_여.act", "프리스트_h_여.act",
    "프리스트_여.act", "프리스트알파카_여.act", "하이위저드_여.act", "하이프리_여.act", "하이프리스트알파카_여.act", "헌터_h_여.act",
    "헌터_여.act", "라벤도르미_여.act", "라벤도르미멧돼지_여.act", "활용병.act",
};
// clang-format on

std::vector<int32_t> BaseRow() {
    std::vector<int32_t> row;
    // Thirteen counts over eight directions make 104 values: indexes 0 to 7 hold 3 for action 0, 8
    // to 15 hold 8 for action 1, and 96 to 103 hold 6 for action 12.
    for (int32_t count : kBaseCounts) row.insert(row.end(), kDirections, count);
    return row;
}

void Apply(const MotionChange& change, std::vector<int32_t>& row) {
    if (change.action < 0) {
        // Fills the row at its present length, so places added by a later change are not reached.
        std::fill(row.begin(), row.end(), change.count);
        return;
    }
    const size_t first = static_cast<size_t>(change.action) * kDirections;
    // Grows the row before the loop writes to it: action 13 starts at 104, the end of a base row,
    // and takes it to 112 values. New places start at 0, and those the mask leaves out keep that
    // 0.
    if (row.size() < first + kDirections) row.resize(first + kDirections, 0);
    // Directions whose bit is clear keep the count they had. For action 3 with mask 0x3C and count
    // 5, first is 24, so indexes 26 to 29 become 5 while 24, 25, 30 and 31 stay at the base count
    // 3.
    for (int d = 0; d < kDirections; ++d)
        if (change.directions & (1u << d)) row[first + static_cast<size_t>(d)] = change.count;
}

std::vector<int32_t> RowOf(const char* file, const std::vector<int32_t>& base) {
    std::vector<int32_t> row = base;
    // Compares the characters, not the pointers, as the names come from two separate tables. The
    // first match ends the search, so a second entry for the same file would be ignored; a file
    // with two changes keeps both in one entry.
    const auto differing =
        std::find_if(std::begin(kDifferingRows), std::end(kDifferingRows),
                     [file](const DifferingRow& r) { return std::strcmp(r.file, file) == 0; });
    if (differing == std::end(kDifferingRows)) return row;
    for (const MotionChange& change : differing->changes)
        if (change.count != 0) Apply(change, row);
    return row;
}

}  // namespace

bool CSpriteDataInfoMgr::Init() {
    const std::vector<int32_t> base = BaseRow();
    // emplace leaves an existing row alone, so a repeated name or a second Init call keeps the
    // first row.
    for (const char* file : kBodyFiles) m_data.emplace(file, RowOf(file, base));
    return true;
}

bool CSpriteDataInfoMgr::IsMotionCountMismatch(std::string actionFile, int32_t actionIndex,
                                               int32_t motionCount) const {
    const auto row = m_data.find(actionFile);
    // The limit is the file's own row length: index 104 is outside a base row but inside a row
    // that was extended with action 13.
    if (row == m_data.end() || actionIndex < 0 || static_cast<size_t>(actionIndex) >= row->second.size())
        return false;
    // For "로그_여.act", index 98 is action 12, direction 2, stored as 5: a played count of 6 gives
    // true, 5 gives false.
    return row->second[static_cast<size_t>(actionIndex)] != motionCount;
}
