// Replay window pictures: labelled plates, "a" for the normal and hover look and "b" pressed.
#include "demo_replay_pictures.h"

#include <cstdint>
#include <vector>

#include "demo_button_labels.h"
#include "demo_controls.h"
#include "writers/bmp_writer.h"

namespace {

struct ReplayButton {
    const char* name;
    int width, height;
    const char* label;
};

void AddReplayButton(std::vector<std::pair<std::string, std::string>>& files, const std::string& folder,
                     const ReplayButton& button, uint32_t fill) {
    files.push_back(
        {folder + button.name + "a.bmp", LabelledPlate(button.width, button.height, fill, button.label)});
    files.push_back({folder + button.name + "b.bmp",
                     LabelledPlate(button.width, button.height, fill - 0x303030, button.label)});
}

// A recording mark: a round light on the key colour, so it reads as a lamp beside the buttons and
// not as one of them.
std::string MarkLight(uint32_t colour) {
    constexpr int kWidth = 22, kHeight = 24, kRadius = 7;
    constexpr uint32_t kKey = 0xFF00FF;
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight, kKey);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int dx = 2 * x + 1 - kWidth, dy = 2 * y + 1 - kHeight;
            if (dx * dx + dy * dy <= 4 * kRadius * kRadius) pixels[size_t(y) * kWidth + x] = colour;
        }
    return WriteBmp24(kWidth, kHeight, pixels);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoReplayPictureFiles() {
    const std::string folder = "data\\texture\\유저인터페이스\\replay_interface\\";
    std::vector<std::pair<std::string, std::string>> files = {
        {folder + "replay_base.bmp", Plate(197, 138, 0xE0E4F0)},
    };
    const ReplayButton control[] = {
        {"replay_start_", 44, 20, "Play"},    {"replay_pause_", 44, 20, "Hold"},
        {"replay_stop_", 44, 20, "Stop"},     {"replay_end_", 44, 20, "End"},
        {"replay_speedadd_", 44, 20, "Fast"}, {"replay_speedmin_", 44, 20, "Slow"}};
    for (const ReplayButton& button : control) AddReplayButton(files, folder, button, 0x6080B0);
    // The start button is the red one that says so; the others keep the window's brown.
    AddReplayButton(files, folder, {"btn_start_", 24, 24, "Rec"}, 0xC83030);
    const ReplayButton recording[] = {{"btn_stop_", 24, 24, "S"},
                                      {"btn_save_", 24, 24, "O"},
                                      {"btn_setup_", 24, 24, "C"},
                                      {"btn_close_", 24, 24, "X"}};
    for (const ReplayButton& button : recording) AddReplayButton(files, folder, button, 0x9A6A50);
    // The mark blinks through four shades; the fifth stands beside the options panel.
    const uint32_t marks[5] = {0xD02020, 0xB03030, 0x904040, 0xB03030, 0x4060A0};
    for (int i = 0; i < 5; ++i)
        files.push_back({folder + "replay_recrun_" + std::to_string(i + 1) + ".bmp", MarkLight(marks[i])});
    AddButtonPlates(files, folder + "btn_selectserver", 42, 20, 0x8080A0, "Back");
    return files;
}
