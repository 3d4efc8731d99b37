#pragma once
// The game code as the page's tests run it natively beside the page: on the recording window, in
// the language the locale asks for (as the desktop program chooses it), a new game at a chosen
// disc count.

#include "board.h"
#include "fake_view.h"
#include "game_state.h"
#include "language.h"

namespace kestrom::test {

struct NativeGame {
    // Installs the translations (a QCoreApplication must stand), then builds the board and
    // starts a game of `discs` discs.
    explicit NativeGame(int discs) {
        installTranslations("kestrom");
        view.wordsInUse = wordsIn(installedLanguage());
        buildBoard(s, view);
        chooseDiscCount(s, view, Int16(discs));
    }

    FakeView view{9000, 7500};
    GameState s;
};

}  // namespace kestrom::test
