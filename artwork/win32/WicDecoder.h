// GIF and JPEG decoding on Windows with the Windows Imaging Component: a GIF becomes the stored
// frames with their raw colour indices and tables for the shared composition, a JPEG its pixels.
// A damaged or oversized file is refused with a readable reason.
#pragma once

#include "Bitmap.h"
#include "IndexedFrame.h"

#include <cstdint>
#include <optional>
#include <span>

using ByteSpan = std::span<const std::uint8_t>;

bool isJpeg(ByteSpan bytes);

std::optional<IndexedGif> decodeGif(ByteSpan bytes, Text* error = nullptr);
// Fully opaque premultiplied ARGB.
std::optional<Bitmap> decodeJpeg(ByteSpan bytes, Text* error = nullptr);
