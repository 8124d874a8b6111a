// Decoding a picture for a picture element or a sprite: what a still GIF or JPEG becomes under
// the transparency rule (transparent pixels only with a transparent index and Transparent on,
// otherwise the whole rectangle in its table colours), the animation a sprite gets, and the
// pictures that cannot be shown, each refused with a reason.
#include "GifFixture.h"
#include "QtPictureImages.h"
#include "PictureSource.h"

#include <QBuffer>
#include <QTest>

namespace {

// Builds small GIF and JPEG files in memory, so that their colours, delays and damage are known
// exactly, and feeds them to the decoders; the last two tests look pictures up by name instead.
// Results come back as optionals with the reason for a failure in a separate error string, so the
// tests check the optional before they look inside it and print the error when a decode fails. A
// slot ending in _data supplies the rows for the slot it is named after, and its column names and
// types must match the QFETCH lines there.
QByteArray jpegBytes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 220));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return buffer.data();
}

// 2 x 1: colour 0, then colour 3, which is the transparent index when there is one.
QByteArray stillGif(int transparentIndex)
{
    // Both pixels start as colour 0, so only the second is changed. Index 3 needs a palette of at
    // least four entries, here and in transparencyRule_data().
    FixtureFrame frame = solidFrame(QRect(0, 0, 2, 1), 0);
    frame.indices[1] = 3;
    // -1 stands for no transparent index.
    frame.transparentIndex = transparentIndex;
    return encodeGif({QSize(2, 1), fixturePalette(), {frame}, "still", {}});
}

} // namespace

class TestPictureLibrary : public QObject {
    Q_OBJECT

private slots:
    void transparencyRule_data();
    void transparencyRule();
    void animation();
    void refusals_data();
    void refusals();
    void unknownName();
    void builtInPicturesAreDecodedOnce();
};

void TestPictureLibrary::transparencyRule_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("drawnWithAlpha");
    QTest::addColumn<QRgb>("secondPixel");

    const QRgb fourth = fixturePalette()[3];
    // The one row that expects alpha. The second row catches a rule that looks at the index alone,
    // the third a rule that looks at the flag alone.
    QTest::newRow("transparent index, Transparent on") << stillGif(3) << true << true << QRgb(0);
    QTest::newRow("transparent index, Transparent off") << stillGif(3) << false << false << fourth;
    QTest::newRow("no transparent index, Transparent on") << stillGif(-1) << true << false << fourth;
    QTest::newRow("no transparent index, Transparent off") << stillGif(-1) << false << false << fourth;
}

void TestPictureLibrary::transparencyRule()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, transparent);
    QFETCH(bool, drawnWithAlpha);
    QFETCH(QRgb, secondPixel);
    QString error;
    const std::optional<StillPicture> picture = decodeStillPicture(bytes, &error);
    QVERIFY2(picture, qPrintable(error));
    const QImage& drawn = picture->drawn(transparent);
    QCOMPARE(drawn.size(), QSize(2, 1));
    QCOMPARE(drawn.format(), drawnWithAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QCOMPARE(drawn.pixel(0, 0), fixturePalette()[0]);
    // A fully transparent pixel reads back as 0, alpha included. From an RGB32 image
    // QImage::pixel() reports alpha 255, so the palette entries compared here must be opaque.
    QCOMPARE(drawn.pixel(1, 0), secondPixel);
}

void TestPictureLibrary::animation()
{
    FixtureFrame first = solidFrame(QRect(0, 0, 2, 2), 0);
    // GIF delays count hundredths of a second, so 25 becomes 250 ms. Disposal 2 clears the frame's
    // rectangle before the next frame is drawn.
    first.delay = 25;
    first.disposal = 2;
    FixtureFrame second = solidFrame(QRect(1, 1, 1, 1), 1);
    // Taken literally this is 10 ms, but the duration expected below is 50: a very short delay is
    // raised.
    second.delay = 1;
    QString error;
    const std::optional<Animation> animation =
        decodeAnimation(encodeGif({QSize(2, 2), fixturePalette(), {first, second}, "walker", 0}), &error);
    QVERIFY2(animation, qPrintable(error));
    QCOMPARE(animation->screen, QSize(2, 2));
    QCOMPARE(animation->durationsMs, (std::vector<int>{250, 50}));
    QCOMPARE(animation->composed.size(), size_t(2));
    // The first frame painted all four pixels and was then cleared, and the second paints (1, 1)
    // alone. If the disposal were ignored, colour 0 would still be here.
    QCOMPARE(animation->composed[1].pixel(0, 0), QRgb(0));
    QCOMPARE(animation->composed[1].pixel(1, 1), fixturePalette()[1]);

    const std::optional<StillPicture> jpeg = decodeStillPicture(jpegBytes(QSize(40, 24)), &error);
    QVERIFY2(jpeg, qPrintable(error));
    QCOMPARE(jpeg->image.size(), QSize(40, 24));
    // A JPEG has no transparent index, so asking for transparency must still give the opaque
    // format.
    QCOMPARE(jpeg->drawn(true).format(), QImage::Format_RGB32);
    QVERIFY(!jpeg->hasTransparentIndex);
}

void TestPictureLibrary::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QByteArray jpeg = jpegBytes(QSize(16, 16));
    // Empty input is refused with the GIF message rather than one of its own.
    QTest::newRow("nothing") << QByteArray() << "not a GIF file";
    // Four bytes keep the start-of-image marker and the marker after it, enough for the data to be
    // treated as a JPEG, so the reason is the JPEG one and not "not a GIF file".
    QTest::newRow("JPEG signature and nothing else") << jpeg.left(4) << "JPEG data cannot be decoded";
    QTest::newRow("JPEG cut in its headers") << jpeg.left(100) << "JPEG data cannot be decoded";
    QTest::newRow("GIF cut short") << stillGif(3).chopped(4) << "truncated";
}

void TestPictureLibrary::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QString error;
    QVERIFY(!decodeStillPicture(bytes, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void TestPictureLibrary::unknownName()
{
    QString error;
    QVERIFY(!loadStillPicture(QStringLiteral("Img_missing"), &error));
    QCOMPARE(error, QStringLiteral("no picture named Img_missing is built into the program"));
    QVERIFY(!loadAnimation(QStringLiteral("Rx_missing"), &error));
    // Only the name has to appear in this message, while the still picture's wording is compared
    // in full.
    QVERIFY(error.contains(QLatin1String("Rx_missing")));
}

void TestPictureLibrary::builtInPicturesAreDecodedOnce()
{
    // Every element of a name gets the same pixels, not a copy of its own.
    const std::optional<Picture> first = builtInPicture("Img_plat");
    const std::optional<Picture> second = builtInPicture("Img_plat");
    QVERIFY(first && second);
    QVERIFY(first->image.pixels() == second->image.pixels());
    QVERIFY(first->opaque.pixels() == second->opaque.pixels());
    const std::optional<FrameSequence> bird = builtInAnimation("Rx_pt");
    const std::optional<FrameSequence> again = builtInAnimation("Rx_pt");
    QVERIFY(bird && again);
    QCOMPARE(bird->frames.size(), again->frames.size());
    // The size comparison above leaves the test on a mismatch, so i is a valid index into both
    // sequences.
    for (size_t i = 0; i < bird->frames.size(); ++i)
        QVERIFY(bird->frames[i].pixels() == again->frames[i].pixels());

    Text error;
    QVERIFY(!builtInPicture("Img_missing", &error));
    QCOMPARE(error, Text("no picture named Img_missing is built into the program"));
}

QTEST_GUILESS_MAIN(TestPictureLibrary)
#include "tst_picturelibrary.moc"
