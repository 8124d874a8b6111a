// The one error type of the exporter: a source that breaks a rule of the drawing contract, or a
// file that cannot be read or written. Its text names the picture and the rule, so that the
// artist sees at once what to fix.
#pragma once

#include <stdexcept>
#include <string>

namespace ArtworkExport {

class ExportError : public std::runtime_error
{
public:
    explicit ExportError(const std::string &message) : std::runtime_error(message) {}
};

} // namespace ArtworkExport
