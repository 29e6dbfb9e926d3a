// The fuzz targets without libFuzzer (a plain g++ build, and the default test suite): the seed
// inputs of a corpus folder, then a fixed number of variations of them made by a seeded random
// generator (bytes flipped, inserted, removed, repeated, spliced from another seed, interesting
// numbers written in), each handed to the target as libFuzzer would. The same seed makes the same
// inputs on every run, so a failure is found again with the same --seed and --runs.
//
//   squirmix-fuzz-NAME [--runs N] [--seed S] CORPUS_FOLDER_OR_FILE...
#include "fuzz/FuzzTarget.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Input = std::vector<uint8_t>;

Input ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Input(std::istreambuf_iterator<char>(in), {});
}

// What fuzzers find worth writing into a text: numbers at the edges of their types, and the
// characters that open and close JSON values.
const std::vector<std::string> kTokens = {"-1", "0", "2147483647", "-2147483648", "4294967296", "1e308", "-1e308",
                                          "9223372036854775807", "null", "true", "\"\"", "[]", "{}", "\"..\"", "\\u0000",
                                          "\xff\xfe", "1.5", "NaN", ":", ",", "\"", "{", "}", "[", "]"};

Input Mutate(const Input& base, const std::vector<Input>& seeds, std::mt19937& random) {
    Input out = base;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
        const size_t at = out.empty() ? 0 : random() % (out.size() + 1);
        switch (random() % 7) {
            case 0:
                if (!out.empty()) out[at % out.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
                break;
            case 1: out.insert(out.begin() + static_cast<long>(at), static_cast<uint8_t>(random())); break;
            case 2:
                if (!out.empty()) {
                    const size_t from = at % out.size();
                    out.erase(out.begin() + static_cast<long>(from),
                              out.begin() + static_cast<long>(std::min(out.size(), from + 1 + random() % 16)));
                }
                break;
            case 3: {
                const std::string& token = kTokens[random() % kTokens.size()];
                out.insert(out.begin() + static_cast<long>(at), token.begin(), token.end());
                break;
            }
            case 4:
                if (!out.empty()) {
                    const size_t from = at % out.size();
                    const size_t length = std::min(out.size() - from, size_t{1} + random() % 64);
                    const Input piece(out.begin() + static_cast<long>(from), out.begin() + static_cast<long>(from + length));
                    out.insert(out.begin() + static_cast<long>(from), piece.begin(), piece.end());
                }
                break;
            case 5: {
                const Input& other = seeds[random() % seeds.size()];
                if (other.empty()) break;
                const size_t from = random() % other.size();
                const size_t length = std::min(other.size() - from, size_t{1} + random() % 256);
                out.insert(out.begin() + static_cast<long>(at), other.begin() + static_cast<long>(from),
                           other.begin() + static_cast<long>(from + length));
                break;
            }
            default: out.resize(at); break;
        }
    }
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    long runs = 1000;
    unsigned seed = 1;
    std::vector<Input> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) runs = std::stol(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc) seed = static_cast<unsigned>(std::stoul(argv[++i]));
        else if (fs::is_directory(arg)) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const auto& file : files) seeds.push_back(ReadFile(file));
        } else if (fs::is_regular_file(arg)) {
            seeds.push_back(ReadFile(arg));
        } else {
            std::cerr << "usage: " << argv[0] << " [--runs N] [--seed S] CORPUS_FOLDER_OR_FILE...\n";
            return 2;
        }
    }
    if (seeds.empty()) seeds.emplace_back();
    std::mt19937 random(seed);
    long done = 0;
    for (const Input& input : seeds) {
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++done;
    }
    for (long r = 0; r < runs; ++r) {
        const Input input = Mutate(seeds[random() % seeds.size()], seeds, random);
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++done;
    }
    std::cout << "replayed " << done << " inputs (" << seeds.size() << " seeds, seed " << seed << ")\n";
    return 0;
}
