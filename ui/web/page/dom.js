// The page's side of the toolkit layer: it makes the window's elements, places and paints them
// as the program asks, and queues what the user does for the program's own event loop to take.
// Nothing here decides what a click or a key means; the program does, when it takes the event.
Module.dom = (function () {
  'use strict';
  const Kind = { Form: 0, Panel: 1, PushButton: 2, SpeedButton: 3, Label: 4 };
  const Event = { Click: 1, Character: 2, Tab: 3, Close: 4, Activate: 5, Restart: 6 };
  // The window as the program lays it out: its outer size and where its client area lies in it.
  const OUTER = { width: 1600, height: 500 };
  const CLIENT_ORIGIN = { left: 8, top: 19 };

  const elements = new Map();
  let nextHandle = 1;
  const queue = [];
  let wake = null;

  // Families the window asks for, each with the stand-ins a browser is likely to have.
  const stacks = {
    'Arial': '"Arial", "Liberation Sans", "Helvetica", sans-serif',
    'MS Sans Serif': '"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Liberation Sans", sans-serif',
    'Arial Unicode MS': '"Arial Unicode MS", "Arial", "DejaVu Sans", "Liberation Sans", sans-serif',
  };
  function fontStack(family) {
    return stacks[family] || ('"' + family + '", sans-serif');
  }
  function applyFont(element, family, pixels, underline) {
    element.style.fontFamily = fontStack(family);
    element.style.fontSize = pixels + 'px';
    element.style.textDecoration = underline ? 'underline' : 'none';
  }

  function push(event) {
    queue.push(event);
    if (wake) {
      const resume = wake;
      wake = null;
      resume();
    }
  }

  function stage() { return document.getElementById('stage'); }

  function place(record, left, top, width, height) {
    const style = record.element.style;
    const offset = record.kind === Kind.Form ? CLIENT_ORIGIN : { left: 0, top: 0 };
    style.left = (left + offset.left) + 'px';
    style.top = (top + offset.top) + 'px';
    style.width = Math.max(0, width) + 'px';
    style.height = Math.max(0, height) + 'px';
    // A surface's canvas keeps the last size at which it was seen, so that a panel shown by its
    // width alone keeps its pictures while it is 0 wide.
    if (record.canvas && width > 0 && height > 0
        && (record.canvas.width !== width || record.canvas.height !== height)) {
      record.canvas.width = width;
      record.canvas.height = height;
    }
  }

  function addCanvas(record) {
    const canvas = document.createElement('canvas');
    canvas.className = 'pictures';
    canvas.width = 1;
    canvas.height = 1;
    record.element.appendChild(canvas);
    record.canvas = canvas;
    record.context = canvas.getContext('2d');
  }

  function create(kind, parent, text, family, pixels, underline, left, top, width, height, visible) {
    let element;
    const record = { kind: kind, activated: false };
    switch (kind) {
    case Kind.Form:
      element = document.createElement('div');
      element.className = 'client';
      break;
    case Kind.Panel: {
      element = document.createElement('div');
      element.className = 'panel';
      const frame = document.createElement('fieldset');
      const caption = document.createElement('legend');
      caption.textContent = text;
      applyFont(caption, family, pixels, underline);
      frame.appendChild(caption);
      element.appendChild(frame);
      break;
    }
    case Kind.PushButton:
    case Kind.SpeedButton:
      element = document.createElement('button');
      element.type = 'button';
      element.textContent = text;
      applyFont(element, family, pixels, underline);
      if (kind === Kind.SpeedButton) {
        // A speed button never takes the focus: no tab stop, and pressing it leaves the focus
        // where it was.
        element.tabIndex = -1;
        element.addEventListener('pointerdown', e => e.preventDefault());
        element.addEventListener('mousedown', e => e.preventDefault());
      }
      break;
    case Kind.Label:
      element = document.createElement('div');
      element.className = 'label';
      element.textContent = text;
      applyFont(element, family, pixels, underline);
      break;
    }
    const handle = nextHandle++;
    record.element = element;
    element.dataset.handle = String(handle);
    if (kind === Kind.Form || kind === Kind.Panel) {
      // Focusable by the program (the panel takes the focus when the window is activated), no
      // tab stop of the browser's own: Tab is the program's.
      element.tabIndex = -1;
      addCanvas(record);
    }
    if (kind === Kind.PushButton || kind === Kind.SpeedButton)
      element.addEventListener('click', () => push({ type: Event.Click, element: handle }));
    elements.set(handle, record);
    const container = parent ? elements.get(parent).element : stage();
    container.appendChild(element);
    place(record, left, top, width, height);
    setVisible(handle, visible);
    return handle;
  }

  function destroy(handle) {
    const record = elements.get(handle);
    if (!record)
      return;
    record.element.remove();
    elements.delete(handle);
  }

  function setVisible(handle, visible) {
    const record = elements.get(handle);
    record.element.style.visibility = visible ? '' : 'hidden';
    record.element.style.display = visible ? '' : 'none';
    // Each window is activated when it is first shown, as a desktop activates a new window.
    if (record.kind === Kind.Form && visible && !record.activated) {
      record.activated = true;
      push({ type: Event.Activate, element: handle });
    }
  }

  function focused() {
    const active = document.activeElement;
    return active && active.dataset && active.dataset.handle ? Number(active.dataset.handle) : 0;
  }

  const measuring = document.createElement('canvas').getContext('2d');
  function measureText(family, pixels, underline, text) {
    measuring.font = pixels + 'px ' + fontStack(family);
    const metrics = measuring.measureText(text);
    const height = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
    return [Math.ceil(metrics.width), Math.ceil(height || pixels * 1.15)];
  }

  function putPixels(handle, left, top, width, height, rgba) {
    const record = elements.get(handle);
    if (!record || !record.context || width <= 0 || height <= 0)
      return;
    const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, width * height * 4);
    record.context.putImageData(new ImageData(pixels, width, height), left, top);
  }

  // Yield to the browser. A zero wait is one task posted through a message channel, which a
  // browser does not hold back as it holds back nested zero timeouts.
  const channel = new MessageChannel();
  const posted = [];
  channel.port1.onmessage = () => { const resume = posted.shift(); if (resume) resume(); };
  function waitForEvent(timeoutMs) {
    if (queue.length)
      return Promise.resolve();
    return new Promise(resolve => {
      let timer = null;
      wake = () => { if (timer !== null) clearTimeout(timer); resolve(); };
      if (timeoutMs === 0) {
        posted.push(() => { if (wake) { wake = null; resolve(); } });
        channel.port2.postMessage(0);
      } else if (timeoutMs > 0) {
        timer = setTimeout(() => { wake = null; resolve(); }, timeoutMs);
      }
    });
  }

  function characterOf(event) {
    switch (event.key) {
    case 'Escape': return 27;
    case 'Enter': return 13;
    case 'Backspace': return 8;
    default:
      if (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey) {
        const code = event.key.charCodeAt(0);
        // The window's handler sees what an ANSI code page has: ASCII as it is, other letters as
        // a question mark.
        return code < 128 ? code : 63;
      }
      return 0;
    }
  }

  function toggleFullScreen() {
    if (document.fullscreenElement)
      document.exitFullscreen();
    else if (document.documentElement.requestFullscreen)
      document.documentElement.requestFullscreen().catch(() => {});
  }

  document.addEventListener('keydown', event => {
    if (document.getElementById('end').hidden === false)
      return;
    if (event.key === 'F11') {
      event.preventDefault();
      toggleFullScreen();
      return;
    }
    if (event.key === 'Tab' && !event.ctrlKey && !event.altKey) {
      event.preventDefault();
      push({ type: Event.Tab, value: event.shiftKey ? 1 : 0 });
      return;
    }
    const character = characterOf(event);
    if (!character)
      return;
    // Enter and Space press the focused button only once the window's key preview has seen them.
    if (character === 13 || character === 32)
      event.preventDefault();
    push({ type: Event.Character, value: character });
  });
  window.addEventListener('pagehide', () => push({ type: Event.Close }));

  // The window is scaled to fit the page, keeping its proportions, and centred.
  function layout() {
    const scale = Math.min(window.innerWidth / OUTER.width, window.innerHeight / OUTER.height);
    const left = (window.innerWidth - OUTER.width * scale) / 2;
    const top = (window.innerHeight - OUTER.height * scale) / 2;
    stage().style.transform = 'translate(' + left + 'px, ' + top + 'px) scale(' + scale + ')';
  }
  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);
  // The page's script stands at the end of its body: the page's own elements are there.
  layout();
  document.getElementById('fullscreen').addEventListener('click', toggleFullScreen);
  document.getElementById('restart').addEventListener('click', () => push({ type: Event.Restart }));

  function showEnd() {
    stage().hidden = true;
    document.getElementById('end').hidden = false;
    document.getElementById('restart').focus();
  }
  function hideEnd() {
    document.getElementById('end').hidden = true;
    stage().hidden = false;
  }

  return {
    create, destroy, setVisible, focused, measureText, putPixels, waitForEvent, showEnd, hideEnd,
    setBounds(handle, left, top, width, height) { place(elements.get(handle), left, top, width, height); },
    setTextColour(handle, red, green, blue) {
      elements.get(handle).element.style.color = 'rgb(' + red + ',' + green + ',' + blue + ')';
    },
    focus(handle) { const record = elements.get(handle); if (record) record.element.focus({ preventScroll: true }); },
    takeEvent() { return queue.shift(); },
  };
})();
