// The real game, as the site serves it.

import test from 'node:test';
import { onPhone } from './phone.js';

test('it boots to the menu with no error', () =>
  onPhone({}, async (phone) => {
    await phone.untilLogged('Boot complete with statusSucceeded');
    await phone.page.waitForTimeout(3000); // The menu starts, and its music with it.
    await phone.page.screenshot({ path: 'menu.png' });
  }));
