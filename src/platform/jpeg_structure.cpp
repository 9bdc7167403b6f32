// The walk over a JPEG stream's markers.
//
// It is certain to find a stream that is cut short, wherever the cut falls. Each step of the
// walk depends only on bytes it has already passed, so on a cut copy of a whole stream it takes
// the very steps it takes on the whole one, until it needs a byte past the cut; every place
// where it runs out of bytes answers kCutShort. On the whole stream its last step reads the
// end-of-image marker, so a copy cut anywhere before that marker's end runs out first. (A cut
// after the marker leaves the picture whole.) An empty file, and one that does not begin with
// the start-of-image marker, are told by their first two bytes.
#include "platform/jpeg_structure.h"

// jpeglib.h needs the definitions of <cstdio> before it.
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace karvelon {

namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kStuffed = 0x00;  // 0xFF 0x00 in entropy-coded data is a 0xFF byte
constexpr unsigned char kTem = 0x01;

bool is_restart(unsigned char code) {
    return code >= 0xD0 && code <= 0xD7;
}

// The start-of-frame markers: 0xC0 to 0xCF but for DHT (0xC4), JPG (0xC8) and DAC (0xCC).
bool is_start_of_frame(unsigned char code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

class Walk {
  public:
    explicit Walk(QByteArrayView bytes)
        : data_(reinterpret_cast<const unsigned char*>(bytes.data())),
          size_(static_cast<std::size_t>(bytes.size())) {}

    JpegStructure run() {
        if (size_ == 0) {
            return JpegStructure::kEmpty;
        }
        if (data_[0] != kMarker || (size_ > 1 && data_[1] != kStartOfImage)) {
            return JpegStructure::kNotAJpeg;
        }
        if (size_ < 2) {
            return JpegStructure::kCutShort;
        }
        pos_ = 2;
        bool frame = false;
        bool scanned = false;
        for (;;) {
            if (pos_ >= size_) {
                return JpegStructure::kCutShort;
            }
            if (data_[pos_] != kMarker) {
                return JpegStructure::kDamaged;
            }
            // A marker may be preceded by any number of fill bytes 0xFF.
            while (pos_ < size_ && data_[pos_] == kMarker) {
                ++pos_;
            }
            if (pos_ >= size_) {
                return JpegStructure::kCutShort;
            }
            const unsigned char code = data_[pos_++];
            if (code == kEndOfImage) {
                return scanned ? JpegStructure::kWhole : JpegStructure::kDamaged;
            }
            if (code == kStuffed || code == kStartOfImage) {
                return JpegStructure::kDamaged;
            }
            if (code == kTem || is_restart(code)) {
                continue;  // markers without a segment
            }
            if (size_ - pos_ < 2) {
                return JpegStructure::kCutShort;
            }
            const std::size_t length = std::size_t{data_[pos_]} << 8 | data_[pos_ + 1];
            if (length < 2) {
                return JpegStructure::kDamaged;
            }
            if (size_ - pos_ < length) {
                return JpegStructure::kCutShort;
            }
            pos_ += length;
            if (is_start_of_frame(code)) {
                frame = true;
            }
            if (code == kStartOfScan) {
                if (!frame) {
                    return JpegStructure::kDamaged;
                }
                scanned = true;
                if (!skip_entropy_coded_data()) {
                    return JpegStructure::kCutShort;
                }
            }
        }
    }

  private:
    // Moves to the 0xFF of the first marker after a scan's data: there a 0xFF is followed by a
    // stuffed 0x00 or a restart marker, or by more 0xFF before a marker. False when the bytes
    // end first.
    bool skip_entropy_coded_data() {
        for (;;) {
            const auto* found =
                static_cast<const unsigned char*>(std::memchr(data_ + pos_, kMarker, size_ - pos_));
            if (found == nullptr) {
                return false;
            }
            std::size_t next = static_cast<std::size_t>(found - data_) + 1;
            while (next < size_ && data_[next] == kMarker) {
                ++next;
            }
            if (next >= size_) {
                return false;
            }
            if (data_[next] != kStuffed && !is_restart(data_[next])) {
                pos_ = next - 1;
                return true;
            }
            pos_ = next + 1;
        }
    }

    const unsigned char* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// The decoder's errors end its work at once, back where the header was asked for; its warnings
// are not shown.
struct HeaderErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void header_error(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<HeaderErrors*>(decoder->err)->back, 1);
}

void no_message(j_common_ptr) {}

}  // namespace

JpegStructure jpeg_structure(QByteArrayView bytes) {
    return Walk(bytes).run();
}

bool jpeg_header_is_sound(QByteArrayView bytes) {
    if (bytes.isEmpty()) {
        return false;
    }
    jpeg_decompress_struct decoder{};
    HeaderErrors errors{};
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = header_error;
    errors.manager.output_message = no_message;
    // Nothing here has a destructor for the jump to pass over.
    if (setjmp(errors.back) != 0) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    const bool sound = jpeg_read_header(&decoder, TRUE) == JPEG_HEADER_OK &&
                       decoder.image_width > 0 && decoder.image_height > 0;
    jpeg_destroy_decompress(&decoder);
    return sound;
}

}  // namespace karvelon
