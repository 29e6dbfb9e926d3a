#include "engine/platform/ConsentDesktop.h"

#include "engine/core/LocalPreferences.h"
#include "engine/core/Log.h"
#include "engine/task/TaskScheduler.h"

#include <utility>

namespace Zelmora::Engine {

// One showing of the desktop form. It may outlive the SDK (the manager keeps its loaded form),
// so it reaches the SDK only while the SDK's life token says it is there.
class ConsentDesktop::Form : public ConsentForm {
public:
    explicit Form(ConsentDesktop& sdk) : sdk(&sdk), life(sdk.lifeToken()) {}

    Task<std::string> Show() override {
        if (life.expired()) co_return "The consent SDK has gone";
        if (used) co_return "This consent form has been shown already";
        TaskCompletionSource<std::string> dismissed;
        const std::string refused = sdk->BeginShow(dismissed);
        if (!refused.empty()) co_return refused;
        used = true;
        // Named, not a temporary of the co_await: g++ 12 may destroy such temporaries twice.
        auto dismissal = dismissed.Task();
        co_return co_await dismissal;
    }

private:
    ConsentDesktop* sdk;
    std::weak_ptr<const bool> life;
    bool used = false;
};

std::optional<ConsentDesktop::Behaviour> ConsentDesktop::ParseBehaviour(std::string_view text) {
    if (text == "notRequired") return Behaviour::NotRequired;
    if (text == "required") return Behaviour::Required;
    if (text == "failing") return Behaviour::Failing;
    return std::nullopt;
}

ConsentDesktop::ConsentDesktop() = default;

ConsentDesktop::ConsentDesktop(Options options) : settings(std::move(options)) {}

ConsentDesktop::~ConsentDesktop() {
    for (auto& task : pending) task.Cancel();
}

void ConsentDesktop::Track(Task<> task) {
    std::erase_if(pending, [](const Task<>& t) { return t.IsCompleted(); });
    if (!task.IsCompleted()) pending.push_back(std::move(task));
}

Task<std::string> ConsentDesktop::RequestConsentInfoUpdate(ConsentRequestParameters) {
    const std::weak_ptr<const bool> alive = life;
    co_await NextFrame();
    if (alive.expired()) co_return "The consent SDK has gone";
    switch (settings.behaviour) {
    case Behaviour::Failing:
        co_return kUnreachableError;
    case Behaviour::NotRequired:
        status = ConsentStatus::NotRequired;
        LocalPreferences::SetInt(kGdprAppliesKey, 0);
        co_return "";
    case Behaviour::Required:
        // An answer given on an earlier start still stands.
        status = LocalPreferences::HasKey(kPurposeConsentsKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
        co_return "";
    }
    co_return "";
}

Task<ConsentFormLoad> ConsentDesktop::LoadForm() {
    const std::weak_ptr<const bool> alive = life;
    co_await NextFrame();
    if (alive.expired()) co_return ConsentFormLoad{nullptr, "The consent SDK has gone"};
    if (!settings.formLoadError.empty()) co_return ConsentFormLoad{nullptr, settings.formLoadError};
    if (status == ConsentStatus::Unknown)
        co_return ConsentFormLoad{nullptr, "Consent information has not been updated yet"};
    co_return ConsentFormLoad{std::make_shared<Form>(*this), ""};
}

std::string ConsentDesktop::BeginShow(TaskCompletionSource<std::string> dismissed) {
    if (showing) return "A consent form is on the screen already";
    showing = std::move(dismissed);
    FormChanged.Invoke();
    return "";
}

bool ConsentDesktop::AnswerForm(bool consent) {
    if (!showing) return false;
    LocalPreferences::SetInt(kCmpSdkIdKey, kCmpSdkId);
    LocalPreferences::SetInt(kGdprAppliesKey, 1);
    LocalPreferences::SetString(kPurposeConsentsKey, consent ? kPurposesConsented : kPurposesRefused);
    LocalPreferences::SetString(kAdditionalConsentKey, consent ? kConsentedString : kRefusedString);
    status = ConsentStatus::Obtained;
    TaskCompletionSource<std::string> dismissed = std::move(*showing);
    showing.reset();
    FormChanged.Invoke();
    // The showing ends from the frame, not inside the tap that answered: whoever waits for it
    // goes on with the start-up, which should not run inside a button's click.
    Track([](TaskCompletionSource<std::string> source) -> Task<> {
        co_await NextFrame();
        source.SetResult("");
    }(std::move(dismissed)));
    return true;
}

void ConsentDesktop::Reset() {
    status = ConsentStatus::Unknown;
    ClearFrameworkStrings();
}

}  // namespace Zelmora::Engine
