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
    // The circle's opposite: clear where the circle is solid, opaque around it, its soft edge the
    // circle's edge turned over. Tinted with what lies around a translucent circle, it draws that
    // circle over a clear colour of the circle's inside without shading the inside at all.
    library.Register({kCircleHole, {128, 128}, 128.0f, glm::vec2(0.5f), [](Painter& p) {
                          p.FillCircle(p.Center(), 63.0f, Color::White());
                          Image& image = p.target();
                          for (int y = 0; y < image.height(); ++y) {
                              uint8_t* row = image.Row(y);
                              for (int x = 0; x < image.width(); ++x) {
                                  uint8_t* px = row + x * 4;
                                  px[0] = px[1] = px[2] = 255;
                                  px[3] = static_cast<uint8_t>(255 - px[3]);
                              }
                          }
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
