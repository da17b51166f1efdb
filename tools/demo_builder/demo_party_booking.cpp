// The party booking's demo pictures and job labels.
#include "demo_party_booking.h"

#include <cstdint>
#include <cstdio>

#include "demo_controls.h"

namespace {

// Supplies the party booking with two independent things: a list of archive names with picture
// bytes, and job labels written into a message table the caller owns. The pictures are fixed
// plates, two sets of button plates and one numbered run of frames per creature, driven by the
// table below. The two entry points share no state, so they can be called in either order.
constexpr char kUi[] = "data\\texture\\유저인터페이스\\";
// A job's label sits at kFirstJobLabel + job, so jobs 5 to 63 fill entries 1629 to 1687.
constexpr int kFirstJob = 5, kLastJob = 63, kFirstJobLabel = 1624;
constexpr int kFrameSize = 48;

// The recruiting window's creatures by animation type, with each type's last frame.
struct Creature {
    const char* name;
    int lastFrame;
    uint32_t fill;
};
// The position in this table is the type number that goes into the file names, so reordering rows
// renames files. Types 0 and 1 share a name and stay apart only by that number.
constexpr Creature kCreatures[] = {{"zizibon", 5, 0xC0A040},
                                   {"zizibon", 5, 0xC08060},
                                   {"솔미루", 17, 0x60B0C0},
                                   {"솔미루", 11, 0x70C070},
                                   {"nupo", 11, 0xC070C0}};

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoPartyBookingFiles() {
    const std::string ui = kUi, basic = ui + "basic_interface\\";
    std::vector<std::pair<std::string, std::string>> files = {
        {basic + "direct_chat.bmp", Plate(24, 20, 0x80A0D0)},
        {basic + "more_info.bmp", Plate(506, 36, 0xD8E0F0)},
    };
    AddButtonPlates(files, ui + "btn_find", 42, 20, 0x6090C0, "Find");
    AddButtonPlates(files, ui + "btn_rewrite", 42, 20, 0x90A060, "Jobs");
    // The bound must match the number of rows in kCreatures.
    for (int type = 0; type < 5; ++type) {
        const Creature& creature = kCreatures[type];
        // The last frame is included: lastFrame 5 gives six files, 0 to 5.
        for (int frame = 0; frame <= creature.lastFrame; ++frame) {
            char name[160];
            std::snprintf(name, sizeof name, "seekparty\\type_0%d\\seekparty_%s_0%d_%d.bmp", type,
                          creature.name, type, frame);
            // Each frame a little lighter, so the animation shows.
            const uint32_t step = uint32_t(frame) * 0x020202u;
            // Adding the step must not carry from one colour channel into the next. The longest
            // run ends at frame 17, which adds 0x22 per channel and turns 0x60B0C0 into 0x82D2E2.
            files.push_back({basic + name, Plate(kFrameSize, kFrameSize, creature.fill + step)});
        }
    }
    return files;
}

void AddDemoPartyBookingTexts(std::vector<std::string>& texts) {
    for (int job = kFirstJob; job <= kLastJob; ++job) {
        const size_t number = size_t(kFirstJobLabel + job);
        // Grows the table only when it is too short, so a longer table keeps its size and its
        // other entries.
        if (texts.size() <= number) texts.resize(number + 1);
        texts[number] = "Calling " + std::to_string(job);
    }
}
