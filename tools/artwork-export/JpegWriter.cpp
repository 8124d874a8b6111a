// libjpeg reports errors through a callback that must not return; it jumps back here so that
// the error becomes an ExportError once libjpeg's state has been released.
#include "JpegWriter.h"

#include "ExportError.h"

#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>

namespace ArtworkExport {

namespace {

// Packs each RGBA row into RGB triples and has libjpeg compress it into a memory buffer, which is
// copied into the returned vector. A libjpeg failure goes through onError, which formats the
// message into the ErrorManager and jumps to the branch in encodeJpeg that releases everything and
// throws. The output buffer is libjpeg's allocation but encodeJpeg's to free, on both ways out.
struct ErrorManager
{
    // Has to stay the first member: onError receives only a pointer to this part and casts it back
    // to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onError(j_common_ptr info)
{
    auto *manager = reinterpret_cast<ErrorManager *>(info->err);
    info->err->format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

} // namespace

std::vector<std::uint8_t> encodeJpeg(const RgbaImage &image, int quality)
{
    jpeg_compress_struct info {};
    ErrorManager errors {};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // Everything that needs cleaning up after a jump is created before the setjmp.
    std::vector<JSAMPLE> row(std::size_t(image.width) * 3);

    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw ExportError(std::string("libjpeg: ") + errors.message);
    }

    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(image.width);
    info.image_height = JDIMENSION(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_YCbCr);
    jpeg_set_quality(&info, quality, TRUE);
    // Set after jpeg_set_defaults and jpeg_set_colorspace, since both write their own factors.
    // With 2 against 1, a 16x16 pixel block keeps 8x8 samples of each chroma component.
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    for (int c = 1; c < 3; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = TRUE;
    info.write_JFIF_header = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const std::uint8_t *src = image.pixel(0, int(info.next_scanline));
        for (int x = 0; x < image.width; ++x) {
            // Source pixels are four bytes apart and JPEG samples three: pixel 2 moves from bytes
            // 8-10 to 6-8.
            row[std::size_t(x) * 3] = src[x * 4];
            row[std::size_t(x) * 3 + 1] = src[x * 4 + 1];
            row[std::size_t(x) * 3 + 2] = src[x * 4 + 2];
        }
        JSAMPROW rows[1] = { row.data() };
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // buffer and size are final only once jpeg_finish_compress has flushed the last bytes.
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

} // namespace ArtworkExport
