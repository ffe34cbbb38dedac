// Sound in the browser, on the speaker fixture: a tune that begins by itself, a bell, and the two volumes.

import assert from 'node:assert/strict';
import test from 'node:test';
import { onPhone } from './phone.js';

// Where the speaker's things are on a 412x915 screen.
const BELL = [0.5, 0.25];
const MUSIC = { from: [0.8, 0.458], to: [0.01, 0.458] };
const EFFECTS = { from: [0.8, 0.625], to: [0.01, 0.625] };

// Keeps the page's audio context as `audio`, held back as a phone's is until it is told to start, and every
// voice's own volume in `voices`, oldest first. The first volume that a context makes is the listener's.
function listen() {
  const voices = (window.voices = []);
  window.AudioContext = class extends AudioContext {
    constructor(options) {
      super(options);
      window.audio = this;
      this.suspend();
      const createGain = this.createGain.bind(this);
      let listener = true;
      this.createGain = () => {
        const gain = createGain();
        if (!listener) {
          voices.push(gain.gain);
        }
        listener = false;
        return gain;
      };
    }
  };
}

const volumes = (page) => page.evaluate(() => voices.map((volume) => volume.value));

function setHidden(page, hidden) {
  return page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

/** Taps the bell and gives the volume of each voice that this began. */
async function ring(phone) {
  const before = (await volumes(phone.page)).length;
  await phone.tap(BELL);
  await phone.page.waitForTimeout(300);
  return (await volumes(phone.page)).slice(before);
}

test('sound waits for a touch, pauses with the page, and follows the two volumes, also after a reload', () =>
  onPhone({ fixture: 'sounds' }, async (phone) => {
    const { page } = phone;
    await page.addInitScript(listen);
    await phone.reload();
    await page.waitForTimeout(500);
    assert.equal(await page.evaluate(() => window.audio), undefined, 'no sound is made before a touch');

    // The tune that began by itself has waited for the touch; the bell comes after it.
    const [tune, bell, ...others] = await ring(phone);
    await page.waitForFunction(() => audio.state === 'running');
    assert(tune > 0, `the tune's volume: ${tune}`);
    assert(bell > 0, `the bell's volume: ${bell}`);
    assert.deepEqual(others, []);

    await setHidden(page, true);
    await page.waitForFunction(() => audio.state === 'suspended');
    await setHidden(page, false);
    await page.waitForFunction(() => audio.state === 'running');

    await phone.drag(MUSIC.from, MUSIC.to);
    await page.waitForFunction(() => voices[0].value === 0);
    assert.deepEqual(await ring(phone), [bell], 'the bell is as loud as before');
    await phone.drag(EFFECTS.from, EFFECTS.to);
    assert((await ring(phone)).every((volume) => volume === 0), 'the bell is silent');

    await page.waitForFunction(() => localStorage['wenla.settings'].includes('"SoundVolume":["0"]'));
    await phone.reload();
    const silent = await ring(phone);
    assert(silent.length === 2 && silent.every((volume) => volume === 0), `the tune and the bell stay silent: ${silent}`);
  }));

for (const [refusal, browser] of [
  ['has no audio at all', () => delete window.AudioContext],
  [
    'refuses an audio context',
    () => {
      window.AudioContext = class {
        constructor() {
          throw new DOMException('No sound for this page', 'NotAllowedError');
        }
      };
    },
  ],
  [
    'never lets sound start',
    () => {
      AudioContext.prototype.resume = () => Promise.reject(new DOMException('Not now', 'NotAllowedError'));
      const original = AudioContext;
      window.AudioContext = class extends original {
        constructor(options) {
          super(options);
          this.suspend();
        }
      };
    },
  ],
]) {
  test(`the game plays on in silence when the browser ${refusal}`, () =>
    onPhone({ fixture: 'sounds' }, async (phone) => {
      const { page } = phone;
      await page.addInitScript(browser);
      await phone.reload();
      await phone.tap(BELL);
      await setHidden(page, true);
      await setHidden(page, false);
      await phone.drag(MUSIC.from, MUSIC.to);
      await phone.expectColour([0.5, 0.458], 'CCCCCC');
      await phone.tap(BELL);
      await page.waitForTimeout(500);
    }));
}
