// What the text boxes cost the user on the real window, offscreen, driven through the menu's
// actions as the keys would:
//   (a) the 10-disc listing against one assignment of its final text to the same box;
//   (b) the 2046 commands of a 10-disc recursion decomposition: the last 100 against the first
//       100, so a command that grew with the log would show;
//   (c) the 1023 commands of a 10-disc single-step demonstration, the same way;
//   (d) after (b)'s 2046 commands, every one taken back with undo and then made again with redo:
//       the last 100 of each against its first 100, and undo against the command it takes back.
// Each figure is a median over repeated runs; pending painting is done between commands,
// outside the timed part, and reported separately for (b) and (c).

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench_support.h"
#include "fonts.h"

namespace {

using kestrom::bench::answering;
using kestrom::bench::median;
using kestrom::bench::seconds;

class Bench : public kestrom::bench::TenDiscWindow {
  public:
    QPlainTextEdit* box(const char* name) {
        return form().findChild<QPlainTextEdit*>(QString::fromLatin1(name));
    }

    // (a) The listing command against one assignment of its text, taken in turns.
    void listing(int runs) {
        QAction* decode = action("listSolution");
        QPlainTextEdit* strategy = box("strategyBox");
        decode->trigger();
        QApplication::processEvents();
        const QString text = strategy->toPlainText();
        std::vector<double> command, assignment;
        for (int run = 0; run < runs; ++run) {
            command.push_back(seconds([&] { decode->trigger(); }));
            QApplication::processEvents();
            if (strategy->toPlainText() != text) throw std::runtime_error("listing changed");
            assignment.push_back(seconds([&] { strategy->setPlainText(text); }));
            QApplication::processEvents();
        }
        const double c = median(command), a = median(assignment);
        std::printf("text (a) decode at 10 discs (%lld characters shown): median %.2f ms\n",
                    static_cast<long long>(text.size()), c * 1e3);
        std::printf(
            "text (a) one setPlainText of the same text to the strategy box: median %.2f ms\n",
            a * 1e3);
        std::printf("text (a) ratio decode / assignment: %.2f (goal at most 2)\n", c / a);
    }

    // (b), (c) Every command of a whole 10-disc run but the last, timed one by one, with the
    // window painted after each (timed apart). The last command completes the puzzle and
    // brings up the congratulation; it is answered and not timed.
    void perCommand(const char* label, const char* name, int commands, int runs) {
        QAction* command = action(name);
        std::vector<double> first, last, firstPainted, lastPainted;
        for (int run = 0; run < runs; ++run) {
            action("startAgain")->trigger();
            QApplication::processEvents();
            for (int k = 1; k < commands; ++k) {
                const double t = seconds([&] { command->trigger(); });
                const double p = seconds([] { QApplication::processEvents(); });
                if (k <= 100) first.push_back(t), firstPainted.push_back(t + p);
                if (k >= commands - 100) last.push_back(t), lastPainted.push_back(t + p);
            }
            answering([&] { command->trigger(); });
            QApplication::processEvents();
            if (form().state().pegStack[3][0] != 10) throw std::runtime_error("did not complete");
        }
        const double f = median(first), l = median(last);
        const double fp = median(firstPainted), lp = median(lastPainted);
        std::printf(
            "text (%s) %s x%d at 10 discs, %d runs: first 100 median %.1f us, "
            "last 100 (before the completing one) median %.1f us\n",
            label, name, commands, runs, f * 1e6, l * 1e6);
        std::printf(
            "text (%s) %s with the window painted: first 100 median %.1f us, "
            "last 100 median %.1f us, ratio %.2f\n",
            label, name, fp * 1e6, lp * 1e6, lp / fp);
        std::printf("text (%s) ratio %s last 100 / first 100: %.2f (goal at most 1.5)\n", label,
                    name, l / f);
    }

    // (d) A whole 10-disc decomposition, then every step of it taken back and made again, each
    // timed on its own with the window painted apart, as in (b). Undo starts on the full boxes
    // and ends on nearly empty ones, redo the other way round: a cost that grew with the boxes
    // or with the history would show in both ratios, one way or the other.
    void undoRedo(int runs) {
        QAction* step = action("decompositionStep");
        QAction* undo = action("undo");
        QAction* redo = action("redo");
        constexpr int kSteps = 2046;
        std::vector<double> forward, undoFirst, undoLast, redoFirst, redoLast;
        for (int run = 0; run < runs; ++run) {
            action("startAgain")->trigger();
            QApplication::processEvents();
            for (int k = 1; k < kSteps; ++k) {
                const double t = seconds([&] { step->trigger(); });
                QApplication::processEvents();
                if (k >= kSteps - 100) forward.push_back(t);
            }
            answering([&] { step->trigger(); });
            QApplication::processEvents();
            const QString full = box("strategyBox")->toPlainText();
            for (int k = 1; k <= kSteps; ++k) {
                const double t = seconds([&] { undo->trigger(); });
                QApplication::processEvents();
                if (k <= 100) undoFirst.push_back(t);
                if (k > kSteps - 100) undoLast.push_back(t);
            }
            if (undo->isEnabled() || form().state().traceCursor != 0)
                throw std::runtime_error("undo did not reach the start");
            for (int k = 1; k < kSteps; ++k) {
                const double t = seconds([&] { redo->trigger(); });
                QApplication::processEvents();
                if (k <= 100) redoFirst.push_back(t);
                if (k >= kSteps - 100) redoLast.push_back(t);
            }
            answering([&] { redo->trigger(); });
            QApplication::processEvents();
            if (box("strategyBox")->toPlainText() != full)
                throw std::runtime_error("redo did not give the decomposition back");
        }
        const double f = median(forward), uf = median(undoFirst), ul = median(undoLast);
        const double rf = median(redoFirst), rl = median(redoLast);
        std::printf(
            "text (d) undo x2046 after a 10-disc decomposition, %d runs: first 100 median %.1f us, "
            "last 100 median %.1f us\n",
            runs, uf * 1e6, ul * 1e6);
        std::printf(
            "text (d) ratio undo last 100 / first 100: %.2f (goal at most 1.2); "
            "first 100 / last 100: %.2f\n",
            ul / uf, uf / ul);
        std::printf(
            "text (d) redo x2046: first 100 median %.1f us, last 100 (before the completing one) "
            "median %.1f us\n",
            rf * 1e6, rl * 1e6);
        std::printf("text (d) ratio redo last 100 / first 100: %.2f (goal at most 1.2)\n", rl / rf);
        std::printf(
            "text (d) ratio undo of the last 100 steps / those steps made by decompositionStep: "
            "%.2f\n",
            uf / f);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const kestrom::bench::NewUserSettings settings;
    kestrom::setUpFonts();
    QApplication app(argc, argv);
    Bench bench;
    bench.listing(21);
    bench.perCommand("b", "decompositionStep", 2046, 5);
    bench.perCommand("c", "demonstrationStep", 1023, 5);
    bench.undoRedo(5);
    return 0;
}
