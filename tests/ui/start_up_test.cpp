// The real program started on a folder with a picture missing: it stops in order, naming the
// file, before any window opens.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "built_program.h"

namespace karvelon {
namespace {

// Only a guard against a hung program, so that the test fails instead of waiting for ever.
constexpr int kHangGuardMs = 60000;

TEST(StartUp, AMissingPictureEndsTheProgramWithAnErrorNamingIt) {
    // The program finds its pictures beside its own file, with links resolved, so the test
    // runs a copy of it in a folder of its own.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.path() + "/karvelon";
    ASSERT_TRUE(QFile::copy(built_program(), program));
    ASSERT_TRUE(copy_pictures(folder.path(), {"big Forum.jpg"}));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Headless, where the message box cannot be shown; the error output still carries it.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted()) << process.errorString().toStdString();
    ASSERT_TRUE(process.waitForFinished(kHangGuardMs)) << "the program did not stop";

    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program crashed";
    EXPECT_NE(process.exitCode(), 0);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(errors.contains("\"" + folder.path() + "/images/big Forum.jpg\""))
        << errors.toStdString();
}

}  // namespace
}  // namespace karvelon
