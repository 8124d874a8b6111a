// A built-in picture is decoded once per name, its failure too, and handed out shared from then
// on: the pictures never change while the program runs. Both platforms' picture sources keep
// their pictures this way.
#pragma once

#include "Geometry.h"

#include <map>
#include <optional>

template <typename T>
class OncePerName {
public:
    // decode(name, &error) gives the value or nothing with the reason.
    template <typename Decode>
    std::optional<T> get(const Text& name, Text* error, Decode decode)
    {
        auto found = m_loaded.find(name);
        if (found == m_loaded.end()) {
            Loaded loaded;
            loaded.value = decode(name, &loaded.error);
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
    std::map<Text, Loaded> m_loaded;
};
