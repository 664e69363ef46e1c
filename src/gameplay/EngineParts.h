#pragma once
// Gameplay code needs physics, rendering, animation, the UI toolkit and the sound player. While
// those engine parts are still arriving, files that use them compile only once all are present,
// so the rest of the game keeps building.

#if __has_include("platform/physics/Rigidbody.h") &&                              \
                  __has_include(                                                  \
                      "platform/render/MeshRenderer.h") &&                        \
                      __has_include("platform/anim/Animator.h") &&                \
                                    __has_include("platform/ui/EventSystem.h") && \
                                                  __has_include("feedback/SoundControler.h")
#define JR_HAS_ENGINE_PARTS 1
#else
#define JR_HAS_ENGINE_PARTS 0
#endif
