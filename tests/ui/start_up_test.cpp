// The real program started on a folder with a picture missing or damaged: it stops in order,
// naming the file, before any window opens.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <ostream>

#include "built_program.h"

namespace karvelon {
namespace {

// Only a guard against a hung program, so that the test fails instead of waiting for ever.
constexpr int kHangGuardMs = 60000;

struct StartUpCase {
    const char* name;
    QString file;
    Damage damage;
};

void PrintTo(const StartUpCase& c, std::ostream* out) {
    *out << c.name;
}

class StartUp : public testing::TestWithParam<StartUpCase> {};

TEST_P(StartUp, ABadPictureEndsTheProgramWithAnErrorNamingIt) {
    const StartUpCase& c = GetParam();
    // The program finds its pictures beside its own file, with links resolved, so the test
    // runs a copy of it in a folder of its own.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.path() + "/karvelon";
    ASSERT_TRUE(QFile::copy(built_program(), program));
    ASSERT_TRUE(copy_pictures(folder.path(), {}));
    ASSERT_TRUE(damage_picture(folder.path(), c.file, c.damage));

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
    EXPECT_EQ(process.exitCode(), 1);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(errors.contains("\"" + folder.path() + "/images/" + c.file + "\""))
        << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUp,
    testing::Values(StartUpCase{"Missing", "big Forum.jpg", Damage::kMissing},
                    StartUpCase{"CutShort", "The Pyramids of Giza (A).jpg", Damage::kCutInHalf}),
    [](const testing::TestParamInfo<StartUpCase>& info) { return info.param.name; });

}  // namespace
}  // namespace karvelon
