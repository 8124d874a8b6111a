// What the guardian makes of the bytes that reach it before the pipe closes: it restores only
// after a complete arm that no "restored" followed, however the bytes were cut into reads; the
// configurations it restores from are the ones the program saved and left, to the last field,
// the last complete "left" counting.
#include "FakeRandr.h"
#include "GuardianMessages.h"

#include <QTest>

namespace {

// Every field the text form carries: a clone, a transform, a rotation, an idle CRTC, a primary.
const char* const Saved =
    "DUMMY0* 1600x900+0+0 offers 1920x1080; HDMI =DUMMY0 offers 1600x900; "
    "DUMMY1 1920x1080+0+0 scaled 1600x900 offers 1920x1080; DUMMY2 off offers 1920x1080; "
    "DUMMY3 1080x1920+1600+0 left offers 1080x1920";
// The same outputs as the program left them, twice.
const char* const Planned =
    "DUMMY0* 1920x1080+0+0 offers 1920x1080; HDMI =DUMMY0 offers 1600x900; "
    "DUMMY1 1920x1080+0+0 offers 1920x1080; DUMMY2 off offers 1920x1080; "
    "DUMMY3 1080x1920+1920+0 left offers 1080x1920";
const char* const Left =
    "DUMMY0* 1920x1080+0+0 offers 1920x1080; HDMI off offers 1600x900; "
    "DUMMY1 1920x1080+0+0 offers 1920x1080; DUMMY2 1920x1080+1920+0 offers 1920x1080; "
    "DUMMY3 1080x1920+3840+0 inverted offers 1080x1920";

void compareConfigurations(const RandrLayout& received, const RandrLayout& sent)
{
    QCOMPARE(received.screen, sent.screen);
    QCOMPARE(received.primary, sent.primary);
    QCOMPARE(received.crtcs.size(), sent.crtcs.size());
    for (std::size_t i = 0; i < sent.crtcs.size(); ++i) {
        const RandrCrtc& got = received.crtcs[i];
        const RandrCrtc& want = sent.crtcs[i];
        QCOMPARE(got.id, want.id);
        QCOMPARE(got.mode, want.mode);
        QCOMPARE(got.x, want.x);
        QCOMPARE(got.y, want.y);
        QCOMPARE(got.rotation, want.rotation);
        QCOMPARE(got.outputs, want.outputs);
        QVERIFY(got.transform == want.transform);
        // The footprint is what the restore orders its requests by.
        QVERIFY(got.footprint() == want.footprint());
    }
}

} // namespace

class TestGuardianMessages : public QObject {
    Q_OBJECT
private slots:
    void restoresOnlyAfterAnArmNotFollowedByRestored_data();
    void restoresOnlyAfterAnArmNotFollowedByRestored();
    void carriesTheWholeConfiguration();
};

void TestGuardianMessages::restoresOnlyAfterAnArmNotFollowedByRestored_data()
{
    // "arm", "arm-cut", "left", "left-cut", "restored", or literal text
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("piece");            // bytes per read; 0: each message in one read
    QTest::addColumn<bool>("restores");
    QTest::addColumn<QString>("left"); // the configuration restored from: "planned" or "left"

    QTest::newRow("nothing sent: the program never switched") << QStringList{} << 0 << false << "";
    QTest::newRow("armed, then the pipe closed") << QStringList{"arm"} << 0 << true << "planned";
    QTest::newRow("armed, read a byte at a time") << QStringList{"arm"} << 1 << true << "planned";
    QTest::newRow("armed and left") << QStringList{"arm", "left"} << 0 << true << "left";
    QTest::newRow("armed and left, in odd pieces") << QStringList{"arm", "left"} << 7 << true << "left";
    QTest::newRow("died while telling how it left the screen")
        << QStringList{"arm", "left-cut"} << 0 << true << "planned";
    QTest::newRow("left without an arm") << QStringList{"left"} << 0 << false << "";
    QTest::newRow("armed and restored: a normal end")
        << QStringList{"arm", "left", "restored"} << 0 << false << "";
    QTest::newRow("armed and restored, in odd pieces")
        << QStringList{"arm", "left", "restored"} << 7 << false << "";
    QTest::newRow("died while arming") << QStringList{"arm-cut"} << 0 << false << "";
    QTest::newRow("restored alone") << QStringList{"restored"} << 0 << false << "";
    QTest::newRow("garbage, then armed") << QStringList{"noise\n", "arm"} << 0 << true << "planned";
}

void TestGuardianMessages::restoresOnlyAfterAnArmNotFollowedByRestored()
{
    QFETCH(QStringList, messages);
    QFETCH(int, piece);
    QFETCH(bool, restores);
    QFETCH(QString, left);

    const std::string arm = guardianArmMessage(":7", layoutFrom(Saved), layoutFrom(Planned));
    const std::string leftMessage = guardianLeftMessage(layoutFrom(Left));
    std::vector<std::string> reads;
    for (const QString& message : messages) {
        std::string bytes = message == "arm" ? arm
            : message == "arm-cut"           ? arm.substr(0, arm.size() - 2)
            : message == "left"              ? leftMessage
            : message == "left-cut"          ? leftMessage.substr(0, leftMessage.size() - 2)
            : message == "restored"          ? guardianRestoredMessage()
                                             : message.toStdString();
        if (piece == 0) {
            reads.push_back(bytes);
            continue;
        }
        for (std::size_t i = 0; i < bytes.size(); i += std::size_t(piece))
            reads.push_back(bytes.substr(i, std::size_t(piece)));
    }

    GuardianInbox inbox;
    for (const std::string& bytes : reads)
        inbox.feed(bytes);
    QCOMPARE(inbox.pending().has_value(), restores);
    if (!restores)
        return;
    QCOMPARE(QString::fromStdString(inbox.pending()->displayName), QStringLiteral(":7"));
    compareConfigurations(inbox.pending()->saved, layoutFrom(Saved));
    compareConfigurations(inbox.pending()->left, layoutFrom(left == "left" ? Left : Planned));
}

void TestGuardianMessages::carriesTheWholeConfiguration()
{
    const RandrLayout saved = layoutFrom(Saved);
    GuardianInbox inbox;
    inbox.feed(guardianArmMessage(":7", saved, saved));
    QVERIFY(inbox.pending());
    compareConfigurations(inbox.pending()->saved, saved);
}

QTEST_GUILESS_MAIN(TestGuardianMessages)
#include "tst_guardian_messages.moc"
