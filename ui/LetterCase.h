// Letter case beyond ASCII, without a locale: the task-bar name is lowered the same way on every
// platform and in every language setting, so that a program file named in Cyrillic capitals is
// listed as the same word as one named in Latin capitals.
#pragma once

#include "Geometry.h"

// The lower-case letter of a code point by Unicode's simple case mapping (one letter for one),
// or the code point itself where it has none.
char32_t lowerCaseLetter(char32_t letter);

// The text with every letter after its first in lower case and the first as it is. The text is
// UTF-8; a byte that is not part of a well-formed sequence is kept, and counts as one letter.
Text lowerCaseAfterFirst(const Text& text);
