// Whether the bytes of a file make a whole JPEG stream, judged from its markers and its header
// alone: the checks start-up makes of every picture without decoding one.
#pragma once

#include <QByteArrayView>

namespace karvelon {

enum class JpegStructure {
    kWhole,     // from the start-of-image marker through the end-of-image marker
    kEmpty,     // no bytes at all
    kNotAJpeg,  // does not begin as a JPEG stream does
    kCutShort,  // ends before its end-of-image marker
    kDamaged,   // begins as a JPEG stream but its markers do not follow one another as they must
};

// Walks the stream from marker to marker, over each segment by its length and over the
// entropy-coded data of each scan, to the end-of-image marker; bytes after that are ignored,
// as a decoder ignores them.
JpegStructure jpeg_structure(QByteArrayView bytes);

// Whether the decoder accepts the stream's header, everything before the picture data: its
// frame, its tables and the first scan's header. Without Qt, so that it can run on any thread
// before the application object exists.
bool jpeg_header_is_sound(QByteArrayView bytes);

}  // namespace karvelon
