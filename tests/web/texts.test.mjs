// The page's own texts: file-kind icons, size texts and the toast, evaluated in the page.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { phonePage, useBrowser } from './harness.mjs';

let page;
useBrowser({
  server: {},
  async ready({ browser, server }) {
    page = await phonePage(browser);
    await page.clock.install({ time: 0 });
    await page.goto(server.url + '/');
    await page.clock.pauseAt(100_000);
  },
});

describe('ico', () => {
  const cases = [
    ...['a.jpg', 'a.jpeg', 'a.png', 'a.gif', 'a.webp', 'a.svg', 'IMG_1.JPG', 'x.PnG'].map(n => [n, '🖼️']),
    ...['a.mp4', 'a.mov', 'a.avi', 'a.mkv'].map(n => [n, '🎬']),
    ...['a.mp3', 'a.wav', 'a.flac'].map(n => [n, '🎵']),
    ['a.pdf', '📄'], ['a.doc', '📝'], ['a.DOCX', '📝'], ['a.txt', '📃'], ['a.xls', '📊'], ['a.xlsx', '📊'],
    ['a.zip', '🗜️'], ['a.rar', '🗜️'], ['a.7z', '🗜️'], ['a.apk', '📱'], ['setup.exe', '⚙️'],
    ['backup.tar.gz', '📎'], // judged by the last part only
    ['photo.', '📎'], // ends in a dot: empty extension
    ['zip', '🗜️'], ['PDF', '📄'], // no dot: the whole name is the extension
    ['README', '📎'], ['.png', '🖼️'], ['a.jpg.exe', '⚙️'], ['', '📎'],
    ['a.constructor', '📎'], ['a.__proto__', '📎'], ['a.toString', '📎'], // only the table's own entries
  ];
  test('icon table', async () => {
    const got = await page.evaluate(names => names.map(n => ico(n)), cases.map(c => c[0]));
    assert.deepEqual(got, cases.map(c => c[1]));
    // The picture, archive and gear icons carry the emoji variation selector.
    assert.deepEqual(await page.evaluate(() => [ico('a.png'), ico('a.zip'), ico('a.exe')].map(s => [...s].length)), [2, 2, 2]);
  });
});

describe('sz', () => {
  const cases = [
    [0, '0 B'], [1, '1 B'], [1023, '1023 B'],
    [1024, '1.0 KB'], [1280, '1.3 KB'], // 1.25 KB: a tie rounds up
    [1075, '1.0 KB'], [1536, '1.5 KB'], [1792, '1.8 KB'], [10188, '9.9 KB'], [10189, '10.0 KB'],
    [1048575, '1024.0 KB'], [1048576, '1.0 MB'], [1310720, '1.3 MB'], [5 * 1048576 + 1, '5.0 MB'],
    [1073741823, '1024.0 MB'], [1073741824, '1.00 GB'], [1207959552, '1.13 GB'], // 1.125 GB ties up
    [2147483648, '2.00 GB'], [5 * 1073741824 + 1, '5.00 GB'],
  ];
  test('size table', async () => {
    const got = await page.evaluate(sizes => sizes.map(b => sz(b)), cases.map(c => c[0]));
    assert.deepEqual(got, cases.map(c => c[1]));
  });
});

describe('toast', () => {
  const state = () => page.locator('#toast').evaluate(t => [t.className, t.textContent]);

  test('shows for 3000 ms; a second message replaces the first and gets its own 3000 ms', async () => {
    await page.evaluate(() => showToast('first', 'ok'));
    assert.deepEqual(await state(), ['toast show ok', 'first']);
    await page.clock.runFor(2_000);
    await page.evaluate(() => showToast('second <b>&', 'err'));
    assert.deepEqual(await state(), ['toast show err', 'second <b>&']);
    await page.clock.runFor(2_999);
    assert.deepEqual(await state(), ['toast show err', 'second <b>&'], 'the first timer must not hide the second');
    await page.clock.runFor(1);
    // Hidden: the kind goes, the text stays until the next message.
    assert.deepEqual(await state(), ['toast', 'second <b>&']);

    await page.evaluate(() => showToast('plain'));
    assert.deepEqual(await state(), ['toast show', 'plain']);
    await page.clock.runFor(3_000);
    assert.deepEqual(await state(), ['toast', 'plain']);
  });

  test('a shown toast rests 18 px above the bottom; a hidden one is below the screen', async () => {
    await page.evaluate(() => showToast('where', 'ok'));
    await page.clock.runFor(400); // the 0.3 s slide runs on the page's clock too
    await page.waitForTimeout(400);
    const shown = await page.locator('#toast').evaluate(t => innerHeight - t.getBoundingClientRect().bottom);
    assert.equal(Math.round(shown), 18);
    await page.clock.runFor(3_000);
    await page.waitForTimeout(400);
    const hiddenTop = await page.locator('#toast').evaluate(t => t.getBoundingClientRect().top - innerHeight);
    assert.ok(hiddenTop > 0, `hidden toast top ${hiddenTop}px below the screen edge`);
  });
});
