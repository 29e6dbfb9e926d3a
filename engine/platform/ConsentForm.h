// A consent form the consent SDK has loaded: the platform's own screen asking the player about
// personalised ads. The consent manager shows it once while the SDK says consent is required; the
// form goes when the player dismisses it. A form serves one showing; a later one loads anew.
#pragma once

#include "engine/task/Task.h"

#include <string>

namespace Zelmora::Engine {

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    // Puts the form on the screen; the task ends when the player has dismissed it, with the
    // reason the showing went wrong, or empty.
    virtual Task<std::string> Show() = 0;
};

}  // namespace Zelmora::Engine
