// The task-bar name both platforms show: the program file's name from any path, cut at its first
// full stop, every letter after the first in lower case, the first as it is; and the letter
// table behind that lowering, held against Qt's own case mapping for every code point.
#include "LetterCase.h"
#include "ProgramName.h"

#include <QTest>

class TestProgramName : public QObject {
    Q_OBJECT
private slots:
    void taskBarName_data();
    void taskBarName();
    void everyLetterLowersAsQtLowersIt();
};

void TestProgramName::taskBarName_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Linux path") << QByteArray("/usr/bin/vedaris") << "vedaris";
    QTest::newRow("Windows path") << QByteArray("C:\\Program Files\\Vedaris\\vedaris.exe") << "vedaris";
    QTest::newRow("capitals") << QByteArray("C:\\Program Files\\Vedaris\\VEDARIS.EXE") << "Vedaris";
    QTest::newRow("first letter kept, small") << QByteArray("vEDARIS") << "vedaris";
    QTest::newRow("cut at the first full stop") << QByteArray("./Vedaris.Portable.exe") << "Vedaris";
    QTest::newRow("a folder with a full stop") << QByteArray("/opt/v1.0/vedaris") << "vedaris";
    QTest::newRow("Cyrillic capitals") << QByteArray("C:\\Уроки\\ВЕДАРИС.EXE") << QString::fromUtf8("Ведарис");
    QTest::newRow("Cyrillic, first small") << QByteArray("/tmp/вЕДАРИС") << QString::fromUtf8("ведарис");
    QTest::newRow("Ё and Ї beyond the alphabet's block")
        << QByteArray("/tmp/ЁЖЇК.exe") << QString::fromUtf8("Ёжїк");
    QTest::newRow("Greek and Latin with accents")
        << QByteArray("/tmp/ÉCOLE-ΦΥΣΙΚΗ") << QString::fromUtf8("École-φυσικη");
    QTest::newRow("a letter outside the BMP") << QByteArray("/tmp/X\xF0\x90\x90\x80") << QString::fromUtf8("X\xF0\x90\x90\xA8");
    QTest::newRow("digits and signs kept") << QByteArray("/tmp/V2_Б-1.exe") << QString::fromUtf8("V2_б-1");
    QTest::newRow("a broken byte kept") << QByteArray("/tmp/A\xFF" "B") << QString::fromLatin1("A\xFF" "b");
    QTest::newRow("only an extension") << QByteArray("/tmp/.exe") << "";
    QTest::newRow("empty") << QByteArray("") << "";
}

void TestProgramName::taskBarName()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, expected);
    const Text name = ::taskBarName(path.constData());
    // Compared as bytes: a byte that is not UTF-8 must come back unchanged.
    const QByteArray wanted = path.contains('\xFF') ? expected.toLatin1() : expected.toUtf8();
    QCOMPARE(QByteArray::fromStdString(name), wanted);
}

// Qt's mapping is its own copy of Unicode's; a capital missing from ours, or a range whose
// stride or delta is wrong, shows here as the first code point where the two disagree. The one
// letter Qt leaves as it is, İ (whose full lower case is two letters, i and a dot above), lowers
// to i by Unicode's simple mapping, which is what a name needs.
void TestProgramName::everyLetterLowersAsQtLowersIt()
{
    QCOMPARE(lowerCaseLetter(U'\u0130'), U'i');
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || c == 0x130)
            continue;
        const char32_t qt = QChar::toLower(c);
        if (lowerCaseLetter(c) != qt)
            QFAIL(qPrintable(QStringLiteral("U+%1 lowers to U+%2, Qt lowers it to U+%3")
                                 .arg(uint(c), 4, 16, QLatin1Char('0'))
                                 .arg(uint(lowerCaseLetter(c)), 4, 16, QLatin1Char('0'))
                                 .arg(uint(qt), 4, 16, QLatin1Char('0'))));
    }
}

QTEST_GUILESS_MAIN(TestProgramName)
#include "tst_programname.moc"
