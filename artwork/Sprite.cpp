// The sprite. All composed frames are made once at creation; a step only changes which one is
// drawn. The frame clock fires once and is re-armed by every step with the duration of the new
// frame, so a step that fell due while the thread was blocked happens once when events are
// processed again and the next one a full duration later: steps are delayed, never made up.
#include "Sprite.h"

#include "NativeControl.h"
#include "PictureSource.h"
#include "Timer.h"

namespace {

FrameSequence builtInOrEmpty(const Text& name)
{
    Text error;
    std::optional<FrameSequence> animation = builtInAnimation(name, &error);
    if (!animation)
        backend::warn("Sprite " + name + " cannot be shown: " + error);
    return animation.value_or(FrameSequence{});
}

} // namespace

Sprite::Sprite(Control* parent, Text name, int left, int top, SpriteOptions options)
    : Sprite(parent, name, builtInOrEmpty(name), left, top, options)
{
}

Sprite::Sprite(Control* parent, Text name, const FrameSequence& animation, int left, int top,
               SpriteOptions options)
    : GraphicControl(parent, std::move(name), {left, top}, true)
{
    setUp(animation, options.animate);
}

void Sprite::setUp(const FrameSequence& animation, bool animate)
{
    m_animation = animation;
    m_clock = new Timer(this, name() + ".frames", 0, Timer::Repeat::Once);
    m_clock->onTimer = [this] { step(); };
    if (frameCount() > 0)
        setBitmap(m_animation.frames.front());
    else
        setBounds({left(), top(), m_animation.screen.width, m_animation.screen.height});
    setAnimate(animate);
}

void Sprite::setAnimate(bool on)
{
    if (on == m_animate)
        return;
    m_animate = on;
    if (on) {
        if (frameCount() >= 2)
            m_clock->restart(currentDuration());
    } else {
        // A tick that fell due but has not been delivered dies with the stop.
        m_clock->setEnabled(false);
    }
}

void Sprite::step()
{
    if (!m_animate || frameCount() < 2)
        return;
    if (!visible()) {
        // The clock keeps its period while the sprite is hidden; the frame stays.
        m_clock->restart(currentDuration());
        return;
    }
    m_frame = (m_frame + 1) % frameCount();
    // Re-armed before painting so that the painting time does not stretch the period.
    m_clock->restart(currentDuration());
    setBitmap(m_animation.frames[std::size_t(m_frame)]);
    repaintNow();
}

int Sprite::currentDuration() const
{
    return m_animation.durationsMs[std::size_t(m_frame)];
}
