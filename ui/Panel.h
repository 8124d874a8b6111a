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

};
