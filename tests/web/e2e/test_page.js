// Runs a test program built as a page (the layer's contract suite) in Debian's headless
// chromium, opened from file:// with nothing allowed off the machine: what the program prints
// is echoed here, and its exit code, handed to the page's onExit, is this script's.
//
//   node test_page.js <tst_something.html> [timeout in seconds]
'use strict';
const path = require('path');
const { launch } = require('./browser');

const [testPage, timeoutSeconds = '120'] = process.argv.slice(2);
if (!testPage) {
  console.error('usage: node test_page.js <test page.html> [timeout in seconds]');
  process.exit(2);
}

(async () => {
  const browser = await launch();
  let code = 1;
  try {
    const page = await browser.newPage();
    await page.setRequestInterception(true);
    page.on('request', request => {
      const url = request.url();
      if (url.startsWith('file:') || url.startsWith('data:') || url.startsWith('blob:'))
        request.continue();
      else
        request.abort();
    });
    page.on('console', message => console.log(message.text()));
    // An error thrown in the page ends the run: the program would never exit.
    let pageError = null;
    page.on('pageerror', error => { pageError = error.message; });
    // The program's script takes the Module it finds: the exit code is kept where this can read it.
    await page.evaluateOnNewDocument(() => {
      window.Module = { onExit: exitCode => { window.testExitCode = exitCode; } };
    });
    await page.setViewport({ width: 1600, height: 900 });
    await page.goto('file://' + path.resolve(testPage));
    const deadline = Date.now() + Number(timeoutSeconds) * 1000;
    let exitCode;
    while ((exitCode = await page.evaluate(() => window.testExitCode)) === undefined) {
      if (pageError !== null)
        throw new Error('error in the page: ' + pageError);
      if (Date.now() > deadline)
        throw new Error('no exit within ' + timeoutSeconds + ' s');
      await new Promise(resolve => setTimeout(resolve, 100));
    }
    code = exitCode;
  } catch (error) {
    console.log('FAIL: ' + path.basename(testPage) + ': ' + error.message);
  } finally {
    await browser.close();
  }
  process.exit(code);
})();
