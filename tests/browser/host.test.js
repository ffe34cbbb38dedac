// The web host, on the fixtures.

import assert from 'node:assert/strict';
import test from 'node:test';
import { eventually, onPhone } from './phone.js';

// Where the switchboard's things are on a 412x915 screen.
const LAMP = [0.5, 0.21];
const SWITCH = [0.25, 0.35];

test('it fills the screen, takes touches, and outlives a turn and a lost context', () =>
  onPhone({ fixture: 'hosts' }, async (phone) => {
    const { page } = phone;
    assert.deepEqual(await page.$eval('#game', ({ width, height }) => [width, height]), [824, 1830]);
    await phone.expectColour(LAMP, 'FF0000');
    await phone.tap(SWITCH);
    await phone.expectColour(LAMP, '00FF00');

    await phone.drag([0.1, 0.5], [0.3, 0.5], [0.6, 0.5]);
    await phone.expectColour([0.55, 0.5], 'FF00FF');
    await phone.expectColour([0.65, 0.5], 'CCCCCC');

    await page.$eval('#game', (canvas) => {
      const control = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
      canvas.addEventListener('webglcontextlost', () => setTimeout(() => control.restoreContext(), 200));
      control.loseContext();
      return new Promise((resolve) => canvas.addEventListener('webglcontextrestored', () => resolve()));
    });
    await phone.expectColour(LAMP, '00FF00');

    await page.setViewportSize({ width: 915, height: 412 });
    await phone.expectColour([0.1, 0.5], '3A214A');
    await phone.expectColour([0.5, 0.14], '00FF00');
  }));

for (const [fixture, place, colour] of [
  ['drawing', [0.87, 0.155], '3A1A28'], // The turned card.
  ['interface', [0.08, 0.59], '7FE6D4'], // The button to drag.
]) {
  test(`the ${fixture} fixture draws with no error`, () =>
    onPhone({ fixture }, async (phone) => {
      await phone.expectColour(place, colour);
      await phone.page.screenshot({ path: `${fixture}.png` });
    }));
}

test('the first touch makes the sound and starts it, and a hidden page stops it', () =>
  onPhone({ fixture: 'hosts' }, async (phone) => {
    const { page } = phone;
    // Held back as a phone would, which a headless browser does not.
    await page.addInitScript(() => {
      window.AudioContext = class extends AudioContext {
        constructor(options) {
          super(options);
          window.audio = this;
          this.suspend();
        }
      };
    });
    await phone.reload();
    await page.waitForTimeout(500);
    assert.equal(await page.evaluate(() => window.audio), undefined, 'a browser warns of sound made before a touch');
    await phone.tap(LAMP);
    await page.waitForFunction(() => audio.state === 'running');

    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { value: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.waitForFunction(() => audio.state === 'suspended');
  }));

test('settings and files outlast a reload, and damaged settings give way to the last good ones', () =>
  onPhone({ fixture: 'hosts', probe: true }, async (phone) => {
    const { page } = phone;
    const saved = () =>
      page.evaluate(() => [probe.getInt('Coins'), probe.getFloat('Volume'), probe.getText('Name'), probe.read('a/b')]);
    await page.evaluate(() => {
      probe.setInt('Coins', 5);
      probe.setFloat('Volume', 1);
      probe.setText('Name', 'Iñés');
      probe.write('a/b', 'doll');
    });
    await page.waitForFunction(() => localStorage['wenla.settings']?.includes('Coins'));
    await page.waitForTimeout(1000); // IndexedDB is written in the background.
    await phone.reload();
    assert.deepEqual(await saved(), [5, 1, 'Iñés', 'doll']);

    await page.evaluate(() => (localStorage['wenla.settings'] = '{"Coins":'));
    await phone.reload();
    assert.deepEqual(await saved(), [5, 1, 'Iñés', 'doll']);
    assert.deepEqual(phone.errors.splice(0), ['The settings are damaged; going on from the last good launch']);
    await page.evaluate(() => probe.setInt('Coins', 6));
    await page.waitForFunction(() => localStorage['wenla.settings.damaged-1'] === '{"Coins":');

    const second = await page.context().newPage();
    await second.goto(page.url());
    await second.getByText('open in another tab').waitFor();
  }));

test('requests, the gallery and the hosting page are within reach', () =>
  onPhone({ fixture: 'hosts', probe: true }, async (phone) => {
    const { page } = phone;
    const outcomeOf = async (url) => {
      await page.evaluate((url) => probe.get(url), url);
      return (await page.waitForFunction(() => probe.outcome())).jsonValue();
    };
    assert.match(await outcomeOf('index.html'), /<title>Wenla/);
    assert.deepEqual(phone.errors, []);
    assert.equal(await outcomeOf('missing'), 'HTTP 404');
    assert.equal(await outcomeOf('http://127.0.0.1:1/'), 'Cannot connect to destination host');
    await eventually(() => assert.equal(phone.errors.length, 2)); // The browser's own words on those two.
    phone.errors = [];

    const download = page.waitForEvent('download');
    await page.evaluate(() => probe.saveToGallery('Wenla.png'));
    assert.equal((await download).suggestedFilename(), 'Wenla.png');

    await page.evaluate(() => {
      window.GetCurrentLanguage = () => wenla.send('SetCurrentLanguage', 'es');
      probe.callPage('GetCurrentLanguage');
    });
    await page.waitForFunction(() => probe.heard() === 'SetCurrentLanguage:es');
  }));

test('a due reminder shows as a notification of the browser once the site may show them', () =>
  onPhone({ fixture: 'hosts', probe: true }, async (phone) => {
    const { page } = phone;
    await page.evaluate(() => {
      window.shown = [];
      window.Notification = class {
        static permission = 'default';
        static requestPermission = async () => (Notification.permission = 'granted');
        constructor(title, options) {
          shown.push({ title, ...options });
        }
      };
    });
    await page.evaluate(() => probe.remind('Not yet'));
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => probe.mayRemind()), false);
    assert.deepEqual(await page.evaluate(() => shown), []);

    await page.evaluate(() => probe.askToRemind());
    await page.waitForFunction(() => probe.mayRemind());
    await page.evaluate(() => probe.remind('Wenla misses you'));
    await page.waitForFunction(() => shown.length === 1);
    const [reminder] = await page.evaluate(() => shown);
    assert.equal(reminder.title, 'Wenla misses you');
    assert.equal(reminder.body, 'Come and play');
    assert.deepEqual(phone.errors, []);
  }));
