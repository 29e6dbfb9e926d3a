// The desktop's consent SDK: no consent service to ask, so the settings say what the law asks of
// this player. Not required: no form, consent needs no asking. Required: a simple form with two
// answers until the player has answered once (the answer is kept in the local preferences, as a
// real SDK keeps it, so the next start finds consent obtained). Failing: every information update
// fails, as when the service cannot be reached. A form may also be set to fail to load.
//
// The SDK keeps the form's state; something that draws (the consent manager's form screen)
// follows FormChanged, shows the form while IsFormShowing() and calls AnswerForm() from its
// buttons. Tests without a screen call AnswerForm() themselves. An answer writes the framework's
// strings (the additional-consent string among them) at once; the showing ends at the next frame.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/platform/ConsentSdk.h"
#include "engine/task/TaskCompletionSource.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {

class ConsentDesktop : public ConsentSdk {
public:
    enum class Behaviour { NotRequired, Required, Failing };

    struct Options {
        Behaviour behaviour = Behaviour::NotRequired;
        // Non-empty: loading the form fails with this reason.
        std::string formLoadError;
    };

    // Our ads partner's id among the additional-consent providers.
    static constexpr const char* kAdsProviderId = "2878";
    // What an answer leaves under the additional-consent key: the partner consented to, or only
    // disclosed to the player.
    static constexpr const char* kConsentedString = "2~2878~dv.";
    static constexpr const char* kRefusedString = "2~~dv.2878";
    static constexpr const char* kPurposesConsented = "11111111111";
    static constexpr const char* kPurposesRefused = "00000000000";
    // The id a consent platform is registered under; 0 is nobody's, as befits a stand-in.
    static constexpr int kCmpSdkId = 0;
    static constexpr const char* kUnreachableError = "The consent service cannot be reached";

    // "notRequired", "required" or "failing".
    static std::optional<Behaviour> ParseBehaviour(std::string_view text);

    ConsentDesktop();
    explicit ConsentDesktop(Options options);
    ~ConsentDesktop() override;
    ConsentDesktop(const ConsentDesktop&) = delete;
    ConsentDesktop& operator=(const ConsentDesktop&) = delete;

    Task<std::string> RequestConsentInfoUpdate(ConsentRequestParameters parameters) override;
    ConsentStatus Status() const override { return status; }
    Task<ConsentFormLoad> LoadForm() override;
    void Reset() override;

    const Options& options() const { return settings; }
    bool IsFormShowing() const { return showing.has_value(); }
    // The player's answer on the form on the screen; false when there is none.
    bool AnswerForm(bool consent);

    // The form went on or off the screen.
    Event<> FormChanged;
    const LifeToken& lifeToken() const { return life; }

private:
    class Form;

    // Puts a form on the screen, or answers why it cannot go there.
    std::string BeginShow(TaskCompletionSource<std::string> dismissed);
    void Track(Task<> task);

    Options settings;
    ConsentStatus status = ConsentStatus::Unknown;
    std::optional<TaskCompletionSource<std::string>> showing;
    std::vector<Task<>> pending;
    LifeToken life = MakeLifeToken();
};

}  // namespace Zelmora::Engine
