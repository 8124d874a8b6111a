// UTF-8 <-> UTF-16 for the wide Win32 functions.
#include "Win32Api.h"

std::wstring toWide(const Text& text)
{
    // Both conversion functions fail on an input length of zero, so empty text returns early.
    if (text.empty())
        return {};
    // Without an output buffer the call only measures. The explicit input length leaves out a
    // terminating null: "é", two UTF-8 bytes, gives 1.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), length);
    return wide;
}

Text toUtf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    Text utf8(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), length, nullptr,
                        nullptr);
    return utf8;
}
