// The frames that the web build draws a second at a menu left alone, as a phone in headless Chromium.
// Usage: WENLA_WEB_BUILD=FOLDER node tools/bench/idle_menu.mjs SETTLE_SECONDS COUNTED_SECONDS

import { countDrawnFrames, framesDrawnPerSecond, onPhone } from '../../tests/browser/phone.js';

const [settleSeconds, countedSeconds] = process.argv.slice(2).map(Number);

await onPhone({ real: true, viewport: { width: 412, height: 915 }, density: 2.625 }, async (phone) => {
  const { page } = phone;
  await page.addInitScript(countDrawnFrames);
  await phone.reload();
  await phone.untilLogged('Boot complete with statusSucceeded');
  await page.waitForTimeout(settleSeconds * 1000);
  console.log((await framesDrawnPerSecond(page, countedSeconds)).toFixed(1));
});
