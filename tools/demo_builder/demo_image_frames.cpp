// Image-frame files for the first job of both sexes: body below head in every pose, both on the foot
// point, so the previews stand as their anchors place them.
#include "demo_image_frames.h"

#include "demo_character.h"
#include "writers/imf_writer.h"

namespace {

// Every action of a player character, two motions each: the body's two pictures a side. (Its later
// motions, which the client's motion-count check asks for, find no row and keep the default order.)
constexpr int kImageFrameMotions = 2;

std::string DemoImageFrame() {
    ImfFile file;
    for (int32_t priority : {0, 1}) {
        std::vector<std::vector<ImfMotion>> layer;
        for (int action = 0; action < kDemoPcActions; ++action)
            layer.push_back(std::vector<ImfMotion>(kImageFrameMotions, ImfMotion{priority, 0, 0}));
        file.layers.push_back(std::move(layer));
    }
    return WriteImf(file);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoImageFrameFiles() {
    const std::string frame = DemoImageFrame();
    return {{"data\\imf\\초보자_남.imf", frame}, {"data\\imf\\초보자_여.imf", frame}};
}
