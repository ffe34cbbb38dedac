// The real game, as the site serves it.

import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { onPhone } from './phone.js';
import { Script } from './script.js';

const FIRST_LOAD_BUDGET = 6 * 1024 * 1024;
// Her cast takes some seconds over it. Between two lines, and while the download window comes in, there may be
// a moment with neither.
const SLOW_LINK = { bytesPerSecond: 100 * 1024, latency: 100, mostBlankMilliseconds: 2500 };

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

// On a slow link her cast comes with a pack of its own while the first cut scene is told.
test('a story on a slow link is never a blank wait: there is something to read, or the download is shown', () =>
  onPhone({ probe: 'game-probe', viewport: { width: 412, height: 915 }, density: 2.625 }, async (phone) => {
    const { page } = phone;
    const script = new Script(phone);
    await script.play(path.join(import.meta.dirname, 'until_first_cut_scene.steps'));
    let castCame = false;
    page.on('requestfinished', (request) => (castCame ||= /\/story-[^/]*[.]pack$/.test(request.url())));
    await phone.slowLink(SLOW_LINK);
    await script.run('until scene HouseYonnaGameDressUp within 60');
    const visible = async (target) => JSON.parse(await page.evaluate((name) => finder.visible(name), target)).value;
    let lastSeen = Date.now();
    let progressShown = false;
    while (!castCame) {
      const talking = await visible('@CutSceneDialogPanel');
      const downloading = await visible('DownloadProgress/Panel');
      progressShown ||= downloading;
      lastSeen = talking || downloading ? Date.now() : lastSeen;
      assert(castCame || Date.now() - lastSeen < SLOW_LINK.mostBlankMilliseconds, 'nothing to read, and no progress');
      if (talking && !downloading) {
        await script.run('tap @CutSceneDialogPanel').catch(() => {}); // It may have gone meanwhile.
      }
      await page.waitForTimeout(250);
    }
    assert(progressShown, 'the cast came before anyone waited for it');
    await script.run('until not visible DownloadProgress/Panel within 5');
  }));
