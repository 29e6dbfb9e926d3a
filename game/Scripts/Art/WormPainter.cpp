/*
 * Turns a skin's description into named sprites: two sets of head and body discs, one per detail
 * level, and a single halo. Register is the entry point: it checks the description once, then
 * hands the library callbacks that call PaintHead, PaintBody or PaintGlow, or draw a placeholder
 * when the check failed. The painters keep no state and place every shape as a fraction of the
 * disc radius R from the image centre, with y growing downwards, so the same code serves both
 * sizes. Within a picture the order of calls is the layering, since later shapes cover earlier
 * ones.
 */
#include "game/Scripts/Art/WormPainter.h"

#include "engine/core/Log.h"
#include "game/Scripts/Art/ArtKit.h"
#include "game/Scripts/Art/ArtNames.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

using Engine::Color;
using Engine::Paint;
using Engine::Painter;
using Engine::SpriteLibrary;

namespace {

// A value counts as known when ToString has a name for it, so a new enum value needs its name
// there or its skins turn into placeholders.
bool Known(EyeStyle v) { return !ToString(v).empty(); }
bool Known(HeadAccessory v) { return !ToString(v).empty(); }
bool Known(BodyPattern v) { return !ToString(v).empty(); }

// Side of a picture in pixels, rounded up to an even number so that half of it is whole. A body
// disc in the arena gives 1.34 * 48 = 64.32, halved 32.16, rounded up to 33, so 66 pixels.
int Pixels(float units, float pixelsPerUnit) { return static_cast<int>(std::ceil(units * pixelsPerUnit / 2.0f)) * 2; }

// The white of an eye with its thin dark rim, slightly shaded at the bottom like a ball.
void EyeWhite(Painter& p, glm::vec2 c, float r, Color rim) {
    // The rim is 14% of the eye's radius but never under 0.8 pixels, which takes over below a
    // radius of about 5.7. An arena eye of 7.2 pixels gets a rim of about 1.
    p.FillCircle(c, r + std::max(0.8f, r * 0.14f), rim);
    p.FillCircle(c, r, Paint::Linear(c - glm::vec2(0, r), c + glm::vec2(0, r),
                                     {{0.0f, Color::White()}, {0.6f, Color::White()}, {1.0f, Color::Hex(0xD8DEE8)}}));
}

// The highlight sits up and to the left, like the light on the discs. Its centre is about 0.52 r
// out and its radius 0.34 r, so it ends at 0.86 r and stays within the pupil.
void Pupil(Painter& p, glm::vec2 c, float r, Color color) {
    p.FillCircle(c, r, color);
    p.FillCircle(c + glm::vec2(-0.35f, -0.38f) * r, r * 0.34f, Color::White().WithAlpha(0.95f));
}

// Draws the eyes over the finished head disc. There is no default case: an unknown style would
// leave the head without eyes, which is why Register picks the placeholder before getting here.
void PaintEyes(Painter& p, const WormHeadArt& art, glm::vec2 c, float R) {
    const Color rim = ArtKit::Darken(art.outlineColor, 0.25f);
    // Large eyes: at the match camera's zoom a head is some thirty pixels across on a phone.
    const glm::vec2 left = c + glm::vec2(-0.39f, -0.22f) * R, right = c + glm::vec2(0.39f, -0.22f) * R;
    // With centres 0.39 R to either side, a radius of 0.3 R leaves 0.18 R between the two whites,
    // about 4 pixels in the arena, before the rims take their share.
    const float er = 0.3f * R;
    switch (art.eyeStyle) {
    case EyeStyle::Round:
        for (glm::vec2 e : {left, right}) {
            EyeWhite(p, e, er, rim);
            // Raised by 0.08 R, the pupil looks ahead, as the top of the picture is forward. It
            // reaches 0.08 + 0.17 = 0.25 R from the eye's centre, inside the white's 0.3 R.
            Pupil(p, e + glm::vec2(0, -0.08f) * R, 0.17f * R, art.eyeColor);
        }
        break;
    case EyeStyle::Googly: {
        const float gr = 0.33f * R;
        const glm::vec2 l = c + glm::vec2(-0.36f, -0.2f) * R, r = c + glm::vec2(0.36f, -0.24f) * R;
        EyeWhite(p, l, gr, rim);
        EyeWhite(p, r, gr * 0.9f, rim);
        // The pupils look two ways at once: the joke of googly eyes.
        Pupil(p, l + glm::vec2(-0.1f, -0.1f) * R, 0.15f * R, art.eyeColor);
        Pupil(p, r + glm::vec2(0.1f, 0.05f) * R, 0.13f * R, art.eyeColor);
        break;
    }
    case EyeStyle::Sleepy:
        for (glm::vec2 e : {left, right}) {
            EyeWhite(p, e, er, rim);
            // The pupil spans from 0.07 R above the eye's centre to 0.21 R below it. The lid comes
            // down to 0.02 R below the centre, so it must be painted afterwards to hide the
            // pupil's upper third.
            Pupil(p, e + glm::vec2(0, 0.07f) * R, 0.14f * R, art.eyeColor);
            // A heavy upper lid in the head's colour, cut to the eye.
            ArtKit::Clipped(
                p, [&](Painter& m) { m.FillCircle(e, er + 0.5f, Color::White()); },
                [&](Painter& q) {
                    // The rectangle overshoots the eye by two pixels so that the mask alone shapes
                    // the lid. The mask is half a pixel larger than the white, which hides the
                    // white's edge yet leaves part of the rim visible.
                    q.FillRect(e - glm::vec2(er + 2, er + 2), e + glm::vec2(er + 2, 0.02f * R),
                               Paint::Linear(e - glm::vec2(0, er), e, {{0.0f, ArtKit::Lighten(art.color, 0.1f)},
                                                                       {1.0f, ArtKit::Darken(art.color, 0.12f)}}));
                });
            // The lid's edge lies at the same 0.02 R as the bottom of the rectangle, and is
            // stroked outside the clip to cover that cut.
            const glm::vec2 lid[] = {e + glm::vec2(-er, 0.02f * R), e + glm::vec2(er, 0.02f * R)};
            p.StrokePolyline(lid, std::max(1.2f, 0.07f * R), false, rim);
        }
        break;
    case EyeStyle::Angry:
        // `side` mirrors the x offsets: -1 is the left eye, 1 the right. A term with `-side`
        // therefore points to the middle of the face on both, as for the pupils and the inner ends
        // of the brows.
        for (int side : {-1, 1}) {
            const glm::vec2 e = side < 0 ? left : right;
            EyeWhite(p, e, er, rim);
            Pupil(p, e + glm::vec2(-0.05f * side, -0.02f) * R, 0.14f * R, art.eyeColor);
            // Brows slanting down towards the middle cover the top of the eyes.
            const glm::vec2 brow[] = {e + glm::vec2(0.36f * side, -0.42f) * R, e + glm::vec2(-0.3f * side, -0.18f) * R};
            p.StrokePolyline(brow, 0.16f * R, false, rim);
        }
        break;
    case EyeStyle::Happy:
        for (glm::vec2 e : {left, right}) {
            // Closed, smiling eyes: two little arches.
            const auto arch = ArtKit::Arc(e + glm::vec2(0, 0.06f) * R, glm::vec2(0.2f * R), 195.0f, 345.0f, 12);
            p.StrokePolyline(arch, 0.12f * R, false, art.eyeColor);
            p.FillEllipse(e + glm::vec2(0, 0.36f) * R, glm::vec2(0.17f, 0.1f) * R, Color::Hex(0xFF6F91, 0.45f));
        }
        break;
    case EyeStyle::Cyclops: {
        const glm::vec2 e = c + glm::vec2(0, -0.18f) * R;
        EyeWhite(p, e, 0.42f * R, rim);
        Pupil(p, e + glm::vec2(0, -0.1f) * R, 0.21f * R, art.eyeColor);
        break;
    }
    case EyeStyle::Visor: {
        // Opposite corners of the glass. The frame is the same box grown by 0.06 R and painted
        // first, so only its border remains visible; here the eye colour tints the glass.
        const glm::vec2 a = c + glm::vec2(-0.7f, -0.52f) * R, b = c + glm::vec2(0.7f, -0.06f) * R;
        p.FillRoundedRect(a - glm::vec2(0.06f * R), b + glm::vec2(0.06f * R), 0.26f * R, rim);
        p.FillRoundedRect(a, b, 0.22f * R,
                          Paint::Linear(a, glm::vec2(a.x, b.y), {{0.0f, ArtKit::Lighten(art.eyeColor, 0.35f)},
                                                                 {1.0f, ArtKit::Darken(art.eyeColor, 0.25f)}}));
        const glm::vec2 streak[] = {c + glm::vec2(-0.45f, -0.12f) * R, c + glm::vec2(-0.22f, -0.46f) * R};
        p.StrokePolyline(streak, 0.09f * R, false, Color::White().WithAlpha(0.7f));
        break;
    }
    }
}

// Must run before the head disc is painted: the horns' base points lie 0.77 R and 0.89 R from the
// centre, so the disc hides them and the horns seem to grow from behind. Everything has to stay
// within 2 R of the centre, where the head picture ends; the antennae's tips reach 1.42 + 0.2 =
// 1.62 R upwards.
void PaintAccessoryBehind(Painter& p, const WormHeadArt& art, glm::vec2 c, float R) {
    const Color dark = ArtKit::Darken(art.accessoryColor, 0.45f);
    if (art.accessory == HeadAccessory::Horns) {
        for (int side : {-1, 1}) {
            std::vector<glm::vec2> horn = {{-0.28f, -0.72f}, {-0.5f, -1.1f}, {-0.82f, -1.42f},
                                           {-0.78f, -1.02f}, {-0.74f, -0.5f}};
            // The points describe the left horn, so a side of 1 keeps it and -1 flips it to the
            // right.
            for (glm::vec2& v : horn) v = c + glm::vec2(v.x * side, v.y) * R;
            // The outline goes first, so that the fills cover its inner part and leave only the
            // outer edge dark.
            p.StrokePolyline(horn, 0.14f * R, true, dark);
            p.FillPolygon(horn, dark);
            p.FillPolygon(horn, Paint::Linear(c + glm::vec2(0, -1.4f) * R, c + glm::vec2(0, -0.6f) * R,
                                              {{0.0f, ArtKit::Lighten(art.accessoryColor, 0.3f)},
                                               {1.0f, ArtKit::Darken(art.accessoryColor, 0.15f)}}));
        }
    } else if (art.accessory == HeadAccessory::Antennae) {
        for (int side : {-1, 1}) {
            const glm::vec2 stalk[] = {c + glm::vec2(0.2f * side, -0.8f) * R, c + glm::vec2(0.34f * side, -1.18f) * R,
                                       c + glm::vec2(0.55f * side, -1.42f) * R};
            p.StrokePolyline(stalk, 0.14f * R, false, dark);
            p.StrokePolyline(stalk, 0.07f * R, false, ArtKit::Lighten(art.accessoryColor, 0.15f));
            const glm::vec2 tip = stalk[2];
            p.FillCircle(tip, 0.2f * R, dark);
            p.FillCircle(tip, 0.16f * R, ArtKit::Dome(tip, 0.16f * R, ArtKit::Lighten(art.accessoryColor, 0.1f), 0.6f));
        }
    }
}

// Runs last, over the disc and the eyes, because these pieces overlap the head: the crown's base
// is at 0.66 R above the centre, and the halo's lower edge at 1.12 - 0.19 = 0.93 R, both inside
// the disc.
void PaintAccessoryInFront(Painter& p, const WormHeadArt& art, glm::vec2 c, float R) {
    const Color dark = ArtKit::Darken(art.accessoryColor, 0.45f);
    if (art.accessory == HeadAccessory::Crown) {
        std::vector<glm::vec2> crown = {{-0.5f, -0.66f}, {-0.6f, -1.3f}, {-0.27f, -1.0f}, {0.0f, -1.46f},
                                        {0.27f, -1.0f},  {0.6f, -1.3f},  {0.5f, -0.66f}};
        for (glm::vec2& v : crown) v = c + v * R;
        p.StrokePolyline(crown, 0.12f * R, true, dark);
        p.FillPolygon(crown, Paint::Linear(c + glm::vec2(0, -1.45f) * R, c + glm::vec2(0, -0.66f) * R,
                                           {{0.0f, ArtKit::Lighten(art.accessoryColor, 0.45f)},
                                            {1.0f, ArtKit::Darken(art.accessoryColor, 0.12f)}}));
        p.FillRect(c + glm::vec2(-0.5f, -0.84f) * R, c + glm::vec2(0.5f, -0.7f) * R,
                   ArtKit::Darken(art.accessoryColor, 0.2f));
        // Entries 1, 3 and 5 are the crown's three peaks, already converted to pixels by the loop
        // above. Reordering the outline's points would move these beads.
        for (glm::vec2 tip : {crown[1], crown[3], crown[5]}) {
            p.FillCircle(tip, 0.1f * R, dark);
            p.FillCircle(tip, 0.075f * R, ArtKit::Lighten(art.accessoryColor, 0.5f));
        }
        p.FillCircle(c + glm::vec2(0, -0.93f) * R, 0.1f * R, Color::Hex(0xE53950));
        p.FillCircle(c + glm::vec2(-0.03f, -0.96f) * R, 0.035f * R, Color::White());
    } else if (art.accessory == HeadAccessory::Halo) {
        const glm::vec2 hc = c + glm::vec2(0, -1.12f) * R;
        const glm::vec2 radii(0.6f * R, 0.19f * R);
        p.Glow(hc, 0.2f * R, 0.75f * R, art.accessoryColor.WithAlpha(0.45f));
        const auto ring = ArtKit::Arc(hc, radii, 0.0f, 360.0f, 48);
        p.StrokePolyline(ring, 0.14f * R, true, ArtKit::Darken(art.accessoryColor, 0.2f));
        p.StrokePolyline(ring, 0.07f * R, true, ArtKit::Lighten(art.accessoryColor, 0.6f));
    }
}

}  // namespace

// Layers from back to front: soft shadow, horns or antennae, outline disc, coloured dome, shine,
// eyes, then crown or halo.
void WormPainter::PaintHead(Painter& p, const WormHeadArt& art, float R) {
    const glm::vec2 c = p.Center();
    // The head turns, so its shadow is a halo all round rather than one cast to a side.
    p.Glow(c, R * 0.85f, R * 1.25f, Color(0.0f, 0.02f, 0.06f, 0.3f));
    PaintAccessoryBehind(p, art, c, R);
    p.FillCircle(c, R, art.outlineColor);
    // The outline is what the smaller dome leaves uncovered of the full disc: 0.11 * 24 = 2.6
    // pixels in the arena. The 1.5 pixel minimum keeps it visible on heads with a radius under
    // about 14.
    const float ring = std::max(1.5f, 0.11f * R);
    p.FillCircle(c, R - ring, ArtKit::Dome(c, R - ring, art.color, 0.4f, 0.25f));
    ArtKit::Shine(p, c + glm::vec2(-0.42f, -0.5f) * R, glm::vec2(0.22f, 0.13f) * R, 0.55f);
    PaintEyes(p, art, c, R);
    PaintAccessoryInFront(p, art, c, R);
}

// `index` wraps round the palette, so 5 with three colours takes entry 2. The palette must not be
// empty, as the remainder would divide by zero; Register paints a placeholder in that case.
void WormPainter::PaintBody(Painter& p, const WormBodyArt& art, int index, float R) {
    const glm::vec2 c = p.Center();
    const Color base = art.palette[static_cast<size_t>(index) % art.palette.size()];
    // Cast down and to the right, away from the light. The body picture ends 1.34 R from the
    // centre, so a larger offset here needs a larger kBodyUnits.
    ArtKit::Shadow(p, c, R, glm::vec2(0.08f, 0.16f) * R, 0.38f);
    p.FillCircle(c, R, art.outlineColor);
    const float ring = std::max(1.5f, 0.1f * R);
    const float inner = R - ring;
    // The gradient replaces the dome instead of lying on top of it, hence its empty case in the
    // switch below. The pattern colour is solid out to 35% of the radius and has become the base
    // colour by 90%.
    if (art.pattern == BodyPattern::Gradient) {
        p.FillCircle(c, inner, Paint::Radial(c, inner, {{0.0f, art.patternColor}, {0.35f, art.patternColor},
                                                       {0.9f, base}, {1.0f, ArtKit::Darken(base, 0.15f)}}));
    } else {
        p.FillCircle(c, inner, ArtKit::Dome(c, inner, base, 0.3f, 0.22f));
    }
    switch (art.pattern) {
    case BodyPattern::Stripes:
        // The band is drawn across the full 2 R, so it is clipped to the inner disc to keep the
        // outline ring unbroken.
        ArtKit::Clipped(
            p, [&](Painter& m) { m.FillCircle(c, inner, Color::White()); },
            [&](Painter& q) {
                q.FillRect(c + glm::vec2(-R, -0.26f * R), c + glm::vec2(R, 0.26f * R),
                           Paint::Linear(c - glm::vec2(0, 0.26f * R), c + glm::vec2(0, 0.26f * R),
                                         {{0.0f, ArtKit::Lighten(art.patternColor, 0.15f)},
                                          {1.0f, ArtKit::Darken(art.patternColor, 0.12f)}}));
            });
        break;
    case BodyPattern::Spots:
        // The farthest spot ends at 0.42 + 0.19 = 0.61 R, well inside the inner disc, so spots
        // need no clipping. Moving one outwards may change that.
        for (glm::vec2 at : {glm::vec2(-0.36f, -0.22f), glm::vec2(0.38f, -0.12f), glm::vec2(-0.02f, 0.4f)}) {
            const glm::vec2 s = c + at * R;
            p.FillCircle(s, 0.19f * R, ArtKit::Dome(s, 0.19f * R, art.patternColor, 0.25f, 0.2f));
        }
        break;
    case BodyPattern::Rings:
        p.StrokeCircle(c, 0.58f * R, 0.17f * R, art.patternColor);
        break;
    case BodyPattern::Solid:
    case BodyPattern::Gradient:
        break;
    }
    // The rim darkens a touch over whatever the pattern painted, which rounds the disc.
    p.FillCircle(c, inner, Paint::Radial(c + glm::vec2(-0.2f, -0.25f) * R, inner * 1.25f,
                                         {{0.0f, Color(0, 0, 0, 0)}, {0.7f, Color(0, 0, 0, 0)}, {1.0f, Color(0, 0, 0, 0.22f)}}));
    // Painted after the darkening so that the highlight keeps its full brightness.
    ArtKit::Shine(p, c + glm::vec2(-0.36f, -0.42f) * R, glm::vec2(0.26f, 0.16f) * R, 0.5f);
}

void WormPainter::PaintGlow(Painter& p, Color color) {
    const glm::vec2 c = p.Center();
    const float r = std::min(p.width(), p.height()) * 0.5f;
    p.Glow(c, r * 0.22f, r, color.WithAlpha(0.55f));
    p.Glow(c, r * 0.1f, r * 0.6f, ArtKit::Lighten(color, 0.45f).WithAlpha(0.45f));
}

// Keeps the head's colour if its luma is at least 0.4. Otherwise the most vivid of the head,
// palette, pattern and eye colours wins, an earlier one on a tie. An empty palette is merely
// skipped.
Color WormPainter::GlowColor(const WormConfig& worm) {
    Color best = worm.headSprite.color;
    // Weighs brightness against colourfulness, so white doesn't win by default: it scores 0.6,
    // while a colour with luma 0.6 and a channel spread of 0.8 scores 0.36 + 0.32 = 0.68.
    auto vividness = [](Color c) {
        const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        return ArtKit::Luma(c) * 0.6f + (hi - lo) * 0.4f;
    };
    if (ArtKit::Luma(best) < 0.4f) {
        for (const Color& c : worm.bodySprite.palette)
            if (vividness(c) > vividness(best)) best = c;
        for (const Color& c : {worm.bodySprite.patternColor, worm.headSprite.eyeColor})
            if (vividness(c) > vividness(best)) best = c;
    }
    return ArtKit::Lighten(ArtKit::Saturate(best, 0.3f), 0.2f).WithAlpha(1.0f);
}

// The callbacks capture copies of the head and body descriptions, so they don't depend on `worm`
// once this returns. Broken parts are still registered under their usual names, which keeps
// lookups by name working.
void WormPainter::Register(SpriteLibrary& library, const WormConfig& worm, std::vector<std::string>& names) {
    const std::string& id = worm.pseudoID;
    const WormHeadArt head = worm.headSprite;
    // A picture the catalogue left out was reported by the loader; an unknown kind is reported here.
    const bool headBroken = head.missing || !Known(head.eyeStyle) || !Known(head.accessory);
    if (headBroken && !head.missing)
        Engine::Log::Warning("Worm {} has an unknown eye style ({}) or accessory ({}); its head is a placeholder", id,
                             static_cast<int>(head.eyeStyle), static_cast<int>(head.accessory));
    const WormBodyArt body = worm.bodySprite;
    const bool bodyBroken = body.missing || body.palette.empty() || !Known(body.pattern);
    if (bodyBroken && !body.missing)
        Engine::Log::Warning("Worm {} has an empty palette or an unknown body pattern ({}); its body is a placeholder",
                             id, static_cast<int>(body.pattern));

    for (ArtDetail detail : {ArtDetail::Arena, ArtDetail::Screen}) {
        const float ppu = detail == ArtDetail::Arena ? kPixelsPerUnit : kScreenPixelsPerUnit;
        // The disc is one unit across at either detail: a radius of 24 pixels in the arena and 64
        // on the screens.
        const float radius = ppu * 0.5f;
        const int headSide = Pixels(kHeadUnits, ppu);
        std::string headName = ArtNames::WormHead(id, detail);
        library.Register({headName, {headSide, headSide}, ppu, glm::vec2(0.5f), [head, radius, headBroken](Painter& p) {
                              if (headBroken) ArtKit::Broken(p);
                              else PaintHead(p, head, radius);
                          }});
        names.push_back(std::move(headName));

        const int bodySide = Pixels(kBodyUnits, ppu);
        // An empty palette still yields body 0, so that the placeholder has a sprite to appear in.
        const int count = std::max<int>(1, static_cast<int>(body.palette.size()));
        for (int k = 0; k < count; ++k) {
            std::string bodyName = ArtNames::WormBody(id, k, detail);
            library.Register({bodyName, {bodySide, bodySide}, ppu, glm::vec2(0.5f), [body, k, radius, bodyBroken](Painter& p) {
                                  if (bodyBroken) ArtKit::Broken(p);
                                  else PaintBody(p, body, k, radius);
                              }});
            names.push_back(std::move(bodyName));
        }
    }

    // The halo is made once, outside the detail loop, at its own resolution: 3 * 32 = 96 pixels a
    // side. It has no placeholder, since GlowColor copes with a broken description.
    const int glowSide = Pixels(kGlowUnits, kGlowPixelsPerUnit);
    const Color glow = GlowColor(worm);
    std::string glowName = ArtNames::WormGlow(id);
    library.Register({glowName, {glowSide, glowSide}, kGlowPixelsPerUnit, glm::vec2(0.5f),
                      [glow](Painter& p) { PaintGlow(p, glow); }});
    names.push_back(std::move(glowName));
}

}  // namespace Zelmora::Game
