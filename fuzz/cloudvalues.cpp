// The cloud account's values file as a device finds it: read (a damaged one set aside, the
// account then empty), and what was read written back and read again unchanged.
#include "fuzz/FuzzTarget.h"

#include "engine/platform/CloudAccountFolder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace Zelmora;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    static const fs::path folder = fs::temp_directory_path() / ("squirmix-fuzz-cloud-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    std::ofstream(folder / Engine::CloudAccountFolder::kAccountFile) << "fuzzaccount";
    std::ofstream(folder / Engine::CloudAccountFolder::kValuesFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        Engine::CloudAccountFolder account(folder);
        FUZZ_CHECK(account.Open());
        const auto snapshot = account.Read();
        FUZZ_CHECK(snapshot.has_value());
        // A text that is not UTF-8 is refused by the writer rather than altered.
        if (account.Write(*snapshot)) {
            const auto again = account.Read();
            FUZZ_CHECK(again.has_value());
            FUZZ_CHECK(again->revision == snapshot->revision && again->values == snapshot->values);
        }
    }
    fs::remove_all(folder, ec);
    return 0;
}
