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

// From the first byte of the page to the first paint of anything on it.
const coverMilliseconds = (page) =>
  page.evaluate(() => {
    const [paint] = performance.getEntriesByName('first-contentful-paint');
    return paint ? paint.startTime - performance.getEntriesByType('navigation')[0].responseStart : Infinity;
  });

test('a warm browser paints the cover at once, and a second visit fetches only what changed', () =>
  onPhone({ real: true, ...PHONE }, async (phone) => {
    await phone.untilLogged('Boot complete with statusSucceeded');
    await phone.page.waitForTimeout(3000); // The packs that came are written to the browser's storage.

    await phone.revisit();
    const painted = await coverMilliseconds(phone.page);
    await phone.untilLogged('Boot complete with statusSucceeded');
    await phone.page.waitForTimeout(3000); // What the menu fetches after it has come.
    console.log(`The cover was painted ${Math.round(painted)} ms after the page came; the second visit took ${(phone.bytesInAll / 1024).toFixed(1)} KiB`);
    assert(painted <= COVER_MILLISECONDS, `the cover was painted after ${painted} ms`);
    assert(phone.bytesInAll < SECOND_VISIT_BUDGET, `the second visit took ${phone.bytesInAll} bytes`);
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
