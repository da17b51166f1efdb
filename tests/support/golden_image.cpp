// Golden images: PNG files read and written through libpng, and the tolerant comparison.
#include "support/golden_image.h"

#include <png.h>

#include <cstdlib>

#include "test_env.h"

namespace testing_support {

namespace {

// Without QN_SOURCE_DIR the path is taken from the working folder, which GameFolder and GameStage
// change while they live.
std::string SourcePath(const std::string& path) {
    const char* root = std::getenv("QN_SOURCE_DIR");
    return std::string(root ? root : ".") + "/" + path;
}

// 8-bit RGB rows as libpng writes them; what it writes is read back pixel for pixel.
std::string EncodePng(const std::vector<uint32_t>& screen, int width, int height) {
    std::vector<uint8_t> rgb;
    rgb.reserve(screen.size() * 3);
    for (uint32_t pixel : screen)
        for (int shift : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>(pixel >> shift & 0xFF));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // This first call only measures; the second writes into a buffer of that size and sets size to
    // the bytes used. A row stride of 0 means tightly packed rows, as built above. Either failure
    // gives an empty string.
    if (!png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr)) return {};
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

// The pixels of a PNG of exactly width x height; empty when the file is not one.
std::vector<uint32_t> DecodePng(const std::string& bytes, int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Reads only the header, so a picture of the wrong size is turned away before any pixel memory
    // is allocated.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    if (image.width != static_cast<png_uint_32>(width) || image.height != static_cast<png_uint_32>(height)) {
        // png_image_finish_read frees libpng's state itself, on failure too; this early return
        // skips it and must free by hand.
        png_image_free(&image);
        return {};
    }
    // Asks libpng to convert whatever the file stores to 8-bit RGB. It must be set before
    // PNG_IMAGE_SIZE, which works out the buffer size from the format.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint32_t(rgb[i * 3]) << 16 | uint32_t(rgb[i * 3 + 1]) << 8 | rgb[i * 3 + 2];
    return pixels;
}

// With the default tolerance of 6, channel values 0x80 and 0x86 match while 0x80 and 0x87 do not.
// The top byte is ignored.
bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > tolerance) return false;
    return true;
}

}  // namespace

::testing::AssertionResult MatchesGolden(const std::string& path, const std::vector<uint32_t>& screen,
                                         int width, int height, int tolerance) {
    // Comes before the update branch so that a failed screen read cannot overwrite a golden image.
    // It also keeps screen[i] in range below, where the loop runs over golden.size().
    if (screen.size() != size_t(width) * size_t(height))
        return ::testing::AssertionFailure() << "no screen read";
    const char* update = std::getenv("QN_UPDATE_GOLDEN");
    // Only the exact value "1" rewrites; with any other value the comparison runs.
    if (update && std::string(update) == "1") {
        WriteFile(SourcePath(path), EncodePng(screen, width, height));
        return ::testing::AssertionSuccess() << "rewrote " << path;
    }
    const std::vector<uint32_t> golden = DecodePng(ReadFile(SourcePath(path)), width, height);
    if (golden.empty())
        return ::testing::AssertionFailure() << path << " is missing or not a " << width << "x" << height
                                             << " PNG; run with QN_UPDATE_GOLDEN=1 to write it";
    size_t differing = 0, first = 0;
    // The post-increment counts each mismatch and is 0 only at the first, so first keeps the
    // earliest index.
    for (size_t i = 0; i < golden.size(); ++i)
        if (!Near(golden[i], screen[i], tolerance) && differing++ == 0) first = i;
    if (differing == 0) return ::testing::AssertionSuccess();
    // The index is turned back into a point: at width 256, index 515 is (3, 2). std::hex comes
    // after the decimal numbers and drops leading zeros, so 0x00001234 prints as 1234.
    return ::testing::AssertionFailure()
           << differing << " pixels differ from " << path << ", first at (" << first % width << ", "
           << first / width << "): golden " << std::hex << golden[first] << ", drawn " << screen[first];
}

}  // namespace testing_support
