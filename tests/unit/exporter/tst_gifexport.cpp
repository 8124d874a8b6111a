// The GIF files the exporter writes, read back with giflib: the block layout the program relies
// on, the pixels and their transparency, the fixed colours, colour reduction and determinism.
#include "ExporterFixtures.h"
#include "GifReadBack.h"

#include "Exporter.h"
#include "SvgRenderer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <set>

using namespace ArtworkExport;

// Exports fixture pictures in memory, parses the GIF bytes back and compares them with
// hand-written tables. Each test slot takes its rows from the function of the same name ending in
// _data, so column names and types must agree between the two. The slots that look inside a GIF
// get it through exported(), while the last two compare raw bytes and work with files in temporary
// directories. Nothing is kept between slots, so they can run in any order.
struct FrameGeometry
{
    // The order matters because the tables fill it by position: { 4, 2, 10, 6, 10, 1 } is a 10 x 6
    // frame at 4,2 with delay 10 and disposal 1.
    int left, top, width, height, delay, disposal;
};
// A list of frames travels through the test table inside a QVariant, which needs the type to be
// known to Qt's meta-object system.
Q_DECLARE_METATYPE(QList<FrameGeometry>)

namespace {

// Takes the bytes straight from buildPicture(), so the tests using it need no output directory.
ReadGif exported(const std::string &name)
{
    return readGif(buildPicture(goodFixtures(), name).bytes);
}

// The largest difference in any one channel, not a sum: (10, 20, 30) against (12, 15, 30) gives 5.
int channelDifference(const Rgb &a, const Rgb &b)
{
    return std::max({ std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b) });
}

} // namespace

class TestGifExport : public QObject
{
    Q_OBJECT

private slots:
    void structure_data();
    void structure();
    void pixels_data();
    void pixels();
    void fixedColoursKept_data();
    void fixedColoursKept();
    void reduction_data();
    void reduction();
    void deterministic_data();
    void deterministic();
    void failedExportKeepsOldFile();
};

void TestGifExport::structure_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("colours");
    // -1 stands for a picture without a transparent index. structure() then expects -1 from each
    // frame and skips the check for a shared colour.
    QTest::addColumn<int>("transparentIndex");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QList<FrameGeometry>>("frames");

    QTest::newRow("still, transparent index 1") << "StillTransparent" << 16 << 8 << 4 << 1 << false
            << "fixture: still picture with a transparent index" << QList<FrameGeometry> { { 0, 0, 16, 8, 0, 0 } };
    // The last frame starts at 12,6 and is 12 x 6, so it ends exactly at the corner of the 24 x 12
    // canvas. The three frames differ in delay and disposal, so values taken from the wrong frame
    // show up.
    QTest::newRow("sprite, offset frames, mixed disposal") << "SpriteLoop" << 24 << 12 << 8 << 7 << true
            << "fixture: three-frame sprite"
            << QList<FrameGeometry> { { 0, 0, 24, 12, 25, 2 }, { 4, 2, 10, 6, 10, 1 }, { 12, 6, 12, 6, 50, 3 } };
    QTest::newRow("opaque, two colours") << "Opaque" << 8 << 8 << 2 << -1 << false << "fixture: opaque picture"
            << QList<FrameGeometry> { { 0, 0, 8, 8, 0, 0 } };
    // Of the 16 entries, the last is the transparent one, which leaves 15 for drawn colours.
    // reduction() relies on that number.
    QTest::newRow("reduced colours") << "Gradient" << 64 << 16 << 16 << 15 << false
            << "fixture: colour reduction, dither 0.0" << QList<FrameGeometry> { { 0, 0, 64, 16, 0, 0 } };
}

void TestGifExport::structure()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, colours);
    QFETCH(int, transparentIndex);
    QFETCH(bool, loop);
    QFETCH(QString, comment);
    QFETCH(QList<FrameGeometry>, frames);

    const ReadGif gif = exported(name.toStdString());
    QCOMPARE(gif.signature, std::string("GIF89a"));
    QCOMPARE(gif.width, width);
    QCOMPARE(gif.height, height);
    // A GIF colour table has a power of two as its size, so the expected values are 2, 4, 8 or 16
    // whatever number of colours the picture really draws.
    QCOMPARE(gif.tableSize, colours);
    QCOMPARE(gif.comments, std::vector<std::string> { comment.toStdString() });
    // Counting the extensions catches a repeated one as well as a missing one.
    QCOMPARE(gif.loopExtensions, loop ? 1 : 0);
    if (loop)
        QCOMPARE(gif.loopCountAfterTable, std::optional<int>(0));

    // A failed comparison leaves the function here, so the loop below cannot index past the frames
    // that were read.
    QCOMPARE(gif.frames.size(), std::size_t(frames.size()));
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const ReadFrame &f = gif.frames[std::size_t(i)];
        const FrameGeometry &want = frames[i];
        QVERIFY2(!f.localTable, qPrintable(QString("frame %1 has a local colour table").arg(i)));
        QVERIFY2(!f.interlaced, qPrintable(QString("frame %1 is interlaced").arg(i)));
        // Delay, disposal and transparent index come from the graphic control extension, so each
        // frame needs exactly one, even a still picture with delay 0.
        QCOMPARE(f.controlExtensions, 1);
        QCOMPARE(f.left, want.left);
        QCOMPARE(f.top, want.top);
        QCOMPARE(f.width, want.width);
        QCOMPARE(f.height, want.height);
        QCOMPARE(f.delay, want.delay);
        QCOMPARE(f.disposal, want.disposal);
        // The table has one expected index for the whole picture, so the frames may not differ in
        // it.
        QCOMPARE(f.transparentIndex, transparentIndex);
        // This also bounds the lookups in gif.table further down, since colours was compared with
        // the table's size above.
        for (std::uint8_t index : f.indices)
            QVERIFY(index < colours);
    }

    if (transparentIndex >= 0) {
        // No drawn pixel may share the transparent entry's colour, or a reader that keys
        // transparency by colour would cut holes.
        const Rgb hole = gif.table[std::size_t(transparentIndex)];
        for (const ReadFrame &f : gif.frames) {
            for (std::uint8_t index : f.indices)
                QVERIFY(index == transparentIndex || !(gif.table[index] == hole));
        }
    }
}

// x and y count from the canvas corner, not from the frame's own. Frame 2 of the sprite starts at
// 12,6 and is 12 x 6, so its last pixel is 23,11, which would lie outside the frame if counted
// from its corner.
void TestGifExport::pixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("expected"); // "#rrggbb", or "transparent"

    QTest::newRow("still: fixed colour, top left") << "StillTransparent" << 0 << 0 << 0 << "#225a6a";
    QTest::newRow("still: fixed colour, bottom right of its square") << "StillTransparent" << 0 << 7 << 7 << "#225a6a";
    // The alpha rows hold the cut-off between 102 (0.4) and 153 (0.6). Above it the pixel must
    // carry the plain colour, not one blended with a background.
    QTest::newRow("still: alpha 153 keeps its colour") << "StillTransparent" << 0 << 9 << 1 << "#ff8000";
    QTest::newRow("still: alpha 102 is transparent") << "StillTransparent" << 0 << 9 << 5 << "transparent";
    QTest::newRow("still: nothing drawn") << "StillTransparent" << 0 << 14 << 2 << "transparent";
    QTest::newRow("sprite 0: margin") << "SpriteLoop" << 0 << 0 << 0 << "transparent";
    QTest::newRow("sprite 0: body") << "SpriteLoop" << 0 << 1 << 1 << "#2040c0";
    QTest::newRow("sprite 0: body, far corner") << "SpriteLoop" << 0 << 22 << 10 << "#2040c0";
    QTest::newRow("sprite 1: rectangle corner") << "SpriteLoop" << 1 << 4 << 2 << "transparent";
    QTest::newRow("sprite 1: square") << "SpriteLoop" << 1 << 5 << 3 << "#d02020";
    QTest::newRow("sprite 1: square, far corner") << "SpriteLoop" << 1 << 8 << 6 << "#d02020";
    QTest::newRow("sprite 1: beside the square") << "SpriteLoop" << 1 << 9 << 6 << "transparent";
    QTest::newRow("sprite 2: first pixel") << "SpriteLoop" << 2 << 12 << 6 << "#20a040";
    QTest::newRow("sprite 2: last pixel") << "SpriteLoop" << 2 << 23 << 11 << "#20a040";
    QTest::newRow("opaque: dark stripe") << "Opaque" << 0 << 2 << 7 << "#101010";
    QTest::newRow("opaque: white") << "Opaque" << 0 << 3 << 0 << "#ffffff";
    QTest::newRow("reduced: fixed colour square") << "Gradient" << 0 << 31 << 5 << "#8a208a";
    QTest::newRow("reduced: transparent rows") << "Gradient" << 0 << 10 << 13 << "transparent";
}

void TestGifExport::pixels()
{
    QFETCH(QString, name);
    QFETCH(int, frame);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, expected);

    const ReadGif gif = exported(name.toStdString());
    const ReadFrame &f = gif.frames.at(std::size_t(frame));
    const int index = f.indexAt(x, y);
    // The index is compared before the table is consulted, so the colour stored under the
    // transparent entry never appears as a result. An opaque picture has -1 here, which no pixel
    // index equals.
    const QString got = index == f.transparentIndex ? QStringLiteral("transparent")
                                                    : QString::fromStdString(gif.table[std::size_t(index)].hex());
    QCOMPARE(got, expected);
}

void TestGifExport::fixedColoursKept_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("colour");

    QTest::newRow("drawn") << "StillTransparent" << "#225a6a";
    // No pixel shows this colour, which is why fixedColoursKept() searches the colour table and
    // not the drawn pixels.
    QTest::newRow("listed but not drawn") << "StillTransparent" << "#f0e0d0";
    QTest::newRow("beside a gradient, reduced") << "Gradient" << "#8a208a";
    QTest::newRow("beside a gradient, reduced and dithered") << "GradientDithered" << "#8a208a";
}

void TestGifExport::fixedColoursKept()
{
    QFETCH(QString, name);
    QFETCH(QString, colour);

    const ReadGif gif = exported(name.toStdString());
    const int transparent = gif.frames.front().transparentIndex;
    bool found = false;
    // The transparent entry is passed over: a fixed colour stored there could not be used for
    // drawing, so it does not count as kept. Hex strings are compared exactly, with no tolerance
    // for reduction.
    for (int i = 0; i < gif.tableSize; ++i)
        found = found || (i != transparent && QString::fromStdString(gif.table[std::size_t(i)].hex()) == colour);
    QVERIFY2(found, qPrintable(colour + " is not in the colour table"));
}

void TestGifExport::reduction_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dithered");

    QTest::newRow("dither 0") << "Gradient" << false;
    QTest::newRow("dither 1") << "GradientDithered" << true;
}

// Compares the reduced picture with the same SVG rendered at full colour. The top 12 rows are
// opaque and are measured; the bottom 4 must be wholly transparent.
void TestGifExport::reduction()
{
    QFETCH(QString, name);
    QFETCH(bool, dithered);

    const std::string dir = goodFixtures() + "/" + name.toStdString();
    // The size has to equal the exported one, because pixels are compared one to one at the same x
    // and y.
    const RgbaImage source = renderSvg(name.toStdString(), dir + "/gradient.svg", 64, 16);
    const ReadGif gif = exported(name.toStdString());
    const ReadFrame &f = gif.frames.front();

    std::set<int> used;
    int worstPixel = 0;
    int worstBlock = 0;
    // Error of single pixels, and of the mean colour over 8 x 4 blocks, which dithering keeps
    // close to the source even where single pixels stray.
    for (int by = 0; by < 12; by += 4) {
        for (int bx = 0; bx < 64; bx += 8) {
            // Row 0 sums the exported colours and row 1 the source colours, by channel. Both start
            // from zero for each block.
            double sum[2][3] = {};
            for (int y = by; y < by + 4; ++y) {
                for (int x = bx; x < bx + 8; ++x) {
                    const int index = f.indexAt(x, y);
                    QVERIFY2(index != f.transparentIndex, "an opaque pixel came out transparent");
                    used.insert(index);
                    const Rgb got = gif.table[std::size_t(index)];
                    const Rgb want = source.colour(x, y);
                    worstPixel = std::max(worstPixel, channelDifference(got, want));
                    const int g[3] = { got.r, got.g, got.b }, w[3] = { want.r, want.g, want.b };
                    for (int k = 0; k < 3; ++k) {
                        sum[0][k] += g[k];
                        sum[1][k] += w[k];
                    }
                }
            }
            // 32 is the number of pixels in an 8 x 4 block, so this is the difference of the
            // means. Sums that differ by 200 give 6.25, rounded to 6, which still passes; 208
            // gives 6.5, rounded to 7, which fails.
            for (int k = 0; k < 3; ++k)
                worstBlock = std::max(worstBlock, int(std::lround(std::abs(sum[0][k] - sum[1][k]) / 32)));
        }
    }
    for (int y = 12; y < 16; ++y) {
        for (int x = 0; x < 64; ++x)
            QCOMPARE(f.indexAt(x, y), f.transparentIndex);
    }
    qDebug("%s: %zu table entries used, worst pixel error %d, worst 8x4 block error %d", qPrintable(name),
           used.size(), worstPixel, worstBlock);
    // One of the 16 entries is transparent and was ruled out for these pixels above, so 15 is the
    // most that can be in use.
    QVERIFY(used.size() <= 15);
    QVERIFY(used.size() >= 12); // a table of 15 is there to be used on a 65-colour gradient
    if (dithered) {
        // Single pixels have no limit here, because dithering deliberately puts neighbouring table
        // colours side by side; only the block means are held to the source.
        QVERIFY(worstBlock <= 6);
        const ReadGif plain = exported("Gradient");
        // A small block error alone would not prove that dithering took place, so the indices must
        // also differ from those of the undithered picture.
        QVERIFY2(plain.frames.front().indices != f.indices, "dithering changed nothing");
    } else {
        QVERIFY(worstPixel <= 16);
    }
}

void TestGifExport::deterministic_data()
{
    QTest::addColumn<QString>("name");
    // The rows come from the fixture folder itself, so a picture added there is covered without
    // touching this test.
    for (const std::string &name : listPictures(goodFixtures()))
        QTest::newRow(name.c_str()) << QString::fromStdString(name);
}

void TestGifExport::deterministic()
{
    QFETCH(QString, name);
    QTemporaryDir out;
    QVERIFY(out.isValid());

    const ExportedPicture first = buildPicture(goodFixtures(), name.toStdString());
    const ExportedPicture written = exportPicture(goodFixtures(), out.path().toStdString(), name.toStdString());
    // Without this check two empty results would count as equal.
    QVERIFY(!first.bytes.empty());
    QVERIFY(first.bytes == buildPicture(goodFixtures(), name.toStdString()).bytes);

    QFile file(out.filePath(QString::fromStdString(written.fileName)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray onDisk = file.readAll();
    // The length is passed explicitly because GIF data contains zero bytes, at which a plain C
    // string would end.
    QVERIFY(onDisk == QByteArray(reinterpret_cast<const char *>(first.bytes.data()), qsizetype(first.bytes.size())));
}

// Works on a private copy of a fixture, since its drawing gets replaced halfway. The good export
// has to come first, so that there is an old file for the failing one to leave alone.
void TestGifExport::failedExportKeepsOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("sources/Pic"));
    QVERIFY(QDir(dir.path()).mkpath("images"));
    const QString pic = dir.filePath("sources/Pic/");
    const QString fixture = QString::fromStdString(goodFixtures()) + "/StillTransparent/";
    QVERIFY(QFile::copy(fixture + "picture.json", pic + "picture.json"));
    QVERIFY(QFile::copy(fixture + "still.svg", pic + "still.svg"));

    const std::string sources = dir.filePath("sources").toStdString();
    const std::string images = dir.filePath("images").toStdString();
    const ExportedPicture good = exportPicture(sources, images, "Pic");

    // The artist saves a drawing of the wrong size: the export fails and the old file stays.
    QVERIFY(QFile::remove(pic + "still.svg"));
    // QFile::copy() does not overwrite, so the first drawing has to be gone before this one can
    // take its name.
    QVERIFY(QFile::copy(QString::fromStdString(badFixtures()) + "/WrongWidth/picture.svg", pic + "still.svg"));
    const QString error = exportErrorOf([&] { exportPicture(sources, images, "Pic"); });
    // Checking the text makes sure the export failed over the size and not for some other reason,
    // such as a file that was not found.
    QVERIFY2(error.contains("SVG size"), qPrintable(error));

    QFile file(dir.filePath("images/Pic.gif"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The comparison is with the bytes held in memory since the first export, so a truncated or
    // rewritten file is noticed.
    QVERIFY(file.readAll() == QByteArray(reinterpret_cast<const char *>(good.bytes.data()), qsizetype(good.bytes.size())));
}

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestGifExport)
#include "tst_gifexport.moc"
