// The contrast measurement: known ratios of relative luminance, and two small scenes whose
// figures follow by hand - a line of ink over a background with a grey pixel just within and one
// just beyond the 2 px reach, and a thick line with a light halo and a blend into it, neither of
// which may count as ink.
#include "Contrast.h"

#include <QTest>

#include <functional>

using Scene = std::function<void(QImage& background, QImage& annotation, QPoint& place)>;
Q_DECLARE_METATYPE(Scene)

namespace {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Grey = qRgb(0x76, 0x76, 0x76);   // 4.62:1 against black, 4.54:1 against white
constexpr QRgb DarkGrey = qRgb(0x59, 0x59, 0x59); // 3.00:1 against black

QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// A 1-px line along row 4 of a white 10 x 10 background, its first pixel a shade lighter. The
// grey at (0, 6) is 2 rows and 0 to 2 columns from the first three ink pixels; the dark grey at
// (9, 7) is 3 rows from the line, out of reach.
void lineOverGreyPixels(QImage& background, QImage& annotation, QPoint& place)
{
    background = filled(10, 10, White);
    background.setPixel(0, 6, Grey);
    background.setPixel(9, 7, DarkGrey);
    annotation = filled(10, 1, Black);
    annotation.setPixel(0, 0, qRgb(0x20, 0x20, 0x20));
    place = QPoint(0, 4);
}

// Four rows of black ink (rows 3 to 6) with a white halo row above and below, over grey. One
// pixel of the upper halo row is a blend half way between black and white.
void haloedLineOverGrey(QImage& background, QImage& annotation, QPoint& place)
{
    background = filled(10, 10, Grey);
    annotation = filled(10, 6, Black);
    for (int x = 0; x < 10; ++x) {
        annotation.setPixel(x, 0, White);
        annotation.setPixel(x, 5, White);
    }
    annotation.setPixel(4, 0, Grey);
    place = QPoint(0, 2);
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void knownRatios_data();
    void knownRatios();
    void smallScenes_data();
    void smallScenes();
};

void TestContrast::knownRatios_data()
{
    QTest::addColumn<QRgb>("first");
    QTest::addColumn<QRgb>("second");
    QTest::addColumn<double>("ratio");

    QTest::newRow("black on white") << Black << White << 21.0;
    QTest::newRow("white on black, the order does not matter") << White << Black << 21.0;
    QTest::newRow("white on white") << White << White << 1.0;
    QTest::newRow("mid grey #808080 on white") << qRgb(128, 128, 128) << White << 3.95;
    QTest::newRow("black on mid grey #808080") << Black << qRgb(128, 128, 128) << 5.32;
    QTest::newRow("#767676 on white") << Grey << White << 4.54;
    // The channels weigh differently: a swapped weight shows in these.
    QTest::newRow("pure blue on white") << qRgb(0, 0, 255) << White << 8.59;
    QTest::newRow("pure red on white") << qRgb(255, 0, 0) << White << 4.00;
    QTest::newRow("pure green on black") << qRgb(0, 255, 0) << Black << 15.30;
    // Below the linear threshold of the sRGB curve.
    QTest::newRow("#0a0a0a on black") << qRgb(10, 10, 10) << Black << 1.06;
}

void TestContrast::knownRatios()
{
    QFETCH(QRgb, first);
    QFETCH(QRgb, second);
    QFETCH(double, ratio);
    const double measured = wcagRatio(first, second);
    QVERIFY2(qAbs(measured - ratio) < 0.005, qPrintable(QString::number(measured, 'f', 4)));
}

void TestContrast::smallScenes_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<int>("inkPixels");
    QTest::addColumn<int>("ratedPixels");
    QTest::addColumn<bool>("hasHalo");
    QTest::addColumn<double>("p10");
    QTest::addColumn<double>("median");
    QTest::addColumn<int>("edgeShades");

    // Ratios: 3.59 (the lighter first pixel against the grey), 4.62 twice, 21 seven times; the
    // tenth of ten is the second lowest. Reaching 3 px would bring in the dark grey (3.00), 1 px
    // neither grey.
    QTest::newRow("line, greys within and beyond reach")
        << Scene(lineOverGreyPixels) << 10 << 10 << false << 4.62 << 21.0 << 2;
    // Rows 3 and 6 see the grey background (4.62), rows 4 and 5 only the halo (21): the blend is
    // no surrounding (else five more at 4.62 and a median of 4.62) and no ink (41). Were the halo
    // ink, there would be 59 ink pixels and white ink on grey (4.54) at the worst tenth.
    QTest::newRow("thick line with a halo")
        << Scene(haloedLineOverGrey) << 40 << 40 << true << 4.62 << 21.0 << 1;
}

void TestContrast::smallScenes()
{
    QFETCH(Scene, scene);
    QFETCH(int, inkPixels);
    QFETCH(int, ratedPixels);
    QFETCH(bool, hasHalo);
    QFETCH(double, p10);
    QFETCH(double, median);
    QFETCH(int, edgeShades);

    QImage background, annotation;
    QPoint place;
    scene(background, annotation, place);
    const QImage composed = composeOnPanel(background.size(), Qt::magenta, background, QPoint(0, 0), annotation, place);
    const ContrastFigures figures = measureContrast(composed, annotation, place);
    QCOMPARE(figures.inkPixels, inkPixels);
    QCOMPARE(figures.ratedPixels, ratedPixels);
    QCOMPARE(figures.hasHalo, hasHalo);
    QVERIFY2(qAbs(figures.p10 - p10) < 0.005, qPrintable(QString::number(figures.p10, 'f', 4)));
    QVERIFY2(qAbs(figures.median - median) < 0.005, qPrintable(QString::number(figures.median, 'f', 4)));
    QCOMPARE(figures.edgeShades, edgeShades);
}

QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
