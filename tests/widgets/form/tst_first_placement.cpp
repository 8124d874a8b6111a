// The window's first place when the window manager has announced its frame before the first
// show: the client gets the size and place that make the announced frame the wanted outer
// rectangle, so the window can be mapped there; and the checks after the show, which see no
// frame yet, leave it there instead of moving the client onto the frame's place.
#include "WindowPlacement.h"

#include <QTest>
#include <QWidget>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QMargins>)

namespace {

const QSize OuterSize(1600, 500);
const QSize SmallestClient(1584, 462);
const QPoint FrameTopLeft(0, 200);

} // namespace

class TestFirstPlacement : public QObject {
    Q_OBJECT
private slots:
    void clientBeforeTheFirstShow_data();
    void clientBeforeTheFirstShow();
};

void TestFirstPlacement::clientBeforeTheFirstShow_data()
{
    QTest::addColumn<std::optional<QMargins>>("announced");
    QTest::addColumn<QRect>("client");
    QTest::newRow("openbox: 1 px border, 19 px title bar")
        << std::optional(QMargins(1, 20, 1, 1)) << QRect(1, 220, 1598, 479);
    QTest::newRow("icewm: 5 px border, 19 px title bar")
        << std::optional(QMargins(5, 24, 5, 5)) << QRect(5, 224, 1590, 471);
    QTest::newRow("a frame of nothing") << std::optional(QMargins()) << QRect(0, 200, 1600, 500);
    // The client never gets smaller than its controls: the frame then stands larger, but where
    // it was asked to.
    QTest::newRow("a frame too thick for the controls")
        << std::optional(QMargins(40, 60, 40, 40)) << QRect(40, 260, 1584, 462);
    // Nothing announced: the client stands where the frame will, to be put right once the
    // window manager has framed it.
    QTest::newRow("no frame announced") << std::optional<QMargins>() << QRect(0, 200, 1600, 500);
}

void TestFirstPlacement::clientBeforeTheFirstShow()
{
    QFETCH(std::optional<QMargins>, announced);
    QFETCH(QRect, client);
    // Frameless, so that Qt's offscreen platform gives it no frame of its own after the show.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(SmallestClient);
    WindowPlacement placement(&window);
    placement.setOuterSize(OuterSize, SmallestClient);
    if (announced)
        placement.setAnnouncedFrame(*announced);
    placement.placeOnFirstShow(FrameTopLeft);
    QCOMPARE(window.geometry(), client);

    // Shown on a platform that never frames it: the checks that follow the show keep it there.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300);
    QCOMPARE(window.geometry(), client);
}

QTEST_MAIN(TestFirstPlacement)
#include "tst_first_placement.moc"
