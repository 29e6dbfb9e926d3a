// The progress of a scene load or unload started asynchronously. A load reports 0.9 while its
// activation is held back (allowSceneActivation false) and completes in the frame after it is
// allowed, as the match transition needs: load behind the curtain, show when covered.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zelmora::Engine {

class AsyncOperation {
public:
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::string sceneName;

    // Runs when the operation completes (at once when it already has).
    void OnCompleted(std::function<void()> callback) {
        if (isDone) callback();
        else completed.push_back(std::move(callback));
    }

private:
    friend class SceneManager;
    std::vector<std::function<void()>> completed;
    bool additive = false;
    bool unload = false;
    bool immediate = false;
    int framesWaited = 0;
};

}  // namespace Zelmora::Engine
