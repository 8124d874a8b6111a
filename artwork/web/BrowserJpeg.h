// JPEG decoding in the browser: the page's own image decoder, awaited from the program's stack
// (the page decodes asynchronously; Asyncify suspends the caller meanwhile).
#pragma once

#include "Bitmap.h"
#include "GifReader.h"

#include <optional>

bool isJpeg(ByteSpan bytes);
// Fully opaque premultiplied ARGB.
std::optional<Bitmap> decodeJpeg(ByteSpan bytes, Text* error = nullptr);
