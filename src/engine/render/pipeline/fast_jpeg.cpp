/*
 * Decodes JPEGs with libjpeg straight into bitmaps, whole and perhaps shrunken, or just a band of
 * rows; the browser build always returns nothing. Each call uses a fresh reader, whose Start reads
 * the header and sets up the output before any rows are read. Library errors jump back to the
 * reading method, which then reports failure.
 */
#include "engine/render/pipeline/fast_jpeg.h"

#ifdef __EMSCRIPTEN__

std::optional<wenla::Bitmap> wenla::DecodeJpegFast(std::string_view, int) {
    return std::nullopt;
}

std::optional<wenla::JpegRows> wenla::DecodeJpegRowsFast(std::string_view, int, int) {
    return std::nullopt;
}

#else

#include <csetjmp>
#include <cstdio>

// It needs <cstdio> first.
#include <jpeglib.h>

namespace wenla {
namespace {

class JpegReader {
public:
    JpegReader() {
        info_.err = jpeg_std_error(&errors_);
        info_.client_data = &failure_;
        // The library's own handler would end the process. This one must not return either, hence
        // the jump.
        errors_.error_exit = [](j_common_ptr info) {
            std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1);
        };
        // Keeps messages off stderr; warnings are still counted in num_warnings.
        errors_.output_message = [](j_common_ptr) {};
    }
    // The library's struct points at this object's own errors_ and failure_, so a copy would point
    // into the original.
    JpegReader(const JpegReader&) = delete;
    // Also right after a failure or with rows still unread, so no path has to finish the
    // decompression.
    ~JpegReader() { jpeg_destroy_decompress(&info_); }

    /// The library leaves by a long jump when it fails, so nothing here may need destroying while it runs.
    bool Read(std::string_view bytes, int eighths, Bitmap& bitmap) {
        // setjmp gives 0 at first and 1 when a library call below fails, which ends the method
        // here. The bitmap belongs to the caller, so the jump skips no destructor of it.
        if (setjmp(failure_) != 0 || !Start(bytes, eighths)) {
            return false;
        }
        bitmap = Bitmap(static_cast<int>(info_.output_width), static_cast<int>(info_.output_height));
        for (int y = bitmap.Height() - 1; y >= 0; --y) {
            JSAMPROW row = &bitmap.At(0, y).r;
            jpeg_read_scanlines(&info_, &row, 1);
        }
        // A file that is cut short only draws a warning.
        return errors_.num_warnings == 0;
    }

    bool ReadRows(std::string_view bytes, int first, int count, JpegRows& read) {
        if (setjmp(failure_) != 0 || !Start(bytes, kWholeSize)) {
            return false;
        }
        const int height = static_cast<int>(info_.output_height);
        if (first < 0 || count <= 0 || first + count > height) {
            return false;
        }
        // The file runs from the top.
        const auto above = static_cast<JDIMENSION>(height - first - count);
        // For rows 10 to 29 of 100, 70 are skipped, and the next 20 fill the bitmap from its row
        // 19 down to 0.
        if (jpeg_skip_scanlines(&info_, above) != above) {
            return false;
        }
        read.wholeHeight = height;
        read.rows = Bitmap(static_cast<int>(info_.output_width), count);
        for (int y = count - 1; y >= 0; --y) {
            JSAMPROW row = &read.rows.At(0, y).r;
            jpeg_read_scanlines(&info_, &row, 1);
        }
        return errors_.num_warnings == 0;
    }

private:
    bool Start(std::string_view bytes, int eighths) {
        jpeg_create_decompress(&info_);
        jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&info_, TRUE);
        // Checked before decompression starts and the caller's bitmap is allocated, so an
        // oversized header costs little.
        if (info_.image_width > Bitmap::kLargestDecoded || info_.image_height > Bitmap::kLargestDecoded) {
            return false;
        }
        // Four bytes a pixel, as the bitmap stores them, so rows need no conversion.
        info_.out_color_space = JCS_EXT_RGBA;
        info_.scale_num = eighths;
        info_.scale_denom = kWholeSize;
        // Sets output_width and output_height from the scale: 101 pixels at 4 eighths become 51.
        jpeg_start_decompress(&info_);
        return true;
    }

    jpeg_decompress_struct info_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf failure_{};
};

} // namespace

std::optional<Bitmap> DecodeJpegFast(std::string_view bytes, int eighths) {
    Bitmap bitmap;
    return JpegReader().Read(bytes, eighths, bitmap) ? std::optional(std::move(bitmap)) : std::nullopt;
}

std::optional<JpegRows> DecodeJpegRowsFast(std::string_view bytes, int first, int count) {
    JpegRows read;
    return JpegReader().ReadRows(bytes, first, count, read) ? std::optional(std::move(read)) : std::nullopt;
}

} // namespace wenla

#endif
