// The site as a phone meets it, from the site's own server: what a visit costs in time, data and battery.

import assert from 'node:assert/strict';
import test from 'node:test';
import { countDrawnFrames, framesDrawnPerSecond, onPhone } from './phone.js';

const PHONE = { viewport: { width: 412, height: 915 }, density: 2.625 };
const COVER_MILLISECONDS = 1000;
const SECOND_VISIT_BUDGET = 100 * 1024;
// A desktop window left alone for six seconds draws at a third of 60 frames a second.
const DESKTOP_IDLE_FRAMES_PER_SECOND = 20;
const IDLE_SECONDS = 7;
const COUNTED_SECONDS = 5;
// Slow enough for the page's bar to be seen filling; the program alone takes some seconds.
const FIRST_LOAD_LINK = { bytesPerSecond: 1024 * 1024, latency: 100 };
// A bar's share is read off its width in pixels.
const BAR_ROUNDING = 0.005;

// From the first byte of the page to the first paint of anything on it.
const coverMilliseconds = (page) =>
  page.evaluate(() => {
    const [paint] = performance.getEntriesByName('first-contentful-paint');
    return paint ? paint.startTime - performance.getEntriesByType('navigation')[0].responseStart : Infinity;
  });

/**
 * In the page, before it starts: notes in `window.barsShown`, at each animation frame and before the game's, which
 * bar the screen shows and how full: ['page', share] while the page's cover is up, ['game', share] for the boot's.
 */
function noteBarsShown() {
  window.barsShown = [];
  const answer = (json) => {
    const { value, error } = JSON.parse(json);
    if (error) {
      throw new Error(error);
    }
    return value;
  };
  const note = () => {
    requestAnimationFrame(note);
    const [cover, track, bar] = ['cover', 'track', 'bar'].map((id) => document.getElementById(id));
    // While the page is still being read, the cover may be there before its bar is.
    if (cover && !cover.hidden) {
      if (!track || !bar) {
        return;
      }
      const padding = parseFloat(getComputedStyle(track).paddingLeft);
      barsShown.push(['page', bar.getBoundingClientRect().width / (track.clientWidth - 2 * padding)]);
    } else if (cover && answer(finder.visible('@Preloader'))) {
      barsShown.push(['game', answer(finder.field('Interface/Bar/Fill', 'UiImage.fill'))]);
    }
  };
  requestAnimationFrame(note);
}

test("a first load shows one bar, which never goes back: the page's, and then the boot's from where it stopped", () =>
  onPhone({ probe: 'game-probe', ...PHONE, link: FIRST_LOAD_LINK, initScript: noteBarsShown }, async (phone) => {
    await phone.untilLogged('Boot complete with statusSucceeded');
    const shown = await phone.page.evaluate(() => barsShown);
    const handOver = shown.findIndex(([bar]) => bar === 'game');
    const [pageBar, gameBar] = [shown.slice(0, handOver), shown.slice(handOver)];
    console.log(`The page's bar was seen in ${pageBar.length} frames up to ${pageBar.at(-1)?.[1].toFixed(2)}, then the boot's in ${gameBar.length} from ${gameBar[0]?.[1].toFixed(2)}`);
    assert(handOver > 0, "the page's bar, and then the boot's");
    assert(gameBar.every(([bar]) => bar === 'game'), "the page's bar came back");
    shown.forEach(([bar, share], at) => {
      const before = at > 0 ? shown[at - 1] : [bar, 0];
      assert(share >= before[1] - BAR_ROUNDING, `the ${bar}'s bar showed ${share.toFixed(3)} after the ${before[0]}'s ${before[1].toFixed(3)}`);
    });
  }));

// Compressed, the program takes some seconds over it.
const PROGRAM_LINK = { bytesPerSecond: 256 * 1024, latency: 50 };
// The page's bar once the program is here: its share of the cover's part.
const PROGRAM_BAR = 0.3 * 0.4;

/** In the page, before it starts: notes in `window.barsShown` the page's bar at each animation frame, with the time. */
function noteBarsInTime() {
  window.barsShown = [];
  const note = () => {
    const [cover, track, bar] = ['cover', 'track', 'bar'].map((id) => document.getElementById(id));
    if (cover && track && bar && !cover.hidden) {
      const padding = parseFloat(getComputedStyle(track).paddingLeft);
      barsShown.push([performance.now(), bar.getBoundingClientRect().width / (track.clientWidth - 2 * padding)]);
      requestAnimationFrame(note);
    } else if (!cover?.hidden) {
      requestAnimationFrame(note);
    }
  };
  requestAnimationFrame(note);
}

test("the page's bar follows the program's bytes as they come compressed, to the last of them", () =>
  onPhone({ real: true, ...PHONE, link: PROGRAM_LINK, initScript: noteBarsInTime }, async (phone) => {
    const { shown, start, end } = await phone.page.evaluate(() => {
      const [program] = performance.getEntriesByType('resource').filter(({ name }) => name.endsWith('/wenla.wasm'));
      return { shown: barsShown, start: program.responseStart, end: program.responseEnd };
    });
    const [full] = shown.find(([, share]) => share >= PROGRAM_BAR - BAR_ROUNDING) ?? [Infinity];
    const when = (full - start) / (end - start);
    console.log(`The program came in ${Math.round(end - start)} ms; the bar showed all of it after ${Math.round(100 * when)}% of that time`);
    assert(when >= 0.9 && when < Infinity, `the bar showed the whole program after ${Math.round(100 * when)}% of its time`);
  }));

test('a warm browser paints the cover at once, and a second visit fetches only what changed', () =>
  onPhone({ real: true, ...PHONE }, async (phone) => {
    // The page brings its icon along, and a second visit has it from the browser's cache if not.
    let iconFetches = 0;
    phone.context.on('request', (request) => (iconFetches += /icon[.](svg|ico)$/.test(request.url()) ? 1 : 0));
    await phone.untilLogged('Boot complete with statusSucceeded');
    await phone.page.waitForTimeout(3000); // The packs that came are written to the browser's storage.
    const iconFetchesAtFirst = iconFetches;

    await phone.revisit();
    const painted = await coverMilliseconds(phone.page);
    await phone.untilLogged('Boot complete with statusSucceeded');
    await phone.page.waitForTimeout(3000); // What the menu fetches after it has come.
    console.log(`The cover was painted ${Math.round(painted)} ms after the page came; the second visit took ${(phone.bytesInAll / 1024).toFixed(1)} KiB; the icon was asked for ${iconFetchesAtFirst} and ${iconFetches - iconFetchesAtFirst} times`);
    assert(painted <= COVER_MILLISECONDS, `the cover was painted after ${painted} ms`);
    assert(phone.bytesInAll < SECOND_VISIT_BUDGET, `the second visit took ${phone.bytesInAll} bytes`);
    assert(iconFetchesAtFirst <= 1 && iconFetches - iconFetchesAtFirst <= 1, `the icon was asked for ${iconFetches} times`);
  }));

test('a menu left alone draws no more often than a desktop window does', () =>
  onPhone(PHONE, async (phone) => {
    const { page } = phone;
    await page.addInitScript(countDrawnFrames);
    await phone.reload();
    await phone.untilLogged('Boot complete with statusSucceeded');
    await page.waitForTimeout(IDLE_SECONDS * 1000);
    const perSecond = await framesDrawnPerSecond(page, COUNTED_SECONDS);
    console.log(`The menu left alone drew ${perSecond} frames a second`);
    assert(perSecond <= DESKTOP_IDLE_FRAMES_PER_SECOND + 1, `${perSecond} frames a second`);
  }));
