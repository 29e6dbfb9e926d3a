/*
 * Answers questions about the machine through SDL and uname, and passes addresses, clipboard text
 * and alerts to the desktop. OpenURL and SetClipboardText first store their text in a
 * function-local static, then ask Application whether a real window is open; without one they
 * answer true and stop there. The identifier comes from the local preferences and is generated
 * only when none is stored.
 */
#include "engine/app/Device.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/LocalPreferences.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <random>

#ifndef SQUIRMIX_VERSION
#define SQUIRMIX_VERSION "0.0.0"
#endif

namespace Zelmora::Engine {

namespace {
// Built on first use and kept until the process ends, so the reference LastOpenedURL hands out
// stays valid, but its text changes with the next OpenURL or ClearRecorded.
std::string& OpenedURL() {
    static std::string url;
    return url;
}
std::string& ClipboardText() {
    static std::string text;
    return text;
}
}  // namespace

std::string Device::ApplicationVersion() { return SQUIRMIX_VERSION; }

std::vector<std::string> Device::PreferredLanguages() {
    std::vector<std::string> languages;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The array ends with an entry whose language is null. When SDL has no list, locales itself is
    // null: the loop is skipped and SDL_free accepts it.
    for (const SDL_Locale* l = locales; l && l->language; ++l) languages.emplace_back(l->language);
    SDL_free(locales);
    return languages;
}

std::string Device::Model() {
    utsname name{};
    if (uname(&name) != 0) return "desktop";
    return fmt::format("{} desktop", name.machine);
}

std::string Device::OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0) return SDL_GetPlatform();
    return fmt::format("{} {}", name.sysname, name.release);
}

std::string Device::NewIdentifier() {
    // Not a secret: it only tells support which installation wrote to them.
    std::random_device device;
    std::mt19937_64 bits(((static_cast<uint64_t>(device()) << 32) ^ device()));
    const uint64_t a = bits(), b = bits();
    // The masks fix the version digit to 4 and the variant digit to 8, 9, a or b. With a =
    // 0x0123456789abcdef the first three groups are 01234567-89ab-4def: the c gives way to the 4.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", static_cast<uint32_t>(a >> 32),
                       static_cast<uint32_t>((a >> 16) & 0xFFFF), static_cast<uint32_t>(0x4000 | (a & 0x0FFF)),
                       static_cast<uint32_t>(0x8000 | ((b >> 48) & 0x3FFF)), b & 0xFFFFFFFFFFFFull);
}

std::string Device::UniqueIdentifier() {
    std::string id = LocalPreferences::GetString(kIdentifierKey);
    if (id.empty()) {
        id = NewIdentifier();
        LocalPreferences::SetString(kIdentifierKey, id);
    }
    return id;
}

bool Device::OpenURL(std::string_view url) {
    OpenedURL() = std::string(url);
    if (!Application::IsOpen() || Application::IsHeadless()) return true;
    if (SDL_OpenURL(OpenedURL().c_str()) != 0) {
        Log::Warning("The system could not open an address: {}", SDL_GetError());
        return false;
    }
    return true;
}

void Device::ShowAlert(std::string_view title, std::string_view text) {
    Log::Warning("{}: {}", title, text);
    if (!Application::IsOpen() || Application::IsHeadless()) return;
    // SDL wants zero-terminated text, which a string_view does not promise, hence the copies.
    const std::string t(title), m(text);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, t.c_str(), m.c_str(), nullptr) != 0)
        Log::Warning("The message box could not be shown: {}", SDL_GetError());
}

bool Device::SetClipboardText(std::string_view text) {
    ClipboardText() = std::string(text);
    if (!Application::IsOpen() || Application::IsHeadless()) return true;
    if (SDL_SetClipboardText(ClipboardText().c_str()) != 0) {
        Log::Warning("The clipboard could not be set: {}", SDL_GetError());
        return false;
    }
    return true;
}

const std::string& Device::LastOpenedURL() { return OpenedURL(); }
const std::string& Device::LastClipboardText() { return ClipboardText(); }

void Device::ClearRecorded() {
    OpenedURL().clear();
    ClipboardText().clear();
}

}  // namespace Zelmora::Engine
