// The JPEG files the exporter writes: the markers that make them baseline JFIF with 2 x 2
// chroma subsampling, the quality that reaches the quantisation tables, and the picture itself
// decoded again.
#include "ExporterFixtures.h"

#include "Exporter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <jpeglib.h>

using namespace ArtworkExport;

namespace {

// Checks exported JPEG files on two levels. segmentsOf() splits the header into marker segments
// and find() picks one out, which lets the tests read frame header and quantisation bytes
// directly; decode() runs the file through libjpeg to get pixels. photoAtQuality() writes a
// changed copy of the Photo fixture, because the quality is set in picture.json and not passed to
// buildPicture(). The tests share no state.
struct Segment
{
    int marker;
    std::vector<std::uint8_t> data; // without the length field
};

// The marker segments from SOI up to and including SOS.
std::vector<Segment> segmentsOf(const std::vector<std::uint8_t> &bytes)
{
    // Bytes that do not begin with SOI give an empty list, which the callers then notice as too
    // few segments or a missing marker.
    std::vector<Segment> out;
    if (bytes.size() < 2 || bytes[0] != 0xff || bytes[1] != 0xd8)
        return out;
    out.push_back({ 0xd8, {} });
    std::size_t at = 2;
    while (at + 4 <= bytes.size() && bytes[at] == 0xff) {
        const int marker = bytes[at + 1];
        // The length is big-endian and counts its own two bytes. With 00 10 it is 16: 14 bytes of
        // data follow, and the next marker is 18 bytes after this one.
        const std::size_t length = (std::size_t(bytes[at + 2]) << 8) | bytes[at + 3];
        // A length below 2 would put the end of the data before its start. For a segment that runs
        // past the end of the file, the list stops at the last complete one.
        if (length < 2 || at + 2 + length > bytes.size())
            break;
        out.push_back({ marker, std::vector<std::uint8_t>(bytes.begin() + long(at + 4), bytes.begin() + long(at + 2 + length)) });
        // Compressed picture data follows SOS, and it is not made of segments with a length.
        if (marker == 0xda)
            break;
        at += 2 + length;
    }
    return out;
}

// Gives the first match, or null if there is none. The pointer leads into the caller's vector,
// which must outlive it and stay unchanged.
const Segment *find(const std::vector<Segment> &segments, int marker)
{
    for (const Segment &s : segments) {
        if (s.marker == marker)
            return &s;
    }
    return nullptr;
}

struct Decoded
{
    int width = 0;
    int height = 0;
    // Rows from top to bottom, three bytes a pixel in the order red, green, blue, with no padding
    // between rows.
    std::vector<std::uint8_t> rgb;
};

Decoded decode(const std::vector<std::uint8_t> &bytes)
{
    jpeg_decompress_struct info {};
    jpeg_error_mgr errors {};
    // The error manager has to be in place before the decompressor is created. The standard one
    // ends the process on a fatal error, so decode() needs a well-formed JPEG.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    // libjpeg reads from this buffer without copying it, so bytes must stay alive until
    // decompression has finished.
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Reading the header sets a default colour space, so the choice has to come after it and
    // before decompression starts.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    Decoded d { int(info.output_width), int(info.output_height), {} };
    d.rgb.resize(std::size_t(d.width) * d.height * 3);
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines() advances output_scanline, which both ends the loop and moves the
        // target on by one row.
        JSAMPROW row = d.rgb.data() + std::size_t(info.output_scanline) * d.width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return d;
}

// Writes a copy of the Photo fixture at another quality into dir and returns its bytes.
std::vector<std::uint8_t> photoAtQuality(const QTemporaryDir &dir, int quality)
{
    const QString pic = dir.filePath("Photo");
    QDir().mkpath(pic);
    // QFile::copy() fails if the target exists, so removing it first allows a second call with the
    // same directory.
    QFile::remove(pic + "/photo.svg");
    QFile::copy(QString::fromStdString(goodFixtures()) + "/Photo/photo.svg", pic + "/photo.svg");
    QFile json(pic + "/picture.json");
    json.open(QIODevice::WriteOnly | QIODevice::Truncate);
    json.write(QStringLiteral(R"({ "format": "jpeg", "width": 40, "height": 24, "quality": %1, "source": "photo.svg" })")
                       .arg(quality)
                       .toUtf8());
    // Closing flushes the text to disk before buildPicture() opens the file.
    json.close();
    return buildPicture(dir.path().toStdString(), "Photo").bytes;
}

} // namespace

class TestJpegExport : public QObject
{
    Q_OBJECT

private slots:
    void baselineJfif();
    void quality_data();
    void quality();
    void pixels_data();
    void pixels();
};

void TestJpegExport::baselineJfif()
{
    const std::vector<std::uint8_t> bytes = buildPicture(goodFixtures(), "Photo").bytes;
    const std::vector<Segment> segments = segmentsOf(bytes);
    // Makes the access to segments[1] valid and rejects a file whose header breaks off early.
    QVERIFY(segments.size() > 2);
    QCOMPARE(segments[1].marker, 0xe0); // APP0 right after SOI
    QVERIFY(segments[1].data.size() >= 5);
    // The explicit length of 5 keeps the terminating zero, which is part of the JFIF identifier,
    // in the comparison.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(segments[1].data.data()), 5), QByteArray("JFIF\0", 5));
    QCOMPARE(bytes[bytes.size() - 2], std::uint8_t(0xff));
    QCOMPARE(bytes[bytes.size() - 1], std::uint8_t(0xd9));

    // These start other kinds of frame: extended sequential, progressive, lossless, and the two
    // arithmetic-coded ones.
    for (int other : { 0xc1, 0xc2, 0xc3, 0xc9, 0xca })
        QVERIFY2(!find(segments, other), qPrintable(QString("frame marker %1 instead of baseline").arg(other, 0, 16)));
    const Segment *sof = find(segments, 0xc0);
    QVERIFY(sof);
    const std::vector<std::uint8_t> &s = sof->data;
    // Six fixed bytes, then three for each component: id, sampling factors and quantisation table
    // number.
    QCOMPARE(s.size(), std::size_t(6 + 3 * 3));
    QCOMPARE(int(s[0]), 8);                 // sample precision
    QCOMPARE((s[1] << 8) | s[2], 24);       // height
    QCOMPARE((s[3] << 8) | s[4], 40);       // width
    QCOMPARE(int(s[5]), 3);                 // components: Y, Cb, Cr
    // The high half of the byte is the horizontal factor, the low half the vertical one. 2 x 2 for
    // Y against 1 x 1 for Cb and Cr halves the chroma in both directions.
    const int sampling[3] = { 0x22, 0x11, 0x11 };
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(int(s[6 + 3 * c]), c + 1); // JFIF component ids 1, 2, 3
        QCOMPARE(int(s[7 + 3 * c]), sampling[c]);
    }
}

void TestJpegExport::quality_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("firstLuminanceStep"); // the IJG table's 16 scaled for this quality

    // From quality 50 up, libjpeg scales by 200 - 2 * quality percent and rounds. Quality 80 gives
    // 40 percent, (16 * 40 + 50) / 100 = 6; 92 gives 16 percent and 3. Quality 100 would give 0
    // and is raised to 1.
    QTest::newRow("50") << 50 << 16;
    QTest::newRow("80") << 80 << 6;
    QTest::newRow("92 (the default)") << 92 << 3;
    QTest::newRow("100") << 100 << 1;
}

void TestJpegExport::quality()
{
    QFETCH(int, quality);
    QFETCH(int, firstLuminanceStep);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::vector<Segment> segments = segmentsOf(photoAtQuality(dir, quality));
    const Segment *dqt = find(segments, 0xdb);
    QVERIFY(dqt);
    QVERIFY(dqt->data.size() >= 2);
    QCOMPARE(int(dqt->data[0]), 0); // 8-bit table 0, as baseline requires
    QCOMPARE(int(dqt->data[1]), firstLuminanceStep);
}

void TestJpegExport::pixels_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("colour");

    QTest::newRow("sky at the top") << 4 << 0 << "#4080ff";
    QTest::newRow("sky at the bottom") << 4 << 23 << "#e0f0ff";
    QTest::newRow("sun") << 30 << 8 << "#ffd020";
}

void TestJpegExport::pixels()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, colour);

    const Decoded d = decode(buildPicture(goodFixtures(), "Photo").bytes);
    QCOMPARE(d.width, 40);
    QCOMPARE(d.height, 24);
    const Rgb want = Rgb::fromKey(colour.mid(1).toUInt(nullptr, 16));
    // Three bytes a pixel, row after row: the pixel 4,23 of the 40-wide picture starts at (23 * 40
    // + 4) * 3 = 2772.
    const std::uint8_t *got = d.rgb.data() + (std::size_t(y) * d.width + x) * 3;
    // Quality 80 with subsampled chroma: a few steps off, never a swapped or missing channel.
    const int tolerance = 24;
    // Red and blue lie at least 31 apart in each of the three sample colours, so swapping them
    // would exceed the tolerance.
    QVERIFY2(std::abs(got[0] - want.r) <= tolerance && std::abs(got[1] - want.g) <= tolerance
                     && std::abs(got[2] - want.b) <= tolerance,
             qPrintable(QString("got %1,%2,%3 for %4").arg(got[0]).arg(got[1]).arg(got[2]).arg(colour)));
}

QTEST_GUILESS_MAIN(TestJpegExport)
#include "tst_jpegexport.moc"
