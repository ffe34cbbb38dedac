// Her pictures in the browser: saved as a download, and shared through the browser's share sheet or, with
// none, downloaded again.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import test from 'node:test';
import { onPhone } from './phone.js';

// Gives the page a share sheet of that kind, or none, and keeps in `given` what the game handed it.
function fitSheet(kind) {
  window.given = null;
  navigator.share =
    kind === 'none'
      ? undefined
      : async ({ title, text, files = [] }) => {
          const described = files.map(async (file) => ({ name: file.name, type: file.type, text: await file.text() }));
          window.given = { title, text, files: await Promise.all(described) };
          if (kind === 'closed') {
            throw new DOMException('She closed it', 'AbortError');
          }
        };
  navigator.canShare = ({ files = [] }) => kind !== 'words' || files.length === 0;
}

const saved = { name: 'Wenla_1.png', type: 'image/png', text: 'a picture' };

test('a picture is saved as a download, and shared with the sheet that the browser has', () =>
  onPhone({ fixture: 'hosts', probe: true }, async (phone) => {
    const { page } = phone;
    const first = page.waitForEvent('download');
    await page.evaluate(() => probe.saveToGallery('Wenla_1.png'));
    const download = await first;
    assert.equal(download.suggestedFilename(), 'Wenla_1.png');
    assert.equal(await readFile(await download.path(), 'utf8'), 'a picture');

    const downloads = [];
    page.on('download', (each) => downloads.push(each.suggestedFilename()));
    for (const [sheet, picture, answer, files] of [
      ['takes pictures', 'Wenla_1.png', 'Shared', [saved]],
      ['takes pictures', 'Wenla_0.png', 'Shared', []], // Not the picture that was saved last.
      ['takes pictures', '', 'Shared', []],
      ['words', 'Wenla_1.png', 'Shared', []],
      ['closed', 'Wenla_1.png', 'NotShared', [saved]],
      ['none', 'Wenla_1.png', 'NotAvailable', null],
    ]) {
      downloads.length = 0;
      await page.evaluate(fitSheet, sheet);
      await page.evaluate(([picture]) => probe.share('Look!', picture), [picture]);
      const said = await (await page.waitForFunction(() => probe.shared())).jsonValue();
      assert.equal(said, answer, `${sheet}, ${picture}`);
      const given = await page.evaluate(() => window.given);
      assert.deepEqual(given, files && { title: 'Wenla', text: 'Look!', files }, `${sheet}, ${picture}`);
      await page.waitForTimeout(300);
      assert.deepEqual(downloads, sheet === 'none' ? ['Wenla_1.png'] : [], `${sheet}, ${picture}`);
    }
  }));
