// Where tests write the pictures a person looks at: build/screenshots beside the test programs.
#pragma once

#include <filesystem>

namespace Zelmora::Testing {

inline std::filesystem::path ScreenshotDir() {
    auto dir = std::filesystem::path(SQUIRMIX_BIN_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace Zelmora::Testing
