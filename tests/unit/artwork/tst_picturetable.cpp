// The 26 pictures built into the program against the table they are drawn to: format, size,
// frames, colour-table size, transparent index, and for the sprites every frame's rectangle,
// delay and disposal; the GIF file structure (GIF89a, one global table, no local tables, no
// interlacing, a comment, the loop extension on sprites) and the JPEG structure (baseline JFIF,
// three components, 2 x 2 chroma subsampling). The embedded set is exactly these 26.
#include "FrameComposer.h"
#include "GifDecoder.h"
#include "QtPictureImages.h"

#include <QTest>

#include <span>

namespace {

// Holds the expected properties of the built-in pictures as constant tables and compares the
// embedded files with them. The picture() test runs once per table row, finds the file by name and
// hands the row to checkJpeg() or checkGif(). Both look at the file's structure first, through a
// small marker reader or the GIF decoder, and then load the same picture the way the program does,
// to check what would be drawn. A separate test goes the other way, from the embedded names to the
// rows, so a picture added or removed without a change to the table fails.
struct FrameRow {
    int left, top, width, height, delay, disposal;
};

// The disposal codes of the GIF format: 1 leaves the frame in place, 2 clears its rectangle before
// the next one. They are compared with the decoder's enum cast to int.
constexpr int kBackground = 2, kKeep = 1;

// Used by two rows of kPictures, RxGIF1 and Rx_robot, so a change here applies to both. The third
// frame starts one row down and is one row shorter, so it still ends on the bottom row: 1 + 63 =
// 64.
constexpr FrameRow kWalkerSide[] = {
    {0, 0, 52, 64, 25, kBackground}, {0, 0, 52, 64, 25, kBackground}, {0, 1, 52, 63, 25, kBackground},
    {0, 0, 52, 64, 25, kBackground}, {0, 0, 52, 64, 25, kBackground},
};
constexpr FrameRow kWalkerFront[] = {
    {0, 0, 52, 64, 25, kBackground}, {0, 1, 52, 63, 25, kBackground},
    {0, 1, 52, 63, 25, kBackground}, {0, 1, 52, 63, 25, kBackground},
};
constexpr FrameRow kCar[] = {
    {0, 0, 74, 36, 10, kBackground}, {0, 0, 74, 36, 10, kBackground}, {0, 0, 74, 36, 10, kBackground},
    {0, 0, 74, 36, 10, kBackground}, {0, 0, 74, 36, 10, kBackground}, {0, 0, 74, 36, 10, kBackground},
};
// After the first frame, which covers the whole 87 x 77 screen, each rectangle is a smaller part
// of it. The last frame alone is kept rather than cleared.
constexpr FrameRow kBird[] = {
    {0, 0, 87, 77, 10, kBackground},   {14, 28, 55, 34, 10, kBackground}, {14, 20, 57, 24, 10, kBackground},
    {14, 2, 51, 43, 10, kBackground},  {14, 0, 51, 45, 10, kBackground},  {14, 6, 53, 38, 10, kBackground},
    {14, 19, 54, 26, 10, kBackground}, {14, 28, 53, 39, 10, kBackground}, {14, 30, 53, 44, 10, kBackground},
    {14, 30, 53, 45, 10, kKeep},
};

enum class Format { Gif, Jpeg };
// Must stay -1, because checkGif() compares it directly with the index the decoder reports for a
// frame.
constexpr int kNone = -1;
constexpr int kFullColour = 0;

// Not every field is checked for every kind of picture. For a JPEG the colour count, the
// transparent index and drawnTransparent are not read, and for a sprite the two transparency flags
// are not. A sprite list that is not empty is what sends a GIF through the animation checks.
struct PictureRow {
    const char* parent;
    const char* name;
    Format format;
    int width, height;
    int colours;                  // entries of the global table; kFullColour for JPEG
    int transparentIndex;         // kNone: the GIF marks no transparent index
    bool transparentFlag;         // the element's Transparent
    bool drawnTransparent;        // what the transparency rule makes of it
    // A span does not own its rows, so it must refer to arrays that live as long as the table,
    // such as the constants above.
    std::span<const FrameRow> sprite;   // empty for picture elements
};

// Pictures are looked up by name alone, so names must be unique; the parent serves only to label
// the test row. The transparent index is often the last colour, such as 15 of 16, but not by rule:
// Img_plat and Rx_a use 0 and Img_2s1 uses 13. Img_str has the flag on but no index, so it is
// drawn opaque.
constexpr PictureRow kPictures[] = {
    {"GB0", "Image6", Format::Jpeg, 1200, 300, kFullColour, kNone, false, false, {}},
    {"GB0", "Img_v1s1", Format::Gif, 720, 45, 16, 15, true, true, {}},
    {"GB0", "Img_kor", Format::Gif, 385, 32, 64, 63, true, true, {}},
    {"GB0", "RxGIF1", Format::Gif, 52, 64, 64, 63, true, true, kWalkerSide},
    {"GB0", "Img_form1", Format::Gif, 304, 105, 16, 15, true, true, {}},
    {"GB0", "Img_v1s2", Format::Gif, 306, 46, 16, 15, true, true, {}},
    {"GB0", "Img_v1s", Format::Gif, 1028, 44, 16, 15, true, true, {}},
    {"GB1", "Image9", Format::Gif, 1200, 300, 32, kNone, false, false, {}},
    {"GB1", "Img_plat", Format::Gif, 485, 50, 64, 0, true, true, {}},
    {"GB1", "Rx_robot", Format::Gif, 52, 64, 64, 63, true, true, kWalkerSide},
    {"GB1", "Img_2s2", Format::Gif, 235, 49, 32, 31, true, true, {}},
    {"GB1", "Img_2s", Format::Gif, 455, 49, 16, 15, true, true, {}},
    {"GB1", "Img_2s1", Format::Gif, 680, 43, 16, 13, true, true, {}},
    {"GB1", "Img_f2", Format::Gif, 308, 95, 16, 15, true, true, {}},
    {"GB2", "Image14", Format::Jpeg, 1200, 300, kFullColour, kNone, false, false, {}},
    {"GB2", "Img_plot", Format::Gif, 162, 180, 64, 63, true, true, {}},
    {"GB2", "Img_3s1", Format::Gif, 510, 44, 16, 15, true, true, {}},
    {"GB2", "Img_3s2", Format::Gif, 35, 140, 16, 15, true, true, {}},
    {"GB2", "Img_s3", Format::Gif, 516, 148, 16, 15, true, true, {}},
    {"GB2", "Img_3f", Format::Gif, 351, 98, 16, 15, true, true, {}},
    {"GB2", "Rx_plot", Format::Gif, 52, 64, 64, 63, true, true, kWalkerFront},
    {"GB3", "Image8", Format::Jpeg, 1200, 318, kFullColour, kNone, false, false, {}},
    {"GB3", "Rx_a", Format::Gif, 74, 36, 256, 0, true, true, kCar},
    {"GB3", "Rx_pt", Format::Gif, 87, 77, 128, 127, true, true, kBird},
    {"GB3", "Image1", Format::Gif, 350, 47, 128, 127, true, true, {}},
    {"window", "Img_str", Format::Gif, 23, 23, 16, kNone, true, false, {}},
};

struct JpegLayout {
    bool jfif = false;
    int frameMarker = 0;          // 0xc0 for baseline
    int precision = 0;
    QSize size;
    QList<int> sampling;          // per component, high nibble horizontal, low nibble vertical
};

// Reads the markers up to the first start of frame.
JpegLayout readJpegLayout(const QByteArray& bytes)
{
    JpegLayout layout;
    // Reading past the end gives -1, which equals no marker byte, so cut data ends the loop below
    // instead of reading outside the array. The cast to quint8 keeps bytes from 0x80 up from
    // turning negative where char is signed.
    const auto byte = [&bytes](qsizetype at) { return at < bytes.size() ? int(quint8(bytes[at])) : -1; };
    // Without the start-of-image marker the layout keeps its defaults, and checkJpeg() fails on
    // jfif.
    if (byte(0) != 0xff || byte(1) != 0xd8)
        return layout;
    qsizetype at = 2;
    bool first = true;
    while (byte(at) == 0xff) {
        const int marker = byte(at + 1);
        // Lengths are stored high byte first and count their own two bytes but not the marker's
        // two. A segment at 2 with length 16 is therefore followed by one at 2 + 2 + 16 = 20.
        const int length = (byte(at + 2) << 8) | byte(at + 3);
        // Only the first segment counts as the JFIF header. The explicit length 5 keeps the
        // closing zero byte in the comparison.
        if (first && marker == 0xe0)
            layout.jfif = bytes.mid(at + 4, 5) == QByteArray("JFIF\0", 5);
        first = false;
        // The start-of-frame markers lie in 0xc0 to 0xcf, but three codes in that range mean
        // something else: 0xc4 defines Huffman tables, 0xc8 is reserved and 0xcc sets arithmetic
        // coding conditions.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            layout.frameMarker = marker;
            layout.precision = byte(at + 4);
            // The frame header stores the height before the width, so the later pair of bytes goes
            // first into QSize. A width of 1200 is stored as 0x04 0xb0.
            layout.size = QSize((byte(at + 7) << 8) | byte(at + 8), (byte(at + 5) << 8) | byte(at + 6));
            // Each component takes three bytes: its identifier, its sampling factors and its
            // quantisation table. The factors are thus at offsets 11, 14 and 17 from the marker.
            for (int c = 0; c < byte(at + 9); ++c)
                layout.sampling.append(byte(at + 10 + 3 * c + 1));
            return layout;
        }
        at += 2 + length;
    }
    return layout;
}

void checkJpeg(const PictureRow& wanted)
{
    const JpegLayout layout = readJpegLayout(embeddedPictureBytes(QString::fromLatin1(wanted.name)));
    QVERIFY2(layout.jfif, "the file must start with a JFIF APP0 segment");
    QCOMPARE(layout.frameMarker, 0xc0);
    QCOMPARE(layout.precision, 8);
    QCOMPARE(layout.size, QSize(wanted.width, wanted.height));
    // 0x22 gives the brightness component two samples each way for every one of the two colour
    // components, which halves the colour resolution in both directions.
    QCOMPARE(layout.sampling, (QList<int>{0x22, 0x11, 0x11}));

    QString error;
    const std::optional<StillPicture> picture = loadStillPicture(QString::fromLatin1(wanted.name), &error);
    QVERIFY2(picture, qPrintable(error));
    QCOMPARE(picture->image.size(), QSize(wanted.width, wanted.height));
    QVERIFY(!picture->hasTransparentIndex);
    QCOMPARE(picture->drawn(wanted.transparentFlag).format(), QImage::Format_RGB32);
}

void checkGif(const PictureRow& wanted)
{
    const QString name = QString::fromLatin1(wanted.name);
    const GifDecodeResult result = decodeGif(embeddedPictureBytes(name));
    QVERIFY2(result.gif, qPrintable(result.error));
    const DecodedGif& gif = *result.gif;
    QCOMPARE(gif.version, QByteArray("GIF89a"));
    QCOMPARE(gif.screen, QSize(wanted.width, wanted.height));
    QCOMPARE(gif.globalColourCount, wanted.colours);
    QVERIFY2(!gif.comments.isEmpty(), "every GIF carries a comment");

    const bool sprite = !wanted.sprite.empty();
    // Must come before the loop: it leaves the function on a mismatch, so wanted.sprite[i] cannot
    // run past the table.
    QCOMPARE(gif.frames.size(), sprite ? wanted.sprite.size() : size_t(1));
    for (size_t i = 0; i < gif.frames.size(); ++i) {
        const GifFrame& frame = gif.frames[i];
        QVERIFY(!frame.localColourTable);
        QVERIFY(!frame.interlaced);
        QCOMPARE(frame.transparentIndex, wanted.transparentIndex);
        // A still picture must fill its whole screen; its delay and disposal are not compared.
        if (!sprite) {
            QCOMPARE(frame.rect, QRect(0, 0, wanted.width, wanted.height));
            continue;
        }
        const FrameRow& expected = wanted.sprite[i];
        QVERIFY(frame.hasControlExtension);
        QCOMPARE(frame.rect, QRect(expected.left, expected.top, expected.width, expected.height));
        QCOMPARE(frame.delay, expected.delay);
        QCOMPARE(int(frame.disposal), expected.disposal);
    }

    QString error;
    if (sprite) {
        // A loop count of 0 means repeat for ever. An empty optional is not equal to it, so a
        // sprite without the loop extension fails.
        QCOMPARE(gif.loopCount, std::optional<int>(0));
        const std::optional<Animation> animation = loadAnimation(name, &error);
        QVERIFY2(animation, qPrintable(error));
        QCOMPARE(animation->screen, QSize(wanted.width, wanted.height));
        QCOMPARE(animation->composed.size(), wanted.sprite.size());
        // Hundredths of a second become milliseconds: 25 gives 250 and 10 gives 100.
        for (size_t i = 0; i < wanted.sprite.size(); ++i)
            QCOMPARE(animation->durationsMs[i], wanted.sprite[i].delay * 10);
        return;
    }
    const std::optional<StillPicture> picture = loadStillPicture(name, &error);
    QVERIFY2(picture, qPrintable(error));
    QCOMPARE(picture->hasTransparentIndex, wanted.transparentIndex != kNone);
    const QImage& drawn = picture->drawn(wanted.transparentFlag);
    QCOMPARE(drawn.size(), QSize(wanted.width, wanted.height));
    // Checks the rule's outcome and not just the index: Img_str asks for transparency, has no
    // index and must come out without an alpha channel.
    QCOMPARE(drawn.hasAlphaChannel(), wanted.drawnTransparent);
}

} // namespace

class TestPictureTable : public QObject {
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void everyEmbeddedPictureHasARow();
};

void TestPictureTable::picture_data()
{
    // Each test row carries just an index into kPictures; its label joins parent and name, as in
    // "GB0 Image6".
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < std::size(kPictures); ++i)
        QTest::addRow("%s %s", kPictures[i].parent, kPictures[i].name) << int(i);
}

void TestPictureTable::picture()
{
    QFETCH(int, row);
    const PictureRow& wanted = kPictures[row];
    const QString path = embeddedPicturePath(QString::fromLatin1(wanted.name));
    QVERIFY2(!path.isEmpty(), qPrintable(QStringLiteral("%1 is not built into the program").arg(QLatin1String(wanted.name))));
    // Takes what follows the last dot of the path, so dots earlier in it do no harm.
    QCOMPARE(path.section(QLatin1Char('.'), -1), QLatin1String(wanted.format == Format::Jpeg ? "jpg" : "gif"));
    // A failed check inside either helper returns from the helper only, so these calls must stay
    // last here; anything after them would still run.
    if (wanted.format == Format::Jpeg)
        checkJpeg(wanted);
    else
        checkGif(wanted);
}

void TestPictureTable::everyEmbeddedPictureHasARow()
{
    const QStringList embedded = embeddedPictureNames();
    // An empty list would pass this loop. Missing pictures are caught by picture(), which needs a
    // path for each row.
    for (const QString& name : embedded) {
        const bool listed = std::any_of(std::begin(kPictures), std::end(kPictures),
                                        [&name](const PictureRow& wanted) { return name == QLatin1String(wanted.name); });
        QVERIFY2(listed, qPrintable(QStringLiteral("%1 is built in but has no row in the picture table").arg(name)));
    }
}

QTEST_GUILESS_MAIN(TestPictureTable)
#include "tst_picturetable.moc"
