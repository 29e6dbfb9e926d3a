/*
 * Turns JSON steps into taps, keys, controller, window and touch input for a running application,
 * and into checks of what it shows or stores. Run feeds the steps in order to RunStep, which picks
 * a handler by the key it finds and turns a handler's JSON errors into a failed Outcome. Waiting
 * goes through Advance one frame at a time, because that is also where the autopilot takes over a
 * new worm. Expectations that wait share one pattern: look first, then advance a frame and look
 * again until the time is up.
 */
#include "FlowRunner.h"
#include "engine/app/Application.h"
#include "engine/core/Gamepads.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Selectable.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/Modals/NetworkErrorModal.h"
#include "framework/Scripts/PlayerOptions.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/GameLoop/Autopilot.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "legacy/Scripts/PlayerController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <ostream>
#include <regex>

#include <SDL2/SDL.h>

namespace Zelmora::Tools {

using nlohmann::json;

namespace {
// Keeps a report line short: a dump of up to 110 bytes stays whole, a longer one is cut to 107
// plus three dots, which is 110 again.
std::string Describe(const json& step) {
    std::string text = step.dump();
    return text.size() > 110 ? text.substr(0, 107) + "..." : text;
}

std::optional<Engine::Key> ParseKey(std::string name) {
    // A single character stands for itself in lower case, so "Q" and "q" give the same key. This
    // relies on the key values of such characters being their character codes. "F" alone is the
    // letter and never reaches the function key branch.
    if (name.size() == 1) return static_cast<Engine::Key>(std::tolower(static_cast<unsigned char>(name[0])));
    static const std::map<std::string, Engine::Key> named = {
        {"Space", Engine::Key::Space},   {"Return", Engine::Key::Return}, {"Escape", Engine::Key::Escape},
        {"Tab", Engine::Key::Tab},       {"Left", Engine::Key::Left},     {"Right", Engine::Key::Right},
        {"Up", Engine::Key::Up},         {"Down", Engine::Key::Down},     {"Backspace", Engine::Key::Backspace},
        {"LeftShift", Engine::Key::LeftShift}};
    if (auto it = named.find(name); it != named.end()) return it->second;
    // Function keys are counted up from F1, so "F5" becomes F1 + 4, which needs the twelve values
    // to be consecutive. "F13" is out of range, and a word such as "Foo" reads as 0, so both are
    // refused.
    if (name.size() >= 2 && name[0] == 'F') {
        const int n = std::atoi(name.c_str() + 1);
        if (n >= 1 && n <= 12) return static_cast<Engine::Key>(static_cast<int32_t>(Engine::Key::F1) + n - 1);
    }
    return std::nullopt;
}

std::optional<Engine::TouchPhase> ParsePhase(const std::string& name) {
    static const std::map<std::string, Engine::TouchPhase> phases = {{"began", Engine::TouchPhase::Began},
                                                                     {"moved", Engine::TouchPhase::Moved},
                                                                     {"stationary", Engine::TouchPhase::Stationary},
                                                                     {"ended", Engine::TouchPhase::Ended},
                                                                     {"canceled", Engine::TouchPhase::Canceled}};
    // The name is compared in lower case, so "Began" and "began" are the same phase.
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (auto it = phases.find(lower); it != phases.end()) return it->second;
    return std::nullopt;
}

// The live profile as the save writes it, or nothing before the hub has one.
std::optional<json> LiveProfile() {
    // The hub and its data are looked up anew on each call, as the flow may ask before either
    // exists.
    auto* hub = Game::ZelmoraManager::Ref;
    if (!hub || !hub->Data) return std::nullopt;
    // Parsing runs without exceptions. Text that does not parse counts as no profile, so
    // ExpectProfile goes on waiting instead of failing the step.
    json profile = json::parse(hub->Data->SaveRecord().ToJson(), nullptr, false);
    if (profile.is_discarded()) return std::nullopt;
    return profile;
}

// Whether one field's value meets what the flow wants: {"atLeast": n} and {"atMost": n} for
// numbers, anything else compared as a JSON value.
bool FieldMatches(const json& wanted, const json& actual) {
    // Both bounds are inclusive and may be combined: {"atLeast": 3, "atMost": 5} accepts 3 and 5
    // and refuses 6. A value that is not a number never meets a bound.
    if (wanted.is_object() && (wanted.contains("atLeast") || wanted.contains("atMost"))) {
        if (!actual.is_number()) return false;
        const double value = actual.get<double>();
        if (wanted.contains("atLeast") && value < wanted["atLeast"].get<double>()) return false;
        if (wanted.contains("atMost") && value > wanted["atMost"].get<double>()) return false;
        return true;
    }
    // The JSON library compares numbers by value, so 5 equals 5.0, but the string "5" does not
    // equal the number 5.
    return wanted == actual;
}

// The first field of `wanted` that the profile does not meet, as "name is value", or nothing
// when all of them hold. "anyOf" holds when one of its alternatives holds entirely.
std::optional<std::string> Mismatch(const json& wanted, const json& profile) {
    // A json object is iterated in the sorted order of its keys, so the mismatch reported first
    // follows that order and not the order written in the script.
    for (const auto& [name, value] : wanted.items()) {
        if (name == "anyOf") {
            // Each alternative is a set of fields of its own and is checked by the same function.
            // If all of them miss, their first mismatches are joined, for example "coins is 3 and
            // gems is 0", so the report shows why none held.
            std::string missed;
            bool any = false;
            for (const json& alternative : value) {
                const auto miss = Mismatch(alternative, profile);
                if (!miss) any = true;
                else missed += (missed.empty() ? "" : " and ") + *miss;
            }
            if (!any) return missed;
            continue;
        }
        // Indexing a const json object by a key it does not have is undefined, so UnknownField
        // must have accepted the same fields before Mismatch runs.
        if (!FieldMatches(value, profile[name])) return fmt::format("{} is {}", name, profile[name].dump());
    }
    return std::nullopt;
}

// Field names the profile does not have: they would never match, so the step fails at once.
std::optional<std::string> UnknownField(const json& wanted, const json& profile) {
    // Walks the same structure as Mismatch, including the alternatives inside "anyOf", so a
    // misspelt field is found even in an alternative that would not have decided the result.
    for (const auto& [name, value] : wanted.items()) {
        if (name == "anyOf") {
            if (!value.is_array()) return std::string("anyOf (it lists alternatives)");
            for (const json& alternative : value)
                if (auto unknown = UnknownField(alternative, profile)) return unknown;
        } else if (!profile.contains(name)) {
            return name;
        }
    }
    return std::nullopt;
}
}  // namespace

bool FlowRunner::Run(const json& script) {
    if (!script.is_object() || !script.contains("steps") || !script["steps"].is_array()) {
        out << "FAIL  the script is not an object with a \"steps\" array\n";
        return false;
    }
    // Steps are counted from 1 in the report while the array is indexed from 0.
    const json& steps = script["steps"];
    for (size_t i = 0; i < steps.size(); ++i) {
        const Outcome outcome = RunStep(steps[i]);
        out << fmt::format("{}  step {}: {}{}\n", outcome.ok ? "ok  " : "FAIL", i + 1, Describe(steps[i]),
                           outcome.detail.empty() ? "" : " -- " + outcome.detail);
        // Flushed after each step, so the finished steps can be read even while a later one waits
        // or if the process ends abruptly.
        out.flush();
        if (!outcome.ok) {
            for (size_t j = i + 1; j < steps.size(); ++j)
                out << fmt::format("skip  step {}: {}\n", j + 1, Describe(steps[j]));
            return false;
        }
    }
    return true;
}

// The first key that matches in the order below decides the action, so a step should name just
// one: a step with both "wait" and "tap" only waits.
FlowRunner::Outcome FlowRunner::RunStep(const json& step) {
    if (!step.is_object() || step.empty()) return {false, "a step is an object naming one action"};
    // Read once here for the steps that wait for a state; the others ignore it.
    const float within = step.value("within", kDefaultWithin);
    try {
        if (step.contains("wait")) return Wait(step["wait"].get<float>());
        if (step.contains("tap")) {
            const std::string path = step["tap"].get<std::string>();
            const bool tapped = driver.Tap(path);
            // The frame runs whether or not the tap landed, so the next step starts one frame
            // later in both cases.
            Advance(1);
            return {tapped, tapped ? "" : "nothing to tap there, or it is covered"};
        }
        if (step.contains("tapIfShown")) return TapIfShown(step, within);
        if (step.contains("autopilot")) {
            // Only the flag changes here; the worm is handed over in Advance, before the next
            // frame runs. Switching it off stops further hand-overs and does not touch a worm that
            // already has its control.
            autopilot = step["autopilot"].get<bool>();
            return {true, autopilot ? "on" : "off"};
        }
        if (step.contains("expectProfile")) return ExpectProfile(step["expectProfile"], within);
        if (step.contains("grant")) return Grant(step["grant"]);
        if (step.contains("options")) return SetOptions(step["options"]);
        if (step.contains("expectLaidOut")) return ExpectLaidOut(step["expectLaidOut"]);
        if (step.contains("key")) return PressKey(step);
        if (step.contains("gamepad")) return Gamepad(step["gamepad"]);
        if (step.contains("window")) return WindowEvent(step["window"].get<std::string>());
        if (step.contains("touch")) return Touch(step["touch"]);
        if (step.contains("network")) {
            // This is a static switch of the modal and not a state of the runner, so it stays as
            // set until another step changes it.
            Game::NetworkErrorModal::reachable = step["network"].get<bool>();
            return {true, Game::NetworkErrorModal::reachable ? "reachable" : "unreachable"};
        }
        if (step.contains("screenshot")) {
            std::filesystem::path file = step["screenshot"].get<std::string>();
            // A relative name lands under the directory given to the constructor, an absolute one
            // is used as it is. The folders are created first so that a name such as
            // "menu/open.png" can be written.
            if (file.is_relative()) file = shotsDir / file;
            if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
            const bool written = driver.Screenshot(file);
            return {written, file.string()};
        }
        if (step.contains("expectShown")) return ExpectShown(step["expectShown"].get<std::string>(), true, within);
        if (step.contains("expectHidden")) return ExpectShown(step["expectHidden"].get<std::string>(), false, within);
        if (step.contains("expectFocus"))
            return ExpectFocus(step["expectFocus"].is_null() ? std::string() : step["expectFocus"].get<std::string>(), within);
        if (step.contains("expectText")) return ExpectText(step, within);
        if (step.contains("expectTexts"))
            return ExpectTexts(step["expectTexts"].get<std::string>(), step.value("sequence", json::array()), within);
    } catch (const json::exception& e) {
        // A missing field read with at() or a value of the wrong type throws inside the handlers,
        // too. Catching it here makes it a failed step with its reason, and Run can still list the
        // skipped steps.
        return {false, fmt::format("malformed step: {}", e.what())};
    }
    return {false, "unknown step"};
}

int FlowRunner::FramesFor(float seconds) const {
    // Rounds up so that a wait is never shorter than asked. The small subtraction absorbs float
    // noise: a quotient of 30.000002 must give 30 frames, not 31. With frames of 1/60 s, 0.51 s is
    // 30.6 and gives 31. Negative times give zero frames.
    return std::max(0, static_cast<int>(std::ceil(seconds / Engine::Application::kHeadlessFrameTime - 1e-4f)));
}

void FlowRunner::Advance(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Checked before every single frame and not once per call, because a match may begin in
        // the middle of a long wait. A worm that already has an external control is left alone, so
        // nothing is attached over it.
        if (Game::GameScene* scene = Game::GameScene::Ref; autopilot && scene && scene->playerController &&
                                                             !scene->playerController->externalControl)
            Game::Autopilot::Attach(*scene->playerController);
        driver.RunFrames(1);
    }
}

FlowRunner::Outcome FlowRunner::Wait(float seconds) {
    Advance(FramesFor(seconds));
    return {true, ""};
}

// Without "hold" the driver does the whole press. With it, the key goes down, frames run, and the
// key comes up again.
FlowRunner::Outcome FlowRunner::PressKey(const json& step) {
    const std::string name = step["key"].get<std::string>();
    const auto key = ParseKey(name);
    if (!key) return {false, fmt::format("no key is named \"{}\"", name)};
    if (!step.contains("hold")) {
        driver.PressKey(*key);
        return {true, ""};
    }
    Engine::Input::InjectKey(*key, true);
    // At least one frame lies between down and up, even for a hold of 0, since otherwise no frame
    // would run with the key held.
    Advance(std::max(1, FramesFor(step["hold"].get<float>())));
    Engine::Input::InjectKey(*key, false);
    return {true, ""};
}

// Handles one of three kinds of step, tried in this order: "connected", "axis", then "button".
FlowRunner::Outcome FlowRunner::Gamepad(const json& pad) {
    static const std::map<std::string, Engine::GamepadButton> buttons = {
        {"A", Engine::GamepadButton::A},         {"B", Engine::GamepadButton::B},
        {"X", Engine::GamepadButton::X},         {"Y", Engine::GamepadButton::Y},
        {"Start", Engine::GamepadButton::Start}, {"Back", Engine::GamepadButton::Back},
        {"Up", Engine::GamepadButton::DpadUp},   {"Down", Engine::GamepadButton::DpadDown},
        {"Left", Engine::GamepadButton::DpadLeft}, {"Right", Engine::GamepadButton::DpadRight}};
    static const std::map<std::string, Engine::GamepadAxis> axes = {
        {"LeftX", Engine::GamepadAxis::LeftX},   {"LeftY", Engine::GamepadAxis::LeftY},
        {"RightX", Engine::GamepadAxis::RightX}, {"RightY", Engine::GamepadAxis::RightY},
        {"TriggerLeft", Engine::GamepadAxis::TriggerLeft}, {"TriggerRight", Engine::GamepadAxis::TriggerRight}};
    // The controller's events as SDL delivers them, so the flow takes the game's own path.
    SDL_Event event{};
    if (pad.contains("connected")) {
        const bool connected = pad["connected"].get<bool>();
        // The count is set before the listeners are told, so a listener that asks for the number
        // of pads already sees none. Plugging in only changes the count and raises no event here.
        Engine::Input::SetGamepadCount(connected ? 1 : 0);
        if (!connected) Engine::Gamepads::Disconnected.Invoke();
        Advance(1);
        return {true, connected ? "connected" : "unplugged"};
    }
    if (pad.contains("axis")) {
        const auto axis = axes.find(pad["axis"].get<std::string>());
        if (axis == axes.end()) return {false, "axis is one of LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight"};
        // The event reports one position and nothing returns the axis to the middle afterwards. A
        // flow that pushes a stick needs a later step with the value 0, which is also the default.
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = static_cast<Uint8>(axis->second);
        // Maps -1..1 to the controller's integer range: 0.5 becomes 16383, as the fraction is
        // dropped, and 2.0 is clamped to 1 and becomes 32767. Without the clamp the result would
        // not fit into 16 bits.
        event.caxis.value = static_cast<Sint16>(std::clamp(pad.value("value", 0.0f), -1.0f, 1.0f) * 32767.0f);
        Engine::Application::HandleEvent(event);
        Advance(1);
        return {true, ""};
    }
    // A step without "button" looks up an empty name, which is not in the table, and so gets the
    // message that lists the choices.
    const auto button = buttons.find(pad.value("button", std::string()));
    if (button == buttons.end()) return {false, "a gamepad step names a button (A, B, X, Y, Start, Back, Up, Down, Left, Right), an axis or connected"};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = static_cast<Uint8>(button->second);
    Engine::Application::HandleEvent(event);
    // The press lasts at least one frame, so the game has a frame to see the button down before
    // the release is sent.
    Advance(std::max(1, FramesFor(pad.value("hold", 0.0f))));
    // Only the type changes; the event still carries the button that was pressed, so the release
    // belongs to the same one.
    event.type = SDL_CONTROLLERBUTTONUP;
    Engine::Application::HandleEvent(event);
    Advance(1);
    return {true, ""};
}

// Sends the window event through the application's own handler, then runs one frame so that the
// next step meets its effects.
FlowRunner::Outcome FlowRunner::WindowEvent(const std::string& what) {
    static const std::map<std::string, Uint8> events = {{"focusLost", SDL_WINDOWEVENT_FOCUS_LOST},
                                                         {"focusGained", SDL_WINDOWEVENT_FOCUS_GAINED},
                                                         {"minimized", SDL_WINDOWEVENT_MINIMIZED},
                                                         {"restored", SDL_WINDOWEVENT_RESTORED}};
    const auto found = events.find(what);
    if (found == events.end()) return {false, "window is one of focusLost, focusGained, minimized, restored"};
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = found->second;
    Engine::Application::HandleEvent(event);
    Advance(1);
    return {true, ""};
}

FlowRunner::Outcome FlowRunner::Touch(const json& touch) {
    // The phase defaults to "began" and the finger to 0, but x and y are required: at() throws
    // when one is missing and RunStep reports a malformed step.
    const auto phase = ParsePhase(touch.value("phase", "began"));
    if (!phase) return {false, "phase is one of began, moved, stationary, ended, canceled"};
    driver.Touch(touch.value("finger", 0), {touch.at("x").get<float>(), touch.at("y").get<float>()}, *phase);
    // Each touch step takes one frame, so a drag is written as several steps with the same finger:
    // began, moved, ended.
    Advance(1);
    return {true, ""};
}

// A path that finds nothing counts as not shown. "expectHidden" therefore also passes for an
// object that does not exist, including one whose path is misspelt.
bool FlowRunner::IsShown(const std::string& path) const {
    Engine::GameObject* object = driver.Find(path);
    if (!object || !object->activeInHierarchy()) return false;
    // Starts at the object itself and climbs to the root, as a faded parent hides everything below
    // it. Each group is tested alone and the values are not multiplied: two nested groups at 0.05
    // still count as shown.
    for (Engine::Transform* t = &object->transform(); t; t = t->GetParent())
        if (auto* group = t->gameObject().GetComponent<Engine::CanvasGroup>(); group && group->alpha <= 0.01f) return false;
    return true;
}

// Only finds the text. Whether it is visible is a separate question, so the callers ask IsShown
// for the same path as well.
std::optional<std::string> FlowRunner::TextAt(const std::string& path) const {
    Engine::GameObject* object = driver.Find(path);
    if (!object) return std::nullopt;
    Engine::UIText* label = object->GetComponent<Engine::UIText>();
    if (!label) label = object->GetComponentInChildren<Engine::UIText>(true);
    if (!label) return std::nullopt;
    return label->text();
}

FlowRunner::Outcome FlowRunner::ExpectShown(const std::string& path, bool shown, float within) {
    const int frames = FramesFor(within);
    // Looks before it advances, so a state that already holds passes after 0.00 s and uses no
    // frame. With n frames allowed there are n + 1 looks, and a time of 0 means exactly one.
    for (int i = 0;; ++i) {
        if (IsShown(path) == shown) return {true, fmt::format("after {:.2f} s", i * Engine::Application::kHeadlessFrameTime)};
        if (i >= frames) break;
        Advance(1);
    }
    return {false, fmt::format("still {} after {} s", shown ? "not shown" : "shown", within)};
}

namespace {
// An object's path from its root, as steps name it.
std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.name;
    // Climbs from the object to the root and puts each parent's name in front, so the failure
    // message can be copied into a step.
    for (const Engine::Transform* t = object.transform().GetParent(); t; t = t->GetParent())
        path = t->gameObject().name + "/" + path;
    return path;
}
}  // namespace

FlowRunner::Outcome FlowRunner::ExpectFocus(const std::string& path, float within) {
    const int frames = FramesFor(within);
    for (int i = 0;; ++i) {
        const Engine::Selectable* focused = Engine::FocusNavigator::Focused();
        // Looked up again on every frame, as the wanted element may only appear, or be replaced,
        // while the step waits.
        Engine::GameObject* wanted = path.empty() ? nullptr : driver.Find(path);
        // With something focused, the wanted object must exist and be that very object. With
        // nothing focused, only an empty path is satisfied. An empty path while something has the
        // focus keeps waiting.
        if (focused ? wanted && &focused->gameObject() == wanted : path.empty())
            return {true, fmt::format("after {:.2f} s", i * Engine::Application::kHeadlessFrameTime)};
        if (i >= frames) {
            return {false, focused ? fmt::format("the focus is on {}", PathOf(focused->gameObject()))
                                   : std::string("nothing has the focus")};
        }
        Advance(1);
    }
}

FlowRunner::Outcome FlowRunner::ExpectText(const json& step, float within) {
    const std::string path = step["expectText"].get<std::string>();
    const bool exact = step.contains("equals");
    const bool pattern = step.contains("matches");
    // If a step carries several conditions, "equals" wins over "matches", and "matches" over
    // "contains".
    const std::string wanted =
        exact ? step["equals"].get<std::string>() : pattern ? step["matches"].get<std::string>() : step.value("contains", "");
    std::regex expression;
    try {
        // Compiled before the waiting starts, so a bad pattern fails at once, and only one
        // compilation serves all the frames.
        if (pattern) expression = std::regex(wanted);
    } catch (const std::regex_error& e) {
        return {false, fmt::format("\"matches\" is no regular expression: {}", e.what())};
    }
    auto meets = [&](const std::string& text) {
        if (exact) return text == wanted;
        // The pattern must cover the whole text: "[0-9]+" accepts "120" but not "120 coins".
        if (pattern) return std::regex_match(text, expression);
        return text.find(wanted) != std::string::npos;
    };
    const int frames = FramesFor(within);
    // Keeps the latest reading, so that a failure can tell a missing label from a wrong text and
    // from a text that is right but hidden.
    std::optional<std::string> last;
    for (int i = 0;; ++i) {
        last = TextAt(path);
        if (last && IsShown(path) && meets(*last))
            return {true, fmt::format("\"{}\" after {:.2f} s", *last, i * Engine::Application::kHeadlessFrameTime)};
        if (i >= frames) break;
        Advance(1);
    }
    return {false, last ? fmt::format("reads \"{}\"{}", *last, IsShown(path) ? "" : " and is not shown")
                        : std::string("no label there")};
}

// Passes when the texts appear in the given order within the time; others may come in between. For
// the sequence "3", "1" and the readings "3", "2", "1", the index moves to 1 at "3", stays at "2"
// and reaches the end at "1".
FlowRunner::Outcome FlowRunner::ExpectTexts(const std::string& path, const json& sequence, float within) {
    if (!sequence.is_array() || sequence.empty()) return {false, "\"sequence\" lists the texts in order"};
    const int frames = FramesFor(within);
    size_t next = 0;
    std::vector<std::string> seen;
    for (int i = 0;; ++i) {
        if (const auto text = TextAt(path); text && IsShown(path)) {
            // Records a text only when it differs from the last one recorded, so a label that
            // stands still for many frames appears once in the failure message.
            if (seen.empty() || seen.back() != *text) seen.push_back(*text);
            // At most one entry is ticked off per frame. Ticking off the last one returns at once,
            // so the index stays within the sequence here and in the message below.
            if (*text == sequence[next].get<std::string>() && ++next == sequence.size())
                return {true, fmt::format("in order by {:.2f} s", i * Engine::Application::kHeadlessFrameTime)};
        }
        if (i >= frames) break;
        Advance(1);
    }
    std::string shown;
    for (const std::string& s : seen) shown += (shown.empty() ? "" : ", ") + ("\"" + s + "\"");
    return {false, fmt::format("read {} (waiting for \"{}\")", shown.empty() ? "nothing" : shown,
                               sequence[next].get<std::string>())};
}

// For a screen that may or may not come: if it never shows, the step passes. It fails only when
// the element is shown and the tap does not reach it.
FlowRunner::Outcome FlowRunner::TapIfShown(const json& step, float within) {
    const std::string path = step["tapIfShown"].get<std::string>();
    // "until": paths that mean the moment has passed (the next screen is up), so waiting stops.
    std::vector<std::string> until;
    // Takes one path or an array of paths. Without "until" the value is null and matches neither
    // branch, so the list stays empty and only the time limit ends the waiting.
    if (const json& u = step.value("until", json()); u.is_string()) until.push_back(u.get<std::string>());
    else if (u.is_array()) for (const json& p : u) until.push_back(p.get<std::string>());
    const int frames = FramesFor(within);
    for (int i = 0;; ++i) {
        // The element is tested before the "until" paths, so it is tapped if both are on screen in
        // the same frame.
        if (IsShown(path)) {
            const bool tapped = driver.Tap(path);
            Advance(1);
            return {tapped, tapped ? fmt::format("tapped after {:.2f} s", i * Engine::Application::kHeadlessFrameTime)
                                   : "shown but covered"};
        }
        for (const std::string& next : until)
            if (IsShown(next)) return {true, fmt::format("not shown; {} came instead", next)};
        if (i >= frames) break;
        Advance(1);
    }
    return {true, fmt::format("not shown within {} s", within)};
}

FlowRunner::Outcome FlowRunner::Grant(const json& amounts) {
    auto* hub = Game::ZelmoraManager::Ref;
    if (!hub || !hub->Data) return {false, "no profile yet"};
    if (!amounts.is_object() || amounts.empty()) return {false, "\"grant\" names keys, coins or gems and how many"};
    // All entries are checked before anything is paid, so {"coins": 50, "gems": -1} fails and
    // leaves the wallet as it was. Amounts must be whole numbers; 5.0 is refused as well.
    for (const auto& [name, value] : amounts.items())
        if ((name != "keys" && name != "coins" && name != "gems") || !value.is_number_integer() || value.get<int>() < 0)
            return {false, fmt::format("cannot grant {} {}", value.dump(), name)};
    // Through the wallet, as a reward or a purchase would pay them, so the top bar hears of it.
    if (amounts.contains("keys")) hub->AddKeys(amounts["keys"].get<int>());
    if (amounts.contains("coins")) hub->AddZelmorasBasic(amounts["coins"].get<int>());
    if (amounts.contains("gems")) hub->AddZelmorasPremium(amounts["gems"].get<int>());
    // Gives the interface one frame to follow the new amounts before the next step looks at them.
    Advance(1);
    return {true, ""};
}

FlowRunner::Outcome FlowRunner::SetOptions(const json& options) {
    if (!options.is_object() || options.empty()) return {false, "\"options\" names options and their values"};
    // A first pass only validates: every name must be known and every value an integer. One bad
    // entry thus leaves all options unchanged, and the second pass can use each found option
    // without checking it again.
    for (const auto& [name, value] : options.items())
        if (!Game::PlayerOptions::Find(name) || !value.is_number_integer())
            return {false, fmt::format("there is no option {} to set to {}", name, value.dump())};
    // As the options window sets them: stored, and what shows them follows at once.
    for (const auto& [name, value] : options.items()) Game::PlayerOptions::Set(*Game::PlayerOptions::Find(name), value.get<int>());
    Advance(1);
    return {true, ""};
}

namespace {
// An upright box in screen pixels with y growing downwards, so min is the top left corner.
struct ScreenBox {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// What of the element the player sees, in screen pixels: a label's text as laid out in its box
// (it may run past the box), anything else its rectangle.
ScreenBox VisibleBox(const Engine::GameObject& object) {
    // The object must have a RectTransform, as it is used without a check; ExpectLaidOut makes
    // sure of that before it calls.
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    const auto corners = rect->GetScreenCorners();
    // Starts from a real corner and not from zero, which would stretch every box to the screen's
    // origin. Taking the minimum and maximum over all corners gives the enclosing box whatever
    // their order, also for a turned element.
    ScreenBox box{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        box.min = glm::min(box.min, c);
        box.max = glm::max(box.max, c);
    }
    const auto* label = object.GetComponent<Engine::UIText>();
    const glm::vec2 units = rect->size();
    // Anything without a label is its rectangle. A label whose rectangle has no width or height is
    // treated the same way, since the next step divides by its size.
    if (!label || units.x <= 0.0f || units.y <= 0.0f) return box;
    // Screen pixels per layout unit: a rectangle 200 units wide that covers 300 pixels gives 1.5,
    // so a text 240 units wide is 360 pixels on the screen.
    const glm::vec2 perUnit = (box.max - box.min) / units;
    const glm::vec2 text = label->Layout(perUnit.x).size * perUnit;
    // Places a length on one axis according to the alignment. In a box from 100 to 400, a centred
    // text of 360 pixels starts at (100 + 400 - 360) / 2 = 70 and ends at 430, 30 pixels past each
    // side; aligned to the end it would start at 40.
    const auto place = [](float from, float to, float length, int align) {
        // align: 0 start, 1 centre, 2 end
        const float start = align == 0 ? from : align == 1 ? (from + to - length) * 0.5f : to - length;
        return glm::vec2(start, start + length);
    };
    using H = Engine::UIText::HorizontalAlign;
    using V = Engine::UIText::VerticalAlign;
    // Any alignment other than the two edges is taken as centred, here and on the vertical axis.
    const int h = label->horizontalAlignment == H::Left ? 0 : label->horizontalAlignment == H::Right ? 2 : 1;
    const int v = label->verticalAlignment == V::Top ? 0 : label->verticalAlignment == V::Bottom ? 2 : 1;
    const glm::vec2 x = place(box.min.x, box.max.x, text.x, h);
    const glm::vec2 y = place(box.min.y, box.max.y, text.y, v);
    return {{x.x, y.x}, {x.y, y.y}};
}
}  // namespace

// Judges the current frame without waiting, so a flow must first let the layout settle. It stops
// at the first element that is hidden, cut off or overlapping.
FlowRunner::Outcome FlowRunner::ExpectLaidOut(const json& paths) {
    if (!paths.is_array() || paths.empty()) return {false, "\"expectLaidOut\" lists element paths"};
    // Half a pixel of slack for rounding: on a screen 1280 wide, a right edge at 1280.4 passes and
    // one at 1280.6 counts as cut.
    constexpr float kTolerance = 0.5f;
    const glm::vec2 screen(Engine::Input::ScreenSize());
    std::vector<std::pair<std::string, ScreenBox>> boxes;
    for (const auto& entry : paths) {
        const std::string path = entry.get<std::string>();
        if (!IsShown(path)) return {false, fmt::format("{} is not shown", path)};
        // The lookup cannot come back empty here, because IsShown has just found the same path.
        const Engine::GameObject* object = driver.Find(path);
        if (!object->GetComponent<Engine::RectTransform>()) return {false, fmt::format("{} is not an interface element", path)};
        const ScreenBox box = VisibleBox(*object);
        if (box.min.x < -kTolerance || box.min.y < -kTolerance || box.max.x > screen.x + kTolerance ||
            box.max.y > screen.y + kTolerance)
            return {false, fmt::format("{} is cut by the screen's edge: {:.0f},{:.0f} to {:.0f},{:.0f} on {}x{}", path,
                                       box.min.x, box.min.y, box.max.x, box.max.y, screen.x, screen.y)};
        // Each element is compared with those accepted before it, so every pair is tested once. An
        // element and its own child in one list would normally count as overlapping.
        for (const auto& [other, seen] : boxes) {
            // Two boxes are apart if a gap exists on at least one side. With the slack, a box
            // starting at 99.7 is clear of one ending at 100, while one starting at 98 needs its
            // gap on another side.
            const bool apart = box.max.x <= seen.min.x + kTolerance || seen.max.x <= box.min.x + kTolerance ||
                               box.max.y <= seen.min.y + kTolerance || seen.max.y <= box.min.y + kTolerance;
            if (!apart) return {false, fmt::format("{} overlaps {}", path, other)};
        }
        boxes.emplace_back(path, box);
    }
    return {true, fmt::format("{} elements apart and on the screen", boxes.size())};
}

FlowRunner::Outcome FlowRunner::ExpectProfile(const json& wanted, float within) {
    if (!wanted.is_object() || wanted.empty()) return {false, "\"expectProfile\" names profile fields and their values"};
    const int frames = FramesFor(within);
    std::string last = "no profile yet";
    for (int elapsed = 0;; ++elapsed) {
        // The save record is written out and parsed anew on every look, so a change made during
        // the wait is noticed. As long as there is no profile the step keeps waiting.
        if (const auto profile = LiveProfile()) {
            // Must come before Mismatch, which indexes the profile by these names. It also ends
            // the step at once, as waiting would not make an unknown name match.
            if (const auto unknown = UnknownField(wanted, *profile))
                return {false, fmt::format("the profile has no field {}", *unknown)};
            const auto miss = Mismatch(wanted, *profile);
            if (!miss) return {true, fmt::format("after {:.2f} s", elapsed * Engine::Application::kHeadlessFrameTime)};
            // Only the latest mismatch is kept, so the message tells what the profile held at the
            // last look.
            last = *miss;
        }
        if (elapsed >= frames) break;
        Advance(1);
    }
    return {false, last};
}

}  // namespace Zelmora::Tools
