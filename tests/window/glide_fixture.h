#pragma once
// The real window with moves that glide, on a clock the test moves: after a command a disc
// stays in the air until the test moves its glide on, or the next event lands it.

#include <QVariantAnimation>
#include <vector>

#include "still_clock.h"
#include "window_fixture.h"

namespace kestrom::test {

class GlideTest : public WindowTest {
  protected:
    GlideTest() { startSettings.glides = true; }

    // The animation that carries a gliding disc's picture.
    QVariantAnimation* glide() {
        auto* animation = form().findChild<QVariantAnimation*>(QStringLiteral("discGlide"));
        EXPECT_NE(animation, nullptr) << "no glide animation";
        return animation;
    }
    bool inAir() { return glide()->state() == QAbstractAnimation::Running; }

    // Moves a glide to `milliseconds` of its way, as the display's frames would.
    void glideTo(int milliseconds) { glide()->setCurrentTime(milliseconds); }
    // Lets a glide run to its end.
    void finishGlide() {
        if (inAir()) glideTo(glide()->duration());
    }

    // The labels of the discs in play whose picture is not where the game has put them.
    std::vector<int> discsAway() {
        std::vector<int> away;
        QtBoardView& view = form().view();
        for (int i = 1; i <= 10; ++i) {
            QLabel* disc = label("disc", i);
            if (!disc->isVisible()) continue;
            const QPoint placed(view.twips().toPixelsX(view.left(Control::Disc, i)),
                                view.twips().toPixelsY(view.top(Control::Disc, i)));
            if (disc->pos() != placed) away.push_back(i);
        }
        return away;
    }

  private:
    StillClock clock_;
};

}  // namespace kestrom::test
