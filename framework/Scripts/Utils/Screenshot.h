// The screenshot key: a press of K writes what is on screen as "screenshot <id>.png" under path,
// enlarged size times, and logs where it went. It is how we take store pictures and how a player
// shows us a bug. The menu carries one writing into the player's folder.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Zelmora::Game {

class Screenshot : public Engine::Component {
public:
    // A folder prefix, given with its trailing separator; the file name is appended as it is.
    std::string path;
    // The name of the last picture taken.
    std::string fileName;
    int size = 1;

    void Update() override;
    // Writes the screen now; answers whether the picture was written.
    bool Capture();
};

}  // namespace Zelmora::Game
