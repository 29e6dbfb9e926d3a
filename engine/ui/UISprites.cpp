#include "engine/ui/UISprites.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

namespace Zelmora::Engine {

void UISprites::Register(SpriteLibrary& library) {
    // White, so that an image's colour tints them to anything.
    library.Register({kRoundedPanel, {64, 64}, 64.0f, glm::vec2(0.5f), [](Painter& p) {
                          p.FillRoundedRect({0.0f, 0.0f}, p.Size(), 22.0f, Color::White());
                      }});
    library.Register({kRoundedOutline, {64, 64}, 64.0f, glm::vec2(0.5f), [](Painter& p) {
                          p.StrokeRoundedRect({3.0f, 3.0f}, p.Size() - glm::vec2(3.0f), 20.0f, 6.0f, Color::White());
                      }});
    library.Register({kCircle, {128, 128}, 128.0f, glm::vec2(0.5f), [](Painter& p) {
                          p.FillCircle(p.Center(), 63.0f, Color::White());
                      }});
    library.Register({kShadow, {96, 96}, 96.0f, glm::vec2(0.5f), [](Painter& p) {
                          // Many faint rounded layers add up to a soft edge.
                          for (int i = 0; i < 16; ++i) {
                              const float inset = static_cast<float>(i) * 1.5f;
                              p.FillRoundedRect(glm::vec2(inset), p.Size() - glm::vec2(inset), 30.0f - inset * 0.5f,
                                                Color(0.0f, 0.0f, 0.0f, 0.05f));
                          }
                      }});
}

}  // namespace Zelmora::Engine
