// The pictures built into the program, found by element name (":/images/<name>.gif" or
// ".jpg") and decoded into the forms the picture element and the sprite draw. Loading by name
// decodes a picture once and hands out the same (implicitly shared) images afterwards.
#pragma once

#include "PictureData.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// image in ARGB32_Premultiplied (or RGB32 for JPEG/opaque)
struct StillPicture {
    QImage image;                       // as drawn when the transparent index is honoured
    bool hasTransparentIndex = false;
    QImage opaque;                      // the whole rectangle, the transparent index in its table colour (RGB32)

    // The transparency rule of a picture element: transparent pixels only when the element asks
    // for them and the GIF marks a transparent index.
    const QImage& drawn(bool transparent) const
    {
        return transparent && hasTransparentIndex ? image : opaque;
    }
};

struct Animation {
    QSize screen;
    std::vector<QImage> composed;
    std::vector<int> durationsMs;
};

std::optional<StillPicture> loadStillPicture(const QString& name, QString* error = nullptr);
std::optional<Animation> loadAnimation(const QString& name, QString* error = nullptr);
QStringList embeddedPictureNames();

// The same decoding on bytes at hand, without the cache: GIF or JPEG by the file's signature.
std::optional<StillPicture> decodeStillPicture(const QByteArray& bytes, QString* error = nullptr);
// A built-in picture decoded anew, without the cache: for a caller that keeps its own.
std::optional<StillPicture> decodeEmbeddedStillPicture(const QString& name, QString* error = nullptr);
std::optional<Animation> decodeEmbeddedAnimation(const QString& name, QString* error = nullptr);
std::optional<Animation> decodeAnimation(const QByteArray& bytes, QString* error = nullptr);

// The same pictures in the form the picture element and the sprite take them: our bitmaps.
Picture toPicture(const StillPicture& picture);
FrameSequence toFrameSequence(const Animation& animation);

// The embedded file of a picture (empty when there is none) and its resource path.
QString embeddedPicturePath(const QString& name);
QByteArray embeddedPictureBytes(const QString& name);
