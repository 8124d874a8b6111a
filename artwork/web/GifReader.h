// A GIF reader in portable C++ for the browser build, which has no image library of its own to
// give raw frames: it follows the block structure of GIF87a/GIF89a, expands each image's LZW
// data into its colour indices (interlaced rows put in display order) and keeps each image's
// place, colour table and graphic control extension, for the shared frame composition. Nothing
// is composed here. A damaged or oversized file is refused with a readable reason.
#pragma once

#include "IndexedFrame.h"

#include <cstdint>
#include <optional>
#include <span>

using ByteSpan = std::span<const std::uint8_t>;

std::optional<IndexedGif> readGif(ByteSpan bytes, Text* error = nullptr);
