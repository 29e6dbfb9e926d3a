// The consent SDK as the game sees it, after the industry's transparency-and-consent framework:
// it learns whether the law asks this player for consent (an information update), loads and shows
// its form, and can forget what it knew. The player's choices land in the local preferences under
// the framework's keys, where the ads service reads the additional-consent string. The consent
// manager is its only caller.
//
// Answers come on the main thread, from the frame's task phase, never inside the call that asked.
// A failure is answered as its reason; an empty reason is success.
#pragma once

#include "engine/platform/ConsentForm.h"
#include "engine/task/Task.h"

#include <memory>
#include <string>

namespace Zelmora::Engine {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

struct ConsentRequestParameters {
    // Whether the player is below the age of consent.
    bool tagForUnderAgeOfConsent = false;
};

// A loaded form, or the reason there is none.
struct ConsentFormLoad {
    std::shared_ptr<ConsentForm> form;
    std::string error;
};

class ConsentSdk {
public:
    // The framework's keys in the local preferences.
    static constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";
    static constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";
    static constexpr const char* kAdditionalConsentKey = "IABTCF_AddtlConsent";
    static constexpr const char* kCmpSdkIdKey = "IABTCF_CmpSdkID";

    virtual ~ConsentSdk() = default;

    // Asks whether consent is required here; the status reads the answer afterwards.
    virtual Task<std::string> RequestConsentInfoUpdate(ConsentRequestParameters parameters) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual Task<ConsentFormLoad> LoadForm() = 0;
    // Forgets the status and every choice written to the preferences.
    virtual void Reset() = 0;

    // Removes the framework's keys from the local preferences.
    static void ClearFrameworkStrings();
};

}  // namespace Zelmora::Engine
