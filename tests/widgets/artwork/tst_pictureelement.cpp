// Picture elements on a panel, seen through a grab of the panel: natural size at Left/Top,
// paint order by creation among pictures, a sprite, a label and a push button, transparency
// only where the element asks for it and the GIF marks an index, clipping at the panel's edge,
// and a hidden element covering nothing. The pictures are small GIFs made for the test.
#include "GifFixture.h"
#include "PictureElement.h"
#include "Sprite.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QColor kPanel(250, 220, 40);
const QColor kLabel(200, 0, 200);
const QColor kRed(fixturePalette()[0]), kGreen(fixturePalette()[1]), kBlue(fixturePalette()[2]),
    kWhite(fixturePalette()[3]);
constexpr int kTransparent = 3;

StillPicture still(const FixtureFrame& frame, int transparentIndex)
{
    FixtureFrame stored = frame;
    stored.transparentIndex = transparentIndex;
    const QByteArray bytes = encodeGif({frame.rect.size(), fixturePalette(), {stored}, "fixture", {}});
    return decodeStillPicture(bytes).value();
}

// Left half of index `left`, right half of index `right`.
StillPicture halves(QSize size, quint8 left, quint8 right, int transparentIndex)
{
    FixtureFrame frame = solidFrame(QRect(QPoint(0, 0), size), left);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = size.width() / 2; x < size.width(); ++x)
            frame.indices[size_t(y * size.width() + x)] = right;
    }
    return still(frame, transparentIndex);
}

Animation twoFrameSprite()
{
    FixtureFrame first = solidFrame(QRect(0, 0, 5, 10), 2);
    first.disposal = 2;
    FixtureFrame second = solidFrame(QRect(5, 0, 5, 10), 1);
    second.disposal = 2;
    const QByteArray bytes = encodeGif({QSize(10, 10), fixturePalette(), {first, second}, "fixture", 0});
    return decodeAnimation(bytes).value();
}

} // namespace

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
    QImage grabPanel() { return m_panel->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<QWidget> m_panel;
};

void TestPictureElement::initTestCase()
{
    m_panel = std::make_unique<QWidget>();
    m_panel->resize(60, 20);
    m_panel->setAutoFillBackground(true);
    QPalette palette = m_panel->palette();
    palette.setColor(QPalette::Window, kPanel);
    m_panel->setPalette(palette);

    // Creation order is paint order: each one below is drawn over the ones before it.
    new PictureElement(m_panel.get(), "back", still(solidFrame({0, 0, 25, 20}, 0), -1), 0, 0,
                       {.transparent = true, .visible = true});
    auto* label = new QLabel(m_panel.get());
    label->setObjectName("label");
    label->setGeometry(10, 0, 10, 10);
    label->setAutoFillBackground(true);
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::Window, kLabel);
    label->setPalette(labelPalette);
    new PictureElement(m_panel.get(), "halfGreen", halves({24, 10}, 1, kTransparent, kTransparent), 5, 5,
                       {.transparent = true, .visible = true});
    new Sprite(m_panel.get(), "sprite", twoFrameSprite(), 30, 0, {.animate = false});
    auto* button = new QPushButton(m_panel.get());
    button->setObjectName("button");
    button->setGeometry(40, 0, 10, 10);
    new PictureElement(m_panel.get(), "fullWhite", still(solidFrame({0, 0, 10, 10}, kTransparent), kTransparent), 45, 5,
                       {.transparent = false, .visible = true});
    new PictureElement(m_panel.get(), "hiddenBlue", still(solidFrame({0, 0, 20, 10}, 2), -1), 0, 10,
                       {.transparent = true, .visible = false});
    new PictureElement(m_panel.get(), "cutGreen", still(solidFrame({0, 0, 10, 5}, 1), -1), -5, 12,
                       {.transparent = true, .visible = true});
    new PictureElement(m_panel.get(), "transparentIgnored", halves({10, 10}, 2, kTransparent, -1), 50, 10,
                       {.transparent = true, .visible = true});
}

void TestPictureElement::paintOrder_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("opaque picture over the panel") << QPoint(2, 2) << kRed;
    QTest::newRow("label over the earlier picture") << QPoint(12, 2) << kLabel;
    QTest::newRow("picture over the label") << QPoint(12, 7) << kGreen;
    QTest::newRow("picture over the first picture") << QPoint(7, 7) << kGreen;
    QTest::newRow("label through transparent pixels") << QPoint(17, 7) << kLabel;
    QTest::newRow("first picture through transparent pixels") << QPoint(22, 7) << kRed;
    QTest::newRow("panel through transparent pixels") << QPoint(27, 7) << kPanel;
    QTest::newRow("sprite frame 0") << QPoint(31, 2) << kBlue;
    QTest::newRow("panel beside sprite frame 0") << QPoint(37, 2) << kPanel;
    QTest::newRow("Transparent off draws the transparent index") << QPoint(47, 7) << kWhite;
    QTest::newRow("Transparent off covers the earlier button") << QPoint(45, 5) << kWhite;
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
    auto* element = m_panel->findChild<PictureElement*>(name);
    QVERIFY(element);
    QCOMPARE(element->geometry(), geometry);
    QCOMPARE(element->left(), geometry.left());
    QCOMPARE(element->top(), geometry.top());
    QCOMPARE(element->picture().size(), geometry.size());
    QTEST(element->transparent(), "transparent");
    QTEST(element->testAttribute(Qt::WA_OpaquePaintEvent), "opaquePaint");
    QVERIFY(element->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestPictureElement::visibleFlagOfAnUnshownParent()
{
    QWidget parent;
    PictureElement shown(&parent, "shown", still(solidFrame({0, 0, 2, 2}, 0), -1), 0, 0,
                         {.transparent = true, .visible = true});
    PictureElement hidden(&parent, "hidden", still(solidFrame({0, 0, 2, 2}, 0), -1), 0, 0,
                          {.transparent = true, .visible = false});
    QVERIFY(!parent.isVisible());
    QVERIFY(shown.visible());
    QVERIFY(!hidden.visible());
    shown.setVisible(false);
    hidden.setVisible(true);
    QVERIFY(!shown.visible());
    QVERIFY(hidden.visible());
}

void TestPictureElement::showingAHiddenElementPaintsItInOrder()
{
    auto* hidden = m_panel->findChild<PictureElement*>("hiddenBlue");
    hidden->setVisible(true);
    const QImage shown = grabPanel();
    hidden->setVisible(false);
    QCOMPARE(shown.pixelColor(15, 15), kBlue);
    // The picture cut at the edge was created after it and stays on top.
    QCOMPARE(shown.pixelColor(2, 16), kGreen);
    QCOMPARE(grabPanel().pixelColor(15, 15), kRed);
}

void TestPictureElement::movingAnElement()
{
    auto* element = m_panel->findChild<PictureElement*>("halfGreen");
    element->setLeft(8);
    element->setTop(6);
    const QImage moved = grabPanel();
    element->setLeft(5);
    element->setTop(5);
    QCOMPARE(element->geometry(), QRect(5, 5, 24, 10));
    QCOMPARE(moved.pixelColor(7, 7), kRed);
    QCOMPARE(moved.pixelColor(8, 6), kGreen);
    QCOMPARE(moved.pixelColor(17, 15), kGreen);
}

void TestPictureElement::missingPicture()
{
    QWidget parent;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Picture Img_none cannot be shown: .*Img_none"));
    PictureElement element(&parent, "Img_none", 7, 8, {.transparent = true, .visible = true});
    QCOMPARE(element.geometry(), QRect(7, 8, 0, 0));
    QCOMPARE(element.objectName(), QString("Img_none"));
    QVERIFY(element.picture().isNull());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Sprite Rx_none cannot be shown: .*Rx_none"));
    Sprite sprite(&parent, "Rx_none", 1, 2, {.animate = true});
    QCOMPARE(sprite.geometry(), QRect(1, 2, 0, 0));
    QCOMPARE(sprite.frameCount(), 0);
    sprite.step();
    QCOMPARE(sprite.frameIndex(), 0);
}

QTEST_MAIN(TestPictureElement)
#include "tst_pictureelement.moc"
