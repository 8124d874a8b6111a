// The shared composition on frames as the Windows decoder hands them over: rectangles as stored,
// reaching past the logical screen or lying wholly outside it (giflib's frames arrive clipped,
// these do not), colour tables of their real size with indices beyond them, and a palette whose
// transparent entry has its alpha cleared. Pictures are drawn as text: R, G, B for the table's
// colours, K for opaque black, '.' for a transparent pixel, '|' between rows.
#include "FrameComposition.h"
#include "PictureBuilding.h"
#include "PictureLimits.h"

#include <QTest>

namespace {

// Alpha is the top byte and is full in all three. They are the table entries 0, 1 and 2 of
// frame().
constexpr std::uint32_t kRed = 0xFFE01010, kGreen = 0xFF10C010, kBlue = 0xFF1010E0;

// The indices cover the whole stored rectangle, including the part beyond the screen, because
// composition expects width x height of them.
IndexedFrame frame(Rect rect, std::uint8_t index, GifDisposal disposal, int transparentIndex = -1)
{
    IndexedFrame made;
    made.rect = rect;
    made.indices.assign(std::size_t(rect.width) * std::size_t(rect.height), index);
    made.colours = {kRed, kGreen, kBlue};
    made.transparentIndex = transparentIndex;
    made.disposal = disposal;
    made.hasControlExtension = true;
    return made;
}

// Only a pixel of exactly 0 becomes '.'. One with zero alpha but colour left in it comes out as
// '?', as does any unexpected colour, and fails the comparison.
QString textOf(const Bitmap& picture)
{
    QString text;
    for (int y = 0; y < picture.height(); ++y) {
        if (y > 0)
            text += QLatin1Char('|');
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint32_t pixel = picture.pixel(x, y);
            text += pixel == 0 ? QLatin1Char('.') : pixel == kRed ? QLatin1Char('R') : pixel == kGreen ? QLatin1Char('G')
                : pixel == kBlue ? QLatin1Char('B') : pixel == 0xFF000000 ? QLatin1Char('K') : QLatin1Char('?');
        }
    }
    return text;
}

constexpr auto keep = GifDisposal::DoNotDispose, background = GifDisposal::RestoreBackground,
               previous = GifDisposal::RestorePrevious;

} // namespace

Q_DECLARE_METATYPE(std::vector<IndexedFrame>)

class TestPictureCore : public QObject {
    Q_OBJECT

private slots:
    void unclippedFrames_data();
    void unclippedFrames();
    void coloursBeyondTheTable();
    void framesThatDoNotFitTheirIndices();
    void jpegSize_data();
    void jpegSize();
};

void TestPictureCore::unclippedFrames_data()
{
    QTest::addColumn<std::vector<IndexedFrame>>("frames");
    QTest::addColumn<QStringList>("shown");

    // Of columns 1 to 4 and rows 1 to 3, the 3 x 2 screen shows columns 1 and 2 of row 1.
    QTest::newRow("past the right and bottom edges")
        << std::vector{frame({1, 1, 4, 3}, 0, keep)} << QStringList{"...|.RR"};
    QTest::newRow("wholly outside the screen")
        << std::vector{frame({0, 0, 3, 2}, 1, keep), frame({5, 7, 2, 2}, 0, background)}
        << QStringList{"GGG|GGG", "GGG|GGG"};
    // The red frame covers nine columns but only (2, 0) is on the screen. That pixel alone is
    // cleared to transparent before the blue one is drawn.
    QTest::newRow("restore to background of the visible part")
        << std::vector{frame({0, 0, 3, 2}, 1, keep), frame({2, 0, 9, 1}, 0, background), frame({0, 1, 1, 1}, 2, keep)}
        << QStringList{"GGG|GGG", "GGR|GGG", "GG.|BGG"};
    // The blue frame changes (1, 1) and (2, 1). Both are green again when the third frame is
    // drawn, so no blue remains in the last picture.
    QTest::newRow("restore to previous of the visible part")
        << std::vector{frame({0, 0, 3, 2}, 1, keep), frame({1, 1, 5, 5}, 2, previous), frame({0, 0, 1, 1}, 0, keep)}
        << QStringList{"GGG|GGG", "GGG|GBB", "RGG|GGG"};
}

void TestPictureCore::unclippedFrames()
{
    QFETCH(std::vector<IndexedFrame>, frames);
    QFETCH(QStringList, shown);
    const IndexedGif gif{{3, 2}, frames};
    const std::vector<Bitmap> composed = composeFrames(gif);
    QCOMPARE(composed.size(), size_t(shown.size()));
    for (size_t i = 0; i < composed.size(); ++i) {
        QCOMPARE(textOf(composed[i]), shown[qsizetype(i)]);
        // Composing one frame on its own must give the same picture as its place in the full list,
        // disposal of the earlier frames included.
        QCOMPARE(textOf(composeFrame(gif, int(i))), shown[qsizetype(i)]);
    }
}

void TestPictureCore::coloursBeyondTheTable()
{
    // A two-entry table whose second entry came with its alpha cleared, and indices 0 to 3 with
    // 1 the transparent one.
    IndexedFrame stored = frame({0, 0, 4, 1}, 0, keep, 1);
    stored.indices = {0, 1, 2, 3};
    // Masking clears the alpha of the green entry but keeps its colour, so the opaque picture can
    // still recover it.
    stored.colours = {kRed, kGreen & 0x00FFFFFF};
    const Picture picture = stillPicture({{4, 1}, {stored}});
    QVERIFY(picture.hasTransparentIndex);
    // Index 1 is transparent, and 2 and 3 have no colour. The opaque picture shows the same pixels
    // as green with its alpha restored, and as black.
    QCOMPARE(textOf(picture.image), QStringLiteral("R..."));
    QCOMPARE(textOf(picture.opaque), QStringLiteral("RGKK"));
    QVERIFY(picture.image.hasAlpha());
    QVERIFY(!picture.opaque.hasAlpha());

    // With no transparent index the still picture is itself opaque, so indices 2 and 3 turn black.
    // composeFrame() on the same data leaves them transparent.
    stored.transparentIndex = -1;
    const Picture opaque = stillPicture({{4, 1}, {stored}});
    QCOMPARE(textOf(opaque.image), QStringLiteral("RGKK"));
    QCOMPARE(textOf(composeFrame({{4, 1}, {stored}}, 0)), QStringLiteral("RG.."));
}

void TestPictureCore::framesThatDoNotFitTheirIndices()
{
    IndexedFrame stored = frame({0, 0, 2, 2}, 0, keep);
    // Three indices are left for four pixels. Composition must throw rather than read past the
    // end.
    stored.indices.pop_back();
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, composeFrames({{2, 2}, {stored}}));
}

void TestPictureCore::jpegSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");

    // Start of image, then an APP0 segment whose length of 16 includes its own two bytes. The
    // reader has to skip it to reach the frame header.
    const QByteArray app0 = QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000");
    // After the marker, the length and the precision byte comes the height, before the width:
    // 0x012c is 300 and 0x04b0 is 1200.
    const QByteArray sof = QByteArray::fromHex("ffc0001108012c04b003012200021101031101");
    QTest::newRow("baseline after JFIF") << app0 + sof << QSize(1200, 300);
    QTest::newRow("progressive") << app0 + QByteArray(sof).replace(1, 1, "\xc2") << QSize(1200, 300);
    // 0xc4 lies among the frame header markers 0xc0 to 0xcf but marks a Huffman table, so it has
    // to be skipped by its length.
    QTest::newRow("a Huffman table is not a frame") << app0 + QByteArray::fromHex("ffc4000300") + sof
                                                    << QSize(1200, 300);
    // Six bytes end after the first half of the height, so no size can be read.
    QTest::newRow("cut inside the frame header") << app0 + sof.left(6) << QSize(-1, -1);
    QTest::newRow("no start of image") << sof << QSize(-1, -1);
}

void TestPictureCore::jpegSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    const std::optional<Size> read = readJpegSize(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                  std::size_t(bytes.size()));
    // QSize(-1, -1) is not valid and stands for the rows in which no size may be returned.
    QCOMPARE(read.has_value(), size.isValid());
    if (read)
        QCOMPARE(QSize(read->width, read->height), size);
}

QTEST_GUILESS_MAIN(TestPictureCore)
#include "tst_picturecore.moc"
