// The walk over a JPEG stream's markers: a whole stream passes, baseline or progressive, and a
// cut one fails wherever it is cut; broken or foreign bytes are told apart.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <ostream>

#include "platform/jpeg_structure.h"

namespace karvelon {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the enum's own namespace
// and outside the unnamed one. Failures then print the enumerator's number.
void PrintTo(JpegStructure s, std::ostream* out) {
    *out << static_cast<int>(s);
}

namespace {

// Noise, so that the entropy-coded data is full of stuffed 0xFF bytes.
QByteArray jpeg(bool progressive) {
    QImage image(96, 64, QImage::Format_RGB32);
    // The fixed seed gives the same picture on every run, so a failure at a certain cut can be
    // repeated.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, random.generate());
        }
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    // Top quality keeps most of the noise through quantization, and with it the long, varied scan
    // data.
    writer.setQuality(100);
    // A progressive file spreads the picture over several scans, so the walk must go on to further
    // segments after the first scan ends.
    writer.setProgressiveScanWrite(progressive);
    // A fatal assertion needs a function that returns void, so a failed write is only recorded
    // here.
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return buffer.data();
}

class WholeJpeg : public testing::TestWithParam<bool> {};

TEST_P(WholeJpeg, PassesAndFailsAtEveryCut) {
    const QByteArray whole = jpeg(GetParam());
    ASSERT_GT(whole.count('\xFF'), 20) << "the picture should hold many 0xFF bytes";
    EXPECT_EQ(jpeg_structure(whole), JpegStructure::kWhole);
    // Bytes after the end of the picture are ignored, as decoders ignore them.
    EXPECT_EQ(jpeg_structure(whole + QByteArray("\0\xFF\xD9trailer", 10)), JpegStructure::kWhole);
    // Half a start marker already counts as cut short and not as a foreign file. Length 0 is left
    // out because empty input has its own result, covered by the Empty case below.
    EXPECT_EQ(jpeg_structure(whole.left(1)), JpegStructure::kCutShort);
    // The last cut drops a single byte, leaving the 0xFF of the end marker without its code. Other
    // cuts fall inside length fields, segment contents and stuffed pairs.
    for (qsizetype length = 2; length < whole.size(); ++length) {
        ASSERT_EQ(jpeg_structure(whole.left(length)), JpegStructure::kCutShort)
            << "cut to " << length << " of " << whole.size() << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(BaselineAndProgressive, WholeJpeg, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Progressive" : "Baseline";
                         });

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
// Some cases expect kWhole: they show what the walk must still accept.
struct BrokenCase {
    const char* name;
    QByteArray bytes;
    JpegStructure expected;
};

class BrokenJpeg : public testing::TestWithParam<BrokenCase> {};

// Two close cases show the line between results: a declared length of 1 cannot even cover its own
// two-byte field and is damage, while 0x4000 promises 16384 bytes that the data does not hold,
// which is a cut.
TEST_P(BrokenJpeg, IsToldApart) {
    EXPECT_EQ(jpeg_structure(GetParam().bytes), GetParam().expected);
}

// The list takes unsigned char because values such as 0xFF in braces would be a narrowing error
// where char is signed.
QByteArray bytes(std::initializer_list<unsigned char> list) {
    QByteArray b;
    for (unsigned char c : list) {
        b.append(static_cast<char>(c));
    }
    return b;
}

// A segment of `length` bytes after its marker, the length field included, filled with 0.
QByteArray segment(unsigned char code, int length) {
    // The length is written high byte first and must lie between 2 and 65535. For segment(0xC0,
    // 11) the result is FF C0 00 0B and nine zeros, 13 bytes in all.
    QByteArray b = bytes({0xFF, code, static_cast<unsigned char>(length >> 8),
                          static_cast<unsigned char>(length & 0xFF)});
    b.append(QByteArray(length - 2, '\0'));
    return b;
}

const QByteArray kSoi = bytes({0xFF, 0xD8});
const QByteArray kEoi = bytes({0xFF, 0xD9});
// The contents are all zeros, yet the Smallest case expects kWhole, so the walk must judge the
// structure and not the values inside a frame header.
const QByteArray kFrame = segment(0xC0, 11);
// After the scan header come entropy-coded bytes with a stuffed FF 00 and a restart marker FF D0.
// Neither ends the scan, so the walk has to pass both and stop only at the marker that follows
// 0x56.
const QByteArray kScan = segment(0xDA, 8) + bytes({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56});

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenJpeg,
    testing::Values(
        BrokenCase{"Empty", {}, JpegStructure::kEmpty},
        BrokenCase{"Text", "this is no picture\n", JpegStructure::kNotAJpeg},
        BrokenCase{"Png", bytes({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}),
                   JpegStructure::kNotAJpeg},
        BrokenCase{"OtherMarkerFirst", bytes({0xFF, 0xD9}), JpegStructure::kNotAJpeg},
        BrokenCase{"Smallest", kSoi + kFrame + kScan + kEoi, JpegStructure::kWhole},
        BrokenCase{"FillBytesBeforeMarkers",
                   kSoi + bytes({0xFF, 0xFF}) + kFrame + kScan + bytes({0xFF, 0xFF}) + kEoi,
                   JpegStructure::kWhole},
        BrokenCase{"NoScan", kSoi + kFrame + kEoi, JpegStructure::kDamaged},
        BrokenCase{"ScanBeforeFrame", kSoi + kScan + kFrame + kEoi, JpegStructure::kDamaged},
        BrokenCase{"SecondStart", kSoi + kFrame + kSoi + kScan + kEoi, JpegStructure::kDamaged},
        BrokenCase{"GarbageBetweenSegments", kSoi + kFrame + "x" + kScan + kEoi,
                   JpegStructure::kDamaged},
        BrokenCase{"LengthBelowTwo", kSoi + bytes({0xFF, 0xDB, 0x00, 0x01}) + kFrame + kScan + kEoi,
                   JpegStructure::kDamaged},
        BrokenCase{"SegmentPastTheEnd", kSoi + bytes({0xFF, 0xDB, 0x40, 0x00, 0x01}),
                   JpegStructure::kCutShort},
        BrokenCase{"ScanWithoutEnd", kSoi + kFrame + kScan, JpegStructure::kCutShort}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace karvelon
