// The table of annotation places; see AnnotationPlacements.h.
#include "AnnotationPlacements.h"

namespace {

// A fixed table, handed out as a read-only view, with one row for each place at which an
// annotation is measured. A picture that moves during the reveal has several rows, and a row
// without a label box counts as a formula.
constexpr QRgb Teal = qRgb(34, 90, 106);
constexpr QRgb OliveS1 = qRgb(66, 98, 66);
constexpr QRgb Olive = qRgb(78, 98, 42);

// Both corners belong to the box: span(350, 13, 370, 40) is 21 pixels wide and 28 high.
QRect span(int x0, int y0, int x1, int y1)
{
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

const AnnotationPlacement kPlacements[] = {
    {"Img_v1s1", "one direction", "Image6", {30, 104}, "", Teal, span(350, 13, 370, 40)},
    {"Img_v1s2", "one direction", "Image6", {751, 104}, "", Teal, span(152, 13, 172, 40)},
    {"Img_v1s", "one direction", "Image6", {30, 64}, "", Teal, span(505, 4, 523, 25)},
    {"Img_form1", "one direction", "Image6", {1216, 36}, "", qRgb(39, 91, 113), {}},
    {"Img_2s1", "opposite", "Image9", {38, 70}, "", OliveS1, span(304, 2, 326, 30)},
    {"Img_2s2", "opposite", "Image9", {839, 95}, "shown", Olive, span(90, 17, 112, 45)},
    {"Img_2s2", "opposite", "Image9", {839, 110}, "lowered", Olive, span(90, 17, 112, 45)},
    {"Img_2s2", "opposite", "Image9", {486, 110}, "final", Olive, span(90, 17, 112, 45)},
    {"Img_2s", "opposite", "Image9", {38, 105}, "", Olive, span(216, 22, 235, 45)},
    {"Img_f2", "opposite", "Image9", {1216, 40}, "", qRgb(83, 98, 47), {}},
    {"Img_3s1", "angle", "Image14", {200, 98}, "", Teal, span(248, 13, 269, 41)},
    {"Img_3s2", "angle", "Image14", {683, 110}, "", Teal, span(1, 55, 23, 83)},
    {"Img_s3", "angle", "Image14", {198, 107}, "", Teal, span(209, 69, 228, 92)},
    {"Img_3f", "angle", "Image14", {1216, 40}, "", qRgb(0, 0, 0), {}},
};

} // namespace

// The view stays valid for the whole run because the table has static storage.
std::span<const AnnotationPlacement> annotationPlacements()
{
    return kPlacements;
}
