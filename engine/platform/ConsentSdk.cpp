/*
 * Deletes the four framework keys, so ConsentDesktop's next update in Required behaviour finds no
 * stored answer.
 */
#include "engine/platform/ConsentSdk.h"

#include "engine/core/LocalPreferences.h"

namespace Zelmora::Engine {

void ConsentSdk::ClearFrameworkStrings() {
    for (const char* key : {kGdprAppliesKey, kPurposeConsentsKey, kAdditionalConsentKey, kCmpSdkIdKey})
        LocalPreferences::DeleteKey(key);
}

}  // namespace Zelmora::Engine
