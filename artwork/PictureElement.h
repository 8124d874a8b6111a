// A still picture placed on a scene panel or on the window: drawn one to one at its natural
// size, with the GIF's transparent index honoured only when asked for, and stacked among its
// siblings in creation order like every other control.
#pragma once

#include "PictureLibrary.h"

#include <QImage>
#include <QString>
#include <QWidget>

// How an element starts, named at each creation: {.transparent = true, .visible = false}.
struct PictureOptions {
    // The GIF's transparent pixels let the parent and earlier siblings show through.
    bool transparent = false;
    // Its Visible flag.
    bool visible = true;
};

class PictureElement : public QWidget {
public:
    // Shows the built-in picture of that name. A picture that is missing or cannot be decoded
    // is reported with qWarning and leaves an element of size 0.
    PictureElement(QWidget* parent, const QString& name, int left, int top, PictureOptions options);
    // Shows a picture decoded elsewhere (tests, benchmarks).
    PictureElement(QWidget* parent, const QString& name, const StillPicture& picture, int left, int top,
                   PictureOptions options);

    int left() const { return x(); }
    int top() const { return y(); }
    void setLeft(int left) { move(left, y()); }
    void setTop(int top) { move(x(), top); }

    // Its own Visible flag, true even while the parent is not shown.
    bool visible() const { return !isHidden(); }
    bool transparent() const { return m_transparent; }
    // The image as this element draws it.
    const QImage& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setUp(const QString& name, const StillPicture& picture, int left, int top, bool visible);

    bool m_transparent = false;
    QImage m_picture;
};
