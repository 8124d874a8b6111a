// The arithmetic behind the window's outer size: what the window manager's frame adds, and the
// frame that is not yet known. A window manager creates the frame as a 1 x 1 window and sizes it
// a moment later; reading the frame in that moment must not make the window twice as large. And
// a frame far thicker than the window was laid out for must not cut off its controls.
#include "WindowPlacement.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QSize>)

class TestFrameArithmetic : public QObject {
    Q_OBJECT
private slots:
    void clientSizeForTheOuterSize_data();
    void clientSizeForTheOuterSize();
};

void TestFrameArithmetic::clientSizeForTheOuterSize_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("client");
    QTest::addColumn<std::optional<QSize>>("extra");
    QTest::addColumn<std::optional<QSize>>("clientSize");

    const QRect client(0, 200, 1600, 500);
    QTest::newRow("no window manager: no frame")
        << client << client << std::optional(QSize(0, 0)) << std::optional(QSize(1600, 500));
    QTest::newRow("border and title bar")
        << QRect(-1, 180, 1602, 521) << client << std::optional(QSize(2, 21))
        << std::optional(QSize(1598, 479));
    QTest::newRow("frame just created, 1 x 1")
        << QRect(-1, 180, 1, 1) << client << std::optional<QSize>() << std::optional<QSize>();
    QTest::newRow("frame sized in one direction only")
        << QRect(-1, 180, 1602, 1) << client << std::optional<QSize>() << std::optional<QSize>();
    QTest::newRow("client already shrunk to fit")
        << QRect(-1, 180, 1600, 500) << QRect(0, 200, 1598, 479) << std::optional(QSize(2, 21))
        << std::optional(QSize(1598, 479));
    QTest::newRow("the frame the window was laid out for")
        << QRect(-8, 169, 1616, 538) << client << std::optional(QSize(16, 38))
        << std::optional(QSize(1584, 462));
    QTest::newRow("frame with an invisible shadow: the controls keep their room")
        << QRect(-38, 141, 1676, 597) << client << std::optional(QSize(76, 97))
        << std::optional(QSize(1584, 462));
}

void TestFrameArithmetic::clientSizeForTheOuterSize()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, client);
    QFETCH(std::optional<QSize>, extra);
    QFETCH(std::optional<QSize>, clientSize);

    QCOMPARE(FrameArithmetic::frameExtra(frame, client), extra);
    QCOMPARE(FrameArithmetic::clientSizeFor(QSize(1600, 500), QSize(1584, 462), frame, client),
             clientSize);
}

QTEST_APPLESS_MAIN(TestFrameArithmetic)
#include "tst_frame_arithmetic.moc"
