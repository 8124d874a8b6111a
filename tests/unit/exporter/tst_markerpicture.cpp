// The scene marker Img_str as committed: every one of its 23 x 23 pixels where the description
// of the lamp puts it (that it is its source's export, tst_committedpictures holds for every
// picture).
#include "ExporterFixtures.h"
#include "GifReadBack.h"

#include "Exporter.h"

#include <QFile>
#include <QRect>
#include <QtTest>

using namespace ArtworkExport;

namespace {

// Pixels that share one colour, given as rectangles in picture coordinates. The name becomes the
// test's row name, so a failure says which part of the lamp is wrong.
struct Region
{
    const char *name;
    QList<QRect> rects;
    // Counted from each rectangle's own left edge and applied to columns only; every row is
    // visited.
    int xStep; // 2 for a dotted run
    const char *colour;
};

// The lamp from outside in: the slate outline with its cut corners, the white inner line that
// turns the corners in grey, the lime field (ten light rows with a dotted highlight on the first,
// nine darker rows). Rows: 1 + 1 + 10 + 9 + 1 + 1 = 23.
const QList<Region> &regions()
{
    // The regions must tile the picture without gap or overlap. In row 2, for example, the corner
    // pixel takes column 2, the dots 3, 5 to 19 and the pixels between them 4, 6 to 20: 1 + 9 + 9
    // = 19 pixels, the width of the field.
    static const QList<Region> table {
        { "outline", { QRect(2, 0, 19, 1), QRect(2, 22, 19, 1), QRect(0, 2, 1, 19), QRect(22, 2, 1, 19) }, 1, "#606080" },
        { "outline corners, cut", { QRect(0, 0, 1, 1), QRect(22, 0, 1, 1), QRect(0, 22, 1, 1), QRect(22, 22, 1, 1) }, 1, "#ffffff" },
        { "outline beside the corners",
          { QRect(1, 0, 1, 1), QRect(0, 1, 1, 1), QRect(21, 0, 1, 1), QRect(22, 1, 1, 1), QRect(0, 21, 1, 1), QRect(1, 22, 1, 1),
            QRect(22, 21, 1, 1), QRect(21, 22, 1, 1) },
          1, "#fffbf0" },
        { "inner line", { QRect(3, 1, 17, 1), QRect(3, 21, 17, 1), QRect(1, 3, 1, 17), QRect(21, 3, 1, 17) }, 1, "#ffffff" },
        { "inner line, corners", { QRect(1, 1, 1, 1), QRect(21, 1, 1, 1), QRect(1, 21, 1, 1), QRect(21, 21, 1, 1) }, 1, "#a0a0a4" },
        { "inner line, beside the corners",
          { QRect(2, 1, 1, 1), QRect(1, 2, 1, 1), QRect(20, 1, 1, 1), QRect(21, 2, 1, 1), QRect(1, 20, 1, 1), QRect(2, 21, 1, 1),
            QRect(21, 20, 1, 1), QRect(20, 21, 1, 1) },
          1, "#c0c0c0" },
        { "inside the top-left corner", { QRect(2, 2, 1, 1) }, 1, "#a08080" },
        { "highlight, dotted along the field's top row", { QRect(3, 2, 17, 1) }, 2, "#c0e080" },
        { "field's top row between the dots", { QRect(4, 2, 17, 1) }, 2, "#c0e000" },
        { "upper field", { QRect(2, 3, 19, 9) }, 1, "#c0e000" },
        { "lower field", { QRect(2, 12, 19, 9) }, 1, "#a0c000" },
    };
    return table;
}

// Calls visit(x, y) for each pixel of the region. QRect's right() and bottom() are the last column
// and row inside it, hence the <=: QRect(2, 0, 19, 1) runs from x = 2 to 20.
template<typename Visit>
void forEachPixel(const Region &region, Visit visit)
{
    for (const QRect &r : region.rects) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); x += region.xStep)
                visit(x, y);
        }
    }
}

// Reads the file anew on each call. If it cannot be opened the result is an empty ReadGif, which
// the callers notice by its empty signature or its zero frames.
ReadGif committedMarker()
{
    QFile file(QString::fromStdString(artworkDir()) + "/images/Img_str.gif");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return readGif(std::vector<std::uint8_t>(data.begin(), data.end()));
}

} // namespace

class TestMarkerPicture : public QObject
{
    Q_OBJECT

private slots:
    void fileLayout();
    void descriptionCoversEveryPixelOnce();
    void pixels_data();
    void pixels();
};

void TestMarkerPicture::fileLayout()
{
    const ReadGif gif = committedMarker();
    QCOMPARE(gif.signature, std::string("GIF89a"));
    QCOMPARE(gif.width, 23);
    QCOMPARE(gif.height, 23);
    QCOMPARE(gif.tableSize, 16);
    QCOMPARE(gif.comments.size(), std::size_t(1));
    QCOMPARE(gif.loopExtensions, 0);
    // Has to come before front(): QCOMPARE leaves the test when it fails, so an empty list is
    // never accessed.
    QCOMPARE(gif.frames.size(), std::size_t(1));
    const ReadFrame &f = gif.frames.front();
    QCOMPARE(QRect(f.left, f.top, f.width, f.height), QRect(0, 0, 23, 23));
    QVERIFY(!f.localTable);
    QVERIFY(!f.interlaced);
    // The frame has a control extension, but its transparent flag is not set, which the -1 below
    // shows.
    QCOMPARE(f.controlExtensions, 1);
    QCOMPARE(f.transparentIndex, -1); // drawn opaque although the element's Transparent is on
}

// Gives pixels() its force: a pixel in no region would go unchecked there, and one in two regions
// could be asked for two colours. The counts must add up to 23 x 23 = 529.
void TestMarkerPicture::descriptionCoversEveryPixelOnce()
{
    // Indexed by row, then column. The rectangles index it directly, so they must stay within 0 to
    // 22 in both directions.
    int covered[23][23] = {};
    for (const Region &region : regions())
        forEachPixel(region, [&](int x, int y) { ++covered[y][x]; });
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 23; ++x)
            QVERIFY2(covered[y][x] == 1, qPrintable(QString("pixel %1,%2 described %3 times").arg(x).arg(y).arg(covered[y][x])));
    }
}

void TestMarkerPicture::pixels_data()
{
    QTest::addColumn<int>("region");
    // The row carries only the index into regions(), which pixels() uses to look the region up
    // again.
    for (qsizetype i = 0; i < regions().size(); ++i)
        QTest::newRow(regions()[i].name) << int(i);
}

void TestMarkerPicture::pixels()
{
    QFETCH(int, region);
    const Region &r = regions()[region];
    const ReadGif gif = committedMarker();
    QCOMPARE(gif.frames.size(), std::size_t(1));
    const ReadFrame &f = gif.frames.front();
    // QFAIL returns from the lambda, not from the test, so the walk goes on to the region's other
    // pixels.
    forEachPixel(r, [&](int x, int y) {
        // Compares colours, not table indices, so the order of the colour table does not matter
        // here.
        const std::string got = gif.table[f.indexAt(x, y)].hex();
        if (got != r.colour)
            QFAIL(qPrintable(QString("pixel %1,%2 is %3, not %4").arg(x).arg(y).arg(got.c_str()).arg(r.colour)));
    });
}

QTEST_GUILESS_MAIN(TestMarkerPicture)
#include "tst_markerpicture.moc"
