// Edge pixels of a soft shape take the drawn colour they cannot be told apart from, and only
// that: genuine blends, fully opaque and transparent pixels keep their colour.
#include "EdgeColours.h"
#include "ExporterFixtures.h"
#include "GifReadBack.h"

#include "Exporter.h"

#include <QtTest>

using namespace ArtworkExport;

Q_DECLARE_METATYPE(Rgb)

class TestEdgeColours : public QObject
{
    Q_OBJECT

private slots:
    void snap_data();
    void snap();
    void softEdgeExportsOneColour();
};

void TestEdgeColours::snap_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<Rgb>("edge");
    QTest::addColumn<Rgb>("expected");

    // The picture also holds a fully opaque #225a6a and #255a6a, and #ff8000 is a fixed colour.
    const Rgb fill { 0x22, 0x5a, 0x6a };
    QTest::newRow("alpha 128, two steps off: snaps") << 128 << Rgb { 0x20, 0x58, 0x6b } << fill;
    QTest::newRow("alpha 128, three steps off: a blend, kept") << 128 << Rgb { 0x22, 0x5a, 0x6d } << Rgb { 0x22, 0x5a, 0x6d };
    QTest::newRow("alpha 200, one step off: snaps") << 200 << Rgb { 0x23, 0x59, 0x6a } << fill;
    QTest::newRow("alpha 200, two steps off: kept") << 200 << Rgb { 0x22, 0x5a, 0x6c } << Rgb { 0x22, 0x5a, 0x6c };
    QTest::newRow("alpha 254, one step off: snaps") << 254 << Rgb { 0x22, 0x5b, 0x6a } << fill;
    QTest::newRow("two candidates: the nearer wins") << 128 << Rgb { 0x24, 0x5a, 0x6a } << Rgb { 0x25, 0x5a, 0x6a };
    QTest::newRow("a fixed colour counts as drawn") << 140 << Rgb { 0xfe, 0x81, 0x01 } << Rgb { 0xff, 0x80, 0x00 };
    QTest::newRow("fully opaque: never changed") << 255 << Rgb { 0x23, 0x5a, 0x6a } << Rgb { 0x23, 0x5a, 0x6a };
    QTest::newRow("transparent: not touched") << 127 << Rgb { 0x23, 0x5a, 0x6a } << Rgb { 0x23, 0x5a, 0x6a };
}

void TestEdgeColours::snap()
{
    QFETCH(int, alpha);
    QFETCH(Rgb, edge);
    QFETCH(Rgb, expected);

    // Two frames: the reference colours may come from another frame than the edge pixel.
    RgbaImage first { 2, 1, { 0x22, 0x5a, 0x6a, 255, 0x25, 0x5a, 0x6a, 255 } };
    RgbaImage second { 1, 1, { edge.r, edge.g, edge.b, std::uint8_t(alpha) } };
    std::vector<RgbaImage> frames { first, second };
    snapEdgeColours(frames, { Rgb { 0xff, 0x80, 0x00 } });

    QCOMPARE(frames[1].colour(0, 0).hex(), expected.hex());
    QCOMPARE(int(frames[1].pixel(0, 0)[3]), alpha);
    QVERIFY(frames[0].rgba == first.rgba);
}

void TestEdgeColours::softEdgeExportsOneColour()
{
    const ReadGif gif = readGif(buildPicture(goodFixtures(), "SoftEdge").bytes);
    const ReadFrame &f = gif.frames.at(0);
    int opaque = 0;
    for (std::uint8_t index : f.indices) {
        if (index == f.transparentIndex)
            continue;
        ++opaque;
        QCOMPARE(gif.table[index].hex(), std::string("#225a6a"));
    }
    QVERIFY(opaque > 200); // the disc, radius 9.3, about 270 pixels
}

QTEST_GUILESS_MAIN(TestEdgeColours)
#include "tst_edgecolours.moc"
