// Runs one scripted flow against the live application: each step of the script (see
// tests/flows/README.md for the format) is carried out in order and its outcome printed as one
// line; the first failing step ends the run and the rest are reported as skipped. Waiting steps
// and expectations advance the application by whole frames at the fixed frame time. Once a script
// turns the autopilot on, every match's player worm is steered by it from its first frame on.
#pragma once

#include "engine/app/HeadlessDriver.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iosfwd>
#include <string>

namespace Zelmora::Tools {

class FlowRunner {
public:
    // Seconds an expectation waits for its state when the step names none.
    static constexpr float kDefaultWithin = 5.0f;

    FlowRunner(Engine::HeadlessDriver& driver, std::ostream& out, std::filesystem::path shotsDir)
        : driver(driver), out(out), shotsDir(std::move(shotsDir)) {}

    // Answers whether every step passed. A script that is not an object with a "steps" array
    // fails at once with the reason.
    bool Run(const nlohmann::json& script);

    struct Outcome {
        bool ok = false;
        std::string detail;
    };
    Outcome RunStep(const nlohmann::json& step);

private:
    Outcome Wait(float seconds);
    Outcome ExpectShown(const std::string& path, bool shown, float within);
    // An empty path: nothing has the focus.
    Outcome ExpectFocus(const std::string& path, float within);
    Outcome ExpectText(const nlohmann::json& step, float within);
    Outcome ExpectTexts(const std::string& path, const nlohmann::json& sequence, float within);
    Outcome Touch(const nlohmann::json& touch);
    Outcome PressKey(const nlohmann::json& step);
    Outcome Gamepad(const nlohmann::json& pad);
    Outcome WindowEvent(const std::string& what);
    Outcome TapIfShown(const nlohmann::json& step, float within);
    Outcome ExpectProfile(const nlohmann::json& wanted, float within);
    Outcome Grant(const nlohmann::json& amounts);
    Outcome SetOptions(const nlohmann::json& options);
    Outcome ExpectLaidOut(const nlohmann::json& paths);
    // Runs frames one by one, handing a match's new player worm to the autopilot when it is on.
    void Advance(int frames);
    // The text on the label at path (the first label on it or below it), or nothing.
    std::optional<std::string> TextAt(const std::string& path) const;
    // Whether the object at path is active and not faded out by its canvas groups.
    bool IsShown(const std::string& path) const;
    int FramesFor(float seconds) const;

    Engine::HeadlessDriver& driver;
    std::ostream& out;
    std::filesystem::path shotsDir;
    bool autopilot = false;
};

}  // namespace Zelmora::Tools
