// The page's side of the picture comparison with the Linux build (same_picture.sh): shows the
// same states in one run of the page, alone from file:// at a 1600 x 900 viewport (the client
// area at (8, 219)), and saves each state's picture area as <folder>/web.<state>.png. The states
// come on standard input, one a line: name|scene button's caption (- for the stand at start)|
// its panel's caption|Left Top Width Height of the area in the panel.
//
//   node same_picture_states.js <vedaris.html> <folder> <panel's Left> <panel's Top> < states
'use strict';
const fs = require('fs');
const path = require('path');
const { launch, pageAlone, open } = require('./browser');

const [builtPage, folder, panelLeft, panelTop] = process.argv.slice(2);
const ClientOrigin = { x: 8, y: 219 };
// A reveal has ended once nothing has been painted for this long (longer than a step's pause).
const SettleMs = 1500;
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

async function clickButton(page, caption, panel) {
  const handle = await page.evaluateHandle((c, p) => vedarisTest.button(c, p), caption, panel || null);
  await handle.asElement().click();
}

async function settled(page, since) {
  for (let waited = 0; waited < 30000; waited += 200) {
    const quiet = await page.evaluate((t, settle) => {
      const last = vedarisTest.paints.length ? vedarisTest.paints[vedarisTest.paints.length - 1].time : 0;
      return last > t && performance.now() - last >= settle;
    }, since, SettleMs);
    if (quiet)
      return true;
    await sleep(200);
  }
  return false;
}

(async () => {
  const states = fs.readFileSync(0, 'utf8').split('\n').filter(Boolean).map(line => {
    const [name, button, panel, box] = line.split('|');
    const [left, top, width, height] = box.split(' ').map(Number);
    return { name, button, panel, area: { left, top, width, height } };
  });
  const browser = await launch();
  let failed = false;
  try {
    const { page } = await open(browser, pageAlone(builtPage));
    await sleep(1000);
    for (const state of states) {
      if (state.button !== '-') {
        await clickButton(page, state.button);
        await sleep(500);
        const since = await page.evaluate(() => performance.now());
        await clickButton(page, 'старт', state.panel);
        if (!await settled(page, since)) {
          console.error(`web: the ${state.name} reveal did not come to a still end`);
          failed = true;
          continue;
        }
      }
      await page.screenshot({
        path: path.join(folder, `web.${state.name}.png`),
        clip: { x: ClientOrigin.x + Number(panelLeft) + state.area.left, y: ClientOrigin.y + Number(panelTop) + state.area.top,
                width: state.area.width, height: state.area.height },
      });
    }
  } finally {
    await browser.close();
  }
  process.exit(failed ? 1 : 0);
})();
