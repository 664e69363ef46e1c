/*
 * Supplies the colours and build of the two runner and two enemy looks, and paints one of them as
 * a small standing figure. LookSprite picks a Look, then fills simple shapes on a square canvas:
 * body, hair bun, head, hair cap and, for enemies, brows. The shapes are measured as fractions of
 * `size`, so the figure keeps its proportions when the size changes. Later fills land on top of
 * earlier ones, which makes their order part of the drawing.
 */
#include "scenes/LookSprites.h"

#include "platform/render/SpriteCanvas.h"
#include "state/StaticMethods.h"

namespace scenes {

namespace {

glm::vec4 Vec(const platform::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

Look PlayerLook(int choice) {
    if (choice == 1) {
        return {{0.20f, 0.55f, 0.95f, 1}, {0.30f, 0.20f, 0.12f, 1}, false};
    }
    return {{0.95f, 0.45f, 0.65f, 1}, {0.85f, 0.60f, 0.20f, 1}, true};
}

Look EnemyLook(int choice) {
    if (choice == 1) {
        return {{0.55f, 0.12f, 0.12f, 1}, {0.10f, 0.10f, 0.10f, 1}, false};
    }
    return {{0.35f, 0.15f, 0.45f, 1}, {0.15f, 0.10f, 0.10f, 1}, true};
}

int StoredPlayerLook() {
    return game::StaticMethods::GetInt("PlayerGender");
}

int StoredEnemyLook() {
    return game::StaticMethods::GetInt("EnimyGender");
}

platform::Bitmap LookSprite(int choice, bool enemy, int size) {
    using namespace platform::shapes;
    const Look look = enemy ? EnemyLook(choice) : PlayerLook(choice);
    platform::SpriteCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const float width = look.slender ? 0.11f : 0.15f;
    const glm::vec4 body = Vec(look.body);
    const glm::vec4 hair = Vec(look.hair);
    const glm::vec2 head{s * 0.5f, s * 0.30f};
    canvas.Fill(
        [=](glm::vec2 p) {
            return RoundedBox(p, {s * 0.5f, s * 0.62f}, {s * width, s * 0.22f}, s * 0.08f);
        },
        body);
    // Painted before the head so that the head covers the bun's lower edge. At size 300 the bun's
    // centre is 36 pixels above the head's, with radii 18 and 33, so they overlap by 15.
    if (look.slender) {
        canvas.Fill(
            [=](glm::vec2 p) { return Circle(p, head + glm::vec2(0, -s * 0.12f), s * 0.06f); },
            hair);
    }
    canvas.Fill([=](glm::vec2 p) { return Circle(p, head, s * 0.11f); },
                glm::vec4(0.98f, 0.80f, 0.65f, 1.0f));
    // Comes after the head, or the skin colour would cover the fringe.
    canvas.Fill(
        [=](glm::vec2 p) {
            return RoundedBox(p, head + glm::vec2(0, -s * 0.07f), {s * 0.11f, s * 0.04f},
                              s * 0.04f);
        },
        hair);
    if (enemy) {
        // Angry brows.
        canvas.Fill(
            [=](glm::vec2 p) {
                return Segment(p, head + glm::vec2(-s * 0.07f, -s * 0.02f),
                               head + glm::vec2(-s * 0.02f, s * 0.0f), s * 0.01f);
            },
            glm::vec4(0.1f, 0.1f, 0.1f, 1.0f));
        canvas.Fill(
            [=](glm::vec2 p) {
                return Segment(p, head + glm::vec2(s * 0.07f, -s * 0.02f),
                               head + glm::vec2(s * 0.02f, s * 0.0f), s * 0.01f);
            },
            glm::vec4(0.1f, 0.1f, 0.1f, 1.0f));
    }
    return canvas.ToBitmap();
}

}  // namespace scenes
