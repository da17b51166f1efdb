// Whole-screen comparison with a stored golden image.
#include "world/golden_image.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

// A pixel counts as differing only when one of its channels is more than 8 steps off: a gap of 8
// passes, a gap of 9 counts.
constexpr int kChannelTolerance = 8;
// The share of pixels that may differ before the comparison fails. On a 640 x 480 screen that is
// 307200 * 0.005 = 1536 pixels; one more fails.
constexpr double kDifferingShare = 0.005;

// Falls back to the current directory when the variable is not set.
std::string UnderFolder(const char* variable, const std::string& relativePath) {
    const char* folder = std::getenv(variable);
    return std::string(folder ? folder : ".") + "/" + relativePath;
}

// Stream errors stick, so a failed open or write shows in the one check at the end. The top byte
// of each pixel is not stored.
bool WritePpm(const std::string& path, const std::vector<uint32_t>& screen, int width, int height) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    for (uint32_t p : screen) {
        const char rgb[3] = {char(p >> 16 & 0xFF), char(p >> 8 & 0xFF), char(p & 0xFF)};
        out.write(rgb, 3);
    }
    return bool(out);
}

bool ReadPpm(const std::string& path, std::vector<uint32_t>& screen, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int depth = 0;
    // Sizes of zero or below are refused before they reach the buffer size, where a negative one
    // would become huge.
    if (!(in >> magic >> width >> height >> depth) || magic != "P6" || depth != 255 || width <= 0 ||
        height <= 0)
        return false;
    // Reading the depth stops at the single whitespace byte after 255. Left in place, it would be
    // taken for the first red value and shift every channel by one byte.
    in.get();
    std::vector<unsigned char> bytes(static_cast<size_t>(width) * height * 3);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return false;
    screen.resize(bytes.size() / 3);
    for (size_t i = 0; i < screen.size(); ++i)
        screen[i] = uint32_t{bytes[3 * i]} << 16 | uint32_t{bytes[3 * i + 1]} << 8 | bytes[3 * i + 2];
    return true;
}

// The largest gap among the three low bytes. The top byte is left out, so 0xFF102030 and
// 0x00102030 are 0 apart; ReadPpm leaves it zero, whatever the screen holds.
int ChannelDistance(uint32_t a, uint32_t b) {
    int largest = 0;
    for (int shift = 0; shift < 24; shift += 8)
        largest = std::max(largest, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
    return largest;
}

}  // namespace

testing::AssertionResult MatchesGolden(const std::vector<uint32_t>& screen, int width, int height,
                                       const std::string& relativePath) {
    const std::string path = UnderFolder("QN_SOURCE_DIR", relativePath);
    const char* update = std::getenv("QN_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        if (!WritePpm(path, screen, width, height))
            return testing::AssertionFailure() << "cannot write " << path;
        return testing::AssertionSuccess() << "wrote " << path;
    }
    std::vector<uint32_t> golden;
    int goldenWidth = 0, goldenHeight = 0;
    if (!ReadPpm(path, golden, goldenWidth, goldenHeight))
        return testing::AssertionFailure() << "no golden image " << path << " (QN_UPDATE_GOLDEN=1 writes it)";
    // Equal sizes also keep golden[i] in range in the loop below.
    if (goldenWidth != width || goldenHeight != height || golden.size() != screen.size())
        return testing::AssertionFailure()
               << "golden image of another size: " << goldenWidth << "x" << goldenHeight;
    size_t differing = 0;
    for (size_t i = 0; i < screen.size(); ++i)
        differing += ChannelDistance(screen[i], golden[i]) > kChannelTolerance;
    if (static_cast<double>(differing) > kDifferingShare * static_cast<double>(screen.size())) {
        const std::string actual = UnderFolder("QN_BINARY_DIR", "actual.ppm");
        WritePpm(actual, screen, width, height);
        return testing::AssertionFailure()
               << differing << " pixels differ from " << path << "; the screen is in " << actual;
    }
    return testing::AssertionSuccess();
}
