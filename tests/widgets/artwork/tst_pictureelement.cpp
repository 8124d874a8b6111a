// Picture elements on a window, seen through a grab of the window: natural size at Left/Top,
// paint order by creation among pictures, a sprite, a label and a push button, transparency
// only where the element asks for it and the GIF marks an index, clipping at the window's edge,
// and a hidden element covering nothing. The pictures are small GIFs made for the test.
#include "Application.h"
#include "Buttons.h"
#include "Form.h"
#include "GifFixture.h"
#include "Label.h"
#include "PictureElement.h"
#include "QtPictureImages.h"
#include "QtNative.h"
#include "Sprite.h"

#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// What a grab shows wherever no element paints, or where an element lets the window through.
const QColor kPanel(250, 220, 40);
const QColor kRed(fixturePalette()[0]), kGreen(fixturePalette()[1]), kBlue(fixturePalette()[2]),
    kWhite(fixturePalette()[3]);
// The index of white. A picture that draws this index shows white, and one that treats it as
// transparent shows what lies behind, so the two cases can be told apart by colour.
constexpr int kTransparent = 3;

// Goes through real GIF bytes, encoded and decoded again, so the transparent mark reaches the
// picture as it would from a file. An index of -1 marks none.
Picture still(const FixtureFrame& frame, int transparentIndex)
{
    FixtureFrame stored = frame;
    stored.transparentIndex = transparentIndex;
    const QByteArray bytes = encodeGif({frame.rect.size(), fixturePalette(), {stored}, "fixture", {}});
    return decodePicture(bytes).value();
}

// Left half of index `left`, right half of index `right`.
Picture halves(QSize size, quint8 left, quint8 right, int transparentIndex)
{
    // The whole area starts as the left index, then the right half is overwritten row by row. With
    // a width of 24, columns 0 to 11 keep the left index and 12 to 23 get the right one.
    FixtureFrame frame = solidFrame(QRect(QPoint(0, 0), size), left);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = size.width() / 2; x < size.width(); ++x)
            frame.indices[size_t(y * size.width() + x)] = right;
    }
    return still(frame, transparentIndex);
}

// A 10 x 10 screen whose first frame fills only the left half with blue and whose second fills
// only the right half with green. Disposal 2 clears a frame's area before the next one, so the
// halves do not add up.
FrameSequence twoFrameSprite()
{
    FixtureFrame first = solidFrame(QRect(0, 0, 5, 10), 2);
    first.disposal = 2;
    FixtureFrame second = solidFrame(QRect(5, 0, 5, 10), 1);
    second.disposal = 2;
    const QByteArray bytes = encodeGif({QSize(10, 10), fixturePalette(), {first, second}, "fixture", 0});
    return decodeFrames(bytes).value();
}

// A window of the given client size in a colour of its own, not shown: grabs render it.
std::unique_ptr<Form> window(Size size, const QColor& colour)
{
    auto form = std::make_unique<Form>("window", FormStyle{"", Font{"Arial", 11}, size});
    QWidget* widget = qtWidget(*form);
    // Works on a copy of the palette, which has to be set back on the widget to take effect.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    return form;
}

// Relative to the parent's client area, so it can be compared with Left and Top directly.
QRect geometryOf(const Control& control)
{
    return qtWidget(control)->geometry();
}

} // namespace

// The painting tests share one window, built once in initTestCase() and examined pixel by pixel in
// grabs. A test that changes an element of it must put it back before its first check, or a
// failure would carry over into the tests that follow. Tests that need other elements build a
// window of their own.
class TestPictureElement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void paintOrder_data();
    void paintOrder();
    void geometryAndFlags_data();
    void geometryAndFlags();
    void visibleFlagOfAnUnshownParent();
    void showingAHiddenElementPaintsItInOrder();
    void movingAnElement();
    void missingPicture();

private:
    // grab() renders the window and its child widgets without showing it on the screen. RGB32 has
    // no alpha, so each pixel compares as an opaque colour.
    QImage grabPanel() { return qtWidget(*m_panel)->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Null both when no child has the name and when the child is not a picture: element("label")
    // gives null.
    PictureElement* element(const Text& name) const
    {
        for (Control* child : m_panel->children()) {
            if (child->name() == name)
                return dynamic_cast<PictureElement*>(child);
        }
        return nullptr;
    }

    // Filled by initTestCase(), so it is null until that has run.
    std::unique_ptr<Form> m_panel;
};

void TestPictureElement::initTestCase()
{
    m_panel = window({60, 20}, kPanel);

    // Creation order is paint order: each one below is drawn over the ones before it.
    new PictureElement(m_panel.get(), "back", still(solidFrame({0, 0, 25, 20}, 0), -1), 0, 0,
                       {.transparent = true, .visible = true});
    // Without text it is only its fill, which is its parent's colour.
    auto* label = new Label(m_panel.get(), "label", "", Font{"Arial", 11}, SystemColour::WindowText, {10, 0});
    // Columns 10 to 19, rows 0 to 9: this hides part of the red picture but leaves its columns 20
    // to 24 in sight.
    label->setBounds({10, 0, 10, 10});
    // Green in columns 5 to 16, transparent in 17 to 28. The transparent half crosses the label up
    // to 19, the red picture up to 24 and then the bare panel, so one picture tests three
    // backgrounds.
    new PictureElement(m_panel.get(), "halfGreen", halves({24, 10}, 1, kTransparent, kTransparent), 5, 5,
                       {.transparent = true, .visible = true});
    // Not animated, so the sprite stays on frame 0 and the grabs do not depend on time.
    new Sprite(m_panel.get(), "sprite", twoFrameSprite(), 30, 0, {.animate = false});
    new PushButton(m_panel.get(), "button", "", Font{"Arial", 11}, {40, 0, 10, 10});
    // Overlaps the button in columns 45 to 49, rows 5 to 9. Its index is marked transparent, but
    // the element's flag is off, so it must be drawn white.
    new PictureElement(m_panel.get(), "fullWhite", still(solidFrame({0, 0, 10, 10}, kTransparent), kTransparent), 45, 5,
                       {.transparent = false, .visible = true});
    new PictureElement(m_panel.get(), "hiddenBlue", still(solidFrame({0, 0, 20, 10}, 2), -1), 0, 10,
                       {.transparent = true, .visible = false});
    // Spans columns -5 to 4 and rows 12 to 16, so only its last five columns lie inside the
    // window.
    new PictureElement(m_panel.get(), "cutGreen", still(solidFrame({0, 0, 10, 5}, 1), -1), -5, 12,
                       {.transparent = true, .visible = true});
    // The reverse of fullWhite: the element asks for transparency, but the GIF marks no index, so
    // the right half stays white.
    new PictureElement(m_panel.get(), "transparentIgnored", halves({10, 10}, 2, kTransparent, -1), 50, 10,
                       {.transparent = true, .visible = true});
}

void TestPictureElement::paintOrder_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("opaque picture over the panel") << QPoint(2, 2) << kRed;
    QTest::newRow("label over the earlier picture") << QPoint(12, 2) << kPanel;
    QTest::newRow("picture over the label") << QPoint(12, 7) << kGreen;
    QTest::newRow("picture over the first picture") << QPoint(7, 7) << kGreen;
    QTest::newRow("label through transparent pixels") << QPoint(17, 7) << kPanel;
    QTest::newRow("first picture through transparent pixels") << QPoint(22, 7) << kRed;
    QTest::newRow("panel through transparent pixels") << QPoint(27, 7) << kPanel;
    QTest::newRow("sprite frame 0") << QPoint(31, 2) << kBlue;
    QTest::newRow("panel beside sprite frame 0") << QPoint(37, 2) << kPanel;
    QTest::newRow("Transparent off draws the transparent index") << QPoint(47, 7) << kWhite;
    QTest::newRow("Transparent off covers the earlier button") << QPoint(45, 5) << kWhite;
    // Row 15 is just below halfGreen, which ends at row 14, so only the red picture and the hidden
    // one lie here.
    QTest::newRow("hidden picture covers nothing") << QPoint(15, 15) << kRed;
    QTest::newRow("picture cut at the left edge shows its inside part") << QPoint(0, 16) << kGreen;
    QTest::newRow("last column of the cut picture") << QPoint(4, 16) << kGreen;
    QTest::newRow("past the cut picture") << QPoint(5, 16) << kRed;
    QTest::newRow("no transparent index: drawn opaque") << QPoint(57, 15) << kWhite;
    QTest::newRow("no transparent index: left half") << QPoint(52, 15) << kBlue;
}

void TestPictureElement::paintOrder()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    QCOMPARE(grabPanel().pixelColor(at), colour);
}

void TestPictureElement::geometryAndFlags_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("opaquePaint");

    // Opaque painting is expected unless the flag is on and the GIF marks an index; halfGreen
    // alone meets both conditions.
    QTest::newRow("opaque GIF") << "back" << QRect(0, 0, 25, 20) << true << true;
    QTest::newRow("transparent GIF") << "halfGreen" << QRect(5, 5, 24, 10) << true << false;
    QTest::newRow("Transparent off") << "fullWhite" << QRect(45, 5, 10, 10) << false << true;
    QTest::newRow("negative Left") << "cutGreen" << QRect(-5, 12, 10, 5) << true << true;
    QTest::newRow("no transparent index") << "transparentIgnored" << QRect(50, 10, 10, 10) << true << true;
}

void TestPictureElement::geometryAndFlags()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    const PictureElement* shown = element(toText(name));
    QVERIFY(shown);
    QCOMPARE(geometryOf(*shown), geometry);
    QCOMPARE(shown->left(), geometry.left());
    QCOMPARE(shown->top(), geometry.top());
    QCOMPARE(QSize(shown->bitmap().width(), shown->bitmap().height()), geometry.size());
    QTEST(shown->transparent(), "transparent");
    // The attribute tells Qt that the widget fills its whole area, so nothing behind it need be
    // painted. Set on a picture with transparent pixels, it would spoil what shows through them.
    QTEST(qtWidget(*shown)->testAttribute(Qt::WA_OpaquePaintEvent), "opaquePaint");
    // Mouse events pass through the picture to what lies under it.
    QVERIFY(qtWidget(*shown)->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// visible() reports the element's own flag, not whether it is on the screen: it holds its value
// although the parent is never shown.
void TestPictureElement::visibleFlagOfAnUnshownParent()
{
    const std::unique_ptr<Form> parent = window({10, 10}, kPanel);
    // Declared after the parent, so both elements are destroyed before it.
    PictureElement shown(parent.get(), "shown", still(solidFrame({0, 0, 2, 2}, 0), -1), 0, 0,
                         {.transparent = true, .visible = true});
    PictureElement hidden(parent.get(), "hidden", still(solidFrame({0, 0, 2, 2}, 0), -1), 0, 0,
                          {.transparent = true, .visible = false});
    QVERIFY(!parent->visible());
    QVERIFY(!qtWidget(*parent)->isVisible());
    QVERIFY(shown.visible());
    QVERIFY(!hidden.visible());
    shown.setVisible(false);
    hidden.setVisible(true);
    QVERIFY(!shown.visible());
    QVERIFY(hidden.visible());
}

void TestPictureElement::showingAHiddenElementPaintsItInOrder()
{
    PictureElement* hidden = element("hiddenBlue");
    hidden->setVisible(true);
    const QImage shown = grabPanel();
    // Hidden again before the first comparison, because a failing QCOMPARE leaves the test at once
    // and the shared window would stay changed.
    hidden->setVisible(false);
    QCOMPARE(shown.pixelColor(15, 15), kBlue);
    // The picture cut at the edge was created after it and stays on top.
    QCOMPARE(shown.pixelColor(2, 16), kGreen);
    QCOMPARE(grabPanel().pixelColor(15, 15), kRed);
}

void TestPictureElement::movingAnElement()
{
    PictureElement* moving = element("halfGreen");
    moving->setLeft(8);
    moving->setTop(6);
    const QImage moved = grabPanel();
    moving->setLeft(5);
    moving->setTop(5);
    QCOMPARE(geometryOf(*moving), QRect(5, 5, 24, 10));
    // Green before the move, red now that the left edge is at 8: the old place is repainted.
    QCOMPARE(moved.pixelColor(7, 7), kRed);
    QCOMPARE(moved.pixelColor(8, 6), kGreen);
    // Outside the green half before the move on both counts, as that ended at column 16 and row
    // 14; now it reaches column 19 and row 15.
    QCOMPARE(moved.pixelColor(17, 15), kGreen);
}

void TestPictureElement::missingPicture()
{
    const std::unique_ptr<Form> parent = window({10, 10}, kPanel);
    // Must be announced before the constructor runs, since the warning comes from there. The test
    // also fails if the warning never comes. The pattern wants the name twice, the second time in
    // the reason.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Picture Img_none cannot be shown: .*Img_none"));
    PictureElement missing(parent.get(), "Img_none", 7, 8, {.transparent = true, .visible = true});
    QCOMPARE(geometryOf(missing), QRect(7, 8, 0, 0));
    QCOMPARE(missing.name(), Text("Img_none"));
    QVERIFY(missing.bitmap().isNull());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Sprite Rx_none cannot be shown: .*Rx_none"));
    Sprite sprite(parent.get(), "Rx_none", 1, 2, {.animate = true});
    QCOMPARE(geometryOf(sprite), QRect(1, 2, 0, 0));
    QCOMPARE(sprite.frameCount(), 0);
    // With no frames there is nothing to advance to, so the index must stay at 0.
    sprite.step();
    QCOMPARE(sprite.frameIndex(), 0);
}

// On the program's own application object, as the window runs.
int main(int argc, char** argv)
{
    // Must exist before any widget is made. The test object is declared after it and so destroyed
    // first, taking the shared window with it while the application still lives.
    Application application(argc, argv);
    TestPictureElement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pictureelement.moc"
