// An animated GIF on a scene panel: it shows frame 0 when created and, while Animate is on,
// steps through its frames for ever, each frame staying on screen for its own duration. Off
// keeps the frame shown; on goes on from it.
#pragma once

#include "GraphicControl.h"
#include "PictureData.h"

class Timer;

// How a sprite starts, named at each creation: {.animate = true}.
struct SpriteOptions {
    // Steps through its frames from the start.
    bool animate = false;
};

class Sprite : public GraphicControl {
public:
    // Shows the built-in animation of that name. One that is missing or cannot be decoded is
    // reported as a warning and leaves a sprite of size 0 that never steps.
    Sprite(Control* parent, Text name, int left, int top, SpriteOptions options);
    // Shows an animation decoded elsewhere (tests, benchmarks).
    Sprite(Control* parent, Text name, const FrameSequence& animation, int left, int top,
           SpriteOptions options);

    bool animate() const { return m_animate; }
    void setAnimate(bool on);

    int frameIndex() const { return m_frame; }
    int frameCount() const { return int(m_animation.frames.size()); }

    // One frame step, as the frame clock makes it when the current frame's duration has passed.
    void step();

private:
    void setUp(const FrameSequence& animation, bool animate);
    int currentDuration() const;

    FrameSequence m_animation;
    Timer* m_clock = nullptr;
    int m_frame = 0;
    bool m_animate = false;
};
