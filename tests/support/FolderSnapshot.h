// Every file below a folder with its size and change times, to see whether anything touched it
// between two snapshots.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

namespace Zelmora::Testing {

inline std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        struct stat s {};
        ::stat(entry.path().c_str(), &s);
        files[entry.path().string()] = std::to_string(s.st_size) + "@" + std::to_string(s.st_mtim.tv_sec) + "." +
                                       std::to_string(s.st_mtim.tv_nsec) + "/" + std::to_string(s.st_ctim.tv_nsec);
    }
    return files;
}

}  // namespace Zelmora::Testing
