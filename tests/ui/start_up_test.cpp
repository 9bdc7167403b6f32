// The real program started on a folder with a picture missing or damaged: it stops in order,
// naming the file, before any window opens; and what a crash during a save left is cleared.
#include <gtest/gtest.h>

#include <QDir>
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

// Runs a copy of the program in `folder` and waits for it to stop; its error output. The program
// finds its pictures beside its own file, with links resolved, hence the copy.
QString run_copy(const QString& folder) {
    const QString program = folder + "/karvelon";
    EXPECT_TRUE(QFile::copy(built_program(), program));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Headless, where the message box cannot be shown; the error output still carries it.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, {});
    EXPECT_TRUE(process.waitForStarted()) << process.errorString().toStdString();
    EXPECT_TRUE(process.waitForFinished(kHangGuardMs)) << "the program did not stop";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program crashed";
    EXPECT_EQ(process.exitCode(), 1);
    return QString::fromUtf8(process.readAllStandardError());
}

class StartUp : public testing::TestWithParam<StartUpCase> {};

TEST_P(StartUp, ABadPictureEndsTheProgramWithAnErrorNamingIt) {
    const StartUpCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(copy_pictures(folder.path(), {}));
    ASSERT_TRUE(damage_picture(folder.path(), c.file, c.damage));

    const QString errors = run_copy(folder.path());
    EXPECT_TRUE(errors.contains("\"" + folder.path() + "/images/" + c.file + "\""))
        << errors.toStdString();
}

TEST(StartUpClearing, RemovesWhatACrashDuringASaveLeftAndNothingElse) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A missing picture stops the program as soon as it has begun.
    ASSERT_TRUE(copy_pictures(folder.path(), {"Altar.jpg"}));
    const QStringList stale{"save.txt.tmp", "save0.txt.tmp", "settings.txt.tmp"};
    const QStringList kept{"notes.tmp", "save.txt", "save.txt.tmp.old", "settings.txt.Ab12Cd"};
    for (const QString& name : stale + kept) {
        QFile file(folder.path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    run_copy(folder.path());
    QStringList left = QDir(folder.path()).entryList(QDir::Files);
    left.removeOne("karvelon");
    EXPECT_EQ(left, kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUp,
    testing::Values(StartUpCase{"Missing", "big Forum.jpg", Damage::kMissing},
                    StartUpCase{"CutShort", "The Pyramids of Giza (A).jpg", Damage::kCutInHalf}),
    [](const testing::TestParamInfo<StartUpCase>& info) { return info.param.name; });

}  // namespace
}  // namespace karvelon
