/*
 * Plays a consent SDK from scripted fields: an information update or a form load is recorded at
 * the call, waits a frame, then raises, fails or succeeds, checked in that order. Show parks a
 * completion source in the double, and DismissForm, called by Show itself or by the test,
 * completes it to end the showing.
 */
#include "engine/platform/ConsentTestDouble.h"

#include "engine/task/TaskScheduler.h"

#include <stdexcept>
#include <utility>

namespace Zelmora::Engine {

class ConsentTestDouble::Form : public ConsentForm {
public:
    explicit Form(ConsentTestDouble& sdk) : sdk(&sdk) {}

    Task<std::string> Show() override {
        ++sdk->formShows;
        TaskCompletionSource<std::string> dismissed;
        sdk->showing = dismissed;
        if (!sdk->holdForm) {
            co_await NextFrame();
            sdk->DismissForm(sdk->dismissError);
        }
        auto dismissal = dismissed.Task();  // named: see the g++ 12 note in TaskScheduler.h
        co_return co_await dismissal;
    }

private:
    ConsentTestDouble* sdk;
};

void ConsentTestDouble::RaiseIfAsked() {
    // Emptied before the throw, so one setting of raise fails one request and the next goes on
    // normally.
    if (raise) throw std::runtime_error(*std::exchange(raise, std::nullopt));
}

Task<std::string> ConsentTestDouble::RequestConsentInfoUpdate(ConsentRequestParameters parameters) {
    updateRequests.push_back(parameters);
    co_await NextFrame();
    RaiseIfAsked();
    if (!updateError.empty()) co_return updateError;
    status = statusAfterUpdate;
    co_return "";
}

Task<ConsentFormLoad> ConsentTestDouble::LoadForm() {
    ++formLoads;
    co_await NextFrame();
    RaiseIfAsked();
    if (!loadError.empty()) co_return ConsentFormLoad{nullptr, loadError};
    co_return ConsentFormLoad{std::make_shared<Form>(*this), ""};
}

bool ConsentTestDouble::DismissForm(std::string error) {
    if (!showing) return false;
    TaskCompletionSource<std::string> dismissed = std::move(*showing);
    // Cleared before the result is set, so code resumed by it finds no form showing.
    showing.reset();
    dismissed.SetResult(std::move(error));
    return true;
}

void ConsentTestDouble::Reset() {
    ++resets;
    status = ConsentStatus::Unknown;
}

}  // namespace Zelmora::Engine
