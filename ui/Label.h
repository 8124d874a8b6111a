// A text label that sizes itself to its text, in its own font and colour. Not transparent:
// it fills its rectangle with its parent's colour.
#pragma once

#include <QLabel>

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& text, const QFont& font,
          QPalette::ColorRole textRole, const QColor& textColour, const QPoint& position);

    int left() const { return x(); }
    int top() const { return y(); }
};
