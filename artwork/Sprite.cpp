// The sprite. All composed frames are made once at creation; a step only changes which one is
// drawn. The frame timer is single-shot and re-armed by every step with the duration of the new
// frame, so a step that fell due while the thread was blocked happens once when events are
// processed again and the next one a full duration later: steps are delayed, never made up.
#include "Sprite.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtDebug>

Sprite::Sprite(QWidget* parent, const QString& name, int left, int top, SpriteOptions options)
    : QWidget(parent)
{
    QString error;
    const std::optional<Animation> animation = loadAnimation(name, &error);
    if (!animation)
        qWarning("Sprite %s cannot be shown: %s", qUtf8Printable(name), qUtf8Printable(error));
    setUp(name, animation.value_or(Animation{}), left, top, options.animate);
}

Sprite::Sprite(QWidget* parent, const QString& name, const Animation& animation, int left, int top,
               SpriteOptions options)
    : QWidget(parent)
{
    setUp(name, animation, left, top, options.animate);
}

void Sprite::setUp(const QString& name, const Animation& animation, int left, int top, bool animate)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animation = animation;
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
    setGeometry(left, top, m_animation.screen.width(), m_animation.screen.height());
    setAnimate(animate);
}

void Sprite::setAnimate(bool on)
{
    if (on == m_animate)
        return;
    m_animate = on;
    if (on) {
        if (frameCount() >= 2)
            m_timer.start(currentDuration());
    } else {
        // A timeout that fell due but has not been delivered dies with the timer.
        m_timer.stop();
        update();
    }
}

QImage Sprite::currentImage() const
{
    return frameCount() > 0 ? m_animation.composed[size_t(m_frame)] : QImage();
}

void Sprite::step()
{
    if (!m_animate || frameCount() < 2)
        return;
    if (isHidden()) {
        // The clock keeps its period while the sprite is hidden; the frame stays.
        m_timer.start(currentDuration());
        return;
    }
    m_frame = (m_frame + 1) % frameCount();
    // Re-armed before painting so that the painting time does not stretch the period.
    m_timer.start(currentDuration());
    repaint();
}

int Sprite::currentDuration() const
{
    return m_animation.durationsMs[size_t(m_frame)];
}

void Sprite::paintEvent(QPaintEvent* event)
{
    if (frameCount() == 0)
        return;
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), m_animation.composed[size_t(m_frame)], event->rect());
}
