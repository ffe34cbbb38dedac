// The web build on a pretend phone: a loopback server, and headless Chromium with a touch screen.

import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { serveSite } from '../../tools/site.mjs';

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.svg': 'image/svg+xml' };
const PATIENCE_MILLISECONDS = 60_000;

function findChromium() {
  const onPath = process.env.PATH.split(path.delimiter).map((folder) => path.join(folder, 'chromium'));
  return process.env.WENLA_CHROMIUM ?? onPath.find(existsSync);
}

// Serves the site, with a fixture in place of its content and a probe in place of its program if asked;
// or, when `real`, as ./play --web does, compressed.
async function serve({ fixture, probe, real }) {
  if (real) {
    return serveSite(path.join(process.env.WENLA_WEB_BUILD, 'site'));
  }
  const build = process.env.WENLA_WEB_BUILD;
  const fileFor = (name) => {
    if (fixture && name.startsWith('/content/')) {
      return path.join(process.env.WENLA_FIXTURES, fixture, name.slice('/content/'.length));
    }
    const program = probe === true ? 'probe' : probe;
    return path.join(build, probe && name.startsWith('/wenla.') ? program : 'site', name === '/' ? 'index.html' : name);
  };
  const server = createServer(async (request, response) => {
    const file = fileFor(new URL(request.url, 'http://localhost').pathname);
    const bytes = await readFile(file).catch(() => null);
    response.statusCode = bytes ? 200 : 404;
    response.setHeader('Content-Type', TYPES[path.extname(file)] ?? 'application/octet-stream');
    response.end(bytes);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return server;
}

function firstPixelOf(png) {
  const data = [];
  // After the signature, each chunk is a length, a type, the data and a checksum.
  for (let at = 8; at < png.length; at += 12 + png.readUInt32BE(at)) {
    if (png.toString('latin1', at + 4, at + 8) === 'IDAT') {
      data.push(png.subarray(at + 8, at + 8 + png.readUInt32BE(at)));
    }
  }
  // A row begins with its filter, and no filter changes a picture's first pixel.
  return inflateSync(Buffer.concat(data)).toString('hex', 1, 4).toUpperCase();
}

/** Retries `check` until it no longer throws. */
export async function eventually(check) {
  for (const deadline = Date.now() + PATIENCE_MILLISECONDS; ; await sleep(100)) {
    try {
      return await check();
    } catch (error) {
      if (Date.now() > deadline) {
        throw error;
      }
    }
  }
}

/**
 * In the page, before the game starts: counts in `window.framesDrawn` the animation frames in which anything
 * was drawn with WebGL.
 */
export function countDrawnFrames() {
  window.framesDrawn = 0;
  let drew = false;
  const prototype = WebGLRenderingContext.prototype;
  for (const name of ['clear', 'drawArrays', 'drawElements']) {
    const draw = prototype[name];
    prototype[name] = function (...options) {
      drew = true;
      return draw.apply(this, options);
    };
  }
  const count = () => {
    window.framesDrawn += drew ? 1 : 0;
    drew = false;
    requestAnimationFrame(count);
  };
  requestAnimationFrame(count);
}

/** Over that many seconds, on a page that counts them. */
export async function framesDrawnPerSecond(page, seconds) {
  const before = await page.evaluate(() => framesDrawn);
  await page.waitForTimeout(seconds * 1000);
  return ((await page.evaluate(() => framesDrawn)) - before) / seconds;
}

/** Places are [x, y] in fractions of the screen from its top left, as in play scripts. */
class Phone {
  log = [];
  errors = [];
  /** What came over the wire until the game started, compressed as it came. */
  bytesReceived = 0;
  /** What has come over the wire since the page was opened. */
  bytesInAll = 0;

  constructor(context) {
    this.context = context;
  }

  /**
   * Opens the site in a new page and waits for the game; over a link as slow as `link` asks, when it does, and
   * with `initScript` run in the page before anything of its own.
   */
  async visit(url, { link, initScript } = {}) {
    this.page = await this.context.newPage();
    if (initScript) {
      await this.page.addInitScript(initScript);
    }
    // A warning is a fault too: the player's browser shows none of them, and each one is a thing done wrong.
    const faults = new Set(['error', 'warning']);
    this.page.on('console', (message) => (faults.has(message.type()) ? this.errors : this.log).push(message.text()));
    this.page.on('pageerror', (error) => this.errors.push(error.stack));
    this.input = await this.context.newCDPSession(this.page);
    const countBytes = ({ encodedDataLength }) => (this.bytesReceived += encodedDataLength);
    this.input.on('Network.loadingFinished', countBytes);
    this.input.on('Network.loadingFinished', ({ encodedDataLength }) => (this.bytesInAll += encodedDataLength));
    await this.input.send('Network.enable');
    if (link) {
      await this.slowLink(link);
    }
    await this.page.goto(url);
    await this.untilStarted();
    this.input.off('Network.loadingFinished', countBytes);
  }

  /** Closes the page and opens the site again, as a parent does in a browser that is already running. */
  async revisit() {
    const url = this.page.url();
    await this.page.close();
    this.log = [];
    this.bytesReceived = 0;
    this.bytesInAll = 0;
    await this.visit(url);
  }

  /** `link` is { bytesPerSecond, latency } in milliseconds. */
  slowLink({ bytesPerSecond, latency }) {
    return this.input.send('Network.emulateNetworkConditions', {
      offline: false,
      latency,
      downloadThroughput: bytesPerSecond,
      uploadThroughput: bytesPerSecond,
    });
  }

  async untilStarted() {
    await this.page.waitForSelector('#cover[hidden], #retry:not([hidden])', { state: 'attached' });
    assert(await this.page.isHidden('#cover'), `the game did not start: ${this.errors}`);
  }

  untilLogged(text) {
    return eventually(() => assert(this.log.some((line) => line.includes(text)), `no '${text}': ${this.errors}`));
  }

  async reload() {
    await this.page.reload();
    await this.untilStarted();
  }

  async tap(place) {
    await this.drag(place);
  }

  async drag(first, ...others) {
    await this.touch('touchStart', [first]);
    for (const place of others) {
      await this.touch('touchMove', [place]);
    }
    await this.touch('touchEnd', []);
  }

  /** One touch event: 'touchStart', 'touchMove' or 'touchEnd', with the fingers that are down. */
  touch(type, places) {
    return this.input.send('Input.dispatchTouchEvent', { type, touchPoints: places.map((each) => this.#point(each)) });
  }

  /** Waits until the screen has that colour, "FF00FF", at that place. */
  expectColour(place, colour) {
    return eventually(async () => {
      const png = await this.page.screenshot({ clip: { ...this.#point(place), width: 1, height: 1 }, scale: 'css' });
      assert.equal(firstPixelOf(png), colour, `the colour at ${place}`);
    });
  }

  #point([x, y]) {
    const { width, height } = this.page.viewportSize();
    return { x: Math.round(x * width), y: Math.round(y * height) };
  }
}

/**
 * Runs `play(phone)` on the started game, and fails on any error or warning in the console that it did not take.
 * `options` say what is served (see `serve`), the screen (`viewport`, `density`), and how the first visit is made
 * (see `Phone.visit`).
 */
export async function onPhone(options, play) {
  const server = await serve(options);
  const browser = await chromium.launch({
    executablePath: findChromium(),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic'],
  });
  try {
    const context = await browser.newContext({
      viewport: options.viewport ?? { width: 412, height: 915 },
      deviceScaleFactor: options.density ?? 2,
      hasTouch: true,
      isMobile: true,
      locale: 'en-GB',
    });
    context.setDefaultTimeout(PATIENCE_MILLISECONDS);
    const phone = new Phone(context);
    await phone.visit(`http://127.0.0.1:${server.address().port}/`, options);
    try {
      await play(phone);
    } catch (error) {
      await phone.page.screenshot({ path: 'failure.png' });
      throw error;
    }
    assert.deepEqual(phone.errors, []);
  } finally {
    await browser.close();
    server.close();
  }
}
