/*
 * Shows an alert naming the folder; the locale is selected before the texts are looked up, so that
 * title and message come in the peeked language.
 */
#include "framework/Scripts/AlreadyRunningNotice.h"

#include "engine/app/Device.h"
#include "framework/Scripts/LocalizationManager.h"

namespace Zelmora::Game {

void AlreadyRunningNotice::Show(const std::filesystem::path& folder) {
    LocalizationManager::SelectLocale(LocalizationManager::PeekLanguage());
    Engine::Device::ShowAlert(LocalizationManager::GetUIText("AlreadyRunningTitle"),
                              LocalizationManager::GetUIText("AlreadyRunningText", {{"folder", folder.string()}}));
}

}  // namespace Zelmora::Game
