// The binding geometry of the built-in pictures, read from their decoded pixels: the axes and
// the rail on the backgrounds, the arrows' lines, tips and clear rows, the carriers' edges, and
// how the arrows line up in their panels (head to tail, the right triangle of the angle scene).
// Style is free; these pixels are what the scenes' positions were laid out for.
#include "QtPictureImages.h"

#include <QTest>

#include <algorithm>
#include <optional>

namespace {

// These three are mostly matched with tolerance 0, so redrawing an arrow in a shade one step away
// makes its line, tip and line-up checks fail.
constexpr QRgb Teal = qRgb(34, 90, 106);
constexpr QRgb OliveS1 = qRgb(66, 98, 66);
constexpr QRgb OliveS2 = qRgb(78, 98, 42);

// The All and None kinds are settled pixel by pixel, the Any kinds after the whole rectangle has
// been scanned. A new kind needs its place in regions(), either in the switch or after the loops.
enum class Expect {
    AllOfColour, // every pixel opaque and of the colour (within the tolerance)
    NoneOfColour, // no pixel of the colour (transparent pixels count as none)
    AnyOfColour, // at least one pixel of the colour
    AllTransparent,
    AllOpaque,
    AnyOpaque,
};

// One row of the region table, in the picture's own pixel coordinates. The colour and the
// tolerance matter for the three OfColour kinds and are left at 0 for the others.
struct Region {
    const char* what;
    const char* picture;
    // From 0 on, an index into the animation's composed frames, so 2 is the third frame.
    int frame; // -1: a still picture
    QRect rect;
    Expect expect;
    QRgb colour = 0;
    // A larger tolerance loosens AllOfColour and AnyOfColour but tightens NoneOfColour, since more
    // shades then count as the forbidden colour.
    int tolerance = 0; // per channel; JPEG pictures need some
};

// With 40, white accepts channels from 215 to 255. The black axes of Image14 use 90 instead and
// accept channels from 0 to 90.
constexpr int Jpeg = 40;

// Both corners belong to the rectangle, so the tables can name the first and last pixel directly.
QRect span(int x0, int y0, int x1, int y1)
{
    // The constructor taking two points includes the second one: span(40, 285, 1120, 287) is 1081
    // pixels wide and 3 high. Passing the same numbers as x, y, width and height would give a far
    // larger rectangle.
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Neighbouring rows work together: a line is pinned by its own pixels and by the clear rows above
// and below it. For Img_v1s1 the tip must have colour in column 718 while column 719 is
// transparent, so the arrow can be neither shorter nor longer. Tips two pixels thick use
// AnyOfColour, because one solid pixel of the two is enough. These columns tie in with kLineUps:
// moving a tip here changes the expected head position there.
const Region kRegions[] = {
    // One direction: the seascape's white axis, the arrows S1, S2, S and the boat.
    {"Image6 axis line", "Image6", -1, span(40, 285, 1120, 287), Expect::AllOfColour, qRgb(255, 255, 255), Jpeg},
    {"Image6 above the axis", "Image6", -1, span(60, 282, 1100, 282), Expect::NoneOfColour, qRgb(255, 255, 255), Jpeg},
    {"Image6 below the axis", "Image6", -1, span(60, 290, 1100, 290), Expect::NoneOfColour, qRgb(255, 255, 255), Jpeg},
    {"Image6 axis tip", "Image6", -1, span(1137, 286, 1137, 286), Expect::AllOfColour, qRgb(255, 255, 255), Jpeg},
    {"Image6 sea", "Image6", -1, span(600, 230, 600, 230), Expect::AllOfColour, qRgb(35, 181, 218), Jpeg},
    {"S1 line", "Img_v1s1", -1, span(1, 7, 700, 8), Expect::AllOfColour, Teal},
    {"S1 tip", "Img_v1s1", -1, span(718, 7, 718, 8), Expect::AnyOfColour, Teal},
    {"S1 beyond the tip", "Img_v1s1", -1, span(719, 0, 719, 44), Expect::AllTransparent},
    {"S1 clear above", "Img_v1s1", -1, span(1, 0, 700, 6), Expect::AllTransparent},
    {"S1 clear below", "Img_v1s1", -1, span(1, 9, 700, 12), Expect::AllTransparent},
    {"S2 line", "Img_v1s2", -1, span(1, 6, 290, 7), Expect::AllOfColour, Teal},
    {"S2 tip", "Img_v1s2", -1, span(304, 6, 304, 7), Expect::AnyOfColour, Teal},
    {"S2 clear above", "Img_v1s2", -1, span(1, 0, 290, 5), Expect::AllTransparent},
    {"S2 clear below", "Img_v1s2", -1, span(1, 8, 290, 12), Expect::AllTransparent},
    {"S line", "Img_v1s", -1, span(5, 31, 1010, 32), Expect::AllOfColour, Teal},
    {"S tip", "Img_v1s", -1, span(1026, 31, 1026, 32), Expect::AnyOfColour, Teal},
    {"S clear above the line", "Img_v1s", -1, span(5, 26, 1000, 30), Expect::AllTransparent},
    {"S clear below the line", "Img_v1s", -1, span(5, 33, 1000, 43), Expect::AllTransparent},
    {"boat deck edge", "Img_kor", -1, span(40, 6, 340, 6), Expect::AllOpaque},
    {"boat above the deck", "Img_kor", -1, span(40, 0, 340, 5), Expect::AllTransparent},
    {"boat bow above the deck", "Img_kor", -1, span(344, 1, 383, 1), Expect::AnyOpaque},
    {"boat hull to row 30", "Img_kor", -1, span(100, 30, 300, 30), Expect::AnyOpaque},
    {"boat left margin", "Img_kor", -1, span(0, 0, 0, 31), Expect::AllTransparent},
    {"boat right margin", "Img_kor", -1, span(384, 0, 384, 31), Expect::AllTransparent},
    {"walker's feet on the bottom row", "RxGIF1", 0, span(0, 63, 51, 63), Expect::AnyOpaque},
    {"walker frame 2 one pixel lower", "RxGIF1", 2, span(0, 0, 51, 0), Expect::AllTransparent},

    // Opposite directions: the landscape's axis, sky and rail; the wagon; the arrows.
    {"Image9 axis line", "Image9", -1, span(30, 13, 1100, 15), Expect::AllOfColour, Teal},
    {"Image9 above the axis", "Image9", -1, span(30, 12, 1100, 12), Expect::NoneOfColour, Teal},
    {"Image9 below the axis", "Image9", -1, span(30, 16, 1100, 16), Expect::NoneOfColour, Teal},
    {"Image9 axis tip", "Image9", -1, span(1133, 14, 1133, 14), Expect::AllOfColour, Teal},
    {"Image9 sky", "Image9", -1, span(300, 100, 700, 100), Expect::AllOfColour, qRgb(234, 247, 249)},
    {"wagon deck top edge", "Img_plat", -1, span(17, 0, 467, 0), Expect::AllOpaque},
    {"wagon clear beside the deck", "Img_plat", -1, span(0, 0, 16, 0), Expect::AllTransparent},
    {"wagon wheels on row 49", "Img_plat", -1, span(3, 49, 481, 49), Expect::AnyOpaque},
    {"wagon left margin", "Img_plat", -1, span(0, 0, 2, 49), Expect::AllTransparent},
    {"wagon right margin", "Img_plat", -1, span(482, 0, 484, 49), Expect::AllTransparent},
    {"S1 line", "Img_2s1", -1, span(0, 35, 660, 36), Expect::AllOfColour, OliveS1},
    {"S1 tip", "Img_2s1", -1, span(678, 35, 678, 36), Expect::AnyOfColour, OliveS1},
    {"S1 clear above the line", "Img_2s1", -1, span(0, 31, 290, 34), Expect::AllTransparent},
    {"S1 clear below", "Img_2s1", -1, span(0, 37, 660, 42), Expect::AllTransparent},
    {"S2 line", "Img_2s2", -1, span(20, 9, 230, 10), Expect::AllOfColour, OliveS2},
    {"S2 tip", "Img_2s2", -1, span(8, 9, 8, 10), Expect::AnyOfColour, OliveS2},
    {"S2 before the tip", "Img_2s2", -1, span(0, 0, 7, 48), Expect::AllTransparent},
    {"S2 clear above", "Img_2s2", -1, span(20, 0, 230, 3), Expect::AllTransparent},
    {"S2 clear below", "Img_2s2", -1, span(20, 11, 230, 16), Expect::AllTransparent},
    {"S line", "Img_2s", -1, span(0, 14, 440, 15), Expect::AllOfColour, OliveS2},
    {"S tip", "Img_2s", -1, span(454, 14, 454, 15), Expect::AnyOfColour, OliveS2},
    {"S clear above", "Img_2s", -1, span(0, 0, 440, 8), Expect::AllTransparent},
    {"S clear below", "Img_2s", -1, span(0, 16, 440, 21), Expect::AllTransparent},

    // At an angle: the river's black axes, the raft, the arrows of the triangle.
    {"Image14 X axis", "Image14", -1, span(80, 36, 1120, 37), Expect::AllOfColour, qRgb(0, 0, 0), 90},
    {"Image14 water above the X axis", "Image14", -1, span(80, 33, 1120, 33), Expect::NoneOfColour, qRgb(0, 0, 0), 90},
    {"Image14 water below the X axis", "Image14", -1, span(80, 40, 1120, 40), Expect::NoneOfColour, qRgb(0, 0, 0), 90},
    {"Image14 Y axis", "Image14", -1, span(70, 25, 71, 250), Expect::AllOfColour, qRgb(0, 0, 0), 90},
    {"Image14 water left of the Y axis", "Image14", -1, span(66, 62, 66, 250), Expect::NoneOfColour, qRgb(0, 0, 0), 90},
    {"Image14 water right of the Y axis", "Image14", -1, span(75, 40, 75, 250), Expect::NoneOfColour, qRgb(0, 0, 0), 90},
    {"raft drawn area", "Img_plot", -1, span(3, 2, 156, 176), Expect::AnyOpaque},
    {"raft left margin", "Img_plot", -1, span(0, 0, 2, 179), Expect::AllTransparent},
    {"raft right margin", "Img_plot", -1, span(157, 0, 161, 179), Expect::AllTransparent},
    {"S1 line", "Img_3s1", -1, span(0, 9, 495, 10), Expect::AllOfColour, Teal},
    {"S1 tip", "Img_3s1", -1, span(509, 9, 509, 10), Expect::AnyOfColour, Teal},
    {"S1 clear above", "Img_3s1", -1, span(0, 0, 495, 3), Expect::AllTransparent},
    {"S1 clear below", "Img_3s1", -1, span(0, 11, 240, 12), Expect::AllTransparent},
    {"S2 line", "Img_3s2", -1, span(27, 0, 28, 125), Expect::AllOfColour, Teal},
    {"S2 tip", "Img_3s2", -1, span(27, 139, 28, 139), Expect::AnyOfColour, Teal},
    {"S2 clear right", "Img_3s2", -1, span(30, 0, 34, 100), Expect::AllTransparent},
    {"S2 clear left", "Img_3s2", -1, span(24, 0, 26, 50), Expect::AllTransparent},
    {"S start", "Img_s3", -1, span(2, 2, 2, 2), Expect::AllOfColour, Teal},
    {"S tip", "Img_s3", -1, span(512, 142, 512, 142), Expect::AllOfColour, Teal},
    {"walker's empty top row", "Rx_plot", 0, span(0, 0, 51, 0), Expect::AllTransparent},

    // The stand: the road's white stripe, the title's place, the car's wheels on the bottom row.
    {"Image8 road stripe", "Image8", -1, span(0, 311, 1199, 311), Expect::AnyOfColour, qRgb(255, 255, 255), Jpeg},
    {"title clear above the letters", "Image1", -1, span(0, 0, 349, 7), Expect::AllTransparent},
    {"title clear below the reflection", "Image1", -1, span(0, 38, 349, 46), Expect::AllTransparent},
    {"title clear left", "Image1", -1, span(0, 0, 5, 46), Expect::AllTransparent},
    {"title clear right", "Image1", -1, span(341, 0, 349, 46), Expect::AllTransparent},
    {"title letters", "Image1", -1, span(6, 8, 340, 25), Expect::AnyOpaque},
};

// Loads a picture by name in one common pixel format. A name that does not load and a frame past
// the end both give a null image, which the callers check before reading pixels.
QImage pictureImage(const char* name, int frame)
{
    // The sign of the frame chooses the loader: stills and animations are looked up through
    // different functions, so a still asked for with frame 0 would be sought among the animations.
    if (frame < 0) {
        const std::optional<StillPicture> still = loadStillPicture(QString::fromLatin1(name));
        return still ? still->image.convertToFormat(QImage::Format_ARGB32) : QImage();
    }
    const std::optional<Animation> animation = loadAnimation(QString::fromLatin1(name));
    // The last valid index is one less than the number of composed frames: frame 2 needs at least
    // three of them.
    if (!animation || frame >= int(animation->composed.size()))
        return {};
    return animation->composed[size_t(frame)].convertToFormat(QImage::Format_ARGB32);
}

// Strictly full alpha. A half-transparent pixel is neither opaque here nor transparent for
// AllTransparent, so it fails both kinds of check.
bool opaque(QRgb pixel)
{
    return qAlpha(pixel) == 255;
}

// Compares each channel on its own, with the tolerance included. The pixel must be fully opaque as
// well, so a soft edge pixel of the right colour does not count as part of a line.
bool near(QRgb pixel, QRgb colour, int tolerance)
{
    return opaque(pixel) && std::abs(qRed(pixel) - qRed(colour)) <= tolerance
        && std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance
        && std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

// Builds the failure message for one pixel, so that a failing region names the exact place and
// colour.
QString describe(QPoint at, QRgb pixel)
{
    // The mask drops the alpha byte, leaving six hexadecimal digits padded with zeros; alpha
    // follows in decimal. A Teal pixel reads as #225a6a alpha 255.
    return QStringLiteral("(%1, %2) is #%3 alpha %4")
        .arg(at.x())
        .arg(at.y())
        .arg(pixel & 0xffffff, 6, 16, QLatin1Char('0'))
        .arg(qAlpha(pixel));
}

// The extreme pixel of a colour in a picture: the leftmost (the upper one of a tie), the
// rightmost (the lower one, so that a head pointing down to the right is found by its tip), the
// topmost or the bottommost.
enum class End { Left, Right, Top, Bottom };

// Scans row by row from the top, left to right, and keeps the best pixel so far; the choice of
// strict or non-strict comparison decides ties. Left, Top and Bottom are strict and keep the first
// pixel met, which for Top and Bottom is the leftmost of that row. Right uses >=, so a lower row
// replaces an equal column. The result is empty when the colour does not occur.
std::optional<QPoint> extreme(const QImage& image, QRgb colour, End end)
{
    std::optional<QPoint> best;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Tolerance 0 leaves out blended edge pixels, so the extreme is that of the solid
            // shape.
            if (!near(image.pixel(x, y), colour, 0))
                continue;
            const QPoint p(x, y);
            if (!best)
                best = p;
            else if ((end == End::Left && x < best->x()) || (end == End::Right && x >= best->x())
                     || (end == End::Top && y < best->y()) || (end == End::Bottom && y > best->y()))
                best = p;
        }
    return best;
}

// One end of an arrow and where it must land in its panel, given the place at which the picture is
// put there.
struct LineUp {
    const char* what;
    const char* picture;
    // The panel position of the picture's top left pixel; it is added to the pixel found in the
    // picture.
    QPoint placeInPanel;
    QRgb colour;
    End end;
    QPoint expectedInPanel; // the coordinate that matters is compared; the other is -1 when free
};

// Each expected value is the place plus the pixel in the picture. The head of Img_v1s1 is in
// column 718, and 30 + 718 = 748; the tail of Img_v1s2 follows at 751 + 1 = 752. In the opposed
// scene the head of S1 is at 38 + 678 = 716, the same column as the tail of S2. In the triangle S2
// ends in row 110 + 139 = 249, the row where S ends too, 107 + 142. When a picture or its place
// changes, the rows that meet it must be worked out again.
const LineUp kLineUps[] = {
    // One direction: S1 and S2 head to tail on one line, S above from tail to head.
    {"S1 tail", "Img_v1s1", {30, 104}, Teal, End::Left, {31, 111}},
    {"S1 head", "Img_v1s1", {30, 104}, Teal, End::Right, {748, -1}},
    {"S2 tail", "Img_v1s2", {751, 104}, Teal, End::Left, {752, 110}},
    {"S2 head", "Img_v1s2", {751, 104}, Teal, End::Right, {1055, -1}},
    {"S tail", "Img_v1s", {30, 64}, Teal, End::Left, {35, 95}},
    {"S head", "Img_v1s", {30, 64}, Teal, End::Right, {1056, -1}},
    // Opposite directions, S2 in its final place (486, 110): its tail under the head of S1.
    {"S1 tail", "Img_2s1", {38, 70}, OliveS1, End::Left, {38, 105}},
    {"S1 head", "Img_2s1", {38, 70}, OliveS1, End::Right, {716, -1}},
    {"S2 tip", "Img_2s2", {486, 110}, OliveS2, End::Left, {494, -1}},
    {"S2 tail under the head of S1", "Img_2s2", {486, 110}, OliveS2, End::Right, {716, -1}},
    {"S tail under the tail of S1", "Img_2s", {38, 105}, OliveS2, End::Left, {38, 119}},
    {"S head", "Img_2s", {38, 105}, OliveS2, End::Right, {492, -1}},
    // At an angle: the right triangle's corners.
    {"S1 tail, the start corner", "Img_3s1", {200, 98}, Teal, End::Left, {200, 107}},
    {"S1 head", "Img_3s1", {200, 98}, Teal, End::Right, {709, -1}},
    {"S2 tail below the head of S1", "Img_3s2", {683, 110}, Teal, End::Top, {-1, 110}},
    {"S2 head, the end corner", "Img_3s2", {683, 110}, Teal, End::Bottom, {-1, 249}},
    {"S tail at the start corner", "Img_s3", {198, 107}, Teal, End::Left, {200, 109}},
    {"S head at the end corner", "Img_s3", {198, 107}, Teal, End::Right, {710, 249}},
};

} // namespace

// Test data columns are stored through Qt's meta-type system, so both pointer types are declared
// to it. The macro specialises a Qt template and has to stay outside the unnamed namespace.
Q_DECLARE_METATYPE(const Region*)
Q_DECLARE_METATYPE(const LineUp*)

class TestPictureGeometry : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds the rows of a test through the slot of the same name with _data added, so the
    // two must be renamed together.
    void regions_data();
    void regions();
    void lineUps_data();
    void lineUps();
    void opposedWalkerIsTheMirror();
    void birdsHeadStaysAtColumn14();
    void carsWheelsStayPut();
};

void TestPictureGeometry::regions_data()
{
    // The column's type and name must match the QFETCH in regions(), which looks the value up by
    // that name at run time.
    QTest::addColumn<const Region*>("region");
    // The loop variable must stay a reference: the row stores its address, which has to point into
    // the static table and not at a copy that is gone when the loop ends. The picture in the row's
    // name keeps rows apart that share a description, such as the three called "S1 line".
    for (const Region& region : kRegions)
        QTest::addRow("%s: %s", region.picture, region.what) << &region;
}

// Runs once for each row of kRegions and checks one rectangle of one picture.
void TestPictureGeometry::regions()
{
    QFETCH(const Region*, region);
    const QImage image = pictureImage(region->picture, region->frame);
    QVERIFY2(!image.isNull(), region->picture);
    // QImage::pixel() gives no meaningful value outside the image, so a picture that has become
    // too small must fail here before the scan.
    QVERIFY(image.rect().contains(region->rect));

    // Counted for the two Any kinds, which need the totals after the scan.
    int matching = 0;
    int opaquePixels = 0;
    for (int y = region->rect.top(); y <= region->rect.bottom(); ++y)
        for (int x = region->rect.left(); x <= region->rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Worked out for every kind; where the row names no colour the result has no effect on
            // the verdict.
            const bool isColour = near(pixel, region->colour, region->tolerance);
            matching += isColour;
            opaquePixels += opaque(pixel);
            const QString seen = describe({x, y}, pixel);
            // A failing QVERIFY2 returns from the test at once, so the message shows the first
            // offending pixel in reading order.
            switch (region->expect) {
            case Expect::AllOfColour:
                QVERIFY2(isColour, qPrintable(seen));
                break;
            case Expect::NoneOfColour:
                QVERIFY2(!isColour, qPrintable(seen));
                break;
            case Expect::AllTransparent:
                QVERIFY2(qAlpha(pixel) == 0, qPrintable(seen));
                break;
            case Expect::AllOpaque:
                QVERIFY2(opaque(pixel), qPrintable(seen));
                break;
            // One pixel cannot refute these two kinds, so the decision waits for the counts below.
            case Expect::AnyOfColour:
            case Expect::AnyOpaque:
                break;
            }
        }
    if (region->expect == Expect::AnyOfColour)
        QVERIFY(matching > 0);
    if (region->expect == Expect::AnyOpaque)
        QVERIFY(opaquePixels > 0);
}

void TestPictureGeometry::lineUps_data()
{
    QTest::addColumn<const LineUp*>("lineUp");
    // As in regions_data(), the address of the table's own entry is stored, so the entry must
    // outlive the test run.
    for (const LineUp& lineUp : kLineUps)
        QTest::addRow("%s: %s", lineUp.picture, lineUp.what) << &lineUp;
}

// Finds one end of an arrow, moves it into panel coordinates and compares the coordinates that the
// row fixes.
void TestPictureGeometry::lineUps()
{
    QFETCH(const LineUp*, lineUp);
    // The frame is fixed at -1, so a row of kLineUps can name a still picture but not an
    // animation.
    const QImage image = pictureImage(lineUp->picture, -1);
    QVERIFY2(!image.isNull(), lineUp->picture);
    const std::optional<QPoint> found = extreme(image, lineUp->colour, lineUp->end);
    // Guards the dereference below: without a pixel of the exact colour there is no position to
    // compare.
    QVERIFY(found);
    // For the tail of Img_v1s1 the pixel (1, 7) plus the place (30, 104) gives (31, 111), the
    // expected point.
    const QPoint inPanel = *found + lineUp->placeInPanel;
    // A negative coordinate is free. The head of an arrow, for example, often fixes its column and
    // leaves open which of the line's rows the rightmost pixel is in.
    if (lineUp->expectedInPanel.x() >= 0)
        QCOMPARE(inPanel.x(), lineUp->expectedInPanel.x());
    if (lineUp->expectedInPanel.y() >= 0)
        QCOMPARE(inPanel.y(), lineUp->expectedInPanel.y());
}

// The two walkers must match frame by frame, so they have to be in the same phase of the step and
// not merely contain the same mirrored pictures.
void TestPictureGeometry::opposedWalkerIsTheMirror()
{
    const std::optional<Animation> right = loadAnimation(QStringLiteral("RxGIF1"));
    const std::optional<Animation> left = loadAnimation(QStringLiteral("Rx_robot"));
    QVERIFY(right && left);
    // Equal frame counts keep the shared index below valid for both animations.
    QCOMPARE(left->composed.size(), right->composed.size());
    // Both sides are converted to one format, because images in different formats do not compare
    // equal even when they look the same. The flip is horizontal, with the rows left in place.
    for (size_t i = 0; i < right->composed.size(); ++i)
        QCOMPARE(left->composed[i].convertToFormat(QImage::Format_ARGB32),
                 right->composed[i].convertToFormat(QImage::Format_ARGB32).mirrored(true, false));
}

// Checks that the leftmost opaque column is 14, counted from 0, in each frame, so that the head
// does not jitter while the rest of the bird moves.
void TestPictureGeometry::birdsHeadStaysAtColumn14()
{
    const std::optional<Animation> bird = loadAnimation(QStringLiteral("Rx_pt"));
    QVERIFY(bird);
    for (size_t i = 0; i < bird->composed.size(); ++i) {
        const QImage frame = bird->composed[i].convertToFormat(QImage::Format_ARGB32);
        // Starts one past the last column, which is what remains if a frame has no opaque pixel.
        int leftmost = frame.width();
        // The inner loop is bounded by the best column so far. Once a row gives 20, the following
        // rows are searched in columns 0 to 19; a hit at 14 narrows that to 0 to 13. A hit also
        // ends its own row, since the next x is no longer below the bound.
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < leftmost; ++x)
                if (opaque(frame.pixel(x, y)))
                    leftmost = x;
        QCOMPARE(leftmost, 14);
    }
}

void TestPictureGeometry::carsWheelsStayPut()
{
    // The body bounces on its springs; the wheels on the road do not move. The bottom row holds
    // the wheels alone and must be the same in every frame.
    const std::optional<Animation> car = loadAnimation(QStringLiteral("Rx_a"));
    QVERIFY(car);
    // The first frame is the reference for all the others, and its height gives the row that is
    // compared.
    const QImage first = car->composed.front().convertToFormat(QImage::Format_ARGB32);
    const int bottom = first.height() - 1;
    // Without this count an entirely empty bottom row would be the same in each frame and the test
    // would pass without having seen a wheel.
    int wheelPixels = 0;
    for (int x = 0; x < first.width(); ++x)
        wheelPixels += opaque(first.pixel(x, bottom));
    QVERIFY(wheelPixels > 0);
    for (const QImage& composed : car->composed) {
        const QImage frame = composed.convertToFormat(QImage::Format_ARGB32);
        // Whole pixel values are compared, alpha included, so the transparent gaps between the
        // wheels must stay in place as well.
        for (int x = 0; x < frame.width(); ++x)
            QCOMPARE(frame.pixel(x, bottom), first.pixel(x, bottom));
    }
}

// Runs with a QCoreApplication and no display. QImage works under it, whereas QPixmap would need a
// QGuiApplication.
QTEST_GUILESS_MAIN(TestPictureGeometry)
#include "tst_picturegeometry.moc"
