// How long the window takes to answer a click: a seeded seven-player game clicked through the
// offscreen window, each click timed from the mouse event until the window is idle again, the
// turn, the opponents' choices, the save and every redraw included. One repetition is one click;
// the games go on from one repetition to the next. The saves go to a folder on disk, or, where
// the system has one, in memory: the window's own time, apart from what the file system costs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <variant>

#include "platform/card_image.h"
#include "platform/pictures.h"
#include "table_window/game_window.h"

namespace karvelon {
namespace {

// At the final scores another game follows, so that the clicks go on.
class AnsweringBoxes : public MessageBoxes {
  public:
    void show_message(QWidget*, const QString&) override {}
    bool ask_yes_no(QWidget*, const QString&) override { return true; }
};

class SevenPlayers : public SettingsSource {
  public:
    Settings settings() override {
        Settings s;
        s.num_players = "7";
        return s;
    }
    void show_window() override {}
};

class Table {
  public:
    Table(const LoadedCards& cards, const QString& parent)
        : folder_(parent + "/karvelon-bench-XXXXXX") {
        if (!folder_.isValid()) {
            std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(parent));
            std::exit(1);
        }
        window_ =
            std::make_unique<GameWindow>(cards, Random::seeded(1), folder_.path().toStdString());
        window_->set_message_boxes(&boxes_);
        window_->set_settings_source(&settings_);
        window_->start();
        window_->show();
        QApplication::processEvents();
    }

    // Chooses the human's move, untimed: the first card it can build, else a discard, paid the
    // cheapest way. A free build waiting in the discard-pile window is given up there.
    CardImage* prepare_click() {
        Game& game = window_->game();
        while (game.state().phase == kPhaseFreeBuild) {
            window_->give_up_free_build();
        }
        const GameState& s = game.state();
        const auto& pack = s.packs[static_cast<std::size_t>(s.human_pack)];
        int slot = -1;
        for (int i = 0; i < row_length(s.packs, s.human_pack) && slot < 0; ++i) {
            if (game.get_payment_solutions(solutions_, 0, -1, pack[static_cast<std::size_t>(i)]) >
                0) {
                slot = i;
            }
        }
        find<QRadioButton>(slot >= 0 ? "optBuild(0)" : "optBuild(1)")->setChecked(true);
        return find<CardImage>(QString("imgDraft(%1)").arg(std::max(slot, 0)));
    }

  private:
    template <typename Widget>
    Widget* find(const QString& name) const {
        return window_->findChild<Widget*>(name);
    }

    QTemporaryDir folder_;
    AnsweringBoxes boxes_;
    SevenPlayers settings_;
    std::unique_ptr<GameWindow> window_;
    Solutions solutions_{};
};

// The pictures and both tables, made once the application exists and gone before it goes,
// as windows and the pictures' threads need it.
struct Tables {
    explicit Tables(const LoadedCards& cards)
        : on_disk(cards, QDir::tempPath()),
          in_memory(cards, QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath()) {}
    Table on_disk;
    Table in_memory;
};
Tables* tables = nullptr;

Table& on_disk() {
    return tables->on_disk;
}

Table& in_memory() {
    return tables->in_memory;
}

void BM_click(benchmark::State& state, Table& (*table)()) {
    for (auto _ : state) {
        CardImage* image = table().prepare_click();
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(image, Qt::LeftButton);
        // The repaints and whatever else the click left waiting.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
    }
}

double slowest(const std::vector<double>& times) {
    return *std::max_element(times.begin(), times.end());
}

// Ten games' worth of clicks each, one click a repetition.
void clicks(benchmark::internal::Benchmark* b) {
    b->UseManualTime()
        ->Iterations(1)
        ->Repetitions(180)
        ->ComputeStatistics("max", slowest)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_click, saves_on_disk, on_disk)->Apply(clicks);
BENCHMARK_CAPTURE(BM_click, saves_in_memory, in_memory)->Apply(clicks);

}  // namespace
}  // namespace karvelon

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const karvelon::LoadCardsResult loaded = karvelon::load_cards(KARVELON_PROGRAM_FOLDER);
    const auto* cards = std::get_if<std::unique_ptr<const karvelon::LoadedCards>>(&loaded);
    if (cards == nullptr) {
        std::fprintf(stderr, "the built pictures do not load\n");
        return 1;
    }
    {
        karvelon::Tables tables(**cards);
        karvelon::tables = &tables;
        benchmark::RunSpecifiedBenchmarks();
        karvelon::tables = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
