/*
 * Turns a curve name into a function pointer and drives it with a coroutine that writes one vector
 * of a scene object per frame. All four public functions end in the same Tween routine and differ
 * in the name table searched, the transform property written and the source of the clock. The
 * overloads with an owner take the owner's clock and start the routine at once; the others go
 * through MakeTween, which asks the object's engine for the clock and leaves starting to the
 * caller.
 */
#include "feedback/EaseObjectScript.h"

#include "feedback/EasingScripts.h"
#include "platform/core/Engine.h"

namespace game {

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::Time;
using platform::Vector3;

using EaseCurve = float (*)(float t, float b, float c, float d);

struct NamedCurve {
    const char* name;
    EaseCurve curve;
};

const NamedCurve kPositionCurves[] = {
    {"BounceEaseOut", &EasingScripts::BounceEaseOut},
    {"BounceEaseIn", &EasingScripts::BounceEaseIn},
    {"BackEaseOut", &EasingScripts::BackEaseOut},
    {"StrongEaseOut", &EasingScripts::StrongEaseOut},
    {"LinearEaseNone", &EasingScripts::LinearEaseNone},
    {"StrongEaseIn", &EasingScripts::StrongEaseIn},
    {"BackEaseIn", &EasingScripts::BackEaseIn},
};

const NamedCurve kSizeCurves[] = {
    {"StrongEaseOut", &EasingScripts::StrongEaseOut},
    {"BackEaseOut", &EasingScripts::BackEaseOut},
    {"StrongEaseIn", &EasingScripts::StrongEaseIn},
    {"BackEaseIn", &EasingScripts::BackEaseIn},
    {"ElasticEaseIn", &EasingScripts::ElasticEaseIn},
    {"ElasticEaseOut", &EasingScripts::ElasticEaseOut},
};

// Exact, case-sensitive match, first hit wins. N is deduced from the table, so a new row needs no
// count changed. Null for an unknown or empty name is a valid result that Tween handles.
template <size_t N>
EaseCurve FindCurve(const NamedCurve (&curves)[N], const std::string& name) {
    for (const NamedCurve& named : curves) {
        if (name == named.name) {
            return named.curve;
        }
    }
    return nullptr;
}

enum class TweenTarget { WorldPosition, LocalPosition, LocalScale };

// There is no default case: a new TweenTarget value writes nothing until it gets a case here.
void Write(SceneObject& object, TweenTarget target, const Vector3& value) {
    platform::Transform& t = object.GetTransform();
    switch (target) {
        case TweenTarget::WorldPosition:
            t.SetPosition(value);
            break;
        case TweenTarget::LocalPosition:
            t.SetLocalPosition(value);
            break;
        case TweenTarget::LocalScale:
            t.SetLocalScale(value);
            break;
    }
}

// Same tolerance as the routine scheduler's waits: sums of float frame steps fall a hair short.
constexpr double kReachedTolerance = 1e-5;

// The curve is resolved once, when the tween is made; the name cannot change afterwards.
platform::Routine Tween(const Time& time, Ref<SceneObject> obj, Vector3 start, Vector3 end,
                        float duration, float waitTime, EaseCurve curve, TweenTarget target) {
    // NaN fails the comparison as well, so it becomes 0 just as a wait of -2 does.
    co_await platform::WaitForSeconds{waitTime > 0.0f ? waitTime : 0.0f};
    double elapsed = 0.0;
    // Stays 0 when there is no curve, which makes the write below repeat the start value.
    float progress = 0.0f;
    // The first pass samples the curve at 0. With a linear curve from 10 to 20, a duration of 0.1
    // and frames of 0.04, the writes are 10, 14, 18 and then the end value 20. A duration of 0 or
    // less skips the loop, so the end value is written right after the wait.
    while (elapsed + kReachedTolerance < duration) {
        if (curve) {
            progress = curve(static_cast<float>(elapsed), 0.0f, 1.0f, duration);
        }
        // Looked up again on each pass because the object can be destroyed while the routine is
        // suspended; do not carry the raw pointer across a co_await.
        if (SceneObject* o = obj.Get()) {
            Write(*o, target, start + (end - start) * progress);
        }
        // The routine holds a reference to the clock, not a copy, so it reads the current frame's
        // step here; the clock must outlive the routine.
        elapsed += time.deltaTime;
        co_await platform::NextFrame{};
    }
    if (SceneObject* o = obj.Get()) {
        Write(*o, target, end);
    }
}

// An ordinary function, not a coroutine, so the object is checked at the call and not at the first
// resume.
platform::Routine MakeTween(Ref<SceneObject> obj, Vector3 start, Vector3 end, float duration,
                            float waitTime, EaseCurve curve, TweenTarget target) {
    SceneObject* o = obj.Get();
    if (!o) {
        return {};
    }
    return Tween(o->GetEngine().GetTime(), obj, start, end, duration, waitTime, curve, target);
}

}  // namespace

// The name is resolved before the routine exists, so easeType need only live for this call.
platform::RoutineHandle EaseObjectScript::EasyEase(platform::Component& owner, Ref<SceneObject> obj,
                                                   Vector3 startPos, Vector3 endPos, float duration,
                                                   float waitTime, const std::string& easeType,
                                                   bool localPos) {
    return owner.StartRoutine(
        Tween(owner.GetTime(), obj, startPos, endPos, duration, waitTime,
              FindCurve(kPositionCurves, easeType),
              localPos ? TweenTarget::LocalPosition : TweenTarget::WorldPosition));
}

platform::RoutineHandle EaseObjectScript::EasyEaseSize(platform::Component& owner,
                                                       Ref<SceneObject> obj, Vector3 startSize,
                                                       Vector3 endSize, float duration,
                                                       float waitTime,
                                                       const std::string& easeType) {
    return owner.StartRoutine(Tween(owner.GetTime(), obj, startSize, endSize, duration, waitTime,
                                    FindCurve(kSizeCurves, easeType), TweenTarget::LocalScale));
}

platform::Routine EaseObjectScript::EasyEase(Ref<SceneObject> obj, Vector3 startPos, Vector3 endPos,
                                             float duration, float waitTime,
                                             const std::string& easeType, bool localPos) {
    return MakeTween(obj, startPos, endPos, duration, waitTime,
                     FindCurve(kPositionCurves, easeType),
                     localPos ? TweenTarget::LocalPosition : TweenTarget::WorldPosition);
}

platform::Routine EaseObjectScript::EasyEaseSize(Ref<SceneObject> obj, Vector3 startSize,
                                                 Vector3 endSize, float duration, float waitTime,
                                                 const std::string& easeType) {
    return MakeTween(obj, startSize, endSize, duration, waitTime, FindCurve(kSizeCurves, easeType),
                     TweenTarget::LocalScale);
}

}  // namespace game
