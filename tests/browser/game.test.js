// The real game, as the site serves it.

import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { onPhone } from './phone.js';
import { Script } from './script.js';

const FIRST_LOAD_BUDGET = 6 * 1024 * 1024;

test('a new story downloads the home spa, plays it through, and goes on after a reload', () =>
  onPhone({ probe: 'game-probe' }, async (phone) => {
    const { page } = phone;
    const packs = [];
    page.on('response', (response) => response.url().endsWith('.pack') && packs.push(path.basename(response.url())));
    const salonPacks = () => packs.filter((name) => name.startsWith('salon_home_spa-'));
    await new Script(phone).play(path.join(import.meta.dirname, 'first_salon.steps'));
    assert.equal(salonPacks().length, 1, 'the salon came on demand, once the network was back');
    // The browser tells of the tries with no network in its console.
    phone.errors = phone.errors.filter((line) => !line.includes('ERR_INTERNET_DISCONNECTED'));
    await page.screenshot({ path: 'salon_done.png' });
    const progress = () => page.evaluate(() => JSON.parse(finder.setting('StoryProgress')).value);
    const before = await progress();
    assert(before, 'the story has saved its progress');
    await page.waitForTimeout(2000); // The browser's storage is written in the background.

    await phone.reload();
    await new Script(phone).run('until scene MainMenu within 30');
    assert.deepEqual(await progress(), before);
    const kept = await page.evaluate(() => JSON.parse(finder.onDevice('SalonHomeSpa')).value);
    assert(kept && salonPacks().length === 1, 'the salon was kept');
  }));

for (const [width, height, density] of [
  [412, 915, 2],
  [360, 800, 3],
  [768, 1024, 2],
  [1536, 2048, 1],
]) {
  test(`the menu fills a ${width}x${height} screen at ${density} pixels a point`, () =>
    onPhone({ viewport: { width, height }, density }, async (phone) => {
      const { page } = phone;
      const pixels = [width, height].map((each) => Math.round(each * Math.min(density, 3)));
      assert.deepEqual(await page.$eval('#game', (canvas) => [canvas.width, canvas.height]), pixels);
      await phone.untilLogged('Boot complete with statusSucceeded');
      await page.waitForTimeout(4000); // The menu comes in, and the daily gift after it.
      await page.screenshot({ path: `menu_${width}x${height}.png` });
      await page.evaluate(() => scrollTo(0, 500));
      assert.equal(await page.evaluate(() => scrollY), 0, 'the page never scrolls');
    }));
}

// Her first clothes come after the first picture; the menu waits for them, so they count too.
test('the first load and what the menu waits for are small', () =>
  onPhone({ real: true }, async (phone) => {
    // Not a moment later: the menu's tune comes as soon as it is there.
    let beforeMenu = null;
    phone.page.on('console', (message) => {
      beforeMenu ??= message.text().includes('Boot complete') ? phone.bytesInAll : null;
    });
    await phone.untilLogged('Boot complete with statusSucceeded');
    const megabytes = (bytes) => `${(bytes / 1024 / 1024).toFixed(2)} MiB`;
    console.log(`The first load took ${megabytes(phone.bytesReceived)}, the menu ${megabytes(beforeMenu)} in all`);
    assert(phone.bytesReceived <= FIRST_LOAD_BUDGET, megabytes(phone.bytesReceived));
    assert(beforeMenu > phone.bytesReceived, 'her first clothes came after the first picture');
    assert(beforeMenu <= FIRST_LOAD_BUDGET, megabytes(beforeMenu));
  }));
