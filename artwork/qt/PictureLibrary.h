// The pictures built into the program, found by element name (":/images/<name>.gif" or
// ".jpg") and decoded straight into the forms the picture element and the sprite draw: a still
// picture with its transparent and opaque forms, or an animation's composed frames.
#pragma once

#include "PictureData.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// GIF or JPEG by the file's signature; nothing, with the reason, for a file that cannot be shown.
std::optional<Picture> decodePicture(const QByteArray& bytes, QString* error = nullptr);
std::optional<FrameSequence> decodeFrames(const QByteArray& bytes, QString* error = nullptr);

// A built-in picture decoded anew, each call: the picture source keeps them once per name.
std::optional<Picture> decodeEmbeddedPicture(const QString& name, QString* error = nullptr);
std::optional<FrameSequence> decodeEmbeddedFrames(const QString& name, QString* error = nullptr);

QStringList embeddedPictureNames();
// The embedded file of a picture (empty when there is none) and its resource path.
QString embeddedPicturePath(const QString& name);
QByteArray embeddedPictureBytes(const QString& name);
