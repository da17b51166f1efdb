// The render lists' key sort against a stable comparison sort: the same order for keys of every sign
// and size, equal keys (-0 with +0) in the order they stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "render/key_sort.h"

namespace {

struct Entry {
    float key;
    int place;  // before sorting
};

std::vector<Entry> Entries(const std::vector<float>& keys) {
    std::vector<Entry> entries;
    for (float key : keys) entries.push_back({key, int(entries.size())});
    return entries;
}

// The places in the order a stable sort by key gives.
std::vector<int> StablePlaces(std::vector<Entry> entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::vector<int> places;
    for (const Entry& e : entries) places.push_back(e.place);
    return places;
}

std::vector<int> SortedPlaces(std::vector<Entry> entries, std::vector<Entry>& scratch) {
    SortByKey(entries, scratch);
    std::vector<int> places;
    for (const Entry& e : entries) places.push_back(e.place);
    return places;
}

}  // namespace

TEST(KeySort, OrdersAsAStableSortByKey) {
    constexpr float kMax = std::numeric_limits<float>::max(),
                    kTiny = std::numeric_limits<float>::denorm_min();
    std::mt19937 rng(3);
    std::vector<float> many;
    for (int i = 0; i < 3000; ++i) many.push_back(float(rng() % 500) / 997.0f);  // equal keys aplenty
    std::vector<float> spread;
    for (int i = 0; i < 1000; ++i)  // both signs, exponents far apart
        spread.push_back(std::ldexp(float(int(rng() % 2001) - 1000), int(rng() % 200) - 100));
    const struct {
        const char* name;
        std::vector<float> keys;
    } cases[] = {
        {"none", {}},
        {"one", {0.5f}},
        {"signs and sizes", {1.0f, -1.0f, kMax, -kMax, kTiny, -kTiny, 0.25f, -0.25f, 3e-20f, -3e-20f}},
        {"zeros of both signs are equal", {0.0f, -0.0f, 0.0f, -0.0f, -1.0f, 1.0f}},
        {"all equal", {0.1f, 0.1f, 0.1f, 0.1f}},
        {"one byte apart", {0x1.000002p0f, 1.0f, 0x1.000004p0f, 1.0f}},
        {"many with equal keys", many},
        {"spread", spread},
    };
    std::vector<Entry> scratch;  // kept between sorts, as the renderer keeps it
    for (const auto& c : cases)
        EXPECT_EQ(SortedPlaces(Entries(c.keys), scratch), StablePlaces(Entries(c.keys))) << c.name;
}
