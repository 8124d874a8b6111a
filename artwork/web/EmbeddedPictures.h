// The files of artwork/images as the browser build carries them: compiled in byte for byte
// (EmbeddedPictures.cpp is written from the folder when the build is configured).
#pragma once

#include "GifReader.h"

struct EmbeddedPicture {
    const char* fileName;  // "Image1.gif"
    ByteSpan bytes;
};

// The file of an element name ("Image1" gives Image1.gif or Image1.jpg); null when there is none.
const EmbeddedPicture* embeddedPicture(const Text& name);
