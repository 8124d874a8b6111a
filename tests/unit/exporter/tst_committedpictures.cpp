// Every committed picture is exactly what its drawing source exports to: each file of
// artwork/images/ is rebuilt from artwork/sources/ and compared byte for byte, and no picture
// is committed without a source or drawn without being committed.
#include "ExporterFixtures.h"

#include "ExportError.h"
#include "Exporter.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>

using namespace ArtworkExport;

// The check runs both ways. The first test walks the sources and demands a committed file with the
// same bytes for each, the last walks the committed files and demands a source for each, so a
// picture missing on either side fails.
class TestCommittedPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureIsItsExport_data();
    void everyPictureIsItsExport();
    void everyCommittedPictureHasItsSource();
};

void TestCommittedPictures::everyPictureIsItsExport_data()
{
    // One row for each source, so a picture that differs fails under its own name and the other
    // rows still run.
    QTest::addColumn<QString>("name");
    for (const std::string &name : listPictures(artworkDir() + "/sources"))
        QTest::newRow(name.c_str()) << QString::fromStdString(name);
}

void TestCommittedPictures::everyPictureIsItsExport()
{
    QFETCH(QString, name);
    ExportedPicture exported;
    try {
        exported = buildPicture(artworkDir() + "/sources", name.toStdString());
    } catch (const ExportError &error) {
        QFAIL(error.what());
    }
    // The source name has no extension; the export brings the full file name with it.
    QFile file(QString::fromStdString(artworkDir() + "/images/" + exported.fileName));
    QVERIFY2(file.open(QIODevice::ReadOnly),
             qPrintable(QStringLiteral("artwork/images/%1 is not committed")
                            .arg(QString::fromStdString(exported.fileName))));
    const QByteArray committed = file.readAll();
    const QByteArray built(reinterpret_cast<const char *>(exported.bytes.data()),
                           qsizetype(exported.bytes.size()));
    QVERIFY2(committed == built,
             qPrintable(QStringLiteral("artwork/images/%1 is not what artwork/sources/%2 exports "
                                       "to; run the exporter")
                            .arg(QString::fromStdString(exported.fileName), name)));
}

void TestCommittedPictures::everyCommittedPictureHasItsSource()
{
    QSet<QString> sources;
    for (const std::string &name : listPictures(artworkDir() + "/sources"))
        sources.insert(QString::fromStdString(name));
    const QDir images(QString::fromStdString(artworkDir() + "/images"));
    const QStringList files = images.entryList({"*.gif", "*.jpg"}, QDir::Files);
    // Without this an empty or wrong folder would pass, as the loop below would have nothing to
    // check.
    QVERIFY(!files.isEmpty());
    // completeBaseName() cuts only the last suffix, so a file a.b.gif is looked up as the source
    // a.b.
    for (const QString &file : files)
        QVERIFY2(sources.contains(QFileInfo(file).completeBaseName()),
                 qPrintable(file + " has no drawing source under artwork/sources/"));
}

QTEST_GUILESS_MAIN(TestCommittedPictures)
#include "tst_committedpictures.moc"
