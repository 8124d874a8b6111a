// The scene panels' frame as the window draws it, read from a grab of the window: the frame's top
// line runs through the middle of the caption, the caption begins 8 pixels from the frame's left
// end, and inside the frame the panel is filled with the window's own colour, so that nothing on
// it (the credit line's label, say) shows as a box of another white.
#include "FormFixture.h"

#include "Buttons.h"
#include "Label.h"
#include "Panel.h"
#include "PictureElement.h"
#include "QtNative.h"

#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>

#include <optional>

namespace {

// Above this darkness a pixel is caption ink: the caption is the window text's colour, the frame a
// light line.
bool isInk(QRgb pixel)
{
    return qGray(pixel) < 96;
}

struct Span {
    int first = -1;
    int last = -1;
    bool found() const { return first >= 0; }
    void add(int at)
    {
        first = found() ? qMin(first, at) : at;
        last = qMax(last, at);
    }
};

struct PanelPicture {
    QImage image;  // the panel's rectangle, from a grab of the whole window
    QRgb window;   // the window's own colour, left of the panel
};

PanelPicture grabPanel(const TmainForm& form, const Panel& panel)
{
    const QImage window = qtWidget(form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect rect(panel.left(), panel.top(), panel.width(), panel.height());
    return {window.copy(rect), window.pixel(panel.left() / 2, panel.top() + panel.height() / 2)};
}

} // namespace

class TestPanelFrame : public QObject {
    Q_OBJECT
private slots:
    void captionSetIntoTheTopLine_data();
    void captionSetIntoTheTopLine();
    void panelFilledWithTheWindowColour();
};

void TestPanelFrame::captionSetIntoTheTopLine_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("panel");
    QTest::newRow("stand, Arial") << QString() << 3;
    QTest::newRow("one direction, Arial") << "Btn_v_odnom" << 0;
    QTest::newRow("opposite directions, Arial") << "Btn_protiv" << 1;
    QTest::newRow("angle, MS Sans Serif") << "Btn_exp" << 2;
}

void TestPanelFrame::captionSetIntoTheTopLine()
{
    QFETCH(QString, button);
    QFETCH(int, panel);
    FormFixture fixture;
    TmainForm& form = *fixture.form;
    if (!button.isEmpty())
        for (PushButton* b : {form.Btn_v_odnom, form.Btn_protiv, form.Btn_exp})
            if (toQString(nameOf(*b)) == button)
                b->click();
    const Panel* shown = std::array{form.GB0, form.GB1, form.GB2, form.GB3}[panel];
    QCOMPARE(shown->width(), 1578);
    const PanelPicture picture = grabPanel(form, *shown);
    const QImage& image = picture.image;

    // The caption's ink, in the panel's top left.
    Span inkRows, inkColumns;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 800; ++x)
            if (isInk(image.pixel(x, y))) {
                inkRows.add(y);
                inkColumns.add(x);
            }
    QVERIFY2(inkRows.found(), "no caption");

    // The frame's top line: the first row that differs from the window's colour all along the
    // panel's right half, well clear of the caption.
    std::optional<int> topLine;
    for (int y = 0; y < 60 && !topLine; ++y) {
        bool line = true;
        for (int x = image.width() / 2; x < image.width() - 20 && line; ++x)
            line = image.pixel(x, y) != picture.window;
        if (line)
            topLine = y;
    }
    QVERIFY2(topLine, "no top line of the frame");
    // The frame's left end: the first column of that line's row that is not the window's colour.
    int leftEnd = 0;
    while (leftEnd < 8 && image.pixel(leftEnd, *topLine + 4) == picture.window)
        ++leftEnd;

    const QString where = QStringLiteral("caption ink rows %1..%2 from column %3, top line at row %4,"
                                         " frame's left end at column %5")
                              .arg(inkRows.first).arg(inkRows.last).arg(inkColumns.first)
                              .arg(*topLine).arg(leftEnd);
    QVERIFY2(*topLine > inkRows.first && *topLine < inkRows.last, qPrintable(where));
    // Through the middle: as far from the ink's top as from its bottom, within a few rows (the
    // ink's descenders and accents are not the caption's height).
    QVERIFY2(qAbs(2 * *topLine - (inkRows.first + inkRows.last)) <= 6, qPrintable(where));
    // The caption begins 8 pixels after the frame's left end: its first ink stands there or a
    // pixel or two further in, by the first letter's own side bearing.
    const int indent = inkColumns.first - leftEnd;
    QVERIFY2(indent >= 8 && indent <= 11, qPrintable(where));
    // The line is broken for the caption and runs on after it.
    QVERIFY2(image.pixel(inkColumns.last + 8, *topLine) != picture.window, qPrintable(where));
}

void TestPanelFrame::panelFilledWithTheWindowColour()
{
    FormFixture fixture;
    TmainForm& form = *fixture.form;
    const PanelPicture picture = grabPanel(form, *form.GB3);
    const QImage& image = picture.image;
    // Inside the frame, between its top line and the city picture (which begins at row 52), the
    // panel shows nothing but its own fill.
    for (int y = 30; y < form.Image8->top(); ++y)
        for (int x = 2; x < form.Image1->left() - 4; ++x)
            if (image.pixel(x, y) != picture.window)
                QFAIL(qPrintable(QStringLiteral("panel pixel (%1, %2) is #%3, the window #%4")
                                     .arg(x).arg(y)
                                     .arg(image.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                     .arg(picture.window & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
    // The credit line's label fills its rectangle with its parent's colour: at its corner, where
    // no letter reaches, it is the panel's fill and the window's colour.
    const Label& credit = *form.Label2;
    QCOMPARE(image.pixel(credit.left(), credit.top()), picture.window);
    QCOMPARE(image.pixel(credit.left() - 3, credit.top() + credit.height() / 2), picture.window);
}

int main(int argc, char** argv)
{
    Application application(argc, argv);
    TestPanelFrame test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_panel_frame.moc"
