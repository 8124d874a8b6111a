// Frame composition by the disposal rules on a canvas that starts transparent, and frame
// durations with their limits. Each composition case is a small GIF written for it and the
// frames it must show, drawn as text: R, G, B, W for the four fixture colours, '.' for a
// transparent pixel, '|' between rows.
#include "FrameComposer.h"
#include "GifDecoder.h"
#include "GifFixture.h"

#include <QTest>

namespace {

// Builds the expected picture from the text form. The first row sets the width, so all rows must
// be equally long. Every pixel is set, which matters because a new QImage starts uninitialised.
QImage pictureFromText(const QString& text)
{
    const QStringList rows = text.split(QLatin1Char('|'));
    QImage image(int(rows.front().size()), int(rows.size()), QImage::Format_ARGB32_Premultiplied);
    const std::vector<QRgb> palette = fixturePalette();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A character outside RGBW, such as '.', gives -1 and becomes a fully transparent
            // pixel.
            const qsizetype colour = QStringLiteral("RGBW").indexOf(rows[y][x]);
            image.setPixel(x, y, colour < 0 ? 0 : palette[size_t(colour)]);
        }
    }
    return image;
}

// The reverse of pictureFromText, so that a failed comparison prints as readable text. A pixel
// that is neither fully transparent nor exactly a palette colour, alpha included, becomes '?' and
// cannot match an expected picture.
QString textFromPicture(const QImage& image)
{
    const std::vector<QRgb> palette = fixturePalette();
    QString text;
    for (int y = 0; y < image.height(); ++y) {
        if (y > 0)
            text += QLatin1Char('|');
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const auto found = std::find(palette.begin(), palette.end(), pixel);
            text += qAlpha(pixel) == 0 ? QLatin1Char('.')
                : found == palette.end() ? QLatin1Char('?')
                                         : QStringLiteral("RGBW")[found - palette.begin()];
        }
    }
    return text;
}

// The default of -1 means that the frame has no transparent index.
FixtureFrame frame(const QRect& rect, quint8 index, int disposal, int transparentIndex = -1)
{
    FixtureFrame result = solidFrame(rect, index);
    result.disposal = disposal;
    result.transparentIndex = transparentIndex;
    return result;
}

// For frames of more than one colour: indices replaces the solid fill and must hold one entry for
// each pixel of rect, row by row.
FixtureFrame patterned(const QRect& rect, std::vector<quint8> indices, int disposal, int transparentIndex)
{
    FixtureFrame result = frame(rect, 0, disposal, transparentIndex);
    result.indices = std::move(indices);
    return result;
}

// The disposal codes as the GIF format numbers them.
constexpr int unspecified = 0, keep = 1, background = 2, previous = 3;

} // namespace

// Lets QTest store the frame list in a data column and QFETCH read it back. The macro has to stand
// at global scope.
Q_DECLARE_METATYPE(std::vector<FixtureFrame>)

class TestFrameComposition : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls each _data slot first and then runs the slot of the same name once for each
    // row.
    void composition_data();
    void composition();
    void durations_data();
    void durations();
};

// Each entry of shown is the canvas with that frame drawn and before its own disposal, so the
// effect of a disposal is first seen in the next entry.
void TestFrameComposition::composition_data()
{
    QTest::addColumn<std::vector<FixtureFrame>>("frames");
    QTest::addColumn<QStringList>("shown");
    const QRect full(0, 0, 3, 2);

    QTest::newRow("unspecified: the frame stays")
        << std::vector{frame(full, 0, unspecified), frame({1, 0, 1, 1}, 1, unspecified)}
        << QStringList{"RRR|RRR", "RGR|RRR"};
    QTest::newRow("do not dispose: the frame stays")
        << std::vector{frame(full, 0, keep), frame({1, 0, 1, 1}, 1, keep)}
        << QStringList{"RRR|RRR", "RGR|RRR"};
    // Only the frame's own rectangle is cleared. Here the first frame covers the whole canvas, so
    // nothing red is left when the green pair is drawn.
    QTest::newRow("restore to background: the rectangle turns transparent")
        << std::vector{frame(full, 0, background), frame({1, 1, 2, 1}, 1, background), frame({0, 0, 1, 1}, 2, keep)}
        << QStringList{"RRR|RRR", "...|.GG", "B..|..."};
    QTest::newRow("restore to previous: the canvas as before the frame")
        << std::vector{frame(full, 0, keep), frame({0, 0, 2, 1}, 1, previous), frame({2, 1, 1, 1}, 2, keep)}
        << QStringList{"RRR|RRR", "GGR|RRR", "RRR|RRB"};
    QTest::newRow("restore to previous on the first frame: back to transparent")
        << std::vector{frame({0, 0, 1, 1}, 1, previous), frame({1, 0, 1, 1}, 2, keep)}
        << QStringList{"G..|...", ".B.|..."};
    // The second saved canvas must be the one already restored after the first: green is gone from
    // "RBR|.B.", and the last picture has neither green nor blue.
    QTest::newRow("restore to previous twice in a row")
        << std::vector{frame({0, 0, 3, 1}, 0, keep), frame({0, 0, 1, 2}, 1, previous), frame({1, 0, 1, 2}, 2, previous),
                       frame({2, 1, 1, 1}, 3, keep)}
        << QStringList{"RRR|...", "GRR|G..", "RBR|.B.", "RRR|..W"};
    // Index 3 would be white but is the transparent one here, so only the entries 1 and 2 paint:
    // green in the middle of the top row, blue at the start of the lower one.
    QTest::newRow("transparent index leaves the canvas unchanged")
        << std::vector{frame(full, 0, keep), patterned(full, {3, 1, 3, 2, 3, 3}, keep, 3)}
        << QStringList{"RRR|RRR", "RGR|BRR"};
    // The encoder stores background index 0, which is red in this palette, yet pixels no frame has
    // covered are expected to be transparent.
    QTest::newRow("frames at offsets on a clear canvas")
        << std::vector{frame({1, 1, 2, 1}, 2, keep), frame({0, 0, 1, 1}, 1, keep)}
        << QStringList{"...|.BB", "G..|.BB"};
    // Of the 2 x 2 frame at (2, 1) only one pixel lies on the 3 x 2 screen.
    QTest::newRow("a frame reaching past the screen is clipped")
        << std::vector{frame({2, 1, 2, 2}, 1, background), frame({0, 0, 1, 1}, 0, keep)}
        << QStringList{"...|..G", "R..|..."};
    // Clearing is clipped as well: only the two green pixels turn transparent, and the red ones
    // around them stay.
    QTest::newRow("restore to background of a clipped frame")
        << std::vector{frame(full, 0, keep), frame({1, 1, 4, 4}, 1, background), frame({0, 0, 1, 1}, 2, keep)}
        << QStringList{"RRR|RRR", "RRR|RGG", "BRR|R.."};
    // The last frame keeps itself on the canvas; frame 0 shown again after it must not show it.
    QTest::newRow("a last frame with do not dispose")
        << std::vector{frame({0, 0, 1, 1}, 0, background), frame({1, 0, 2, 2}, 1, keep)}
        << QStringList{"R..|...", ".GG|.GG"};
    QTest::newRow("the bird's pattern: every frame alone")
        << std::vector{frame(full, 0, background), frame({1, 0, 2, 1}, 1, background), frame({0, 1, 2, 1}, 2, keep)}
        << QStringList{"RRR|RRR", ".GG|...", "...|BB."};
}

// Sends the frames through the real encoder and decoder, then checks both ways of composing: the
// whole sequence at once, and each frame by itself.
void TestFrameComposition::composition()
{
    QFETCH(std::vector<FixtureFrame>, frames);
    QFETCH(QStringList, shown);
    const GifDecodeResult result = decodeGif(encodeGif({QSize(3, 2), fixturePalette(), frames, {}, 0}));
    // Ends the test with the decoder's message before the result is dereferenced below.
    QVERIFY2(result.gif, qPrintable(result.error));

    const std::vector<QImage> composed = composeFrames(*result.gif);
    // Must come before the loop, which indexes shown by the composed frames; a failed QCOMPARE
    // returns from the test.
    QCOMPARE(composed.size(), size_t(shown.size()));
    for (size_t i = 0; i < composed.size(); ++i) {
        QCOMPARE(composed[i].format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(composed[i].size(), QSize(3, 2));
        QCOMPARE(textFromPicture(composed[i]), shown[qsizetype(i)]);
        // A frame reached by a jump, or frame 0 after the last, is composed from a clear
        // canvas and must look the same as the one reached by stepping.
        QCOMPARE(composeFrame(*result.gif, int(i)), pictureFromText(shown[qsizetype(i)]));
    }
    // An index one past the end or below zero must give a null image.
    QVERIFY(composeFrame(*result.gif, int(composed.size())).isNull());
    QVERIFY(composeFrame(*result.gif, -1).isNull());
}

// A hundredth is 10 ms, and the result is held between 50 and 10000 ms. The rows stand on and next
// to both limits: 5 gives 50 and 6 gives 60, while 1000 and 1001 both give 10000.
void TestFrameComposition::durations_data()
{
    QTest::addColumn<bool>("control");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("milliseconds");

    QTest::newRow("0 hundredths") << true << 0 << 50;
    QTest::newRow("1 hundredth") << true << 1 << 50;
    QTest::newRow("4 hundredths") << true << 4 << 50;
    QTest::newRow("5 hundredths") << true << 5 << 50;
    QTest::newRow("6 hundredths") << true << 6 << 60;
    QTest::newRow("10 hundredths, the stand's sprites") << true << 10 << 100;
    QTest::newRow("25 hundredths, the walkers") << true << 25 << 250;
    QTest::newRow("1000 hundredths") << true << 1000 << 10000;
    QTest::newRow("1001 hundredths") << true << 1001 << 10000;
    // The largest delay the two-byte field can hold.
    QTest::newRow("65535 hundredths") << true << 65535 << 10000;
    // Without the extension no delay is stored in the file, and the lower limit applies as it does
    // for a delay of 0.
    QTest::newRow("no control extension") << false << 0 << 50;
}

void TestFrameComposition::durations()
{
    QFETCH(bool, control);
    QFETCH(int, delay);
    FixtureFrame stored = solidFrame(QRect(0, 0, 1, 1), 0);
    stored.controlExtension = control;
    stored.delay = delay;
    // The last two braces leave out the comment and the loop count, so the control extension is
    // the only one that can be in the file.
    const GifDecodeResult result = decodeGif(encodeGif({QSize(1, 1), fixturePalette(), {stored}, {}, {}}));
    QVERIFY2(result.gif, qPrintable(result.error));
    QTEST(frameDurationMs(result.gif->frames.front()), "milliseconds");
}

// Runs without a GUI application, so no display is needed; QImage works without one.
QTEST_GUILESS_MAIN(TestFrameComposition)
#include "tst_framecomposition.moc"
