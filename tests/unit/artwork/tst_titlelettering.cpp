// The stand's title reads as one word from the back of the room: its seven capitals fill the
// title's width with narrow gaps between them, and its darkest ink still stands 3:1 from the
// panel once a projector has washed it out (every channel v becomes 0.5 + v / 2).
#include "QtPictureImages.h"

#include <QTest>

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int kLetterTop = 8, kLetterBottom = 24; // rows of the capitals, above the reflection
constexpr int kFirstColumn = 6, kLastColumn = 340;
constexpr int kLetters = 7;                        // ВЕДАРИС
constexpr int kWidestGap = 14;
constexpr QRgb kPanel = qRgb(0xfc, 0xfc, 0xfc);

double luminance(QRgb colour)
{
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

QRgb washedOut(QRgb c)
{
    const auto wash = [](int v) { return (255 + v + 1) / 2; };
    return qRgb(wash(qRed(c)), wash(qGreen(c)), wash(qBlue(c)));
}

QImage title()
{
    const std::optional<StillPicture> picture = loadStillPicture(QStringLiteral("Image1"));
    return picture ? picture->drawn(true).convertToFormat(QImage::Format_ARGB32) : QImage();
}

} // namespace

class TestTitleLettering : public QObject {
    Q_OBJECT
private slots:
    void oneWordAcrossTheWidth();
    void darkestInkWashedOut();
};

void TestTitleLettering::oneWordAcrossTheWidth()
{
    const QImage image = title();
    QVERIFY(!image.isNull());
    // Each column either holds some of a letter or is a gap; runs of them are letters and gaps.
    std::vector<bool> inked(size_t(image.width()), false);
    for (int x = 0; x < image.width(); ++x)
        for (int y = kLetterTop; y <= kLetterBottom; ++y)
            inked[size_t(x)] = inked[size_t(x)] || qAlpha(image.pixel(x, y)) == 255;
    std::vector<int> letterStarts, gaps;
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (!inked[size_t(x)])
            continue;
        if (last >= 0 && x > last + 1)
            gaps.push_back(x - last - 1);
        if (last < 0 || x > last + 1)
            letterStarts.push_back(x);
        if (first < 0)
            first = x;
        last = x;
    }
    QCOMPARE(first, kFirstColumn);
    QCOMPARE(last, kLastColumn);
    QCOMPARE(int(letterStarts.size()), kLetters);
    for (size_t i = 0; i < gaps.size(); ++i)
        QVERIFY2(gaps[i] <= kWidestGap, qPrintable(QStringLiteral("%1 px between letters %2 and %3").arg(gaps[i]).arg(i + 1).arg(i + 2)));
}

void TestTitleLettering::darkestInkWashedOut()
{
    const QImage image = title();
    QVERIFY(!image.isNull());
    double darkest = 1;
    for (int y = kLetterTop; y <= kLetterBottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                darkest = std::min(darkest, luminance(washedOut(image.pixel(x, y))));
    const double ratio = (luminance(washedOut(kPanel)) + 0.05) / (darkest + 0.05);
    QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1:1").arg(ratio, 0, 'f', 2)));
}

QTEST_GUILESS_MAIN(TestTitleLettering)
#include "tst_titlelettering.moc"
