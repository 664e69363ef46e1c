#pragma once
// Frame timing, as plain data the engine writes at the start of each frame and the game reads.
// The clock is injected: the window loop feeds measured time, the headless loop 1/60 s a frame.

namespace platform {

struct Time {
    // Scaled seconds since start, and the scaled duration of the last frame. Inside a fixed
    // step deltaTime reads fixedDeltaTime, as physics code expects.
    double time = 0.0;
    float deltaTime = 0.0f;
    // Exponentially smoothed deltaTime, steadier for motion that should not jitter.
    float smoothDeltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double fixedTime = 0.0;

    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    // One frame never advances time by more than this, so a stall does not explode physics.
    float maximumDeltaTime = 1.0f / 3.0f;
    // Frames per second the window loop paces to; -1 means the platform default (60).
    int targetFrameRate = -1;

    long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace platform
