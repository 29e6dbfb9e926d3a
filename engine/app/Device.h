// What the game may ask of the device it runs on: the application's version, the device's model
// and operating system, an identifier that stays the same for this installation, the system
// clipboard, and opening an address in the browser or mail composer.
//
// Without a window (tests, tools, headless runs) nothing leaves the process: an address that
// would be opened and a text that would reach the clipboard are only remembered, so tests can
// read what a button asked for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {

class Device {
public:
    // The version the build was made with ("0.1.0").
    static std::string ApplicationVersion();
    // The machine, for example "x86_64 desktop".
    static std::string Model();
    // The system and its release, for example "Linux 6.1.0".
    static std::string OperatingSystem();
    // A random identifier made on first use and kept in the local preferences.
    static std::string UniqueIdentifier();
    // A new random identifier in the usual 8-4-4-4-12 hexadecimal form.
    static std::string NewIdentifier();

    // The languages the system's user reads, most preferred first, as language codes ("de",
    // "pt"; the country left out); empty when the system names none.
    static std::vector<std::string> PreferredLanguages();

    // Hands the address to the system (browser, mail composer); answers whether it was taken.
    static bool OpenURL(std::string_view url);
    static bool SetClipboardText(std::string_view text);
    // A message box of the system in front of everything, for what must be said before the game
    // has screens of its own; without a window the text is only logged.
    static void ShowAlert(std::string_view title, std::string_view text);

    // The last address and clipboard text asked for, in a window or not.
    static const std::string& LastOpenedURL();
    static const std::string& LastClipboardText();
    static void ClearRecorded();

    static constexpr const char* kIdentifierKey = "DeviceIdentifier";
};

}  // namespace Zelmora::Engine
