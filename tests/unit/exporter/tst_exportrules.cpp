// The rules of the drawing contract: sources and descriptions that break one are refused with
// a message naming the picture and the rule, and the command line reports them and goes on.
#include "ExporterFixtures.h"

#include "Exporter.h"
#include "Manifest.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace ArtworkExport;

// Checks refusals at three levels: buildPicture on broken fixture folders, parseManifest on JSON
// text, and the exporter binary run as a child process. QtTest runs each _data slot first and then
// its test once per row. The two rejects tests share one pattern: exportErrorOf turns the
// exception into text, which must start with the picture name and contain the row's fragments. The
// rows are independent, and the command line test builds a fresh folder tree for each.
class TestExportRules : public QObject
{
    Q_OBJECT

private slots:
    void rejectsSource_data();
    void rejectsSource();
    void rejectsDescription_data();
    void rejectsDescription();
    void defaults();
    void commandLine_data();
    void commandLine();
    void usage();
};

// Each name is a folder under the bad fixtures and also the prefix expected in the message. Every
// fragment in mustSay has to appear, so a row pins down the rule and the offending values
// together.
void TestExportRules::rejectsSource_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("mustSay");

    QTest::newRow("SVG wider than the picture") << "WrongWidth" << QStringList { "SVG size", "width is 20px", "16px" };
    QTest::newRow("viewBox of another size") << "WrongViewBox" << QStringList { "SVG size", "viewBox is \"0 0 32 16\"" };
    QTest::newRow("width in percent") << "PercentWidth" << QStringList { "SVG size", "100%" };
    // Pixel 10,3 lies outside 0,0 8x8 because its x is past 7, although its y fits.
    QTest::newRow("pixel outside the frame rectangle") << "OutsideRect"
            << QStringList { "frame 1 (outside.svg)", "outside the frame rectangle", "pixel 10,3", "0,0 8x8" };
    QTest::newRow("transparent pixel in an opaque GIF") << "HoleInOpaque"
            << QStringList { "opaque picture", "no transparent pixel", "pixel 6,5" };
    QTest::newRow("transparent pixel in a JPEG") << "JpegHole" << QStringList { "opaque picture", "pixel 12,0" };
    QTest::newRow("frame source missing") << "MissingSvg" << QStringList { "nowhere.svg", "cannot read" };
}

void TestExportRules::rejectsSource()
{
    QFETCH(QString, name);
    QFETCH(QStringList, mustSay);

    // If the picture is accepted, the error is an empty string and the prefix check below fails,
    // so a missing refusal cannot pass unnoticed.
    const QString error = exportErrorOf([&] { buildPicture(badFixtures(), name.toStdString()); });
    QVERIFY2(error.startsWith(name + ": "), qPrintable("no picture name in: " + error));
    for (const QString &part : mustSay)
        QVERIFY2(error.contains(part), qPrintable("\"" + part + "\" missing in: " + error));
}

// Each row breaks one rule and keeps the rest of the description valid, so that the expected
// message cannot be displaced by a complaint about something else. Keep to that when adding rows.
void TestExportRules::rejectsDescription_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("mustSay");

    const QString frame = R"("frames": [ { "source": "a.svg" } ])";
    // Ends with a comma, so another member must follow it; frame has none and closes the object.
    // Rows that need another format or comment spell out the whole object.
    const QString gif = R"("format": "gif", "width": 8, "height": 8, "comment": "c", )";
    QTest::newRow("not JSON") << "{ \"format\": " << "not valid JSON";
    QTest::newRow("unknown format") << R"({ "format": "png", "width": 8, "height": 8 })" << "\"format\" must be";
    // Differs from the real key in the case of one letter. The value 15 would fit a table of 16,
    // which leaves the spelling as the reason for refusal.
    QTest::newRow("misspelt key") << "{" + gif + R"("colours": 16, "transparentindex": 15, )" + frame + "}"
                                  << "unknown key \"transparentindex\"";
    // 24 is within 2 to 256 but no power of two, while 512 in the next row is a power of two but
    // out of range, so the pair tells the two checks apart.
    QTest::newRow("colours not a power of two") << "{" + gif + R"("colours": 24, )" + frame + "}" << "power of two";
    QTest::newRow("colours above 256") << "{" + gif + R"("colours": 512, )" + frame + "}" << "between 2 and 256";
    // A table of 16 has indices 0 to 15, so 16 is the first one past the end.
    QTest::newRow("transparent index outside the table") << "{" + gif + R"("colours": 16, "transparentIndex": 16, )" + frame + "}"
                                                         << "\"transparentIndex\"";
    // The transparent index takes one of the two entries, leaving room for one fixed colour.
    // Without it, as in the next row, both entries are free and it takes three colours to
    // overflow.
    QTest::newRow("too many fixed colours with a transparent index")
            << "{" + gif + R"("colours": 2, "transparentIndex": 0, "fixedColours": ["#000000", "#ffffff"], )" + frame + "}"
            << "too many fixed colours";
    QTest::newRow("too many fixed colours, opaque")
            << "{" + gif + R"("colours": 2, "fixedColours": ["#000000", "#ffffff", "#ff0000"], )" + frame + "}"
            << "too many fixed colours";
    QTest::newRow("fixed colour not #rrggbb") << "{" + gif + R"("colours": 4, "fixedColours": ["#fff"], )" + frame + "}"
                                              << "#rrggbb";
    // The two spellings differ in letter case alone, so duplicates have to be found by colour and
    // not by text.
    QTest::newRow("fixed colour twice") << "{" + gif + R"("colours": 4, "fixedColours": ["#ABCDEF", "#abcdef"], )" + frame + "}"
                                        << "listed twice";
    QTest::newRow("dither above 1") << "{" + gif + R"("colours": 4, "dither": 1.5, )" + frame + "}" << "\"dither\"";
    QTest::newRow("no comment") << R"({ "format": "gif", "width": 8, "height": 8, "colours": 4, )" + frame + "}"
                                << "\"comment\"";
    QTest::newRow("comment not ASCII") << R"({ "format": "gif", "width": 8, "height": 8, "comment": "Ведарис", "colours": 4, )"
                    + frame + "}"
                                       << "ASCII";
    QTest::newRow("no frames") << "{" + gif + R"("colours": 4, "frames": [] })" << "\"frames\"";
    QTest::newRow("still frame moved off 0,0") << "{" + gif + R"("colours": 4, "frames": [ { "source": "a.svg", "left": 1 } ] })"
                                               << "covers the whole picture";
    // Frames are counted from 0 in messages, so frame 1 is the second one, which lacks the delay.
    QTest::newRow("sprite frame without delay")
            << "{" + gif + R"("colours": 4, "frames": [
                 { "source": "a.svg", "left": 0, "top": 0, "width": 8, "height": 8, "delay": 10, "disposal": 2 },
                 { "source": "b.svg", "left": 0, "top": 0, "width": 8, "height": 8, "disposal": 2 } ] })"
            << "\"delay\" in frame 1";
    // The second frame ends at 4 + 5 = 9 across, one past the width of 8, but at 1 + 7 = 8 down,
    // which just fits.
    QTest::newRow("sprite frame beyond the screen")
            << "{" + gif + R"("colours": 4, "frames": [
                 { "source": "a.svg", "left": 0, "top": 0, "width": 8, "height": 8, "delay": 10, "disposal": 2 },
                 { "source": "b.svg", "left": 4, "top": 1, "width": 5, "height": 7, "delay": 10, "disposal": 2 } ] })"
            << "does not fit";
    QTest::newRow("disposal 4") << "{" + gif + R"("colours": 4, "frames": [
                 { "source": "a.svg", "left": 0, "top": 0, "width": 8, "height": 8, "delay": 10, "disposal": 4 },
                 { "source": "b.svg", "left": 0, "top": 0, "width": 8, "height": 8, "delay": 10, "disposal": 2 } ] })"
                                << "\"disposal\"";
    // "colours" is accepted in a GIF description, so this shows that the known keys depend on the
    // format.
    QTest::newRow("JPEG with a GIF key") << R"({ "format": "jpeg", "width": 8, "height": 8, "colours": 16, "source": "a.svg" })"
                                         << "unknown key \"colours\"";
    QTest::newRow("JPEG quality 0") << R"({ "format": "jpeg", "width": 8, "height": 8, "quality": 0, "source": "a.svg" })"
                                    << "\"quality\"";
    QTest::newRow("width not whole") << R"({ "format": "jpeg", "width": 8.5, "height": 8, "source": "a.svg" })"
                                     << "whole number";
}

// parseManifest gets the name and the text but no folder, so the a.svg of the rows needs no file
// behind it.
void TestExportRules::rejectsDescription()
{
    QFETCH(QString, json);
    QFETCH(QString, mustSay);

    const QString error = exportErrorOf([&] { parseManifest("Pic", json.toStdString()); });
    QVERIFY2(error.startsWith("Pic: "), qPrintable("no picture name in: " + error));
    QVERIFY2(error.contains(mustSay), qPrintable("\"" + mustSay + "\" missing in: " + error));
}

// Covers what a description may leave out. The sides differ, 30 and 20, so a frame that took them
// in the wrong order would be noticed.
void TestExportRules::defaults()
{
    const PictureManifest still = parseManifest(
            "Pic", R"({ "format": "gif", "width": 30, "height": 20, "colours": 16, "comment": "c",
                        "frames": [ { "source": "a.svg" } ] })");
    QCOMPARE(still.frames.size(), std::size_t(1));
    QCOMPARE(still.frames[0].width, 30);
    QCOMPARE(still.frames[0].height, 20);
    QVERIFY(!still.transparentIndex);
    QVERIFY(!still.loop);
    // QCOMPARE on doubles is relative, so against 0.0 it accepts nothing but zero.
    QCOMPARE(still.dither, 0.0);
    QCOMPARE(still.outputFileName(), std::string("Pic.gif"));

    // A JPEG names its source at the top level, and it arrives as the sole entry of frames. The
    // file extension is jpg although the format is spelt jpeg.
    const PictureManifest photo = parseManifest("Sea", R"({ "format": "jpeg", "width": 30, "height": 20, "source": "s.svg" })");
    QCOMPARE(photo.quality, 92);
    QCOMPARE(photo.frames.at(0).source, std::string("s.svg"));
    QCOMPARE(photo.outputFileName(), std::string("Sea.jpg"));
}

// stdoutSays holds one entry per line expected on standard output, since the test compares the
// counts. written must be in name order, the order in which the folder listing returns it.
void TestExportRules::commandLine_data()
{
    QTest::addColumn<QStringList>("names"); // empty: every picture
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("stdoutSays");
    QTest::addColumn<QStringList>("stderrSays");

    QTest::newRow("all good") << QStringList { "Opaque", "StillTransparent" } << 0 << QStringList { "Opaque.gif", "StillTransparent.gif" }
                              << QStringList { "Opaque.gif: 8x8", "StillTransparent.gif: 16x8" } << QStringList {};
    // The broken picture makes the exit code 1, yet both good ones are still written, and the
    // total of 3 counts all the folders.
    QTest::newRow("every folder, one broken") << QStringList {} << 1 << QStringList { "Opaque.gif", "StillTransparent.gif" }
                                              << QStringList { "Opaque.gif:", "StillTransparent.gif:" }
                                              << QStringList { "error: WrongWidth: ", "1 of 3 pictures failed" };
    QTest::newRow("only the broken one") << QStringList { "WrongWidth" } << 1 << QStringList {} << QStringList {}
                                         << QStringList { "error: WrongWidth: picture.svg: SVG size" };
    QTest::newRow("no such picture") << QStringList { "Nothing" } << 1 << QStringList {} << QStringList {}
                                     << QStringList { "error: Nothing: cannot read" };
}

// Runs the real binary on a temporary copy of the fixtures and checks exit code, both output
// streams and the files left behind.
void TestExportRules::commandLine()
{
    QFETCH(QStringList, names);
    QFETCH(int, exitCode);
    QFETCH(QStringList, written);
    QFETCH(QStringList, stdoutSays);
    QFETCH(QStringList, stderrSays);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkpath("images"));
    const QStringList sources { QString::fromStdString(goodFixtures()) + "/Opaque",
                                QString::fromStdString(goodFixtures()) + "/StillTransparent",
                                QString::fromStdString(badFixtures()) + "/WrongWidth" };
    // All three folders are copied for every row, so the names on the command line alone decide
    // what is exported. Files directly in a folder are copied, subfolders are not.
    for (const QString &source : sources) {
        const QString name = QFileInfo(source).fileName();
        QVERIFY(root.mkpath("sources/" + name));
        for (const QString &file : QDir(source).entryList(QDir::Files))
            QVERIFY(QFile::copy(source + "/" + file, root.filePath("sources/" + name + "/" + file)));
    }

    QProcess process;
    // An empty names adds no argument, which asks for every picture.
    process.start(ARTWORK_EXPORT_BINARY, QStringList { root.filePath("sources"), root.filePath("images") } + names);
    QVERIFY(process.waitForFinished(60000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);

    // For a row that expects no output this demands that no line at all is printed.
    QCOMPARE(out.count('\n'), stdoutSays.size());
    for (const QString &part : stdoutSays)
        QVERIFY2(out.contains(part), qPrintable("\"" + part + "\" missing in: " + out));
    for (const QString &part : stderrSays)
        QVERIFY2(err.contains(part), qPrintable("\"" + part + "\" missing in: " + err));
    // Compares the whole listing, so a file left behind by a failed picture fails the test just as
    // a missing one does.
    QCOMPARE(QDir(root.filePath("images")).entryList(QDir::Files), written);
}

// One folder instead of two is a usage error with exit code 2, distinct from the 1 for failed
// pictures.
void TestExportRules::usage()
{
    QProcess process;
    process.start(ARTWORK_EXPORT_BINARY, QStringList { "only-one-folder" });
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(QString::fromUtf8(process.readAllStandardError()).contains("usage:"));
}

QTEST_GUILESS_MAIN(TestExportRules)
#include "tst_exportrules.moc"
