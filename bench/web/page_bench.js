// The page's benchmark, in Debian's headless chromium: it prints figures and never fails on
// them. For the page (build-web/vedaris.html, alone in an empty folder from file://) and for
// the minimal canvas page beside this script doing the stand's visible work:
//   - the time from navigation to the city first painted, and to the frame after the one that
//     shows it;
//   - the CPU time of all the browser's processes over 10 s of the stand, and the main thread's
//     busy time (the DevTools protocol's TaskDuration);
//   - the ticks delivered in those 10 s (the bird moves 1 px a tick; the minimal page counts);
//   - memory: the script heap, and the WebAssembly memory.
// Goals: the first picture within 300 ms, the CPU within 1.5 times the minimal page's.
//
//   node bench/web/page_bench.js <vedaris.html> <artwork/images> [runs]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require(path.join(__dirname, '../../tests/web/node_modules/puppeteer-core'));
const stand = require(path.join(__dirname, '../../tests/web/e2e/browser'));

const [builtPage, images, runsArgument] = process.argv.slice(2);
if (!builtPage || !images) {
  console.error('usage: node page_bench.js <vedaris.html> <artwork/images> [runs]');
  process.exit(2);
}
const runs = Number(runsArgument || 3);
const Seconds = 10;
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

function folderWith(files) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vedaris-bench-'));
  for (const file of files)
    fs.copyFileSync(file, path.join(folder, path.basename(file)));
  return folder;
}

async function processCpuSeconds(browser) {
  const session = await browser.target().createCDPSession();
  const { processInfo } = await session.send('SystemInfo.getProcessInfo');
  await session.detach();
  return processInfo.reduce((sum, p) => sum + p.cpuTime, 0);
}

async function taskSeconds(client) {
  const { metrics } = await client.send('Performance.getMetrics');
  return metrics.find(m => m.name === 'TaskDuration').value;
}

// Records when the stand's city is first handed to a canvas, and the frame after it.
function watchFirstPicture() {
  const poll = setInterval(() => {
    if (!window.Module || !Module.dom || Module.dom.benchWrapped)
      return;
    clearInterval(poll);
    const put = Module.dom.putPixels;
    Module.dom.putPixels = (handle, left, top, width, height, rgba) => {
      const result = put(handle, left, top, width, height, rgba);
      if (!window.firstPicture && left <= 8 && top <= 52 && left + width >= 1100 && top + height >= 370) {
        window.firstPicture = performance.now();
        requestAnimationFrame(() => requestAnimationFrame(() => { window.firstFrame = performance.now(); }));
      }
      return result;
    };
    Module.dom.benchWrapped = true;
  }, 0);
}

async function measure(browser, file, program) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1600, height: 900 });
  const client = await page.target().createCDPSession();
  await client.send('Performance.enable');
  if (program)
    await page.evaluateOnNewDocument(watchFirstPicture);
  await page.goto('file://' + file);
  await page.waitForFunction(() => window.firstPicture, { timeout: 20000 });
  const first = await page.evaluate(() => window.firstPicture);
  await sleep(1000);
  const birdLeft = () => page.evaluate(() => window.ticks || 0);
  const cpuBefore = await processCpuSeconds(browser);
  const taskBefore = await taskSeconds(client);
  const ticksBefore = program ? null : await birdLeft();
  const started = Date.now();
  await sleep(Seconds * 1000);
  const cpu = (await processCpuSeconds(browser)) - cpuBefore;
  const task = (await taskSeconds(client)) - taskBefore;
  const elapsed = (Date.now() - started) / 1000;
  const ticks = program ? null : (await birdLeft()) - ticksBefore;
  const memory = await page.evaluate(() => ({
    heap: performance.memory ? performance.memory.usedJSHeapSize : 0,
    wasm: window.Module && Module.HEAPU8 ? Module.HEAPU8.length : 0,
  }));
  const frame = program ? await page.evaluate(() => window.firstFrame || 0) : 0;
  await page.close();
  return { first, frame, cpu, task, elapsed, ticks, memory };
}

// The page's ticks over the span, from the bird's travel (1 px a tick) on its canvas.
async function measureTicks(browser, file) {
  const { page } = await stand.open(browser, file);
  await stand.standReference(page, images);
  await sleep(1000);
  const samples = [];
  for (let i = 0; i <= Seconds * 5; ++i) {
    samples.push(await stand.spritePlaces(page));
    await sleep(200);
  }
  await page.close();
  return {
    ticks: stand.travelled(samples, s => s.bird.left, 1119, -1),
    seconds: (samples[samples.length - 1].time - samples[0].time) / 1000,
  };
}

(async () => {
  const browser = await puppeteer.launch({
    executablePath: process.env.VEDARIS_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--enable-precise-memory-info'],
  });
  const program = path.join(folderWith([builtPage]), 'vedaris.html');
  const minimalFiles = ['Image8.jpg', 'Image1.gif', 'Rx_pt.gif', 'Rx_a.gif'].map(f => path.join(images, f));
  const minimal = path.join(folderWith([path.join(__dirname, 'minimal.html'), ...minimalFiles]), 'minimal.html');
  const rows = [];
  for (let run = 1; run <= runs; ++run) {
    const ours = await measure(browser, program, true);
    const theirs = await measure(browser, minimal, false);
    const ticks = await measureTicks(browser, program);
    rows.push({ ours, theirs, ticks });
    console.log(`run ${run}: page first picture ${ours.first.toFixed(0)} ms (the frame after it at ${ours.frame.toFixed(0)} ms), ` +
                `minimal page ${theirs.first.toFixed(0)} ms`);
    console.log(`run ${run}: CPU over ${Seconds} s: page ${ours.cpu.toFixed(2)} s (main thread ${ours.task.toFixed(2)} s), ` +
                `minimal page ${theirs.cpu.toFixed(2)} s (main thread ${theirs.task.toFixed(2)} s), ratio ${(ours.cpu / theirs.cpu).toFixed(2)}`);
    console.log(`run ${run}: ticks: page ${ticks.ticks} in ${ticks.seconds.toFixed(2)} s (${(ticks.ticks / ticks.seconds).toFixed(1)}/s of 100), ` +
                `minimal page ${theirs.ticks} in ${theirs.elapsed.toFixed(2)} s`);
    console.log(`run ${run}: memory: page script heap ${(ours.memory.heap / 1048576).toFixed(1)} MB, ` +
                `WebAssembly ${(ours.memory.wasm / 1048576).toFixed(0)} MB; minimal page script heap ${(theirs.memory.heap / 1048576).toFixed(1)} MB`);
  }
  const median = values => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
  console.log(`median: first picture ${median(rows.map(r => r.ours.first)).toFixed(0)} ms (goal 300), ` +
              `CPU ratio ${median(rows.map(r => r.ours.cpu / r.theirs.cpu)).toFixed(2)} (goal 1.5)`);
  await browser.close();
})();
