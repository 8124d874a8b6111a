// The embedded pictures are resources of the executable itself, mapped with it: their bytes
// stay where they are for the life of the process and are decoded straight from there.
#include "Win32PictureLibrary.h"

#include "PictureBuilding.h"

#include <windows.h>

namespace {

std::wstring wide(const Text& text)
{
    // The first call, given no buffer, only returns the length needed; the second fills the
    // string. The text's size is passed explicitly, so no terminating null is counted, and empty
    // text gives an empty string.
    std::wstring result(std::size_t(MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), int(result.size()));
    return result;
}

Text narrow(const wchar_t* text)
{
    // A length of -1 makes the count include the terminating null: "Image1.gif" gives 11, and the
    // string gets 10 characters. A failed call returns 0, which the max keeps from becoming a
    // negative size.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    Text result(std::size_t(std::max(length - 1, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), length, nullptr, nullptr);
    return result;
}

ByteSpan resourceBytes(const Text& file)
{
    HRSRC found = FindResourceW(nullptr, wide(file).c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(nullptr, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return {};
    return {static_cast<const std::uint8_t*>(bytes), std::size_t(SizeofResource(nullptr, found))};
}

} // namespace

std::optional<Picture> decodeStillPicture(ByteSpan bytes, Text* error)
{
    // The leading bytes choose the decoder, not the file's suffix.
    if (isJpeg(bytes)) {
        const std::optional<Bitmap> pixels = decodeJpeg(bytes, error);
        if (!pixels)
            return std::nullopt;
        return photoPicture(*pixels);
    }
    const std::optional<IndexedGif> gif = decodeGif(bytes, error);
    if (!gif)
        return std::nullopt;
    return stillPicture(*gif);
}

std::optional<FrameSequence> decodeAnimation(ByteSpan bytes, Text* error)
{
    const std::optional<IndexedGif> gif = decodeGif(bytes, error);
    if (!gif)
        return std::nullopt;
    return frameSequence(*gif);
}

Text embeddedPictureFile(const Text& name)
{
    // The order matters when both files exist: the GIF wins. A resource of zero bytes counts as
    // absent, so the next suffix is tried.
    for (const char* suffix : {".gif", ".jpg"}) {
        if (!resourceBytes(name + suffix).empty())
            return name + suffix;
    }
    return {};
}

ByteSpan embeddedPictureBytes(const Text& name)
{
    const Text file = embeddedPictureFile(name);
    return file.empty() ? ByteSpan() : resourceBytes(file);
}

std::vector<Text> embeddedPictureFiles()
{
    std::vector<Text> files;
    // The lambda captures nothing, as a Windows callback must, so the list travels as the LONG_PTR
    // argument. The enumeration finishes before the call returns, while the local vector is still
    // alive.
    EnumResourceNamesW(nullptr, MAKEINTRESOURCEW(10) /* RT_RCDATA */,
                       [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) -> BOOL {
                           // Resources with a number for a name are not files.
                           if (!IS_INTRESOURCE(name))
                               reinterpret_cast<std::vector<Text>*>(list)->push_back(narrow(name));
                           // FALSE would end the enumeration at this resource.
                           return TRUE;
                       },
                       reinterpret_cast<LONG_PTR>(&files));
    return files;
}
