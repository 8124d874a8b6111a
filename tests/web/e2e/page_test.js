// The page end to end in Debian's headless chromium, alone in an empty folder, opened from
// file:// at a 1600 x 900 viewport: it loads without the network, shows the stand, moves the
// stand's bird and car at their speeds, switches the scenes, runs each demonstration with its
// reveal steps half a second apart, keeps the reveal going through a reset and through Escape,
// ticks a timer restarted inside its own reveal in the reveal's remaining pauses,
// starts again, moves the focus with Tab, fits the viewport and goes full screen, takes touch,
// and drops the ticks a hidden tab missed.
//
//   node page_test.js <vedaris.html> <artwork/images>
'use strict';
const fs = require('fs');
const path = require('path');
const { launch, pageAlone, open, picture, standReference, spritePlaces, travelled } = require('./browser');

const [builtPage, images] = process.argv.slice(2);
if (!builtPage || !images) {
  console.error('usage: node page_test.js <vedaris.html> <artwork/images>');
  process.exit(2);
}

const Stand = 'Интерактивный стенд';
const Panels = {
  one: 'Движение в одном направлении',
  opposite: 'Движение в противоположных направлениях',
  angle: 'Движение под углом',
};
// Each demonstration: its scene button, its panel, its carrier's nominal motion in seconds,
// its number of reveal steps, and the place of the marker beside its button.
const Demonstrations = [
  { name: 'one direction', button: 'движение в одном направлении', panel: Panels.one, motion: 4.8, steps: 4, marker: 8 },
  { name: 'opposite directions', button: 'в противоположных направлениях', panel: Panels.opposite, motion: 2.7, steps: 6, marker: 378 },
  { name: 'angle', button: 'движение под углом', panel: Panels.angle, motion: 7.7, steps: 4, marker: 748 },
];
const MarkerTop = 407;

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok: ' : 'FAIL: ') + what);
  if (!ok)
    failures += 1;
  return ok;
}

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

async function panelWidths(page) {
  return page.evaluate(captions => {
    const widths = {};
    for (const caption of captions)
      widths[caption] = vedarisTest.rectOf(vedarisTest.panel(caption)).width;
    return widths;
  }, [Stand, ...Object.values(Panels)]);
}

async function click(page, caption, within) {
  const handle = await page.evaluateHandle((c, w) => vedarisTest.button(c, w), caption, within || null);
  await handle.asElement().click();
}

const cases = {
  async 'the page alone from file:// shows the stand'(browser) {
    const size = fs.statSync(builtPage).size;
    check(size <= 4 * 1024 * 1024, `the page is ${(size / 1048576).toFixed(2)} MB, at most 4 MB`);
    const { page, record } = await open(browser, pageAlone(builtPage));
    check(await page.title() === 'Ведарис', 'the page\'s title is "Ведарис"');
    const client = await page.evaluate(() => vedarisTest.rectOf(document.querySelector('.client')));
    check(client.left === 8 && client.top === 219 && client.width === 1584 && client.height === 462,
          `the client area lies 1 : 1 at (8, 219), 1584 x 462 (${JSON.stringify(client)})`);
    const widths = await panelWidths(page);
    check(widths[Stand] === 1578 && Object.values(Panels).every(p => widths[p] === 0),
          `only the stand is shown (${JSON.stringify(widths)})`);
    // The title picture: its pixels as the browser's own GIF decoder has its frame.
    const area = { left: 1216, top: 48, width: 350, height: 47 };
    const same = await page.evaluate(async (area, pictures, stand) => {
      const expected = await vedarisTest.reference(area, pictures);
      const shown = vedarisTest.pixels(stand, area.left, area.top, area.width, area.height);
      let opaque = 0, differing = 0;
      for (let i = 0; i < shown.length; i += 4) {
        if (expected[i + 3] > 0) opaque += 1;
        if (shown[i] !== expected[i] || shown[i + 1] !== expected[i + 1] || shown[i + 2] !== expected[i + 2]
            || shown[i + 3] !== expected[i + 3]) differing += 1;
      }
      return { opaque, differing };
    }, area, [picture(path.join(images, 'Image1.gif'), 1216, 48)], Stand);
    check(same.opaque > 1000 && same.differing === 0,
          `the title picture is shown pixel for pixel (${same.differing} of its pixels differ)`);
    await sleep(500);
    check(record.requests.length === 0, `no request leaves the machine (${record.requests.join(', ')})`);
    check(record.errors.length === 0, `no script error (${record.errors.join('; ')})`);
    await page.close();
  },

  async 'the bird and the car move at their speeds over 10 s'(browser) {
    const { page } = await open(browser, pageAlone(builtPage));
    await standReference(page, images);
    const samples = [];
    for (let i = 0; i <= 50; ++i) {
      samples.push(await spritePlaces(page));
      await sleep(200);
    }
    const usable = samples.filter(s => s.bird && s.car);
    check(usable.length === samples.length, 'the bird and the car are found in every sample');
    const seconds = (usable[usable.length - 1].time - usable[0].time) / 1000;
    const bird = travelled(usable, s => s.bird.left, 1119, -1) / seconds;
    const car = travelled(usable, s => s.car.right, 1158, 1) / seconds;
    check(bird >= 99 && bird <= 101, `the bird flies at ${bird.toFixed(1)} px/s, 99 to 101 (1 px a 10 ms tick)`);
    check(car >= 198 && car <= 202, `the car drives at ${car.toFixed(1)} px/s, 198 to 202 (2 px a 10 ms tick)`);
    await page.close();
  },

  async 'each scene button shows its panel and the marker beside it'(browser) {
    const { page } = await open(browser, pageAlone(builtPage));
    for (const demo of Demonstrations) {
      await click(page, demo.button);
      await sleep(150);
      const widths = await panelWidths(page);
      const others = Object.values(Panels).filter(p => p !== demo.panel).concat([Stand]);
      check(widths[demo.panel] === 1578 && others.every(p => widths[p] === 0),
            `${demo.button}: only its panel is shown (${JSON.stringify(widths)})`);
      const marks = await page.evaluate((places, top) => places.map(left => {
        const data = vedarisTest.pixels(null, left, top, 20, 25);
        let opaque = 0;
        for (let i = 3; i < data.length; i += 4) if (data[i] > 0) opaque += 1;
        return opaque;
      }), Demonstrations.map(d => d.marker), MarkerTop);
      check(marks.every((opaque, i) => (Demonstrations[i] === demo) === (opaque > 20)),
            `${demo.button}: the marker stands beside its button only (${marks.join(', ')})`);
    }
    await page.close();
  },

  async 'each demonstration runs, then reveals its steps 500 ms apart'(browser) {
    const { page } = await open(browser, pageAlone(builtPage));
    for (const demo of Demonstrations) {
      await click(page, demo.button);
      await sleep(300);
      const start = await page.evaluate(() => performance.now());
      await click(page, 'старт', demo.panel);
      const last = (demo.motion + demo.steps * 0.5 + 1.2) * 1000;
      await sleep(last);
      const clusters = await paintClusters(page, demo.panel, start);
      const motion = (clusters[0].end - start) / 1000;
      check(Math.abs(motion - demo.motion) <= 0.4,
            `${demo.name}: the carrier travels ${motion.toFixed(2)} s (about ${demo.motion} s)`);
      const steps = clusters.slice(1);
      check(steps.length === demo.steps, `${demo.name}: ${steps.length} reveal steps, ${demo.steps} expected`);
      const gaps = [clusters[0].end, ...steps.map(s => s.start)].map((t, i, all) => i ? t - all[i - 1] : 0).slice(1);
      check(gaps.length > 0 && gaps.every(g => g >= 480 && g <= 700),
            `${demo.name}: the steps come 500 ms apart (${gaps.map(g => g.toFixed(0)).join(', ')} ms)`);
    }
    await page.close();
  },

  async 'a reset during the reveal: the steps go on and the boat is home'(browser) {
    const { page } = await open(browser, pageAlone(builtPage));
    const demo = Demonstrations[0];
    await click(page, demo.button);
    await sleep(300);
    // Right of the passenger, whose animation frame may differ after a walk: the boat's place at
    // home and everything up to past its place at the end of the run.
    const home = { left: 120, top: 200, width: 880, height: 200 };
    const before = await page.evaluate((p, a) => Array.from(vedarisTest.pixels(p, a.left, a.top, a.width, a.height)), demo.panel, home);
    const start = await page.evaluate(() => performance.now());
    await click(page, 'старт', demo.panel);
    await sleep(demo.motion * 1000 + 150);
    await click(page, 'сброс', demo.panel);
    await sleep(demo.steps * 500 + 800);
    const clusters = await paintClusters(page, demo.panel, start);
    check(clusters.length - 1 >= demo.steps,
          `the reveal goes on after the reset (${clusters.length - 1} paints after the run, ${demo.steps} steps)`);
    const after = await page.evaluate((p, a) => Array.from(vedarisTest.pixels(p, a.left, a.top, a.width, a.height)), demo.panel, home);
    const differing = [];
    for (let i = 0; i < after.length; i += 4)
      if (after[i] !== before[i] || after[i + 3] !== before[i + 3]) differing.push([(i / 4) % home.width + home.left, Math.floor(i / 4 / home.width) + home.top]);
    check(differing.length === 0, `the boat is back home (${differing.length} pixels differ, first ${JSON.stringify(differing.slice(0, 3))})`);
    await page.close();
  },

  async 'a timer restarted during its own reveal ticks in the remaining pauses'(browser) {
    const { page } = await open(browser, pageAlone(builtPage));
    const demo = Demonstrations[0];
    await click(page, demo.button);
    await sleep(300);
    // The boat's left edge in rows below its passenger, logged by the page whenever it changes.
    const rows = { left: 0, top: 285, width: 1578, height: 15 };
    await page.evaluate(async (rows, pictures, panel) => {
      const reference = await vedarisTest.reference(rows, pictures);
      vedarisTest.boat = [];
      setInterval(() => {
        const box = vedarisTest.differingBox(panel, rows, reference);
        const log = vedarisTest.boat;
        if (box && (!log.length || log[log.length - 1].left !== box.left))
          log.push({ time: performance.now(), left: box.left });
      }, 5);
    }, rows, [picture(path.join(images, 'Image6.jpg'), 8, 40)], demo.panel);
    await sleep(200);
    const home = await page.evaluate(() => vedarisTest.boat[vedarisTest.boat.length - 1].left);
    await click(page, 'старт', demo.panel);
    // The run ends when the boat stops; then, within the first pause, «сброс» and «старт».
    await page.waitForFunction(() => {
      const log = vedarisTest.boat;
      return log.length > 10 && performance.now() - log[log.length - 1].time > 150;
    }, { timeout: 10000, polling: 20 });
    const reset = await page.evaluate(() => performance.now());
    await click(page, 'сброс', demo.panel);
    await click(page, 'старт', demo.panel);
    await sleep(2000);
    const log = await page.evaluate(t => vedarisTest.boat.filter(p => p.time >= t), reset);
    const at = offset => log.find(p => p.left === home + offset);
    const places = [0, 3, 6, 9].map(at);
    check(places.every(Boolean), `after the reset the boat goes home, then 3 px a step (${log.slice(0, 6).map(p => p.left - home).join(', ')})`);
    if (places.every(Boolean)) {
      const gaps = places.slice(1).map((p, i) => p.time - places[i].time);
      check(gaps.every(g => g >= 400 && g <= 650),
            `its timer ticks once in each remaining pause, 500 ms apart (${gaps.map(g => g.toFixed(0)).join(', ')} ms)`);
    }
    await page.close();
  },

  async 'Escape during a reveal ends at the formula, and «запустить снова» starts again'(browser) {
    const { page } = await open(browser, pageAlone(builtPage));
    const demo = Demonstrations[0];
    await click(page, demo.button);
    await sleep(300);
    const start = await page.evaluate(() => performance.now());
    await click(page, 'старт', demo.panel);
    await sleep(demo.motion * 1000 + 700);
    const escape = await page.evaluate(() => performance.now());
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('end').hidden, { timeout: 5000 });
    const ended = await page.evaluate(() => performance.now());
    const clusters = await paintClusters(page, null, start);
    const steps = clusters.slice(1);
    check(steps.length === demo.steps, `every reveal step was painted before the end (${steps.length} of ${demo.steps})`);
    const formula = steps[steps.length - 1];
    check(formula && formula.areas.some(a => a.left <= 1216 && a.left + a.width > 1216),
          'the last step painted is the formula\'s');
    check(ended - escape >= 1000, `the window stayed until the reveal was done (${(ended - escape).toFixed(0)} ms after Escape)`);
    const line = await page.evaluate(() => document.getElementById('end').innerText);
    check(/запустить снова/.test(line), `the end line offers «запустить снова» (${JSON.stringify(line)})`);
    await page.click('#restart');
    await page.waitForFunction(s => vedarisTest.panel(s) !== null, { timeout: 5000 }, Stand);
    await sleep(300);
    const widths = await panelWidths(page);
    check(widths[Stand] === 1578, 'the program starts afresh with the stand');
    await standReference(page, images);
    const a = await spritePlaces(page);
    await sleep(1000);
    const b = await spritePlaces(page);
    check(a.bird && b.bird && a.bird.left > b.bird.left, 'the stand\'s bird flies again');
    await page.close();
  },

  async 'Tab moves through the buttons in order, Enter presses, a speed button keeps no focus'(browser) {
    const { page } = await open(browser, pageAlone(builtPage));
    const focused = () => page.evaluate(() => document.activeElement && document.activeElement.textContent);
    const order = ['выход', 'движение в одном направлении', 'движение под углом', 'в противоположных направлениях', 'выход'];
    const seen = [];
    for (let i = 0; i < order.length; ++i) {
      await page.keyboard.press('Tab');
      await sleep(60);
      seen.push(await focused());
    }
    check(JSON.stringify(seen) === JSON.stringify(order), `Tab goes ${seen.join(' → ')}`);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await sleep(60);
    check(await focused() === order[3], 'Shift+Tab goes back');
    await page.keyboard.press('Enter');
    await sleep(150);
    check((await panelWidths(page))[Panels.opposite] === 1578, 'Enter presses the focused button');
    await click(page, 'старт', Panels.opposite);
    await sleep(100);
    check(await focused() === order[3], 'a click on «старт» leaves the focus on the scene button');
    await page.keyboard.press('Escape');
    const ended = await page.waitForFunction(() => !document.getElementById('end').hidden, { timeout: 8000 })
      .then(() => true, () => false);
    check(ended, 'Escape ends the program, after the running reveal');
    await page.close();
  },

  async 'the window fits the viewport, and goes full screen'(browser) {
    const { page } = await open(browser, pageAlone(builtPage), { width: 1920, height: 1080 });
    const stage = await page.evaluate(() => vedarisTest.rectOf(document.getElementById('stage')));
    check(Math.abs(stage.width - 1920) < 0.5 && Math.abs(stage.height - 600) < 0.5 && Math.abs(stage.top - 240) < 0.5,
          `at 1920 x 1080 the window fills the width, centred (${JSON.stringify(stage)})`);
    await page.setViewport({ width: 1000, height: 900 });
    await sleep(100);
    const narrow = await page.evaluate(() => vedarisTest.rectOf(document.getElementById('stage')));
    check(Math.abs(narrow.width - 1000) < 0.5 && Math.abs(narrow.left) < 0.5 && Math.abs(narrow.top - 293.75) < 0.5,
          `at 1000 x 900 it is scaled by 0.625 and centred (${JSON.stringify(narrow)})`);
    await page.click('#fullscreen');
    await sleep(300);
    check(await page.evaluate(() => document.fullscreenElement !== null), 'the full-screen button asks for full screen');
    await page.keyboard.press('F11');
    await sleep(300);
    check(await page.evaluate(() => document.fullscreenElement === null), 'F11 leaves full screen again');
    await page.close();
  },

  async 'touch presses the buttons'(browser) {
    const { page } = await open(browser, pageAlone(builtPage), { touch: true });
    const r = await page.evaluate(c => vedarisTest.rectOf(vedarisTest.button(c)), Demonstrations[2].button);
    await page.touchscreen.tap(r.left + r.width / 2, r.top + r.height / 2);
    await sleep(200);
    const widths = await panelWidths(page);
    check(widths[Panels.angle] === 1578, 'a tap on «движение под углом» shows its panel');
    const s = await page.evaluate(() => vedarisTest.rectOf(vedarisTest.button('старт', 'Движение под углом')));
    const focused = await page.evaluate(() => document.activeElement && document.activeElement.textContent);
    await page.touchscreen.tap(s.left + s.width / 2, s.top + s.height / 2);
    await sleep(300);
    const after = await page.evaluate(() => document.activeElement && document.activeElement.textContent);
    const moving = await paintClusters(page, Panels.angle, 0);
    check(moving.length > 0, 'a tap on «старт» starts the raft');
    check(after === focused, `the tap on the speed button left the focus where it was (${JSON.stringify(after)})`);
    // «выход» returns from a scene to the stand, and from the stand closes the program.
    const exit = await page.evaluate(() => vedarisTest.rectOf(vedarisTest.button('выход')));
    await page.touchscreen.tap(exit.left + exit.width / 2, exit.top + exit.height / 2);
    await sleep(300);
    check((await panelWidths(page))[Stand] === 1578, 'a tap on «выход» in a scene returns to the stand');
    await page.touchscreen.tap(exit.left + exit.width / 2, exit.top + exit.height / 2);
    const ended = await page.waitForFunction(() => !document.getElementById('end').hidden, { timeout: 10000 })
      .then(() => true, () => false);
    check(ended, 'a tap on «выход» on the stand closes the program');
    await page.close();
  },

  async 'a hidden tab drops the ticks it missed'(browser) {
    const { page } = await open(browser, pageAlone(builtPage));
    await standReference(page, images);
    const before = await spritePlaces(page);
    const other = await browser.newPage();
    await other.bringToFront();
    const hidden = await page.evaluate(() => document.visibilityState);
    await sleep(3000);
    await page.bringToFront();
    const shown = await spritePlaces(page);
    const seconds = (shown.time - before.time) / 1000;
    let flown = before.bird.left - shown.bird.left;
    if (flown < 0) flown += 1119;
    check(hidden === 'hidden', `the page was hidden meanwhile (${hidden})`);
    check(flown < 0.5 * 100 * seconds,
          `the missed ticks were not made up: ${flown} px in ${seconds.toFixed(1)} s hidden`);
    await sleep(200);
    const samples = [await spritePlaces(page)];
    await sleep(2000);
    samples.push(await spritePlaces(page));
    const speed = travelled(samples, s => s.bird.left, 1119, -1) / ((samples[1].time - samples[0].time) / 1000);
    check(speed >= 95 && speed <= 105, `shown again, the bird flies at ${speed.toFixed(1)} px/s`);
    await other.close();
    await page.close();
  },
};

// The paints of one panel's canvas (null: any canvas) since a time, grouped into bursts: the
// motion paints every tick, each reveal step paints once after a quiet pause.
async function paintClusters(page, caption, since) {
  const paints = await page.evaluate((c, t) => {
    const handle = c ? vedarisTest.handleOf(vedarisTest.panel(c)) : null;
    return vedarisTest.paints.filter(p => p.time >= t && (handle === null || p.handle === handle));
  }, caption, since);
  const clusters = [];
  for (const paint of paints) {
    const current = clusters[clusters.length - 1];
    if (current && paint.time - current.end < 200) {
      current.end = paint.time;
      current.areas.push(paint);
    } else {
      clusters.push({ start: paint.time, end: paint.time, areas: [paint] });
    }
  }
  return clusters;
}

(async () => {
  const only = process.env.VEDARIS_WEB_CASE;
  const browser = await launch();
  try {
    for (const [name, body] of Object.entries(cases)) {
      if (only && !name.includes(only))
        continue;
      console.log('== ' + name);
      try {
        await body(browser);
      } catch (error) {
        check(false, `${name}: ${error.stack || error}`);
      }
    }
  } finally {
    await browser.close();
  }
  console.log(failures ? `${failures} checks failed` : 'all checks held');
  process.exit(failures ? 1 : 0);
})();
