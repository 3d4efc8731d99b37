// Debian's Firefox ESR for the page's tests, driven over WebDriver BiDi by puppeteer-core: the
// tests (Python) send one JSON request a line on standard input and read one JSON answer a line
// on standard output. Nothing is downloaded: the browser is /usr/bin/firefox-esr.
//
// Usage: node bridge.js <languages, e.g. "zh-CN,zh"> <width> <height>
// Requests: {"op": "goto", "url"}, {"op": "js", "body", "args"} (a function body that reads
// `arguments` and returns a JSON value, as WebDriver's script execution runs it),
// {"op": "actions", "sources"} (WebDriver's input sources: pointers and keys),
// {"op": "viewport", "width", "height"}, {"op": "screenshot", "path"},
// {"op": "locale", "locale"} (the language the pages opened from now on are told their user
// reads first, null for the browser's own), {"op": "close"}.
// Answers: {"value"} or {"error"}.
'use strict';

process.env.PUPPETEER_SKIP_DOWNLOAD = '1';
const puppeteer = require('puppeteer-core');
const readline = require('readline');

const FIREFOX = '/usr/bin/firefox-esr';

async function main() {
  const [languages, width, height] = process.argv.slice(2);
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: FIREFOX,
    headless: true,
    defaultViewport: {width: +width, height: +height},
    extraPrefsFirefox: {
      'intl.accept_languages': languages,
      // No updates, telemetry or first-run pages: the machine has no network to ask.
      'app.update.disabledForTesting': true,
      'browser.shell.checkDefaultBrowser': false,
      'datareporting.policy.dataSubmissionEnabled': false,
      'toolkit.telemetry.reportingpolicy.firstRun': false,
    },
  });
  const page = (await browser.pages())[0] || (await browser.newPage());
  const context = page.mainFrame().browsingContext;  // the page's BiDi browsing context

  const handlers = {
    goto: (r) => page.goto(r.url, {waitUntil: 'load'}).then(() => null),
    js: (r) => page.evaluate(
      (body, args) => Function(body).apply(window, args), r.body, r.args || []),
    actions: (r) => context.performActions(r.sources).then(() => null),
    viewport: (r) => page.setViewport({width: r.width, height: r.height}).then(() => null),
    screenshot: (r) => page.screenshot({path: r.path}).then(() => null),
    locale: (r) => context.userContext.browser.session.send(
      'emulation.setLocaleOverride', {locale: r.locale || null, contexts: [context.id]})
      .then(() => null),
  };

  const lines = readline.createInterface({input: process.stdin});
  const answer = (a) => process.stdout.write(JSON.stringify(a) + '\n');
  answer({value: 'ready'});
  for await (const line of lines) {
    const request = JSON.parse(line);
    if (request.op === 'close') break;
    try {
      const value = await handlers[request.op](request);
      answer({value: value === undefined ? null : value});
    } catch (e) {
      answer({error: String(e && e.message || e)});
    }
  }
  await browser.close();
}

main().catch((e) => {
  process.stdout.write(JSON.stringify({error: String(e && e.stack || e)}) + '\n');
  process.exit(1);
});
