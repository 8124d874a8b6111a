// Small GIF files made on the spot for the tests, written with giflib's encoder so that every
// field that matters (frame rectangles, delays, disposal, transparent index, colour tables,
// comment and loop extensions) is exactly what a test case says.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <optional>
#include <vector>

struct FixtureFrame {
    QRect rect;
    std::vector<quint8> indices;       // rect.width() x rect.height(), row by row
    bool controlExtension = true;
    int delay = 10;
    int disposal = 0;
    int transparentIndex = -1;
    std::vector<QRgb> localColours;    // a power of two entries, or none
    bool interlaced = false;
};

struct FixtureGif {
    QSize screen;
    std::vector<QRgb> colours;         // the global table: a power of two entries, or none
    std::vector<FixtureFrame> frames;
    QByteArray comment;
    std::optional<int> loopCount;
};

QByteArray encodeGif(const FixtureGif& gif);

// A frame of one colour index over its whole rectangle.
FixtureFrame solidFrame(const QRect& rect, quint8 index);

// Four clearly different opaque colours, then a fourth slot usually used as the transparent one.
std::vector<QRgb> fixturePalette();
