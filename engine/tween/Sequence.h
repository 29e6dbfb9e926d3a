// A handle to a sequence: tweens and callbacks on one timeline, played as one tween. Build it in
// one go, right after Create and before the next tween step; once it runs it cannot change.
//
//   Sequence::Create()
//       .Append(Tween::ScaleY(top, 1.0f, 0.3f).SetEase(Ease::InSine))
//       .Join(Tween::ScaleY(bottom, -1.0f, 0.3f).SetEase(Ease::InSine))
//       .Append(Tween::Scale(wave, 25.0f, 0.9f).SetEase(Ease::Linear))
//       .AppendInterval(0.3f)
//       .AppendCallback(onComplete);
//
// Its own ease maps the whole timeline (Linear unless set); its loops restart or yoyo the whole.
// An endless tween placed inside plays one cycle. Sequences nest.
#pragma once

#include "engine/tween/TweenOptions.h"

#include <functional>
#include <memory>

namespace Zelmora::Engine {

class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of what is there.
    Sequence& Append(const TweenHandle& tween);
    // Together with the last tween or callback added.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float at, const TweenHandle& tween);
    // At the start; everything else moves later by the tween's length.
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    explicit Sequence(std::weak_ptr<TweenCore> core) : TweenOptions<Sequence>(std::move(core)) {}
    template <typename F>
    Sequence& Build(F&& build);
};

}  // namespace Zelmora::Engine
