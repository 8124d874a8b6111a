// The task-bar name both platforms show: the program file's name from any path, without its
// extensions, lower case but for a capital first letter.
#include "ProgramName.h"

#include <QTest>

class TestProgramName : public QObject {
    Q_OBJECT
private slots:
    void taskBarName_data();
    void taskBarName();
};

void TestProgramName::taskBarName_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Linux path") << QByteArray("/usr/bin/vedaris") << "Vedaris";
    QTest::newRow("Windows path, capitals") << QByteArray("C:\\Program Files\\Vedaris\\VEDARIS.EXE") << "Vedaris";
    QTest::newRow("cut at the first full stop") << QByteArray("./vedaris.portable.exe") << "Vedaris";
    QTest::newRow("a folder with a full stop") << QByteArray("/opt/v1.0/vedaris") << "Vedaris";
    QTest::newRow("no folder") << QByteArray("vedaris") << "Vedaris";
    QTest::newRow("beyond ASCII kept") << QByteArray("/tmp/ведарис.exe") << QString::fromUtf8("ведарис");
    QTest::newRow("empty") << QByteArray("") << "";
}

void TestProgramName::taskBarName()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(::taskBarName(path.constData())), expected);
}

QTEST_GUILESS_MAIN(TestProgramName)
#include "tst_programname.moc"
