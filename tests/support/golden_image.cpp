// Golden images: binary PPM files read and written byte by byte, and the tolerant comparison.
#include "support/golden_image.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "test_env.h"

namespace testing_support {

namespace {

std::string SourcePath(const std::string& path) {
    const char* root = std::getenv("QN_SOURCE_DIR");
    return std::string(root ? root : ".") + "/" + path;
}

std::string EncodePpm(const std::vector<uint32_t>& screen, int width, int height) {
    std::string bytes = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    for (uint32_t pixel : screen) {
        bytes.push_back(char(pixel >> 16 & 0xFF));
        bytes.push_back(char(pixel >> 8 & 0xFF));
        bytes.push_back(char(pixel & 0xFF));
    }
    return bytes;
}

// The pixels of a PPM of exactly width x height; empty when the file is not one.
std::vector<uint32_t> DecodePpm(const std::string& bytes, int width, int height) {
    std::istringstream in(bytes);
    std::string magic;
    int w = 0, h = 0, maxValue = 0;
    in >> magic >> w >> h >> maxValue;
    in.get();
    const size_t count = size_t(width) * size_t(height);
    if (!in || magic != "P6" || w != width || h != height || maxValue != 255) return {};
    const size_t start = size_t(in.tellg());
    if (bytes.size() - start != count * 3) return {};
    std::vector<uint32_t> pixels(count);
    for (size_t i = 0; i < count; ++i) {
        const auto* p = reinterpret_cast<const uint8_t*>(bytes.data() + start + i * 3);
        pixels[i] = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    return pixels;
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > tolerance) return false;
    return true;
}

}  // namespace

::testing::AssertionResult MatchesGolden(const std::string& path, const std::vector<uint32_t>& screen,
                                         int width, int height, int tolerance) {
    if (screen.size() != size_t(width) * size_t(height))
        return ::testing::AssertionFailure() << "no screen read";
    const char* update = std::getenv("QN_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        WriteFile(SourcePath(path), EncodePpm(screen, width, height));
        return ::testing::AssertionSuccess() << "rewrote " << path;
    }
    const std::vector<uint32_t> golden = DecodePpm(ReadFile(SourcePath(path)), width, height);
    if (golden.empty())
        return ::testing::AssertionFailure() << path << " is missing or not a " << width << "x" << height
                                             << " PPM; run with QN_UPDATE_GOLDEN=1 to write it";
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < golden.size(); ++i)
        if (!Near(golden[i], screen[i], tolerance) && differing++ == 0) first = i;
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " pixels differ from " << path << ", first at (" << first % width << ", "
           << first / width << "): golden " << std::hex << golden[first] << ", drawn " << screen[first];
}

}  // namespace testing_support
