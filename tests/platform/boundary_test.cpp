// Only the platform layer may include the libraries it hides.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

TEST(PlatformBoundary, NothingOutsideThePlatformLayerIncludesItsLibraries) {
    const char* source = std::getenv("QN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    // The adjacent literals join into one pattern, so the bar ending each of the first two
    // separates alternatives. The anchor lets only blanks precede the #, so an include behind //
    // does not count.
    const std::regex forbidden(
        R"(^\s*#\s*include\s*[<"](SDL[^>"]*|GL/[^>"]*|epoxy/[^>"]*|ft2build\.h|freetype/[^>"]*|fontconfig/[^>"]*|)"
        R"(libav[^>"]*|libsw[^>"]*|turbojpeg\.h|iconv\.h|sys/socket\.h|netinet/[^>"]*|arpa/[^>"]*|netdb\.h|poll\.h|)"
        R"(sys/mman\.h|fcntl\.h|unistd\.h|dirent\.h|spawn\.h|tiny_gltf\.h|nlohmann/[^>"]*|zip\.h)[>"])");
    const std::filesystem::path src = std::filesystem::path(source) / "src";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const auto rel = std::filesystem::relative(entry.path(), src).string();
        // Compares the start of the relative path only: platform/fs.h is skipped, while a platform
        // folder deeper in the tree is still searched.
        if (rel.rfind("platform/", 0) == 0) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        // Only includes can match; the regex alone is slow in a sanitizer build.
        for (int n = 1; std::getline(in, line); ++n) {
            if (line.find("include") == std::string::npos) continue;
            EXPECT_FALSE(std::regex_search(line, forbidden)) << rel << ":" << n << ": " << line;
        }
    }
    // Without this, a src folder with nothing to search would pass.
    EXPECT_GT(files, 0);
}
