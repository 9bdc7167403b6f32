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

// Copies the built images/ into folder/images, leaving out the files named in `left_out`.
// Returns false, with a test failure, when a copy fails.
bool copy_pictures(const QString& folder, const QStringList& left_out);

}  // namespace karvelon
