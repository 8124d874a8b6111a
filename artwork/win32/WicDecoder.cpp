// Decoding through the Windows Imaging Component. A GIF's frames are read as WIC gives them:
// the 8-bit indices copied raw (interlaced images already in display order), the image's own
// or the global palette, and from each frame's metadata its place on the logical screen and
// its graphic control extension. Nothing of WIC's own composition is used: the frames go to
// the same composition the Linux build uses, so both show the same pixels. The sizes are
// checked on the file's blocks before WIC gets the bytes.
#include "WicDecoder.h"

#include "PictureLimits.h"
#include "WicFactory.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <cstdio>

using Microsoft::WRL::ComPtr;

namespace {

void setError(Text* error, const Text& text)
{
    if (error)
        *error = text;
}

// Reading past the end of the stream, as WIC reports a truncated file.
constexpr HRESULT kEndOfStream = HRESULT(0x80070026L);

// What went wrong, in words where WIC's code says something a reader can act on.
Text describe(HRESULT result)
{
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    const char* reason = nullptr;
    switch (result) {
    case WINCODEC_ERR_BADHEADER:
    case WINCODEC_ERR_UNKNOWNIMAGEFORMAT:
        reason = "the file's header is damaged";
        break;
    case WINCODEC_ERR_BADIMAGE:
    case WINCODEC_ERR_BADSTREAMDATA:
        reason = "the image data is damaged";
        break;
    case WINCODEC_ERR_STREAMREAD:
    case WINCODEC_ERR_STREAMNOTAVAILABLE:
    case kEndOfStream:
        reason = "the file is truncated";
        break;
    case WINCODEC_ERR_COMPONENTNOTFOUND:
        reason = "no decoder for this kind of file is installed";
        break;
    case E_OUTOFMEMORY:
        reason = "not enough memory";
        break;
    default:
        reason = "the file is damaged";
        break;
    }
    return Text(reason) + " (HRESULT " + code + ")";
}

std::optional<unsigned> readNumber(IWICMetadataQueryReader* reader, const wchar_t* name)
{
    PROPVARIANT value;
    PropVariantInit(&value);
    if (FAILED(reader->GetMetadataByName(name, &value)))
        return std::nullopt;
    std::optional<unsigned> number;
    switch (value.vt) {
    case VT_UI1:
        number = value.bVal;
        break;
    case VT_UI2:
        number = value.uiVal;
        break;
    case VT_UI4:
        number = value.ulVal;
        break;
    case VT_BOOL:
        number = value.boolVal ? 1u : 0u;
        break;
    default:
        break;
    }
    PropVariantClear(&value);
    return number;
}

ComPtr<IWICBitmapDecoder> openDecoder(ByteSpan bytes, const GUID& container, Text* error)
{
    IWICImagingFactory* factory = wicFactory(error);
    if (!factory)
        return nullptr;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    HRESULT result = factory->CreateStream(&stream);
    // The stream only reads; WIC's signature wants a writable buffer.
    if (SUCCEEDED(result))
        result = stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), DWORD(bytes.size()));
    if (SUCCEEDED(result))
        result = factory->CreateDecoder(container, nullptr, &decoder);
    if (SUCCEEDED(result))
        result = decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnLoad);
    if (FAILED(result)) {
        setError(error, describe(result));
        return nullptr;
    }
    return decoder;
}

// The table the frame's indices refer to: its own, else the global one; none at all is allowed,
// and then every index is without colour.
std::vector<std::uint32_t> frameColours(IWICImagingFactory* factory, IWICBitmapDecoder* decoder,
                                        IWICBitmapFrameDecode* frame)
{
    ComPtr<IWICPalette> palette;
    if (FAILED(factory->CreatePalette(&palette)))
        return {};
    if (FAILED(frame->CopyPalette(palette.Get())) && FAILED(decoder->CopyPalette(palette.Get())))
        return {};
    UINT count = 0;
    if (FAILED(palette->GetColorCount(&count)) || count == 0)
        return {};
    std::vector<WICColor> colours(std::min<UINT>(count, 256));
    UINT actual = 0;
    if (FAILED(palette->GetColors(UINT(colours.size()), colours.data(), &actual)))
        return {};
    colours.resize(actual);
    // WIC clears the alpha of the transparent entry; the table itself is opaque.
    std::vector<std::uint32_t> opaque;
    opaque.reserve(colours.size());
    for (WICColor colour : colours)
        opaque.push_back(std::uint32_t(colour) | 0xFF000000u);
    return opaque;
}

GifDisposal toDisposal(unsigned method)
{
    // Methods 4 to 7 are reserved; they are read like "unspecified": the frame stays.
    return method <= 3 ? GifDisposal(method) : GifDisposal::Unspecified;
}

std::optional<IndexedFrame> readFrame(IWICImagingFactory* factory, IWICBitmapDecoder* decoder, UINT index,
                                      Size screen, Text* error)
{
    const Text image = "image " + std::to_string(index + 1) + ": ";
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICMetadataQueryReader> metadata;
    HRESULT result = decoder->GetFrame(index, &frame);
    if (SUCCEEDED(result))
        result = frame->GetMetadataQueryReader(&metadata);
    UINT width = 0, height = 0;
    if (SUCCEEDED(result))
        result = frame->GetSize(&width, &height);
    if (FAILED(result)) {
        setError(error, image + describe(result));
        return std::nullopt;
    }
    // Judged again on what WIC reports, should it find an image the walk over the blocks missed.
    if (const Text refusal = imageSizeRefusal(int(index + 1), {int(width), int(height)}, screen); !refusal.empty()) {
        setError(error, refusal);
        return std::nullopt;
    }

    IndexedFrame indexed;
    indexed.rect = {int(readNumber(metadata.Get(), L"/imgdesc/Left").value_or(0)),
                    int(readNumber(metadata.Get(), L"/imgdesc/Top").value_or(0)), int(width), int(height)};
    if (const std::optional<unsigned> delay = readNumber(metadata.Get(), L"/grctlext/Delay")) {
        indexed.hasControlExtension = true;
        indexed.delay = int(*delay);
        indexed.disposal = toDisposal(readNumber(metadata.Get(), L"/grctlext/Disposal").value_or(0));
        if (readNumber(metadata.Get(), L"/grctlext/TransparencyFlag").value_or(0))
            indexed.transparentIndex = int(readNumber(metadata.Get(), L"/grctlext/TransparentColorIndex").value_or(0));
    }
    if (width == 0 || height == 0)
        return indexed;

    WICPixelFormatGUID format;
    if (FAILED(frame->GetPixelFormat(&format)) || format != GUID_WICPixelFormat8bppIndexed) {
        setError(error, image + "the frame is not stored as 8-bit colour indices");
        return std::nullopt;
    }
    indexed.indices.resize(std::size_t(width) * height);
    result = frame->CopyPixels(nullptr, width, UINT(indexed.indices.size()), indexed.indices.data());
    if (FAILED(result)) {
        setError(error, image + describe(result));
        return std::nullopt;
    }
    indexed.colours = frameColours(factory, decoder, frame.Get());
    return indexed;
}

} // namespace

bool isJpeg(ByteSpan bytes)
{
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

std::optional<IndexedGif> decodeGif(ByteSpan bytes, Text* error)
{
    if (const Text refusal = gifRefusal(bytes.data(), bytes.size()); !refusal.empty()) {
        setError(error, refusal);
        return std::nullopt;
    }

    const ComPtr<IWICBitmapDecoder> decoder = openDecoder(bytes, GUID_ContainerFormatGif, error);
    if (!decoder)
        return std::nullopt;
    ComPtr<IWICMetadataQueryReader> metadata;
    HRESULT result = decoder->GetMetadataQueryReader(&metadata);
    UINT count = 0;
    if (SUCCEEDED(result))
        result = decoder->GetFrameCount(&count);
    if (FAILED(result)) {
        setError(error, describe(result));
        return std::nullopt;
    }
    IndexedGif gif;
    gif.screen = {int(readNumber(metadata.Get(), L"/logscrdesc/Width").value_or(0)),
                  int(readNumber(metadata.Get(), L"/logscrdesc/Height").value_or(0))};
    if (gif.screen.isEmpty()) {
        setError(error, "the logical screen cannot be read");
        return std::nullopt;
    }
    if (count == 0) {
        setError(error, "the file holds no image");
        return std::nullopt;
    }
    IWICImagingFactory* factory = wicFactory(error);
    for (UINT i = 0; i < count; ++i) {
        std::optional<IndexedFrame> frame = readFrame(factory, decoder.Get(), i, gif.screen, error);
        if (!frame)
            return std::nullopt;
        gif.frames.push_back(std::move(*frame));
    }
    return gif;
}

std::optional<Bitmap> decodeJpeg(ByteSpan bytes, Text* error)
{
    const Text cannot = "the JPEG data cannot be decoded: ";
    const std::optional<Size> announced = readJpegSize(bytes.data(), bytes.size());
    if (!announced) {
        setError(error, cannot + "the file ends before its frame header");
        return std::nullopt;
    }
    if (const Text tooLarge = photoSizeRefusal(*announced); !tooLarge.empty()) {
        setError(error, tooLarge);
        return std::nullopt;
    }
    Text why;
    const ComPtr<IWICBitmapDecoder> decoder = openDecoder(bytes, GUID_ContainerFormatJpeg, &why);
    if (!decoder) {
        setError(error, cannot + why);
        return std::nullopt;
    }
    IWICImagingFactory* factory = wicFactory(error);
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    UINT width = 0, height = 0;
    HRESULT result = decoder->GetFrame(0, &frame);
    if (SUCCEEDED(result))
        result = frame->GetSize(&width, &height);
    if (SUCCEEDED(result) && (int(width) != announced->width || int(height) != announced->height))
        result = WINCODEC_ERR_BADHEADER;
    if (SUCCEEDED(result))
        result = factory->CreateFormatConverter(&converter);
    if (SUCCEEDED(result))
        result = converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr,
                                       0.0, WICBitmapPaletteTypeCustom);
    // BGRA bytes are 0xAARRGGBB words on this little-endian machine.
    std::vector<std::uint32_t> pixels(std::size_t(width) * height);
    if (SUCCEEDED(result))
        result = converter->CopyPixels(nullptr, width * 4, UINT(pixels.size() * 4), reinterpret_cast<BYTE*>(pixels.data()));
    if (FAILED(result) || pixels.empty()) {
        setError(error, cannot + describe(result));
        return std::nullopt;
    }
    for (std::uint32_t& pixel : pixels)
        pixel |= 0xFF000000u;
    return Bitmap(int(width), int(height), std::move(pixels));
}
