// An animated GIF on a scene panel: it shows frame 0 when created and, while Animate is on,
// steps through its frames for ever, each frame staying on screen for its own duration. Off
// keeps the frame shown; on goes on from it.
#pragma once

#include "PictureLibrary.h"

#include <QString>
#include <QTimer>
#include <QWidget>

// How a sprite starts, named at each creation: {.animate = true}.
struct SpriteOptions {
    // Steps through its frames from the start.
    bool animate = false;
};

class Sprite : public QWidget {
public:
    // Shows the built-in animation of that name. One that is missing or cannot be decoded is
    // reported with qWarning and leaves a sprite of size 0 that never steps.
    Sprite(QWidget* parent, const QString& name, int left, int top, SpriteOptions options);
    // Shows an animation decoded elsewhere (tests, benchmarks).
    Sprite(QWidget* parent, const QString& name, const Animation& animation, int left, int top,
           SpriteOptions options);

    int left() const { return x(); }
    int top() const { return y(); }
    void setLeft(int left) { move(left, y()); }
    void setTop(int top) { move(x(), top); }

    bool animate() const { return m_animate; }
    void setAnimate(bool on);

    int frameIndex() const { return m_frame; }
    int frameCount() const { return int(m_animation.composed.size()); }
    // The composed image of the frame now shown (null for an empty sprite).
    QImage currentImage() const;

    // One frame step, as the frame timer makes it when the current frame's duration has passed.
    void step();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setUp(const QString& name, const Animation& animation, int left, int top, bool animate);
    int currentDuration() const;

    Animation m_animation;
    QTimer m_timer;
    int m_frame = 0;
    bool m_animate = false;
};
