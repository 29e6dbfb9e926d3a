/*
 * Keeps rendered clips under a 64-bit key in two separate stores: a map that lives as long as the
 * process and one binary file per key. Neither store fills the other, so a caller that reads a
 * file must put the clips into memory itself. Write lays down the magic, format, key and clip
 * count, then the name and samples of each clip, and a checksum last. Parse walks the same order,
 * so the two must change together, with a new kFormat.
 */
#include "engine/audio/SoundCache.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <map>
#include <system_error>

#include <unistd.h>

namespace Zelmora::Engine {

namespace {

// Bump when the synthesiser renders the same definition differently: old files then miss.
constexpr uint32_t kSynthesizerVersion = 1;
constexpr char kMagic[8] = {'S', 'Q', 'X', 'S', 'O', 'U', 'N', 'D'};
constexpr uint32_t kFormat = 1;
// A name or a clip beyond these is no clip of ours but a damaged length field.
constexpr uint32_t kLongestName = 256;
// Ten minutes of audio at the clip rate. Parse tests the count against it before it allocates the
// sample vector, so a wild count never becomes a huge allocation.
constexpr uint64_t kMostSamples = uint64_t{AudioClip::kSampleRate} * AudioClip::kChannels * 600;

// Mixes in one byte at a time. Passing an earlier result as the last argument continues that hash,
// as KeyOf does. Any change here moves all keys and fails the checksum of each stored file.
uint64_t Fnv(const void* data, size_t size, uint64_t hash = 1469598103934665603ull) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

// The map is built on first use, so it does not depend on the order in which other static objects
// start.
std::map<uint64_t, SoundCache::Clips>& Memory() {
    static std::map<uint64_t, SoundCache::Clips> memory;
    return memory;
}

// Copies the raw bytes of the value, so T must be trivially copyable and of the exact width that
// Parse reads back. Sizes are therefore cast to a fixed width before they come here.
template <typename T>
void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Reads from a byte string, refusing to run past its end.
struct Reader {
    const std::string& bytes;
    size_t at = 0;
    template <typename T>
    bool Get(T& value) {
        // The position never passes the end, so this subtraction cannot wrap, whereas adding a
        // large size to the position could.
        if (bytes.size() - at < sizeof(T)) return false;
        std::memcpy(&value, bytes.data() + at, sizeof(T));
        at += sizeof(T);
        return true;
    }
    bool Take(void* into, size_t size) {
        if (bytes.size() - at < size) return false;
        std::memcpy(into, bytes.data() + at, size);
        at += size;
        return true;
    }
};

std::optional<SoundCache::Clips> Parse(const std::string& bytes, uint64_t key) {
    Reader in{bytes};
    char magic[8];
    uint32_t format = 0, count = 0;
    uint64_t storedKey = 0;
    if (!in.Take(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0) return std::nullopt;
    // The stored key is compared as well, so a file copied or renamed to another key's name is
    // refused.
    if (!in.Get(format) || format != kFormat || !in.Get(storedKey) || storedKey != key || !in.Get(count))
        return std::nullopt;
    SoundCache::Clips clips;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t nameLength = 0;
        uint64_t sampleCount = 0;
        if (!in.Get(nameLength) || nameLength > kLongestName) return std::nullopt;
        std::string name(nameLength, '\0');
        if (!in.Take(name.data(), nameLength) || !in.Get(sampleCount) || sampleCount > kMostSamples) return std::nullopt;
        std::vector<int16_t> samples(static_cast<size_t>(sampleCount));
        if (!in.Take(samples.data(), samples.size() * sizeof(int16_t))) return std::nullopt;
        clips.emplace_back(name, std::make_shared<const AudioClip>(name, std::move(samples)));
    }
    // The checksum covers everything before it, so a flipped sample is caught too.
    uint64_t checksum = 0;
    // Taken before the checksum is read, because Get moves the position on. Afterwards the
    // position must equal the file size, so trailing bytes are refused too.
    const size_t body = in.at;
    if (!in.Get(checksum) || checksum != Fnv(bytes.data(), body) || in.at != bytes.size()) return std::nullopt;
    return clips;
}

}  // namespace

uint64_t SoundCache::KeyOf(std::string_view definitions) {
    return Fnv(&kSynthesizerVersion, sizeof kSynthesizerVersion, Fnv(definitions.data(), definitions.size()));
}

// Hands out a copy of the list, so a caller may change its list without touching the kept one.
std::optional<SoundCache::Clips> SoundCache::FromMemory(uint64_t key) {
    const auto found = Memory().find(key);
    if (found == Memory().end()) return std::nullopt;
    return found->second;
}

void SoundCache::KeepInMemory(uint64_t key, const Clips& clips) { Memory()[key] = clips; }

void SoundCache::ForgetMemory() { Memory().clear(); }

std::filesystem::path SoundCache::FileFor(const std::filesystem::path& folder, uint64_t key) {
    return folder / fmt::format("sounds-{:016x}.cache", key);
}

// The error code form does not throw; a folder that cannot be examined counts as having no file.
bool SoundCache::Has(const std::filesystem::path& folder, uint64_t key) {
    std::error_code ec;
    return std::filesystem::exists(FileFor(folder, key), ec);
}

std::optional<SoundCache::Clips> SoundCache::Read(const std::filesystem::path& folder, uint64_t key) {
    const std::filesystem::path file = FileFor(folder, key);
    // A missing file is normal on a first start, so it returns here before the warning below.
    if (!Has(folder, key)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto clips = in ? Parse(bytes, key) : std::nullopt;
    if (!clips) Log::Warning("The sound cache {} is damaged; it is ignored and made again", file.string());
    return clips;
}

bool SoundCache::Write(const std::filesystem::path& folder, uint64_t key, const Clips& clips) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string bytes;
    bytes.append(kMagic, sizeof kMagic);
    Put(bytes, kFormat);
    Put(bytes, key);
    Put(bytes, static_cast<uint32_t>(clips.size()));
    for (const auto& [name, clip] : clips) {
        Put(bytes, static_cast<uint32_t>(name.size()));
        bytes.append(name);
        const std::vector<int16_t>& samples = clip->Samples();
        Put(bytes, static_cast<uint64_t>(samples.size()));
        bytes.append(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t));
    }
    // The hash is computed before Put appends it, so it covers exactly the bytes that Parse hashes
    // again.
    Put(bytes, Fnv(bytes.data(), bytes.size()));

    const std::filesystem::path file = FileFor(folder, key);
    // The temporary file sits in the same folder, so the rename never has to cross file systems.
    std::filesystem::path temporary = file;
    // Two starts at once each write their own temporary file; the last rename wins, whole.
    temporary += fmt::format(".{}.part", static_cast<long>(::getpid()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Log::Warning("Cannot write the sound cache {}; the sounds are made again next time", file.string());
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        Log::Warning("Cannot write the sound cache {}: {}", file.string(), ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    // Files of older definitions would only take room.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // Both ends of the name are tested, so the ".part" file of another process still writing
        // is left alone.
        const std::string name = entry.path().filename().string();
        if (entry.path() != file && name.starts_with("sounds-") && name.ends_with(".cache"))
            std::filesystem::remove(entry.path(), ec);
    }
    return true;
}

}  // namespace Zelmora::Engine
