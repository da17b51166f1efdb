// The saved layout's record kinds in their stored order, then the records kept only while running.
#include "ui/rect_info_kinds.h"

#include <iterator>

namespace {

using enum WndCheck;
using enum WndStart;

// Builds the constant table that tells the saved layout how to check, start and reset each
// window's record. Kind supplies neutral settings, the chained steps each return a changed copy,
// and the closing .k takes the finished WndInfoKind out. WndInfoKinds hands the table to the
// UIRectInfo constructor, which makes one record per row and takes the saved order from the row
// order, so moving a saved row changes that order. ItemStoreSubWndPlace supplies the positions for
// the rows whose start rule is kByIndex.
struct KindBuilder {
    WndInfoKind k;
    constexpr KindBuilder Extras(const char* a, const char* b = nullptr, const char* c = nullptr,
                                 const char* d = nullptr, const char* e = nullptr,
                                 const char* f = nullptr) const {
        // Working on a copy lets the steps chain on temporaries inside a constant expression.
        auto r = *this;
        const char* names[6] = {a, b, c, d, e, f};
        // Names left out become null, and WndInfo::Field stops at the first null, so there must be
        // no gap between names. Their order fixes which extra slot each name, limit and start
        // value belongs to.
        for (int i = 0; i < 6; ++i) r.k.extras[i] = names[i];
        return r;
    }
    // IsValid reads the width and height given here only for kFixed, as the exact size, and for
    // kAtLeast, as the smallest size. The other checks carry their own numbers or need none, so
    // those rows leave both at 0.
    constexpr KindBuilder Check(WndCheck check, int w = 0, int h = 0) const {
        auto r = *this;
        r.k.check = check, r.k.checkW = int16_t(w), r.k.checkH = int16_t(h);
        return r;
    }
    // Limits go by extra slot, with -1 for unchecked. In ITEMWNDINFO, -1, 3, 3, 3, 4 leaves
    // ORGHEIGHT free, holds CURTAB to 0 to 3 and CURRADIO3 to 0 to 4. Only five can be given, so
    // the sixth extra, SHOW there, keeps the -1 from Kind.
    constexpr KindBuilder Max(int a, int b = -1, int c = -1, int d = -1, int e = -1) const {
        auto r = *this;
        const int m[5] = {a, b, c, d, e};
        for (int i = 0; i < 5; ++i) r.k.extraMax[i] = int8_t(m[i]);
        return r;
    }
    // Values run x, y, width, height, then the extras in name order, and may stop early.
    // QUESTWNDINFO gives seven, so its fourth extra, QUESTDISPLAY, is not touched by SetDefaults
    // or Reset. What the first values mean depends on the rule: for kSubChat y counts up from the
    // bottom, for kQuickSlot x counts back from the right edge, and for kByIndex the single value
    // is an index.
    constexpr KindBuilder Start(std::initializer_list<int32_t> values, WndStart rule = kPlain) const {
        auto r = *this;
        r.k.startRule = rule;
        r.k.startCount = int8_t(values.size());
        int i = 0;
        // The table is constexpr, so a list longer than the array stops the build instead of
        // writing past its end.
        for (int32_t v : values) r.k.start[i++] = v;
        return r;
    }
    // Sets the list WndInfo::Reset prefers over the start values. It leaves startCount at 0, so a
    // row with Reset and no Start is passed over by SetDefaults.
    constexpr KindBuilder Reset(std::initializer_list<int32_t> values) const {
        auto r = *this;
        r.k.resetCount = int8_t(values.size());
        int i = 0;
        for (int32_t v : values) r.k.reset[i++] = v;
        return r;
    }
    // For records whose x, y, width and height describe no window, so that WndInfo::Reset does not
    // shift them onto the screen.
    constexpr KindBuilder NoRect() const {
        auto r = *this;
        r.k.hasRect = false;
        return r;
    }
    // Keeps the prefix out of m_savedOrder; the record is still made and Find still returns it.
    constexpr KindBuilder Unsaved() const {
        auto r = *this;
        r.k.saved = false;
        return r;
    }
};

// The initialiser is positional, so it must follow the member order of WndInfoKind. The defaults
// are a saved record with a rectangle, a check that passes, no limits and no start values. The -1
// near the end is resetCount: it means no reset list, where 0 would count as an empty one and make
// Reset write nothing.
constexpr KindBuilder Kind(const char* prefix) {
    return KindBuilder{
        WndInfoKind{prefix, {}, true, true, kAlways, 0, 0, {-1, -1, -1, -1, -1, -1}, kPlain, 0, {}, -1, {}}};
}

// clang-format off
constexpr WndInfoKind kRectKinds[] = {
    Kind("SAYDIALOGWNDINFO").Check(kFixed, 280, 180).Start({200, 100, 280, 180}).k,
    Kind("CHOOSEWNDINFO").Check(kFixed, 280, 120).Start({200, 300, 280, 120}).k,
    Kind("BASICINFOWNDINFO").Check(kBasicInfo).Start({0, 0, 220, 134}).k,
    Kind("ITEMWNDINFO").Extras("ORGHEIGHT", "CURTAB", "CURRADIO1", "CURRADIO2", "CURRADIO3", "SHOW")
        .Check(kOnScreen).Max(-1, 3, 3, 3, 4).Start({0, 120, 280, 120, 120, 0, 3, 3, 4, 0}).k,
    Kind("QUESTWNDINFO").Extras("ORGHEIGHT", "CURTAB", "SHOW", "QUESTDISPLAY").Check(kOnScreen).Max(-1, 2)
        .Start({0, 120, 280, 200, 200, 0, 0}).k,
    Kind("QUESTDISPWNDINFO").Extras("QUESTDISPLAY").NoRect().Check(kAlways).Reset({0, 0, 0, 0, 1}).k,
    Kind("STATUSWNDINFO").Extras("ORGHEIGHT", "SHOW").Check(kStatus).Start({185, 300, 280, 120, 120, 0}).k,
    Kind("EQUIPWNDINFO").Extras("ORGHEIGHT", "SHOW").Check(kEquip).Start({185, 300, 280, 167, 167, 0}).k,
    Kind("OPTIONWNDINFO").Extras("ORGHEIGHT", "SHOW").Check(kOption).Start({185, 300, 250, 60, 60, 0}).k,
    Kind("SHORTENITEMWNDINFO").Extras("SHOW").Check(kNoWindow).Start({185, 300, 140, 30, 0}).k,
    Kind("SHORTCUTWNDINFO").Extras("SHOW").Check(kShortcut).Start({185, 300, 280, 34, 0}).k,
    Kind("CHATROOMWNDINFO").Check(kAtLeast, 280, 120).Start({500, 180, 280, 120}).k,
    Kind("ITEMSTOREWNDINFO").Extras("subWnd", "findWnd").Check(kAtLeast, 280, 120).Start({360, 200, 280, 330, 0, 0}).k,
    Kind("ITEMSTOREWNDINFO_0").Check(kAtLeast, 140, 145).Start({0}, kByIndex).k,
    Kind("ITEMSTOREWNDINFO_1").Check(kAtLeast, 140, 145).Start({1}, kByIndex).k,
    Kind("ITEMSTOREWNDINFO_2").Check(kAtLeast, 140, 145).Start({2}, kByIndex).k,
    Kind("ITEMSTOREWNDINFO_3").Check(kAtLeast, 140, 145).Start({3}, kByIndex).k,
    Kind("ITEMSTOREWNDINFO_4").Check(kAtLeast, 140, 145).Start({4}, kByIndex).k,
    Kind("ITEMSTOREWNDINFO_5").Check(kAtLeast, 140, 145).Start({5}, kByIndex).k,
    Kind("ITEMSTOREWNDINFO_6").Check(kAtLeast, 140, 145).Start({6}, kByIndex).k,
    Kind("ITEMSTOREFINDWNDINFO").Check(kAtLeast, 140, 145).Start({510, 360, 280, 312}).k,
    Kind("BOOKINGLISTWNDINFO").Check(kAtLeast, 550, 350).Start({510, 360, 550, 350}).k,
    Kind("BOOKINGMBWNDINFO").Check(kAtLeast, 360, 350).Start({510, 360, 360, 350}).k,
    Kind("BOOKINGWNDINFO").Check(kAtLeast, 152, 199).Start({510, 360, 152, 199}).k,
    Kind("BOOKINGMBCHECKWNDINFO").Check(kAtLeast, 152, 199).Start({510, 360, 152, 199}).k,
    Kind("ITEMSHOPWNDINFO").Check(kAtLeast, 280, 120).Start({0, 120, 280, 312}).k,
    Kind("ITEMSELLWNDINFO").Check(kAtLeast, 280, 120).Start({280, 280, 280, 152}).k,
    Kind("ITEMPURCHASEWNDINFO").Check(kAtLeast, 280, 120).Start({280, 280, 280, 152}).k,
    Kind("MESSENGERGROUPWNDINFO").Extras("SHOW", "RADIO").Check(kAtLeast, 140, 155).Max(-1, 1)
        .Start({300, 200, 140, 155, 0, 1}).k,
    Kind("EXCHANGEACCEPTWNDINFO").Check(kFixed, 280, 120).Start({200, 200, 280, 120}).k,
    Kind("SKILLLISTWNDINFO").Extras("SHOW").Check(kAtLeast, 280, 120).Start({360, 200, 280, 240}).k,
    Kind("MERCHANTITEMWNDINFO").Extras("SHOW").Check(kAtLeast, 280, 120).Start({200, 120, 280, 120}).k,
    Kind("MERCHANTMIRRORITEMWNDINFO").Check(kAtLeast, 280, 120).Start({0, 120, 280, 120}).k,
    Kind("MERCHANTSHOPMAKEWNDINFO").Check(kFixed, 280, 220).Start({0, 240, 280, 220}).k,
    Kind("MERCHANTITEMSHOPWNDINFO").Check(kAtLeast, 280, 120).Start({0, 120, 280, 312}).k,
    Kind("MERCHANTITEMMYSHOPWNDINFO").Check(kAtLeast, 280, 120).Start({200, 120, 280, 120}).k,
    Kind("MERCHANTITEMPURCHASEWNDINFO").Check(kAtLeast, 280, 120).Start({280, 280, 280, 152}).k,
    Kind("ITEMCOLLECTIONWNDINFO").Check(kFixed, 280, 120).Start({280, 126, 280, 120}).k,
    Kind("COMBINEDCARDITEMCOLLECTIONWNDINFO").Check(kFixed, 280, 120).Start({280, 278, 280, 120}).k,
    Kind("ITEMPARAMCHANGEDISPLAYWNDINFO").Check(kFixed, 280, 34).Start({280, 246, 280, 34}).k,
    Kind("PARTYSETTINGWNDINFO").Check(kFixed, 280, 180).Start({280, 246, 280, 180}).k,
    Kind("DETAILLEVELWNDINFO").Check(kFixed, 260, 175).Start({200, 200, 260, 175}).k,
    Kind("WHISPERWNDINFO").Check(kAtLeast, 280, 120).Start({0, 347, 280, 120}).k,
    Kind("FRIENDOPTIONWNDINFO").Check(kFixed, 213, 90).Reset({200, 120, 213, 90}).k,
    Kind("ITEMCOMPOSITIONWNDINFO").Check(kFixed, 200, 200).Start({200, 200, 200, 200}, kCentredDesign).k,
    Kind("ITEMIDENTIFYWNDINFO").Check(kFixed, 200, 200).Start({200, 200, 200, 200}, kCentredDesign).k,
    Kind("SUBCHATWNDST").Check(kPositive).Start({0, 119, 300, 95}, kSubChat).k,
    Kind("SUBCHATWNDBT").Check(kPositive).Start({300, 119, 300, 95}, kSubChat).k,
    Kind("QUICKSLOTWNDINFO").Check(kPositive).Start({124, 0, 77, 34}, kQuickSlot).k,
    Kind("BATTLEFIELDWNDINFO").Check(kPositive).Start({350, 150, 280, 360}).k,
    Kind("GUILDHELPERWNDINFO").Check(kPositive).Reset({230, 0, 200, 150}).k,
    Kind("BUYINGSTOREMAKEWNDINFO").Check(kFixed, 280, 220).Start({0, 240, 280, 220}).k,
    Kind("BUYINGSTOREMIRRORITEMWNDINFO").Check(kAtLeast, 280, 120).Start({0, 120, 280, 120}).k,
    Kind("BUYINGSTOREITEMMYSHOPWNDINFO").Check(kAtLeast, 280, 120).Start({200, 120, 280, 120}).k,
    Kind("BUYINGSTOREITEMSHOPWNDINFO").Check(kAtLeast, 350, 120).Start({0, 120, 350, 312}).k,
    Kind("BUYINGSTOREITEMSELLWNDINFO").Check(kAtLeast, 280, 120).Start({280, 280, 280, 152}).k,
    Kind("BUYINGSTOREMIRRORSELLLISTWNDINFO").Check(kAtLeast, 280, 120).Start({0, 120, 280, 120}).k,
    Kind("REPLAYRECCONTROLWNDINFO").Check(kPositive).Start({259, 230, 194, 34}).k,
    // Kept only while the process runs.
    Kind("GUILDWNDINFO").Extras("PAGE").Unsaved().Check(kFixed, 400, 317).Max(6).Start({0, 34, 400, 317, 0}).k,
    Kind("EMOTIONWNDINFO").Unsaved().Check(kPositive).Start({200, 150, 375, 280}).k,
    Kind("EMOTIONLISTWNDINFO").Unsaved().Check(kPositive).Start({200, 200, 246, 330}).k,
    Kind("PETINFOWNDINFO").Unsaved().Check(kPositive).Start({150, 100, 280, 200}).k,
    Kind("HOMUNINFOWNDINFO").Unsaved().Check(kPositive).Start({150, 100, 280, 180}).k,
    Kind("MERINFOWNDINFO").Unsaved().Check(kPositive).Start({150, 100, 280, 180}).k,
    Kind("SKILLLIST2WNDINFO").Unsaved().Check(kAtLeast, 280, 120).Start({200, 200, 280, 120}).k,
    Kind("NCASHWNDINFO").Unsaved().Check(kPositive).Start({0, 30, 640, 508}).k,
};
// clang-format on

}  // namespace

// The table has static storage, so the kind pointers that records take from this span stay good
// while the program runs.
std::span<const WndInfoKind> WndInfoKinds() { return kRectKinds; }

void ItemStoreSubWndPlace(int index, int32_t* x, int32_t* y) {
    // Two columns 150 apart and rows 155 apart leave ten pixels between windows of 140 by 145. The
    // seventh stands to the right of the bottom row. Index 3, for example, gives 60, 205.
    static constexpr int32_t kPlaces[7][2] = {{210, 50},  {60, 50},  {210, 205}, {60, 205},
                                              {210, 360}, {60, 360}, {360, 360}};
    // An index outside 0 to 6 takes the first place, so 7 gives 210, 50.
    const int i = index >= 0 && index < 7 ? index : 0;
    *x = kPlaces[i][0];
    *y = kPlaces[i][1];
}
