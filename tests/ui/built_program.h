// The program and picture set the build made, and copies of them to damage in a test.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/pictures.h"

namespace karvelon {

// The folder the built program and its images/ stand in.
QString built_folder();
// The built program's file.
QString built_program();

// The built picture set, loaded once for the whole test program; null, with a test failure,
// when it does not load.
const LoadedCards* built_cards();
// Lets the built picture set go. Called before the application object goes, as the pictures'
// threads read with Qt's image readers until they are done.
void unload_built_cards();

// Copies the built images/ into folder/images, leaving out the files named in `left_out`.
// Returns false, with a test failure, when a copy fails.
bool copy_pictures(const QString& folder, const QStringList& left_out);

// What a test does to a picture of such a copy.
enum class Damage {
    kMissing,
    kEmpty,
    kNotAPicture,    // a line of text
    kAnotherFormat,  // a PNG picture
    kCutInHalf,
    kLastByteCut,
    kHeaderDamaged,   // a quantization table that names no table slot
    kDataUndecodable  // a scan that names a Huffman table that is not there
};

// Damages folder/images/file, a copy of a built picture; false, with a test failure, when it
// cannot.
bool damage_picture(const QString& folder, const QString& file, Damage damage);

}  // namespace karvelon
