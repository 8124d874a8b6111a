// The screen switch and its restore, on the in-memory RandR server: which CRTC gets which mode
// and place, the requests in their order (a wrong order shows as a request the server refused),
// no output going dark, and at the end what the program changed coming back where nobody else
// has changed it, from the program and from the guardian alike.
#include "FakeRandr.h"
#include "GuardianMessages.h"
#include "ScreenModeSwitch.h"

#include <QTest>

namespace {

// The size both tests switch to. The rows spell out 1600x900 and the places that follow from it,
// so another size here means new expectations in the tables.
constexpr int Width = 1600;
constexpr int Height = 900;

// Copies the entries from index from onwards, which lets a test leave out what was logged before a
// given moment. When from equals the size the list is empty, the expected result where nothing was
// requested.
QStringList toList(const std::vector<std::string>& entries, std::size_t from = 0)
{
    QStringList list;
    for (std::size_t i = from; i < entries.size(); ++i)
        list << QString::fromStdString(entries[i]);
    return list;
}

// Gives "x y WxH", for example "1920 0 1600x900", so that one string comparison covers both the
// place and the size, and a missing area reads "none".
QString areaText(const std::optional<RandrRect>& area)
{
    return area ? QStringLiteral("%1 %2 %3x%4").arg(area->x).arg(area->y).arg(area->width).arg(area->height)
                : QStringLiteral("none");
}

// The program's switch on a fake server, with the guardian's arm and the restore's end noted in
// the server's log where they happen, and everything the guardian would be told kept in order.
struct SwitchFixture {
    // The transforms flag is set after the members are built but before a test calls setMode,
    // which is when the requests are made.
    explicit SwitchFixture(const QString& layout, bool transforms)
        : server(layoutFrom(layout.toStdString()))
    {
        server.transformsAllowed = transforms;
    }

    // The callbacks capture this, so a fixture has to stay where it was built: a copy or a move
    // would leave them writing to the old object. The tests keep it as a local variable for that
    // reason.
    ScreenModeSwitch::Observers observers()
    {
        ScreenModeSwitch::Observers result;
        // Writing "arm" into the server's own log puts it in one sequence with the requests, so a
        // row that expects it first also checks that the guardian is told before the first change.
        result.beforeChange = [this](const RandrLayout& saved, const RandrLayout& planned) {
            server.log.push_back("arm");
            toGuardian += guardianArmMessage(":0", saved, planned);
        };
        // Goes to the guardian's bytes alone and leaves no mark in the log, which is why the
        // expected requests show nothing for it.
        result.afterChange = [this](const RandrLayout& left) { toGuardian += guardianLeftMessage(left); };
        // Noted in the log but not added to toGuardian, so those bytes still read as armed.
        result.afterRestore = [this] { server.log.push_back("restored"); };
        return result;
    }

    FakeRandr server;
    std::string toGuardian;
    // Has to stay the last member: its initializer binds server and calls observers(), and members
    // are built in the order they are declared. It is also destroyed first, while the server it
    // refers to still exists.
    ScreenModeSwitch screenSwitch{server, observers()};
};

} // namespace

// Both tests are driven by tables and build new fixtures for each row, so neither a layout nor a
// log carries over from one row to the next.
class TestScreenSwitch : public QObject {
    Q_OBJECT
private slots:
    void switchesThePrimaryAndKeepsEveryOutputLit_data();
    void switchesThePrimaryAndKeepsEveryOutputLit();
    void putsBackWhatItChangedAndNothingElse_data();
    void putsBackWhatItChangedAndNothingElse();
};

// running is the layout as describe() writes it after the switch, primary is the area as
// areaText() writes it. An empty requests list means that not even "arm" was noted: a switch that
// is refused or not needed leaves the guardian unarmed.
void TestScreenSwitch::switchesThePrimaryAndKeepsEveryOutputLit_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("transforms");
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QStringList>("requests");

    const QString laptop = QStringLiteral("DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900 1280x1024");
    // When shrinking, the CRTC goes first. A screen of 1600x900 would be refused while the CRTC
    // still covers 1920x1080.
    QTest::newRow("one output")
        << laptop << true << "screen 1600x900 | DUMMY0* 1600x900+0+0" << "0 0 1600x900"
        << QStringList{"arm", "crtc DUMMY0 1600x900+0+0", "screen 1600x900"};
    // DUMMY1 does offer 1600x900, but that is no help: the primary's own modes decide.
    QTest::newRow("refused: the primary offers no 1600x900")
        << "DUMMY0* 1920x1080+0+0 offers 1920x1080 1280x1024; DUMMY1 1920x1080+0+0 offers 1920x1080 1600x900"
        << true << "screen 1920x1080 | DUMMY0* 1920x1080+0+0 | DUMMY1 1920x1080+0+0" << "0 0 1920x1080"
        << QStringList{};
    QTest::newRow("already at 1600x900")
        << "DUMMY0* 1600x900+0+0 offers 1920x1080 1600x900" << true
        << "screen 1600x900 | DUMMY0* 1600x900+0+0" << "0 0 1600x900" << QStringList{};
    // The 60 Hz mode stands first in the offers, so taking the first mode of the right size would
    // fail here; the output runs at 50 Hz and gets 1600x900@50.
    QTest::newRow("refresh rate nearest the current one")
        << "DUMMY0* 1920x1080@50+0+0 offers 1920x1080@50 1600x900@60 1600x900@50" << true
        << "screen 1600x900 | DUMMY0* 1600x900@50+0+0" << "0 0 1600x900"
        << QStringList{"arm", "crtc DUMMY0 1600x900@50+0+0", "screen 1600x900"};

    // Both CRTCs have to shrink before the screen, as either one at 1920x1080 would stick out of
    // 1600x900.
    QTest::newRow("mirror that offers 1600x900 follows")
        << "DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900; DUMMY1 1920x1080+0+0 offers 1920x1080 1600x900"
        << true << "screen 1600x900 | DUMMY0* 1600x900+0+0 | DUMMY1 1600x900+0+0" << "0 0 1600x900"
        << QStringList{"arm", "crtc DUMMY0 1600x900+0+0", "crtc DUMMY1 1600x900+0+0", "screen 1600x900"};
    // The shared corner 0,0 makes DUMMY1 a mirror here although its size differs from the
    // primary's.
    QTest::newRow("mirror of another size from the same corner follows")
        << "DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900; DUMMY1 1280x1024+0+0 offers 1280x1024 1600x900"
        << true << "screen 1600x900 | DUMMY0* 1600x900+0+0 | DUMMY1 1600x900+0+0" << "0 0 1600x900"
        << QStringList{"arm", "crtc DUMMY0 1600x900+0+0", "crtc DUMMY1 1600x900+0+0", "screen 1600x900"};
    // The output keeps its 1280x1024 mode but shows a 1600x900 area. The transform is requested
    // before the CRTC because RandR holds it as pending until the next CRTC configuration, hence
    // the crtc request that repeats the mode. With the scaled area counting, the screen can be 900
    // high although the mode has 1024 lines.
    QTest::newRow("smaller mirror without 1600x900 scales the picture")
        << "DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900; DUMMY1 1280x1024+0+0 offers 1280x1024"
        << true << "screen 1600x900 | DUMMY0* 1600x900+0+0 | DUMMY1 1280x1024+0+0 scaled 1600x900"
        << "0 0 1600x900"
        << QStringList{"arm", "transform DUMMY1 1600x900", "crtc DUMMY0 1600x900+0+0",
                       "crtc DUMMY1 1280x1024+0+0", "screen 1600x900"};
    QTest::newRow("mirror without 1600x900 scales the picture")
        << "DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900; DUMMY1 1920x1080+0+0 offers 1920x1080"
        << true << "screen 1600x900 | DUMMY0* 1600x900+0+0 | DUMMY1 1920x1080+0+0 scaled 1600x900"
        << "0 0 1600x900"
        << QStringList{"arm", "transform DUMMY1 1600x900", "crtc DUMMY0 1600x900+0+0",
                       "crtc DUMMY1 1920x1080+0+0", "screen 1600x900"};
    // The transform is tried before any CRTC changes, so its refusal can still shape the rest:
    // DUMMY1 stays at 1920x1080, the screen has to stay that large too, and no screen request
    // follows. The primary still switches.
    QTest::newRow("mirror without 1600x900 nor transforms keeps its mode")
        << "DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900; DUMMY1 1920x1080+0+0 offers 1920x1080"
        << false << "screen 1920x1080 | DUMMY0* 1600x900+0+0 | DUMMY1 1920x1080+0+0" << "0 0 1600x900"
        << QStringList{"arm", "transform DUMMY1 1600x900 refused", "crtc DUMMY0 1600x900+0+0"};
    // One CRTC drives its outputs with one mode, so DUMMY0 cannot take 1600x900 while HDMI, on the
    // same CRTC, does not offer it.
    QTest::newRow("refused: a clone on the primary's CRTC lacks 1600x900")
        << "DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900; HDMI =DUMMY0 offers 1920x1080" << true
        << "screen 1920x1080 | DUMMY0* 1920x1080+0+0 | HDMI 1920x1080+0+0" << "0 0 1920x1080"
        << QStringList{};

    // The primary loses 1920 - 1600 = 320 columns and DUMMY1 moves left by as many, from 1920 to
    // 1600. The screen then needs 1600 + 1920 = 3520 columns, and its height stays 1080 because of
    // DUMMY1.
    QTest::newRow("extended right of the primary stays beside it")
        << "DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900; DUMMY1 1920x1080+1920+0 offers 1920x1080 1600x900"
        << true << "screen 3520x1080 | DUMMY0* 1600x900+0+0 | DUMMY1 1920x1080+1600+0" << "0 0 1600x900"
        << QStringList{"arm", "crtc DUMMY0 1600x900+0+0", "crtc DUMMY1 1920x1080+1600+0", "screen 3520x1080"};
    // The same downwards: 1080 - 900 = 180 lines go, DUMMY1 moves up to 900, and the screen
    // becomes 900 + 1080 = 1980 high.
    QTest::newRow("extended below the primary stays under it")
        << "DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900; DUMMY1 1920x1080+0+1080 offers 1920x1080"
        << true << "screen 1920x1980 | DUMMY0* 1600x900+0+0 | DUMMY1 1920x1080+0+900" << "0 0 1600x900"
        << QStringList{"arm", "crtc DUMMY0 1600x900+0+0", "crtc DUMMY1 1920x1080+0+900", "screen 1920x1980"};
    // The screen starts 1280 + 1920 = 3200 wide, while DUMMY1 moved to 1600 ends at 3520. The
    // server would refuse that CRTC, so here the screen request comes before the CRTCs.
    QTest::newRow("a primary that grows: the screen grows first")
        << "DUMMY0* 1280x1024+0+0 offers 1280x1024 1600x900; DUMMY1 1920x1080+1280+0 offers 1920x1080"
        << true << "screen 3520x1080 | DUMMY0* 1600x900+0+0 | DUMMY1 1920x1080+1600+0" << "0 0 1600x900"
        << QStringList{"arm", "screen 3520x1080", "crtc DUMMY0 1600x900+0+0", "crtc DUMMY1 1920x1080+1600+0"};
    // Outputs to the left of the primary do not move: it shrinks in place at 1920, and the screen
    // ends at 1920 + 1600 = 3520.
    QTest::newRow("primary right of another output")
        << "DUMMY0 1920x1080+0+0 offers 1920x1080 1600x900; DUMMY1* 1920x1080+1920+0 offers 1920x1080 1600x900"
        << true << "screen 3520x1080 | DUMMY0 1920x1080+0+0 | DUMMY1* 1600x900+1920+0" << "1920 0 1600x900"
        << QStringList{"arm", "crtc DUMMY1 1600x900+1920+0", "screen 3520x1080"};
    // The output at 0,0 is chosen although it is listed second. DUMMY0 moves from 1920 to 1600, so
    // the screen is 1600 + 1280 = 2880 wide, and 1024 high because DUMMY0 is taller than the new
    // 900.
    QTest::newRow("no primary: the output at the origin switches")
        << "DUMMY0 1280x1024+1920+0 offers 1280x1024; DUMMY1 1920x1080+0+0 offers 1920x1080 1600x900"
        << true << "screen 2880x1024 | DUMMY0 1280x1024+1600+0 | DUMMY1 1600x900+0+0" << "0 0 1600x900"
        << QStringList{"arm", "crtc DUMMY0 1280x1024+1600+0", "crtc DUMMY1 1600x900+0+0", "screen 2880x1024"};
    // The dummy driver's outputs cannot carry a panel's connector name; these rows stand for it.
    QTest::newRow("no primary: the computer's panel before a projector at the origin")
        << "DUMMY1 1280x1024+0+0 offers 1280x1024 1600x900; eDP-1 1920x1080+1280+0 offers 1920x1080 1600x900"
        << true << "screen 2880x1024 | DUMMY1 1280x1024+0+0 | eDP-1 1600x900+1280+0" << "1280 0 1600x900"
        << QStringList{"arm", "crtc eDP-1 1600x900+1280+0", "screen 2880x1024"};
    // The panel is chosen although HDMI-1 sits at the origin. It keeps its place at 0,1080, which
    // makes the screen 1080 + 900 = 1980 high.
    QTest::newRow("no primary: an LVDS panel likewise")
        << "HDMI-1 1920x1080+0+0 offers 1920x1080 1600x900; LVDS1 1920x1080+0+1080 offers 1920x1080 1600x900"
        << true << "screen 1920x1980 | HDMI-1 1920x1080+0+0 | LVDS1 1600x900+0+1080" << "0 1080 1600x900"
        << QStringList{"arm", "crtc LVDS1 1600x900+0+1080", "screen 1920x1980"};
    // The reverse of the rows before: eDP-1 is a panel, but the primary mark on DUMMY1 decides,
    // and the panel is moved along as a neighbour.
    QTest::newRow("a primary set wins over the panel")
        << "DUMMY1* 1920x1080+0+0 offers 1920x1080 1600x900; eDP-1 1920x1080+1920+0 offers 1920x1080 1600x900"
        << true << "screen 3520x1080 | DUMMY1* 1600x900+0+0 | eDP-1 1920x1080+1600+0" << "0 0 1600x900"
        << QStringList{"arm", "crtc DUMMY1 1600x900+0+0", "crtc eDP-1 1920x1080+1600+0", "screen 3520x1080"};
    // On a CRTC turned left a 900x1600 mode covers 1600x900 of the screen. The plain 1600x900 mode
    // is offered as well and would be wrong, since turned it covers 900x1600.
    QTest::newRow("rotated primary takes the turned mode")
        << "DUMMY0* 1080x1920+0+0 left offers 1080x1920 900x1600 1600x900" << true
        << "screen 1600x900 | DUMMY0* 900x1600+0+0 left" << "0 0 1600x900"
        << QStringList{"arm", "crtc DUMMY0 900x1600+0+0 left", "screen 1600x900"};
    // The 1600x900 offered here is of no use on a turned CRTC, so nothing is requested.
    QTest::newRow("refused: rotated primary without the turned mode")
        << "DUMMY0* 1080x1920+0+0 left offers 1080x1920 1600x900" << true
        << "screen 1920x1080 | DUMMY0* 1080x1920+0+0 left" << "0 0 1920x1080" << QStringList{};
    // DUMMY1 could show 1600x900, yet it gets no request: the switch lights no output that was
    // dark.
    QTest::newRow("an output that is off stays off")
        << laptop + "; DUMMY1 off offers 1920x1080 1600x900" << true
        << "screen 1600x900 | DUMMY0* 1600x900+0+0 | DUMMY1 off" << "0 0 1600x900"
        << QStringList{"arm", "crtc DUMMY0 1600x900+0+0", "screen 1600x900"};
}

void TestScreenSwitch::switchesThePrimaryAndKeepsEveryOutputLit()
{
    QFETCH(QString, layout);
    QFETCH(bool, transforms);
    QFETCH(QString, running);
    QFETCH(QString, primary);
    QFETCH(QStringList, requests);

    SwitchFixture fixture(layout, transforms);
    fixture.screenSwitch.setMode(Width, Height);

    // Compared first because a failed QCOMPARE ends the test: a wrong order shows in this list as
    // a refused request, which says more than the final layout would.
    QCOMPARE(toList(fixture.server.log), requests);
    QCOMPARE(QString::fromStdString(describe(fixture.server.state())), running);
    QCOMPARE(areaText(fixture.screenSwitch.primaryArea()), primary);
    // Looks at the way there, not the end: an output that was dark for a moment and lit again
    // would pass the layout comparison above.
    QCOMPARE(toList(fixture.server.darkened), QStringList{});
    QCOMPARE(fixture.server.ungrabbedChanges, 0);
}

// meanwhile is in the language of FakeRandr::userSets and empty when the user does nothing.
// requests holds what the restore adds after the switch; it ends in "restored" where the program
// had switched and is empty where it had not.
void TestScreenSwitch::putsBackWhatItChangedAndNothingElse_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("transforms");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("darkened");

    const QString laptop = QStringLiteral("DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900 1280x1024");
    const QString refused = QStringLiteral(
        "DUMMY0* 1920x1080+0+0 offers 1920x1080 1280x1024; DUMMY1 1920x1080+0+0 offers 1920x1080");
    const QString mirror = QStringLiteral(
        "DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900; DUMMY1 1920x1080+0+0 offers 1920x1080 1600x900");

    // Growing back runs the other way round: the screen first, because a 1920x1080 CRTC would
    // stick out of 1600x900.
    QTest::newRow("one output") << laptop << true << ""
        << QStringList{"screen 1920x1080", "crtc DUMMY0 1920x1080+0+0", "restored"}
        << "screen 1920x1080 | DUMMY0* 1920x1080+0+0" << QStringList{};
    QTest::newRow("refused: nothing at all at the end") << refused << true << ""
        << QStringList{} << "screen 1920x1080 | DUMMY0* 1920x1080+0+0 | DUMMY1 1920x1080+0+0"
        << QStringList{};
    // The switch never happened, so asking for the old size again must not undo what the user did
    // to DUMMY1.
    QTest::newRow("refused, the user changed the layout: still nothing") << refused << true
        << "DUMMY1 off" << QStringList{} << "screen 1920x1080 | DUMMY0* 1920x1080+0+0 | DUMMY1 off"
        << QStringList{};
    QTest::newRow("already at 1600x900: nothing at the end")
        << "DUMMY0* 1600x900+0+0 offers 1920x1080 1600x900" << true << "" << QStringList{}
        << "screen 1600x900 | DUMMY0* 1600x900+0+0" << QStringList{};
    // The identity transform is requested first and takes effect with DUMMY1's crtc request, which
    // comes last, after the screen has grown to hold the unscaled 1920x1080.
    QTest::newRow("scaled mirror")
        << "DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900; DUMMY1 1920x1080+0+0 offers 1920x1080"
        << true << ""
        << QStringList{"transform DUMMY1 identity", "screen 1920x1080", "crtc DUMMY0 1920x1080+0+0",
                       "crtc DUMMY1 1920x1080+0+0", "restored"}
        << "screen 1920x1080 | DUMMY0* 1920x1080+0+0 | DUMMY1 1920x1080+0+0" << QStringList{};
    QTest::newRow("mirror of another size")
        << "DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900; DUMMY1 1280x1024+0+0 offers 1280x1024 1600x900"
        << true << ""
        << QStringList{"screen 1920x1080", "crtc DUMMY0 1920x1080+0+0", "crtc DUMMY1 1280x1024+0+0",
                       "restored"}
        << "screen 1920x1080 | DUMMY0* 1920x1080+0+0 | DUMMY1 1280x1024+0+0" << QStringList{};
    QTest::newRow("extended")
        << "DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900; DUMMY1 1920x1080+1920+0 offers 1920x1080"
        << true << ""
        << QStringList{"screen 3840x1080", "crtc DUMMY0 1920x1080+0+0", "crtc DUMMY1 1920x1080+1920+0",
                       "restored"}
        << "screen 3840x1080 | DUMMY0* 1920x1080+0+0 | DUMMY1 1920x1080+1920+0" << QStringList{};
    // The output no longer runs the 1600x900 the program left, so it counts as the user's. The
    // restore still completes and says so, without any request.
    QTest::newRow("the user gave the panel another mode: it keeps it") << laptop << true
        << "DUMMY0 1280x1024+0+0" << QStringList{"restored"}
        << "screen 1280x1024 | DUMMY0* 1280x1024+0+0" << QStringList{};
    // Each output is judged by itself: DUMMY0 is not lit again, while DUMMY1, still at 1600x900 as
    // the program left it, gets 1920x1080 back. The primary mark stays where the user put it.
    QTest::newRow("the user turned the panel off and made the projector primary") << mirror << true
        << "DUMMY0 off; primary DUMMY1"
        << QStringList{"screen 1920x1080", "crtc DUMMY1 1920x1080+0+0", "restored"}
        << "screen 1920x1080 | DUMMY0 off | DUMMY1* 1920x1080+0+0" << QStringList{};
    // Lighting DUMMY1 has already made the screen 1920x1080, so DUMMY0 can go back without a
    // screen request.
    QTest::newRow("a projector lit meanwhile as a mirror stays lit")
        << laptop + "; DUMMY1 off offers 1920x1080" << true << "DUMMY1 1920x1080+0+0"
        << QStringList{"crtc DUMMY0 1920x1080+0+0", "restored"}
        << "screen 1920x1080 | DUMMY0* 1920x1080+0+0 | DUMMY1 1920x1080+0+0" << QStringList{};
    // DUMMY0 grows back to 1920 columns and so overlaps DUMMY1, placed at 1600, by 320. That is
    // accepted rather than moving an output the user placed.
    QTest::newRow("a projector lit meanwhile beside the panel stays where it was put")
        << laptop + "; DUMMY1 off offers 1920x1080" << true << "DUMMY1 1920x1080+1600+0"
        << QStringList{"crtc DUMMY0 1920x1080+0+0", "restored"}
        << "screen 3520x1080 | DUMMY0* 1920x1080+0+0 | DUMMY1 1920x1080+1600+0" << QStringList{};
    // The saved screen was 1920 + 1280 = 3200 wide, but with DUMMY1 off the restore asks for the
    // 1920x1080 that DUMMY0 needs.
    QTest::newRow("a projector unplugged meanwhile stays off; the screen fits what is lit")
        << "DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900; DUMMY1 1280x1024+1920+0 offers 1280x1024"
        << true << "DUMMY1 off"
        << QStringList{"screen 1920x1080", "crtc DUMMY0 1920x1080+0+0", "restored"}
        << "screen 1920x1080 | DUMMY0* 1920x1080+0+0 | DUMMY1 off" << QStringList{};
    // The projector's CRTC, set free, is the one the other port takes.
    QTest::newRow("a projector moved to another port stays on it")
        << "DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900; DUMMY1 1280x1024+1920+0 offers 1280x1024; "
           "DUMMY2 off offers 1280x1024"
        << true << "DUMMY1 off; DUMMY2 1280x1024+1600+0"
        << QStringList{"screen 2880x1080", "crtc DUMMY0 1920x1080+0+0", "restored"}
        << "screen 2880x1080 | DUMMY0* 1920x1080+0+0 | DUMMY1 off | DUMMY2 1280x1024+1600+0"
        << QStringList{};
    // DUMMY1 was left at 1600,0 and is found at 0,900, so it is not moved. The screen is already
    // 900 + 1080 = 1980 high, enough for the panel to grow without a screen request.
    QTest::newRow("an extended output the user moved stays where put")
        << "DUMMY0* 1920x1080+0+0 offers 1920x1080 1600x900; DUMMY1 1920x1080+1920+0 offers 1920x1080"
        << true << "DUMMY1 1920x1080+0+900"
        << QStringList{"crtc DUMMY0 1920x1080+0+0", "restored"}
        << "screen 1920x1980 | DUMMY0* 1920x1080+0+0 | DUMMY1 1920x1080+0+900" << QStringList{};
    // The switch shrank the screen to 1920 + 1600 = 3520, so it has to be 3840 wide again before
    // DUMMY1 can return to 1920x1080.
    QTest::newRow("the user's change of an output the program left alone is kept")
        << "DUMMY0 1920x1080+0+0 offers 1920x1080 1280x1024; DUMMY1* 1920x1080+1920+0 offers 1920x1080 1600x900"
        << true << "DUMMY0 1280x1024+0+0"
        << QStringList{"screen 3840x1080", "crtc DUMMY1 1920x1080+1920+0", "restored"}
        << "screen 3840x1080 | DUMMY0 1280x1024+0+0 | DUMMY1* 1920x1080+1920+0" << QStringList{};
    // Dropping the mode from the offers does not change what the output is running. A request for
    // it would be refused, so none is made.
    QTest::newRow("the panel's saved mode has gone: it keeps the one it has")
        << laptop << true << "DUMMY0 drops 1920x1080" << QStringList{"restored"}
        << "screen 1600x900 | DUMMY0* 1600x900+0+0" << QStringList{};
    // At 2500x1500 the screen has room for the CRTC already; it is brought down to size
    // afterwards, as it may not be smaller than its CRTCs.
    QTest::newRow("a screen made larger meanwhile ends as large as what is lit")
        << laptop << true << "screen 2500x1500"
        << QStringList{"crtc DUMMY0 1920x1080+0+0", "screen 1920x1080", "restored"}
        << "screen 1920x1080 | DUMMY0* 1920x1080+0+0" << QStringList{};
    // The saved layout had no primary. Putting that back would clear the user's mark, so no
    // primary request is expected.
    QTest::newRow("no primary at the start, one set meanwhile: it stays")
        << "DUMMY0 1920x1080+0+0 offers 1920x1080 1600x900" << true << "primary DUMMY0"
        << QStringList{"screen 1920x1080", "crtc DUMMY0 1920x1080+0+0", "restored"}
        << "screen 1920x1080 | DUMMY0* 1920x1080+0+0" << QStringList{};
}

void TestScreenSwitch::putsBackWhatItChangedAndNothingElse()
{
    QFETCH(QString, layout);
    QFETCH(bool, transforms);
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, requests);
    QFETCH(QString, end);
    QFETCH(QStringList, darkened);

    // The program: the window saves the primary's size, switches, and asks for that size again.
    SwitchFixture program(layout, transforms);
    // Taken before the switch, since afterwards the area would be 1600x900. The check that follows
    // also guards the dereferences further down.
    const std::optional<RandrRect> saved = program.screenSwitch.primaryArea();
    QVERIFY(saved);
    program.screenSwitch.setMode(Width, Height);
    if (!meanwhile.isEmpty())
        program.server.userSets(meanwhile.toStdString());
    // The user's actions are not recorded, so the entries from here on are the restore's alone.
    const std::size_t before = program.server.log.size();
    // There is no separate call for the restore: asking for the size the primary had before the
    // switch brings it about.
    program.screenSwitch.setMode(saved->width, saved->height);

    QCOMPARE(toList(program.server.log, before), requests);
    QCOMPARE(QString::fromStdString(describe(program.server.state())), end);
    // Outputs the user turned off do not count here; the rows that do so expect an empty list as
    // well.
    QCOMPARE(toList(program.server.darkened), darkened);
    QCOMPARE(program.server.ungrabbedChanges, 0);

    // The guardian, when the program died instead: the same requests from what it was sent.
    SwitchFixture died(layout, transforms);
    // A second fixture goes through the same switch and the same user actions, so that both
    // restores start from equal layouts and can be held to the same row.
    died.screenSwitch.setMode(Width, Height);
    if (!meanwhile.isEmpty())
        died.server.userSets(meanwhile.toStdString());
    GuardianInbox inbox;
    // These bytes hold the arm and the layout left, or nothing where the switch was refused or not
    // needed. In that case nothing is pending, and the row expects no requests either.
    inbox.feed(died.toGuardian);
    const std::size_t beforeGuardian = died.server.log.size();
    // Works on the server directly, without the ScreenModeSwitch. The layout left is passed along
    // because comparing it with the current one is how the user's changes can be told from the
    // program's.
    if (inbox.pending())
        restoreConfiguration(died.server, inbox.pending()->saved, inbox.pending()->left);

    QStringList guardianRequests = requests;
    // "restored" is noted by the program's observer, which this path does not run, so it is taken
    // out before the comparison.
    guardianRequests.removeAll(QStringLiteral("restored"));
    QCOMPARE(toList(died.server.log, beforeGuardian), guardianRequests);
    QCOMPARE(QString::fromStdString(describe(died.server.state())), end);
}

// Starts the tests with a QCoreApplication, so they run without a display of their own.
QTEST_GUILESS_MAIN(TestScreenSwitch)
#include "tst_screen_switch.moc"
