// What the page's end-to-end tests share: Debian's chromium started headless through
// puppeteer-core, the page copied alone into an empty folder and opened from file:// with every
// request that would leave the machine refused and recorded, and probes that read what the
// program painted straight from the page's canvases (among them the stand's bird and car).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const chromium = process.env.VEDARIS_CHROMIUM || '/usr/bin/chromium';

async function launch() {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // The tests run as root in CI, where chromium's sandbox cannot start.
    args: ['--no-sandbox', '--disable-dev-shm-usage'],
    // A hidden tab is to be slowed as a browser slows it, not kept at full speed for automation.
    ignoreDefaultArgs: ['--disable-background-timer-throttling', '--disable-renderer-backgrounding',
                        '--disable-backgrounding-occluded-windows'],
  });
}

// The page alone in a new empty folder; returns its file path.
function pageAlone(builtPage) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vedaris-page-'));
  const copy = path.join(folder, 'vedaris.html');
  fs.copyFileSync(builtPage, copy);
  return copy;
}

// Opens the page at a viewport; resolves once the window is shown and has painted the stand.
async function open(browser, file, { width = 1600, height = 900, touch = false } = {}) {
  const page = await browser.newPage();
  const record = { requests: [], errors: [], console: [] };
  await page.setRequestInterception(true);
  page.on('request', request => {
    const url = request.url();
    if (url.startsWith('file:') || url.startsWith('data:') || url.startsWith('blob:')) {
      request.continue();
    } else {
      record.requests.push(url);
      request.abort();
    }
  });
  page.on('pageerror', error => record.errors.push(error.message));
  page.on('console', message => record.console.push(message.text()));
  await page.setViewport({ width, height, hasTouch: touch });
  await page.evaluateOnNewDocument(instrument);
  const started = Date.now();
  await page.goto('file://' + file);
  await page.waitForFunction(() => window.vedarisTest && window.vedarisTest.panel('Интерактивный стенд'),
                             { timeout: 20000 });
  await page.waitForFunction(() => vedarisTest.paints.length > 0, { timeout: 20000 });
  return { page, record, started };
}

// Runs in the page before its own script: records every paint of a canvas with its time, and
// gives the tests their probes. Nothing of the program is changed: the paint call is wrapped.
function instrument() {
  const test = window.vedarisTest = { paints: [] };
  const wrap = () => {
    if (!window.Module || !Module.dom || Module.dom.wrapped)
      return false;
    const put = Module.dom.putPixels;
    Module.dom.putPixels = (handle, left, top, width, height, rgba) => {
      test.paints.push({ time: performance.now(), handle, left, top, width, height });
      return put(handle, left, top, width, height, rgba);
    };
    Module.dom.wrapped = true;
    return true;
  };
  const poll = setInterval(() => { if (wrap()) clearInterval(poll); }, 0);
  document.addEventListener('DOMContentLoaded', wrap);

  test.panel = caption => {
    for (const legend of document.querySelectorAll('.panel legend')) {
      if (legend.textContent === caption)
        return legend.parentElement.parentElement;
    }
    return null;
  };
  test.button = (caption, within) => {
    const root = within ? test.panel(within) : document.querySelector('.client');
    return [...root.querySelectorAll('button')].find(b => b.textContent === caption) || null;
  };
  test.rectOf = element => {
    const r = element.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  };
  test.handleOf = element => Number(element.dataset.handle);
  // The canvas pixels of a panel (or of the client area with no caption), RGBA.
  test.pixels = (caption, left, top, width, height) => {
    const holder = caption ? test.panel(caption) : document.querySelector('.client');
    const canvas = holder.querySelector(':scope > canvas');
    return canvas.getContext('2d').getImageData(left, top, width, height).data;
  };
  // The box of the pixels in an area of a panel's canvas that differ from a reference picture
  // (RGBA of the same area), or null.
  test.differingBox = (caption, area, reference) => {
    const data = test.pixels(caption, area.left, area.top, area.width, area.height);
    let left = Infinity, right = -Infinity, top = Infinity, bottom = -Infinity;
    for (let y = 0; y < area.height; ++y) {
      for (let x = 0; x < area.width; ++x) {
        const i = (y * area.width + x) * 4;
        const d = Math.abs(data[i] - reference[i]) + Math.abs(data[i + 1] - reference[i + 1])
                + Math.abs(data[i + 2] - reference[i + 2]) + Math.abs(data[i + 3] - reference[i + 3]);
        if (d > 60) {
          left = Math.min(left, x); right = Math.max(right, x);
          top = Math.min(top, y); bottom = Math.max(bottom, y);
        }
      }
    }
    if (left === Infinity)
      return null;
    return { left: left + area.left, right: right + area.left, top: top + area.top, bottom: bottom + area.top };
  };
  // A picture file decoded by the browser and drawn at a place of a transparent area, as RGBA.
  test.reference = async (area, pictures) => {
    const canvas = document.createElement('canvas');
    canvas.width = area.width;
    canvas.height = area.height;
    const context = canvas.getContext('2d');
    for (const picture of pictures) {
      const bytes = Uint8Array.from(atob(picture.base64), c => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: picture.type }),
                                            { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      context.drawImage(image, picture.left - area.left, picture.top - area.top);
    }
    return Array.from(context.getImageData(0, 0, area.width, area.height).data);
  };
  test.sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
}

// A file of the artwork, for test.reference.
function picture(file, left, top) {
  const bytes = fs.readFileSync(file);
  return { base64: bytes.toString('base64'), type: file.endsWith('.jpg') ? 'image/jpeg' : 'image/gif', left, top };
}

// The box of the stand's sprites over the city picture, by rows: the bird's rows and the car's.
const BirdArea = { left: 0, top: 70, width: 1578, height: 130 };
const CarArea = { left: 0, top: 300, width: 1578, height: 90 };
async function standReference(page, images) {
  const pictures = [picture(path.join(images, 'Image8.jpg'), 8, 52), picture(path.join(images, 'Image1.gif'), 1216, 48)];
  await page.evaluate(async (bird, car, pictures) => {
    vedarisTest.birdReference = await vedarisTest.reference(bird, pictures);
    vedarisTest.carReference = await vedarisTest.reference(car, pictures);
  }, BirdArea, CarArea, pictures);
}
async function spritePlaces(page) {
  return page.evaluate((bird, car, stand) => ({
    time: performance.now(),
    bird: vedarisTest.differingBox(stand, bird, vedarisTest.birdReference),
    car: vedarisTest.differingBox(stand, car, vedarisTest.carReference),
  }), BirdArea, CarArea, 'Интерактивный стенд');
}

// Speeds in px per second from places sampled over a span, undoing the jumps back: the bird's
// Left runs 1120 down to 2 (a period of 1119 px), the car's 1126 up from -30 (1158 px). The
// bird is followed by its left edge, the car by its right edge: neither leaves the panel there.
function travelled(samples, pick, period, direction) {
  let total = 0;
  for (let i = 1; i < samples.length; ++i) {
    let step = pick(samples[i]) - pick(samples[i - 1]);
    if (step * direction < -period / 2)
      step += direction * period;
    total += step;
  }
  return total * direction;
}

module.exports = { launch, pageAlone, open, picture, standReference, spritePlaces, travelled };
