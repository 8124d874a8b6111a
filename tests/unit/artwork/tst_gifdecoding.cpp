// GIF decoding: the fields of every frame as the file gives them, the extensions the program
// reads (comments, the loop count), the colour indices that lie outside their table, and the
// files that must be refused with a clear reason and without a crash.
#include "GifDecoder.h"
#include "GifFixture.h"

#include <QTest>

namespace {

// Two frames on a 3 x 2 screen: a full opaque one and a smaller one that uses a transparent index.
FixtureGif twoFrameGif()
{
    FixtureGif gif{QSize(3, 2), fixturePalette(), {}, "drawn for the tests", 0};
    gif.frames.push_back(solidFrame(QRect(0, 0, 3, 2), 0));
    // All four pixels start as index 3 and the first is then changed to 1. With 3 transparent,
    // only the screen pixel (1, 0) is painted and the other three let the first frame show
    // through.
    FixtureFrame second = solidFrame(QRect(1, 0, 2, 2), 3);
    second.indices[0] = 1;
    second.transparentIndex = 3;
    second.delay = 25;
    second.disposal = 2;
    gif.frames.push_back(second);
    return gif;
}

// Spaces are dropped, so the byte strings below can be grouped by the fields of the format.
QByteArray fromHex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

} // namespace

// The data columns hold these types, and QTest stores only types known to the meta-type system.
// The declarations must stand outside any namespace.
Q_DECLARE_METATYPE(FixtureFrame)
Q_DECLARE_METATYPE(GifDisposal)
Q_DECLARE_METATYPE(std::vector<QRgb>)

class TestGifDecoding : public QObject {
    Q_OBJECT

private slots:
    void frameFields_data();
    void frameFields();
    void extensions_data();
    void extensions();
    void indicesOutsideTheTable_data();
    void indicesOutsideTheTable();
    void refusals_data();
    void refusals();
    void damagedCopiesNeverCrash();
};

// frameFields() puts each stored frame on a 3 x 2 screen, so the expected rectangle is the stored
// one cut to that size. What a row leaves unset keeps the fixture's defaults, visible in the
// expectations as a delay of 10, an unspecified disposal and no transparent index.
void TestGifDecoding::frameFields_data()
{
    QTest::addColumn<FixtureFrame>("stored");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("hasControl");
    QTest::addColumn<int>("delay");
    QTest::addColumn<GifDisposal>("disposal");
    QTest::addColumn<int>("transparentIndex");

    // The pixels use index 2 while 3 is the transparent one, so the index must be reported
    // although no pixel turns transparent.
    FixtureFrame offset = solidFrame(QRect(1, 1, 2, 1), 2);
    offset.delay = 25;
    offset.disposal = 2;
    offset.transparentIndex = 3;
    QTest::newRow("offset, restore to background, transparent 3")
        << offset << QRect(1, 1, 2, 1) << true << 25 << GifDisposal::RestoreBackground << 3;

    // The delay and the disposal are stored in the control extension. Without it the fixture's 10
    // must not turn up, and the decoder has to report 0, Unspecified and -1.
    FixtureFrame plain = solidFrame(QRect(0, 0, 3, 2), 1);
    plain.controlExtension = false;
    QTest::newRow("no control extension") << plain << QRect(0, 0, 3, 2) << false << 0 << GifDisposal::Unspecified << -1;

    // 1001 is 0x03e9 and needs both bytes of the delay field, so a decoder that read one byte or
    // swapped them would fail here.
    FixtureFrame opaque = solidFrame(QRect(0, 0, 3, 2), 1);
    opaque.delay = 1001;
    opaque.disposal = 1;
    QTest::newRow("control extension without transparency")
        << opaque << QRect(0, 0, 3, 2) << true << 1001 << GifDisposal::DoNotDispose << -1;

    FixtureFrame previous = solidFrame(QRect(0, 0, 1, 1), 1);
    previous.disposal = 3;
    previous.delay = 0;
    QTest::newRow("restore to previous") << previous << QRect(0, 0, 1, 1) << true << 0 << GifDisposal::RestorePrevious << -1;

    // The format's disposal field is three bits wide and defines only 0 to 3, so 5 can be stored
    // but has no enumerator of its own to be read as.
    FixtureFrame reserved = solidFrame(QRect(0, 0, 1, 1), 1);
    reserved.disposal = 5;
    QTest::newRow("reserved disposal reads as unspecified")
        << reserved << QRect(0, 0, 1, 1) << true << 10 << GifDisposal::Unspecified << -1;

    // Columns 2 to 4 and rows 1 to 3 are stored. The screen ends at column 2 and row 1, which
    // leaves a single pixel.
    QTest::newRow("clipped at the right and bottom")
        << solidFrame(QRect(2, 1, 3, 3), 1) << QRect(2, 1, 1, 1) << true << 10 << GifDisposal::Unspecified << -1;
    // Column 4 is past the last one, 2. The frame is not dropped: it still counts as one frame,
    // with its control fields and an empty rectangle.
    QTest::newRow("entirely outside the screen")
        << solidFrame(QRect(4, 0, 2, 2), 1) << QRect() << true << 10 << GifDisposal::Unspecified << -1;
}

void TestGifDecoding::frameFields()
{
    QFETCH(FixtureFrame, stored);
    QFETCH(QRect, rect);
    FixtureGif fixture{QSize(3, 2), fixturePalette(), {stored}, {}, {}};
    const GifDecodeResult result = decodeGif(encodeGif(fixture));
    QVERIFY2(result.gif, qPrintable(result.error));
    QCOMPARE(result.gif->version, QByteArray("GIF89a"));
    QCOMPARE(result.gif->screen, QSize(3, 2));
    QCOMPARE(result.gif->globalColourCount, 4);
    QCOMPARE(result.gif->frames.size(), size_t(1));

    const GifFrame& frame = result.gif->frames.front();
    QCOMPARE(frame.rect, rect);
    QTEST(frame.hasControlExtension, "hasControl");
    QTEST(frame.delay, "delay");
    QTEST(frame.disposal, "disposal");
    QTEST(frame.transparentIndex, "transparentIndex");
    QVERIFY(!frame.interlaced);
    QVERIFY(!frame.localColourTable);
    // Both sizes follow the clipped rectangle, not the stored one: 1 x 1 for the 3 x 3 frame at
    // (2, 1), and 0 x 0 for the frame outside the screen.
    QCOMPARE(frame.pixels.size(), rect.size());
    QCOMPARE(frame.indices.size(), rect.size());
    // An empty frame has no pixel (0, 0) to read and no format to compare.
    if (!rect.isEmpty()) {
        QCOMPARE(frame.pixels.format(), QImage::Format_ARGB32);
        // A transparent pixel is expected as plain 0, with no colour kept under it. When there is
        // no transparent index, -1 matches no stored index and the palette colour is expected.
        const QRgb expected = frame.transparentIndex == stored.indices[0] ? 0 : fixturePalette()[stored.indices[0]];
        QCOMPARE(frame.pixels.pixel(0, 0), expected);
    }
}

void TestGifDecoding::extensions_data()
{
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<int>("loop");          // -1: no looping extension
    QTest::addColumn<bool>("interlaced");
    QTest::addColumn<bool>("localTable");

    QTest::newRow("none") << QByteArray() << -1 << false << false;
    // A loop count of 0 means for ever and must stay distinct from having no looping extension,
    // which is an empty optional.
    QTest::newRow("comment, loop for ever") << QByteArray("Vedaris") << 0 << false << false;
    // A sub-block holds at most 255 bytes, so 600 are split into 255, 255 and 90. They must come
    // back as one comment, not three.
    QTest::newRow("comment over several sub-blocks") << QByteArray(600, 'k') << 3 << false << false;
    // 65535 is the largest count the 16-bit field can hold.
    QTest::newRow("UTF-8 comment, interlaced") << QByteArray("Ведарис") << 65535 << true << false;
    QTest::newRow("local table only") << QByteArray() << -1 << false << true;
}

void TestGifDecoding::extensions()
{
    QFETCH(QByteArray, comment);
    QFETCH(int, loop);
    QFETCH(bool, interlaced);
    QFETCH(bool, localTable);

    // Nine rows of different indices, so that a wrong interlace order shows.
    FixtureFrame frame;
    frame.rect = QRect(0, 0, 1, 9);
    // Indices are in display order, top row first. An interlaced file stores rows 0, 8, 4, 2, 6,
    // 1, 3, 5, 7, so a decoder that ignored this would put the index of row 8, which is 0, into
    // row 1, where 1 is expected.
    frame.indices = {0, 1, 2, 3, 0, 1, 2, 3, 0};
    frame.interlaced = interlaced;
    if (localTable)
        frame.localColours = fixturePalette();
    // In the local-table row the global table is left out, so the colours can come only from the
    // frame and the global colour count must be 0.
    FixtureGif fixture{QSize(1, 9), localTable ? std::vector<QRgb>{} : fixturePalette(), {frame}, comment,
                       loop < 0 ? std::nullopt : std::optional<int>(loop)};
    const GifDecodeResult result = decodeGif(encodeGif(fixture));
    QVERIFY2(result.gif, qPrintable(result.error));

    QCOMPARE(result.gif->comments, comment.isEmpty() ? QStringList() : QStringList{QString::fromUtf8(comment)});
    QCOMPARE(result.gif->loopCount, loop < 0 ? std::nullopt : std::optional<int>(loop));
    QCOMPARE(result.gif->globalColourCount, localTable ? 0 : 4);
    const GifFrame& decoded = result.gif->frames.front();
    QCOMPARE(decoded.interlaced, interlaced);
    QCOMPARE(decoded.localColourTable, localTable);
    for (int y = 0; y < 9; ++y)
        QCOMPARE(decoded.pixels.pixel(0, y), fixturePalette()[frame.indices[size_t(y)]]);
}

void TestGifDecoding::indicesOutsideTheTable_data()
{
    QTest::addColumn<std::vector<QRgb>>("global");
    QTest::addColumn<std::vector<QRgb>>("local");

    const std::vector<QRgb> two{qRgb(200, 30, 30), qRgb(30, 160, 40)};
    QTest::newRow("global table of two") << two << std::vector<QRgb>{};
    // Indices 2 and 3 exist in the global table but not in the local one. They must not fall back
    // to the global colours, because a local table replaces the global one entirely.
    QTest::newRow("local table of two over a larger global") << fixturePalette() << two;
    QTest::newRow("no table at all") << std::vector<QRgb>{} << std::vector<QRgb>{};
}

void TestGifDecoding::indicesOutsideTheTable()
{
    QFETCH(std::vector<QRgb>, global);
    QFETCH(std::vector<QRgb>, local);
    FixtureFrame frame;
    frame.rect = QRect(0, 0, 4, 1);
    // GIF's smallest LZW code size is two bits, so an image can carry indices 0 to 3 even when its
    // table has two entries.
    frame.indices = {0, 1, 2, 3};
    frame.localColours = local;
    // giflib's encoder insists on a colour table, so the table-less file drops it afterwards.
    const bool noTable = global.empty() && local.empty();
    QByteArray bytes = encodeGif({QSize(4, 1), noTable ? fixturePalette() : global, {frame}, {}, {}});
    if (noTable) {
        // Byte 10 follows the 6-byte signature and the 4 bytes of width and height. It holds the
        // global table flag, and clearing it alone would leave the colours to be parsed as blocks.
        bytes[10] = 0;
        // The table starts after the 13 bytes of signature and screen descriptor: four entries of
        // three bytes.
        bytes.remove(13, 3 * 4);
    }
    const GifDecodeResult result = decodeGif(bytes);
    QVERIFY2(result.gif, qPrintable(result.error));

    const std::vector<QRgb>& table = local.empty() ? global : local;
    const QImage& pixels = result.gif->frames.front().pixels;
    for (int x = 0; x < 4; ++x) {
        // With the two-colour table, pixels 0 and 1 show its colours and pixels 2 and 3 are
        // transparent. With no table all four are.
        const QRgb expected = size_t(x) < table.size() ? table[size_t(x)] : 0;
        QCOMPARE(pixels.pixel(x, 0), expected);
    }
}

void TestGifDecoding::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QByteArray good = encodeGif(twoFrameGif());
    // 1 x 1 screen, two-entry global table, one 1 x 1 image; then its LZW data, which is
    // "02 02 4c 01 00" (minimum code size 2, one sub-block of two bytes) when it is sound.
    const QByteArray header = fromHex("474946383961 0100 0100 80 00 00 000000 ffffff 2c 0000 0000 0100 0100 00");

    QTest::newRow("empty") << QByteArray() << "not a GIF file";
    QTest::newRow("PNG signature") << fromHex("89504e470d0a1a0a0000000d49484452") << "not a GIF file";
    QTest::newRow("unknown version") << QByteArray("GIF88a").append(good.mid(6)) << "not a GIF file";
    // Signature, width and height remain, and the last three bytes of the descriptor are cut off.
    QTest::newRow("truncated screen descriptor") << good.left(10) << "truncated";
    // 13 bytes precede the table, so 7 of its 12 bytes are left and the cut falls inside the third
    // colour.
    QTest::newRow("truncated colour table") << good.left(20) << "truncated";
    // The first 0x2c must be the image separator, so neither palette nor comment may contain that
    // byte. The 14 bytes kept are the separator, nine of descriptor, the code size, a sub-block
    // length and two of data.
    QTest::newRow("truncated image data") << good.left(good.indexOf(char(0x2c)) + 14) << "truncated";
    QTest::newRow("truncated before the second frame") << good.left(good.lastIndexOf(char(0x21))) << "truncated";
    // Both images are complete here; only the closing 0x3b is gone, and that alone is enough for a
    // refusal.
    QTest::newRow("no trailer") << good.chopped(1) << "truncated";
    // Clear code, then code 7, which no table entry has yet.
    QTest::newRow("first code refers to no entry") << header + fromHex("02 01 3c 00 3b")
                                                   << "image 1: the compressed image data is corrupt";
    QTest::newRow("LZW code size 12") << header + fromHex("0c 01 00 00 3b") << "LZW minimum code size 12 is invalid";
    QTest::newRow("unknown block after the image") << header + fromHex("02 02 4c 01 00 55 3b") << "unknown block";
    QTest::newRow("zero-size screen") << fromHex("474946383961 0000 0100 00 00 00 3b") << "logical screen is empty";
    QTest::newRow("huge screen") << fromHex("474946383961 ffff ffff 00 00 00 3b") << "too large";
    QTest::newRow("huge image on a small screen")
        << fromHex("474946383961 0100 0100 80 00 00 000000 ffffff 2c 0000 0000 ffff ffff 00 02 02 4c 01 00 3b")
        << "image 1 of 65535 x 65535 pixels is too large";
    // Unlike an image that lies outside the screen, which decodes to an empty rectangle, one
    // stored with no width is refused.
    QTest::newRow("image of zero width")
        << fromHex("474946383961 0100 0100 80 00 00 000000 ffffff 2c 0000 0000 0000 0100 00 02 02 4c 01 00 3b")
        << "image 1 is empty (0 x 1 pixels)";
    QTest::newRow("no image") << fromHex("474946383961 0100 0100 80 00 00 000000 ffffff 3b") << "no image";
}

void TestGifDecoding::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const GifDecodeResult result = decodeGif(bytes);
    QVERIFY(!result.gif);
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
}

void TestGifDecoding::damagedCopiesNeverCrash()
{
    // Every prefix and every single-byte change of a real file: each one is either decoded into
    // frames that fit the screen or refused with a reason.
    const QByteArray good = encodeGif(twoFrameGif());
    QVERIFY(decodeGif(good).gif);
    std::vector<QByteArray> damaged;
    for (qsizetype length = 0; length < good.size(); ++length)
        damaged.push_back(good.left(length));
    for (qsizetype at = 0; at < good.size(); ++at) {
        // A byte that is already 0x00 or 0xff yields an unchanged copy, so the checks below must
        // allow success. The exclusive or with 0x5a changes the byte whatever its value.
        for (char value : {char(0x00), char(0xff), char(good[at] ^ 0x5a)}) {
            QByteArray copy = good;
            copy[at] = value;
            damaged.push_back(copy);
        }
    }
    for (const QByteArray& bytes : damaged) {
        const GifDecodeResult result = decodeGif(bytes);
        if (!result.gif) {
            QVERIFY(!result.error.isEmpty());
            continue;
        }
        for (const GifFrame& frame : result.gif->frames) {
            // QRect::contains() returns false for a null rectangle, so a frame moved off the
            // screen by the damage needs the second condition.
            QVERIFY(QRect(QPoint(0, 0), result.gif->screen).contains(frame.rect) || frame.rect.isEmpty());
            QCOMPARE(frame.pixels.size(), frame.rect.size());
        }
    }
    // Stricter than the loop above, which lets a prefix decode: here each one must be refused,
    // even the longest, which lacks only the trailer.
    for (qsizetype length = 0; length < good.size(); ++length)
        QVERIFY2(!decodeGif(good.left(length)).gif, qPrintable(QStringLiteral("a prefix of %1 bytes was accepted").arg(length)));
}

QTEST_GUILESS_MAIN(TestGifDecoding)
#include "tst_gifdecoding.moc"
