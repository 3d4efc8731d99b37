// The message box: a modal dialog with the game's title and text and one button. The game waits
// until it is dismissed, and nothing behind it reacts meanwhile.
'use strict';

function kestromMessageBox(game, menuBar) {
  const layer = document.getElementById('messageLayer');
  const ok = document.getElementById('messageOk');
  const behind = [document.getElementById('menubar'), document.getElementById('client')];
  let dismiss = null;

  ok.addEventListener('click', () => dismiss && dismiss());
  // The box's text can be selected and copied, but never dragged away: a drag of the selection
  // would take the pointer from the box and the board behind it until it was dropped somewhere.
  layer.addEventListener('dragstart', (e) => e.preventDefault());

  return {
    // A key pressed while the box is up: Enter and Escape close it, Tab stays on its one button,
    // and the game's keys and the function keys do nothing, the browser's actions for them
    // included.
    messageKey(e) {
      if (e.key === 'Enter' || e.key === 'Escape') {
        e.preventDefault();
        e.stopPropagation();
        if (dismiss) dismiss();
      } else if (e.key === 'Tab' || menuBar.commandOfKey(e) !== undefined || /^F\d+$/.test(e.key)) {
        e.preventDefault();
        e.stopPropagation();
        ok.focus();
      }
    },

    // What the game calls.
    calls: {
      showMessage(body, title) {
        game.hold();
        menuBar.closeMenus();
        document.getElementById('messageTitle').textContent = title;
        kestromPegNames.fill(document.getElementById('messageBody'), body.replace(/\r\n/g, '\n'));
        const before = document.activeElement;
        for (const e of behind) e.inert = true;
        layer.hidden = false;
        ok.focus();
        return new Promise((resolve) => {
          dismiss = () => {
            dismiss = null;
            layer.hidden = true;
            for (const e of behind) e.inert = false;
            if (before && before !== document.body && before.focus) before.focus();
            game.release(resolve);
          };
        });
      },
      setMessageButton(caption) {
        ok.textContent = caption;
      },
    },
  };
}
