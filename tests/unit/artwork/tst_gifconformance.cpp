// Our GIF decoding and frame composition against the public GIF decoder conformance suite: one
// row per case of its TESTS list. Cases with expected frames are decoded, composed and compared
// pixel for pixel with the suite's frames, together with the screen size, the version, the
// delays, the loop count and the comment; cases without frames must be refused cleanly. The
// few places where our decoder deliberately or unavoidably differs are listed with why in
// GifConformanceDifferences.h, which the Windows test reads too.
#include "FrameComposer.h"
#include "GifConformanceDifferences.h"
#include "GifDecoder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTest>

namespace {

using Section = QHash<QString, QString>;

QHash<QString, Section> readConf(const QString& path)
{
    QHash<QString, Section> sections;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return sections;
    QString current;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            sections[current].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return sections;
}

// 'text' with \xNN escapes, as the suite writes comments.
QString unquote(QString value)
{
    if (value.size() >= 2 && value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))
        value = value.mid(1, value.size() - 2);
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 3 < value.size() && value[i + 1] == QLatin1Char('x')) {
            text += QChar(value.mid(i + 2, 2).toUShort(nullptr, 16));
            i += 3;
        } else {
            text += value[i];
        }
    }
    return text;
}

// Raw 8-bit RGBA with every fully transparent pixel reduced to 0, so that the colour hidden
// under a transparent pixel does not count.
QByteArray normalisedRgba(const QImage& image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QByteArray bytes;
    bytes.reserve(qsizetype(rgba.width()) * rgba.height() * 4);
    for (int y = 0; y < rgba.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), qsizetype(rgba.width()) * 4);
    for (qsizetype i = 0; i + 3 < bytes.size(); i += 4) {
        if (bytes[i + 3] == 0)
            bytes[i] = bytes[i + 1] = bytes[i + 2] = 0;
    }
    return bytes;
}

QByteArray expectedPixels(const QDir& suite, const Section& frame, QSize size)
{
    if (frame.contains(QStringLiteral("pixels"))) {
        QFile file(suite.filePath(frame.value(QStringLiteral("pixels"))));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QImage image(size, QImage::Format_RGBA8888);
        const QByteArray raw = file.readAll();
        if (raw.size() != qsizetype(size.width()) * size.height() * 4)
            return raw;
        for (int y = 0; y < size.height(); ++y)
            memcpy(image.scanLine(y), raw.constData() + qsizetype(y) * size.width() * 4, size_t(size.width()) * 4);
        return normalisedRgba(image);
    }
    return normalisedRgba(QImage(suite.filePath(frame.value(QStringLiteral("image")))));
}

// The suite's displayed frames as ranges of our frames: without force-animation an image that
// has no delay is merged into the frame of the images after it.
std::vector<size_t> lastImageOfEachFrame(const DecodedGif& gif, bool forceAnimation)
{
    std::vector<size_t> ends;
    for (size_t i = 0; i < gif.frames.size(); ++i) {
        const bool last = i + 1 == gif.frames.size();
        if (forceAnimation || last || gif.frames[i].delay > 0)
            ends.push_back(i);
    }
    return ends;
}

} // namespace

class TestGifConformance : public QObject {
    Q_OBJECT

private slots:
    void conformance_data();
    void conformance();
};

void TestGifConformance::conformance_data()
{
    const QDir suite(QStringLiteral(VEDARIS_GIF_SUITE));
    QFile list(suite.filePath(QStringLiteral("TESTS")));
    if (!suite.exists() || !list.open(QIODevice::ReadOnly | QIODevice::Text))
        QSKIP("the GIF conformance suite is not present");
    QTest::addColumn<QString>("name");
    while (!list.atEnd()) {
        const QString name = QString::fromUtf8(list.readLine()).trimmed();
        if (!name.isEmpty())
            QTest::newRow(qPrintable(name)) << name;
    }
}

void TestGifConformance::conformance()
{
    QFETCH(QString, name);
    const QDir suite(QStringLiteral(VEDARIS_GIF_SUITE));
    const QHash<QString, Section> conf = readConf(suite.filePath(name + QStringLiteral(".conf")));
    const Section config = conf.value(QStringLiteral("config"));
    QVERIFY2(!config.isEmpty(), "the case has no [config] section");

    QFile input(suite.filePath(config.value(QStringLiteral("input"))));
    QVERIFY(input.open(QIODevice::ReadOnly));
    const GifDecodeResult result = decodeGif(input.readAll());

    const QStringList frameNames = config.value(QStringLiteral("frames")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const KnownDifference* difference = knownDifference(qPrintable(name), Platform::Linux);
    if (frameNames.isEmpty()) {
        if (difference && difference->kind == Difference::ShownByUs)
            QEXPECT_FAIL("", difference->reason, Abort);
        QVERIFY2(!result.gif, "the suite expects this file to be refused");
        QVERIFY2(!result.error.isEmpty(), "a refusal must say why");
        return;
    }

    if (difference && difference->kind == Difference::RefusedByUs)
        QEXPECT_FAIL("", difference->reason, Abort);
    QVERIFY2(result.gif, qPrintable(result.error));
    const DecodedGif& gif = *result.gif;

    QCOMPARE(QString::fromLatin1(gif.version), config.value(QStringLiteral("version")));
    const QSize screen(config.value(QStringLiteral("width")).toInt(), config.value(QStringLiteral("height")).toInt());
    QCOMPARE(gif.screen, screen);

    const QString loop = config.value(QStringLiteral("loop-count"));
    const std::optional<int> expectedLoop = loop == QLatin1String("infinite") ? std::optional<int>(0)
        : loop.toInt() == 0 ? std::nullopt : std::optional<int>(loop.toInt());
    if (difference && difference->kind == Difference::AssumedLoop)
        QEXPECT_FAIL("", difference->reason, Continue);
    QCOMPARE(gif.loopCount, expectedLoop);
    if (config.contains(QStringLiteral("comment")))
        QCOMPARE(gif.comments.join(QString()), unquote(config.value(QStringLiteral("comment"))));

    const bool forceAnimation = config.value(QStringLiteral("force-animation")) == QLatin1String("yes");
    const std::vector<size_t> ends = lastImageOfEachFrame(gif, forceAnimation);
    QCOMPARE(ends.size(), size_t(frameNames.size()));
    const std::vector<QImage> composed = composeFrames(gif);
    for (qsizetype k = 0; k < frameNames.size(); ++k) {
        const Section frame = conf.value(frameNames[k].trimmed());
        const size_t ours = ends[size_t(k)];
        QCOMPARE(composed[ours].size(), screen);
        QVERIFY2(normalisedRgba(composed[ours]) == expectedPixels(suite, frame, screen),
                 qPrintable(QStringLiteral("frame %1 differs").arg(k)));
        if (frame.contains(QStringLiteral("delay")))
            QCOMPARE(gif.frames[ours].delay, frame.value(QStringLiteral("delay")).toInt());
    }

    if (difference && difference->kind == Difference::MergedImages)
        QEXPECT_FAIL("", difference->reason, Continue);
    QCOMPARE(gif.frames.size(), size_t(frameNames.size()));
}

QTEST_GUILESS_MAIN(TestGifConformance)
#include "tst_gifconformance.moc"
