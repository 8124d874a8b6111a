// The Windows decoding (the Windows Imaging Component, then the shared composition) against the
// public GIF decoder conformance suite (GifConformanceRun.h); the suite's PNG frames are read
// through WIC like everything else here.
//
//   tst_gifconformance <suite folder>
#include "GifConformanceRun.h"
#include "WicDecoder.h"
#include "WicFactory.h"

#include <wincodec.h>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

namespace {

// The suite's PNG frames, read through WIC like everything else here.
std::vector<std::uint8_t> pngRgba(const std::vector<std::uint8_t>& bytes)
{
    IWICImagingFactory* factory = wicFactory();
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    UINT width = 0, height = 0;
    if (!factory || FAILED(factory->CreateStream(&stream))
        || FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), DWORD(bytes.size())))
        || FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder))
        || FAILED(decoder->GetFrame(0, &frame)) || FAILED(frame->GetSize(&width, &height))
        || FAILED(factory->CreateFormatConverter(&converter))
        || FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppRGBA, WICBitmapDitherTypeNone, nullptr,
                                        0.0, WICBitmapPaletteTypeCustom)))
        return {};
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
    if (FAILED(converter->CopyPixels(nullptr, width * 4, UINT(rgba.size()), rgba.data())))
        return {};
    return rgba;
}

} // namespace

int main(int argc, char** argv)
{
    return runGifConformance("tst_gifconformance", argc, argv, Platform::Windows,
                             [](const std::vector<std::uint8_t>& bytes, Text* error) {
                                 return decodeGif(bytes, error);
                             },
                             &pngRgba);
}
