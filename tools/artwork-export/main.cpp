// artwork-export <sources-dir> <images-dir> [Name...]: exports every picture folder (or the
// named ones) and prints one line per picture. A picture that breaks a rule is reported and
// left unwritten; the others are still exported, and the exit status is 1.
#include "ExportError.h"
#include "Exporter.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <sources-dir> <images-dir> [Name...]\n", argv[0]);
        return 2;
    }
    const std::string sources = argv[1];
    const std::string images = argv[2];

    std::vector<std::string> names;
    for (int i = 3; i < argc; ++i) {
        // A name completed by the shell from artwork/sources/ arrives with a trailing slash.
        std::string name = argv[i];
        while (name.size() > 1 && name.back() == '/')
            name.pop_back();
        names.push_back(name);
    }
    try {
        if (names.empty())
            names = ArtworkExport::listPictures(sources);
    } catch (const ArtworkExport::ExportError &e) {
        std::fprintf(stderr, "artwork-export: %s\n", e.what());
        return 1;
    }
    if (names.empty()) {
        std::fprintf(stderr, "artwork-export: no picture folder (with a picture.json) under %s\n", sources.c_str());
        return 1;
    }

    int failures = 0;
    for (const std::string &name : names) {
        try {
            const auto picture = ArtworkExport::exportPicture(sources, images, name);
            std::printf("%s\n", picture.summary.c_str());
        } catch (const ArtworkExport::ExportError &e) {
            std::fflush(stdout);
            std::fprintf(stderr, "error: %s\n", e.what());
            ++failures;
        }
        std::fflush(stdout);
    }
    if (failures)
        std::fprintf(stderr, "artwork-export: %d of %zu pictures failed\n", failures, names.size());
    return failures ? 1 : 0;
}
