// Reading QT_QPA_PLATFORM as Qt does: the first entry of the list whose platform starts, with its
// options, and where a Wayland client would connect.
#include "PlatformList.h"

#include <QStringList>
#include <QTest>

// Each _data function fills a table and Qt Test runs the slot of the same name once per row. What
// would start is told by a list in the row, so no display or compositor is needed.
class TestPlatformList : public QObject {
    Q_OBJECT
private slots:
    void takesTheFirstPlatformThatStarts_data();
    void takesTheFirstPlatformThatStarts();
    void findsTheWaylandSocket_data();
    void findsTheWaylandSocket();
};

void TestPlatformList::takesTheFirstPlatformThatStarts_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("starting"); // the platforms that would start here
    QTest::addColumn<QString>("taken");        // "-": none

    const QStringList x11Only{"xcb", "offscreen"};
    const QStringList both{"wayland", "xcb", "offscreen"};
    QTest::newRow("xcb alone") << "xcb" << x11Only << "xcb";
    QTest::newRow("wayland first, no compositor: xcb") << "wayland;xcb" << x11Only << "xcb";
    QTest::newRow("wayland first, a compositor: wayland") << "wayland;xcb" << both << "wayland";
    QTest::newRow("xcb first on a Wayland desktop") << "xcb;wayland" << both << "xcb";
    // The entry wayland-egl is passed over because x11Only does not hold it, and the answer keeps
    // ":nograb" although the list of starting platforms says plain "xcb".
    QTest::newRow("options stay with their entry") << "wayland-egl;xcb:nograb" << x11Only << "xcb:nograb";
    QTest::newRow("empty entries skipped") << ";;xcb;" << x11Only << "xcb";
    QTest::newRow("nothing starts") << "wayland;xcb" << QStringList{"offscreen"} << "-";
    QTest::newRow("no X display at all") << "xcb" << QStringList{} << "-";
    QTest::newRow("another platform first") << "offscreen;xcb" << x11Only << "offscreen";
}

void TestPlatformList::takesTheFirstPlatformThatStarts()
{
    QFETCH(QString, list);
    QFETCH(QStringList, starting);
    QFETCH(QString, taken);

    // Stands in for trying a platform. It has to be asked for the bare name: with "xcb:nograb" the
    // lookup would fail and the row would end as "-". The view's length is passed along because a
    // string_view need not end in a null.
    const std::optional<std::string> result = platformQtTakes(list.toStdString(), [&](std::string_view name) {
        return starting.contains(QString::fromUtf8(name.data(), qsizetype(name.size())));
    });
    // No platform becomes "-", which keeps it apart from an empty entry taken by mistake.
    QCOMPARE(result ? QString::fromStdString(*result) : QStringLiteral("-"), taken);
}

void TestPlatformList::findsTheWaylandSocket_data()
{
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("runtimeDir");
    QTest::addColumn<QString>("path");

    QTest::newRow("named") << "wayland-1" << "/run/user/1000" << "/run/user/1000/wayland-1";
    // An unset variable is passed as an empty string.
    QTest::newRow("unset: the default name") << "" << "/run/user/1000" << "/run/user/1000/wayland-0";
    // An absolute path is used as it stands, so the empty runtime directory does not matter.
    QTest::newRow("an absolute path") << "/tmp/compositor" << "" << "/tmp/compositor";
    QTest::newRow("no runtime directory: nowhere") << "wayland-0" << "" << "";
}

void TestPlatformList::findsTheWaylandSocket()
{
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, runtimeDir);
    QFETCH(QString, path);
    QCOMPARE(QString::fromStdString(waylandSocketPath(waylandDisplay.toStdString(), runtimeDir.toStdString())),
             path);
}

QTEST_GUILESS_MAIN(TestPlatformList)
#include "tst_platform_list.moc"
