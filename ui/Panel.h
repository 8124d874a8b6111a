// A scene panel: a group box with its own caption font and colour, shown by its width alone
// (full width or 0). At width 0 nothing of it is seen or clickable, while its contents keep
// their positions, visibility and motion.
#pragma once

#include <QGroupBox>

class Panel : public QGroupBox {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
          const QRect& geometry);

    int left() const { return x(); }
    void setWidth(int width);

    // Repaints are composed off the screen and copied in one step. Qt's backing store already
    // works that way for every widget; the flag records that the program asked for it, which
    // it never takes back.
    bool doubleBuffered() const { return m_doubleBuffered; }
    void setDoubleBuffered(bool on) { m_doubleBuffered = on; }

protected:
    // A group box normally hands focus on to its first child. The window parks the keyboard
    // focus on a panel so that no button holds it; keep it there.
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_doubleBuffered = false;
};
