// A consent SDK for tests of the code that uses it. The information update answers the status the
// test set in `statusAfterUpdate` (or fails with `updateError`); loading answers a form unless
// `loadError` is set; a shown form is dismissed at the next frame with `dismissError`, or, while
// `holdForm` is set, only when the test calls DismissForm. Setting `raise` makes the next request
// raise it as an exception, as a real SDK's wrapper may. Answers come at the next frame. A test
// reads what was asked.
#pragma once

#include "engine/platform/ConsentSdk.h"
#include "engine/task/TaskCompletionSource.h"

#include <optional>
#include <vector>

namespace Zelmora::Engine {

class ConsentTestDouble : public ConsentSdk {
public:
    Task<std::string> RequestConsentInfoUpdate(ConsentRequestParameters parameters) override;
    ConsentStatus Status() const override { return status; }
    Task<ConsentFormLoad> LoadForm() override;
    void Reset() override;

    // Ends the form on the screen with this reason (empty: dismissed fine); false when none is.
    bool DismissForm(std::string error = "");
    bool IsFormShowing() const { return showing.has_value(); }

    ConsentStatus statusAfterUpdate = ConsentStatus::NotRequired;
    std::string updateError;
    std::string loadError;
    std::string dismissError;
    bool holdForm = false;
    std::optional<std::string> raise;

    std::vector<ConsentRequestParameters> updateRequests;
    int formLoads = 0;
    int formShows = 0;
    int resets = 0;

private:
    class Form;
    void RaiseIfAsked();

    ConsentStatus status = ConsentStatus::Unknown;
    std::optional<TaskCompletionSource<std::string>> showing;
};

}  // namespace Zelmora::Engine
