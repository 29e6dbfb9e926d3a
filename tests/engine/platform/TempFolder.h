// A fresh folder under the system's temporary directory for one test, removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace Zelmora::Engine::Testing {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the generated name over the X characters, so it needs a writable string,
        // which then holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "squirmix-test-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~TempFolder() {
        std::error_code ec;
        // The path is empty when creation failed. The error code overload keeps a failed removal
        // from throwing out of the destructor.
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    // A copy would remove the folder a second time, possibly while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path / name; }
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace Zelmora::Engine::Testing
