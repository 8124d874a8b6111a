// Where the picture element and the sprite get the built-in pictures from, by element name. Each
// backend has its own: the program's embedded files decoded with what the platform provides,
// composed by our own frame composition. A picture is decoded once and handed out shared.
#pragma once

#include "PictureData.h"

#include <optional>

std::optional<Picture> builtInPicture(const Text& name, Text* error = nullptr);
std::optional<FrameSequence> builtInAnimation(const Text& name, Text* error = nullptr);
