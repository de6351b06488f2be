// The progress of a send run in numbers, on a throttled link: percent, bytes of total, speed
// and time left under the progress text, at most four changes a second; and the ✓ and ✗ that
// sent and failed entries carry until the run ends.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { bytes, limitUploads, phonePage, startServer, until, useBrowser } from './harness.mjs';

const fx = useBrowser();
const UPLOAD_BPS = 512 * 1024;
const NUMBERS = /^(\d+) % · ([\d.]+) of ([\d.]+) (B|KB|MB)(?: · ([\d.]+) (B|KB|MB)\/s(?: · (\d+):(\d\d) left)?)?$/;
const UNIT = { B: 1, KB: 1024, MB: 1048576 };

test('numbers under the progress text, and marks on the entries already done', async () => {
  // The second file is over the desktop's limit and is refused.
  const server = await startServer({ limit: 2_000_000 });
  try {
    const page = await phonePage(fx.browser);
    await limitUploads(page, UPLOAD_BPS);
    await page.goto(server.url + '/');
    await page.evaluate(() => {
      const $ = id => document.getElementById(id);
      window.seen = [];
      window.marks = [];
      new MutationObserver(() => window.seen.push(
        [performance.now(), $('ptxt').textContent, $('pnum').textContent]))
        .observe($('pnum'), { childList: true, characterData: true, subtree: true });
      new MutationObserver(() => window.marks.push(
        [$('ptxt').textContent, [...$('queue').children].map(r => r.querySelector('.fmark')?.textContent ?? '')]))
        .observe($('queue'), { childList: true });
    });
    const files = [['big.bin', bytes(1_500_000, 1)], ['huge.bin', bytes(2_500_000, 2)],
      ['last.bin', bytes(600_000, 3)]];
    await page.setInputFiles('#fileInput', files.map(([name, buffer]) =>
      ({ name, mimeType: 'application/octet-stream', buffer })));
    await page.locator('#sendBtn').tap();
    await until(() => page.evaluate(() => !running && window.seen.length > 0), 'the run to end', 30000);
    const { seen, marks, after } = await page.evaluate(() => ({
      seen: window.seen, marks: window.marks,
      after: [document.getElementById('pnum').textContent, document.getElementById('queue').childElementCount],
    }));

    // Every text is well formed; within a file the percent never falls, and the texts
    // change at most four times a second, the file's last one aside.
    const big = seen.filter(([, name, text]) => name === 'Sending 1/3: big.bin' && text);
    assert.ok(big.length >= 4, JSON.stringify(big));
    let last = null;
    for (const [at, , text] of big) {
      const m = text.match(NUMBERS);
      assert.ok(m, text);
      assert.equal(m[3] + ' ' + m[4], '1.4 MB');
      if (last && Number(m[1]) < 100) {
        assert.ok(Number(m[1]) >= last.percent, `${text} after ${last.text}`);
        assert.ok(at - last.at >= 240, `${Math.round(at - last.at)} ms between "${last.text}" and "${text}"`);
      }
      last = { at, text, percent: Number(m[1]) };
    }
    assert.ok(big.at(-1)[2].startsWith('100 % · 1.4 of 1.4 MB'), big.at(-1)[2]);

    // Speed and time left come once a half second has passed; the speed is near the link's,
    // and the time left is what the rest takes at that speed.
    const timed = big.map(([, , text]) => text.match(NUMBERS)).filter(m => m[7] !== undefined);
    assert.ok(timed.length >= 2, JSON.stringify(big));
    for (const m of timed) {
      const speed = Number(m[5]) * UNIT[m[6]];
      assert.ok(speed > UPLOAD_BPS * 0.5 && speed < UPLOAD_BPS * 1.5, m[0]);
      const left = (Number(m[3]) - Number(m[2])) * UNIT[m[4]] / speed;
      const shown = Number(m[7]) * 60 + Number(m[8]);
      assert.ok(Math.abs(shown - left) <= 1.5, `${m[0]}: ${left.toFixed(1)} s left`);
    }

    // While the third file goes, the first carries ✓ and the refused second ✗; the run's
    // end clears the queue and the numbers.
    const third = marks.filter(([name, rows]) => name === 'Sending 3/3: last.bin' && rows.length);
    assert.deepEqual(third.at(-1)?.[1], ['✓', '✗', ''], JSON.stringify(marks));
    assert.deepEqual(marks.at(-1)[1], []);
    assert.deepEqual(after, ['', 0]);
    await page.context().close();
  } finally {
    await server.stop();
  }
});
