// Each built-in picture decoded once, its failure too, whichever platform decodes it: every
// element of that name shares the same pixels, and a file that cannot be shown is reported with
// the same reason each time it is asked for.
#pragma once

#include "Geometry.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>

// A built-in file as a platform finds it by element name; an empty name when there is none.
struct BuiltInFile {
    Text name;
    std::span<const std::uint8_t> bytes;
};

template <typename T>
class PictureCache {
public:
    using Find = std::function<BuiltInFile(const Text& elementName)>;
    using Decode = std::optional<T> (*)(std::span<const std::uint8_t>, Text*);

    PictureCache(Find find, Decode decode) : m_find(std::move(find)), m_decode(decode) {}

    std::optional<T> get(const Text& name, Text* error)
    {
        auto found = m_loaded.find(name);
        if (found == m_loaded.end()) {
            Loaded loaded;
            const BuiltInFile file = m_find(name);
            if (file.name.empty()) {
                loaded.error = "no picture named " + name + " is built into the program";
            } else {
                Text reason;
                loaded.value = m_decode(file.bytes, &reason);
                if (!loaded.value)
                    loaded.error = file.name + ": " + reason;
            }
            found = m_loaded.emplace(name, std::move(loaded)).first;
        }
        if (error)
            *error = found->second.error;
        return found->second.value;
    }

private:
    struct Loaded {
        std::optional<T> value;
        Text error;
    };
    Find m_find;
    Decode m_decode;
    std::map<Text, Loaded> m_loaded;
};
