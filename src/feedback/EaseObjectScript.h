#pragma once
// Tweens: timed routines that move an object (EasyEase) or resize it (EasyEaseSize) from a start
// value to an end value over a duration, along an easing curve chosen by name.
//
// A tween first waits waitTime seconds of scaled time (at least until the next frame; a negative
// or NaN wait counts as 0). Then, once a frame while the elapsed time is below the duration, it
// writes start + (end - start) * progress, where progress is the curve at the elapsed time,
// unclamped so back and elastic curves overshoot; the frame's scaled time is added after each
// write. One frame after the last eased write it writes the end value exactly and ends. At a
// steady frame time f that is ceil(duration / f) eased writes, then the end write: elapsed time
// is summed in double and counts as reached within 1e-5 s, so thirty steps of 1/60 reach 0.5.
//
// A name the tween does not accept gives no curve: the object holds its start value for the
// duration and then jumps to the end value. The two tweens accept different names:
//   EasyEase:     BounceEaseOut, BounceEaseIn, BackEaseOut, StrongEaseOut, LinearEaseNone,
//                 StrongEaseIn, BackEaseIn
//   EasyEaseSize: StrongEaseOut, BackEaseOut, StrongEaseIn, BackEaseIn, ElasticEaseIn,
//                 ElasticEaseOut
//
// The tween belongs to the component that runs it and stops, without the end write, when that
// component is destroyed or its object deactivated. If the tweened object is destroyed the
// writes are skipped and the tween runs out its time. Each tween is one coroutine frame,
// allocated when it is made; nothing is allocated per frame.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace game {

class EaseObjectScript {
  public:
    EaseObjectScript() = delete;

    // Starts a position tween on `owner` (the caller passes itself). localPos true tweens the
    // local position (relative to the parent, so it follows the parent's motion), false the
    // world position.
    static platform::RoutineHandle EasyEase(platform::Component& owner,
                                            platform::Ref<platform::SceneObject> obj,
                                            platform::Vector3 startPos, platform::Vector3 endPos,
                                            float duration, float waitTime,
                                            const std::string& easeType, bool localPos);
    // Starts a local-scale tween on `owner`.
    static platform::RoutineHandle EasyEaseSize(platform::Component& owner,
                                                platform::Ref<platform::SceneObject> obj,
                                                platform::Vector3 startSize,
                                                platform::Vector3 endSize, float duration,
                                                float waitTime, const std::string& easeType);

    // The same tweens as routines not yet started, for the caller's StartRoutine. They run on
    // the clock of obj's engine; for an object that is already gone they are empty routines,
    // which start as nothing.
    static platform::Routine EasyEase(platform::Ref<platform::SceneObject> obj,
                                      platform::Vector3 startPos, platform::Vector3 endPos,
                                      float duration, float waitTime, const std::string& easeType,
                                      bool localPos);
    static platform::Routine EasyEaseSize(platform::Ref<platform::SceneObject> obj,
                                          platform::Vector3 startSize, platform::Vector3 endSize,
                                          float duration, float waitTime,
                                          const std::string& easeType);
};

}  // namespace game
