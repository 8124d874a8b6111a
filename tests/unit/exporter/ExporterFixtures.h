// Where the exporter tests find their fixture sources and the committed artwork, and a helper
// that turns an expected ExportError into its message.
#pragma once

#include "ExportError.h"

#include <QString>

#include <functional>
#include <string>

inline std::string goodFixtures() { return EXPORTER_FIXTURES "/good"; }
inline std::string badFixtures() { return EXPORTER_FIXTURES "/bad"; }
inline std::string artworkDir() { return VEDARIS_ARTWORK; }

// The message of the ExportError that action throws, or an empty string if it throws none.
inline QString exportErrorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const ArtworkExport::ExportError &e) {
        return QString::fromStdString(e.what());
    }
    return {};
}
