#include "scenes/ShopItems.h"

#include "platform/render/SpriteCanvas.h"
#include "scenes/SpriteCache.h"
#include "state/Constants.h"
#include "state/Objects.h"

namespace scenes {

using platform::Color;

namespace {

// Darker shades of an item's colours; the catalogue keeps colours in [0, 1].
glm::vec4 Shade(const Color& c, float factor) {
    return platform::Shade(ToVec4(c), factor);
}

// The range test comes before the unlock test, so the registry is never asked about an index the
// catalogue does not have. With 12 items, a stored 12 or -1 gives 0, which also covers a catalogue
// that has become shorter. Index 0 is returned without asking whether it is unlocked.
int SelectedIndex(const char* category, int count) {
    game::Objects registry(category);
    int index = registry.ObjectIndex();
    if (index <= 0 || index >= count || !registry.ObjectUnlocked(index)) {
        return 0;
    }
    return index;
}

// `head` is the centre and `r` the radius of the head in pixels; offsets are multiples of `r`, and
// a negative y offset moves up.
void DrawHat(platform::SpriteCanvas& canvas, const RunnerSkin& skin, glm::vec2 head, float r) {
    const glm::vec4 colour = ToVec4(skin.hat);
    const glm::vec4 dark = Shade(skin.hat, 0.7f);
    using namespace platform::shapes;
    switch (skin.hatKind) {
        case HatKind::None:
            return;
        case HatKind::Cap:
            canvas.Fill(
                [=](glm::vec2 p) {
                    return RoundedBox(p, head + glm::vec2(0, -0.55f * r), {r * 1.0f, r * 0.45f},
                                      r * 0.4f);
                },
                colour);
            canvas.Fill(
                [=](glm::vec2 p) {
                    return RoundedBox(p, head + glm::vec2(0.9f * r, -0.2f * r),
                                      {r * 0.65f, r * 0.12f}, r * 0.1f);
                },
                dark);
            return;
        case HatKind::TopHat:
            // The brim goes down first, so that the tube drawn next covers it where they meet.
            canvas.Fill(
                [=](glm::vec2 p) {
                    return RoundedBox(p, head + glm::vec2(0, -0.75f * r), {r * 1.25f, r * 0.14f},
                                      r * 0.08f);
                },
                dark);
            canvas.Fill(
                [=](glm::vec2 p) {
                    return RoundedBox(p, head + glm::vec2(0, -1.45f * r), {r * 0.75f, r * 0.7f},
                                      r * 0.1f);
                },
                colour);
            return;
        case HatKind::Crown: {
            // The outline runs from the left end of the base over three tips and two notches to
            // the right end. In a 200 pixel picture r is 20 and head.y is 60, so the base lies at
            // 46 and the middle tip at 24.
            const float base = head.y - 0.7f * r;
            std::vector<glm::vec2> points = {{head.x - r * 0.9f, base},
                                             {head.x - r * 0.95f, base - r * 0.95f},
                                             {head.x - r * 0.45f, base - r * 0.45f},
                                             {head.x, base - r * 1.1f},
                                             {head.x + r * 0.45f, base - r * 0.45f},
                                             {head.x + r * 0.95f, base - r * 0.95f},
                                             {head.x + r * 0.9f, base}};
            canvas.Fill([points](glm::vec2 p) { return Polygon(p, points); }, colour);
            canvas.Fill(
                [=](glm::vec2 p) {
                    return Circle(p, {head.x, base - r * 0.35f}, r * 0.14f);
                },
                glm::vec4(0.85f, 0.1f, 0.2f, 1.0f));
            return;
        }
    }
}

}  // namespace

int SelectedRunnerSkinIndex(const ShopCatalogue& catalogue) {
    return SelectedIndex(game::Constants::s_strPlayerObjectDataString,
                         static_cast<int>(catalogue.runners.size()));
}

int SelectedBallStyleIndex(const ShopCatalogue& catalogue) {
    return SelectedIndex(game::Constants::s_strBallObjectDataString,
                         static_cast<int>(catalogue.balls.size()));
}

// The reference points into `catalogue`, which must outlive it. The list must not be empty,
// because the fallback index 0 is used without a further check.
const RunnerSkin& SelectedRunnerSkin(const ShopCatalogue& catalogue) {
    return catalogue.runners[SelectedRunnerSkinIndex(catalogue)];
}

const BallStyle& SelectedBallStyle(const ShopCatalogue& catalogue) {
    return catalogue.balls[SelectedBallStyleIndex(catalogue)];
}

// The legs are painted before the body so that it covers their upper ends. The trim colour plays
// no part in this picture.
platform::Bitmap RunnerSkinSprite(const RunnerSkin& skin, int size) {
    using namespace platform::shapes;
    platform::SpriteCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const glm::vec4 body = ToVec4(skin.body);
    const glm::vec4 skinTone{0.98f, 0.80f, 0.65f, 1.0f};
    // Legs, body, arms, head: a small figure in running pose.
    canvas.Fill(
        [=](glm::vec2 p) {
            return Segment(p, {s * 0.46f, s * 0.66f}, {s * 0.38f, s * 0.88f}, s * 0.045f);
        },
        Shade(skin.body, 0.6f));
    canvas.Fill(
        [=](glm::vec2 p) {
            return Segment(p, {s * 0.54f, s * 0.66f}, {s * 0.64f, s * 0.86f}, s * 0.045f);
        },
        Shade(skin.body, 0.6f));
    canvas.Fill(
        [=](glm::vec2 p) {
            return RoundedBox(p, {s * 0.5f, s * 0.55f}, {s * 0.12f, s * 0.15f}, s * 0.08f);
        },
        body);
    canvas.Fill(
        [=](glm::vec2 p) {
            return Segment(p, {s * 0.40f, s * 0.47f}, {s * 0.28f, s * 0.60f}, s * 0.035f);
        },
        Shade(skin.body, 0.8f));
    canvas.Fill(
        [=](glm::vec2 p) {
            return Segment(p, {s * 0.60f, s * 0.47f}, {s * 0.72f, s * 0.40f}, s * 0.035f);
        },
        Shade(skin.body, 0.8f));
    // DrawHat gets the same centre and radius as the face, so the hat follows if either changes.
    // It comes last to lie over the head.
    const glm::vec2 head{s * 0.5f, s * 0.30f};
    const float r = s * 0.1f;
    canvas.Fill([=](glm::vec2 p) { return Circle(p, head, r); }, skinTone);
    DrawHat(canvas, skin, head, r);
    return canvas.ToBitmap();
}

platform::Bitmap BallStyleSprite(const BallStyle& style, int size) {
    using namespace platform::shapes;
    platform::SpriteCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    // Centres of a triangle, one ball above two. The nearest pair is 0.4 of the size apart and the
    // radius is 0.17, so the balls do not touch.
    const glm::vec2 centres[3] = {
        {s * 0.5f, s * 0.3f}, {s * 0.3f, s * 0.66f}, {s * 0.7f, s * 0.66f}};
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 c = centres[i];
        const Color colour = style.kinds[i];
        canvas.Fill([=](glm::vec2 p) { return Circle(p, c, s * 0.17f); },
                    [=](glm::vec2 p) {
                        // Lit from the upper left.
                        float t = glm::clamp(
                            glm::length(p - (c - glm::vec2(s * 0.06f))) / (s * 0.22f), 0.0f, 1.0f);
                        // `t` is 0 at the highlight, which sits up and to the left of the centre,
                        // and reaches 1 before the far rim. The colour's share rises from 0.35 to
                        // 1 with it: pure red is (1, 0.65, 0.65) at the highlight and plain red at
                        // the lower right.
                        return glm::mix(glm::vec4(1.0f), ToVec4(colour), 0.35f + 0.65f * t) *
                               glm::vec4(1, 1, 1, 1);
                    });
    }
    return canvas.ToBitmap();
}

}  // namespace scenes
