// The browser build's GIF reader (then the shared composition) against the public GIF decoder
// conformance suite (GifConformanceRun.h), run in node. Every frame the suite gives is given as
// raw RGBA, so no PNG reader is needed here.
//
//   node tst_gifconformance.js <suite folder>
#include "GifConformanceRun.h"
#include "GifReader.h"

int main(int argc, char** argv)
{
    return runGifConformance("tst_gifconformance", argc, argv, Platform::Web,
                             [](const std::vector<std::uint8_t>& bytes, Text* error) {
                                 return readGif(bytes, error);
                             },
                             [](const std::vector<std::uint8_t>&) { return std::vector<std::uint8_t>(); });
}
