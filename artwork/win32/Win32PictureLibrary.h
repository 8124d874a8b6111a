// The pictures built into the Windows program: every file of artwork/images embedded as an
// RCDATA resource under its file name ("Image1.gif"), found by element name and decoded into
// the forms the picture element and the sprite draw.
#pragma once

#include "PictureData.h"
#include "WicDecoder.h"

#include <optional>
#include <vector>

// The decoding on bytes at hand, without a cache: GIF or JPEG by the file's signature.
std::optional<Picture> decodeStillPicture(ByteSpan bytes, Text* error = nullptr);
std::optional<FrameSequence> decodeAnimation(ByteSpan bytes, Text* error = nullptr);

// The embedded file of an element name ("Image1.gif"; empty when there is none) and its bytes.
Text embeddedPictureFile(const Text& name);
ByteSpan embeddedPictureBytes(const Text& name);
// The file names of every embedded picture, as the resources keep them (Windows spells them in
// capitals).
std::vector<Text> embeddedPictureFiles();
