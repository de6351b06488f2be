// Sent files keep their dates: the page sends each file's last-modified time before the file,
// and the desktop saves the file with it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { statSync, utimesSync, writeFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { phonePage, startServer, tempDir, until, useBrowser } from './harness.mjs';

const fx = useBrowser();

const TAKEN = Date.UTC(2021, 5, 1, 12, 34, 56, 789);

test('a picked file is saved with the date the phone gives it, sent before the file', async () => {
  const server = await startServer();
  const src = tempDir('tolvane-dates-');
  try {
    const photo = join(src, 'IMG_0001.jpg');
    writeFileSync(photo, Buffer.alloc(50_000, 3));
    utimesSync(photo, new Date(), new Date(TAKEN));
    const page = await phonePage(fx.browser);
    await page.goto(server.url + '/');
    // The parts of each upload in body order (a FormData goes out in the order of its entries).
    await page.evaluate(() => {
      window.sent = [];
      const send = XMLHttpRequest.prototype.send;
      XMLHttpRequest.prototype.send = function (body) {
        window.sent.push([...body.entries()].map(([k, v]) => [k, typeof v === 'string' ? v : v.name]));
        return send.call(this, body);
      };
    });
    await page.setInputFiles('#fileInput', photo);
    // A file made on the page has the date it is given.
    await page.evaluate(t => add([new File(['made here'], 'note.txt', { lastModified: t })]), TAKEN + 1000);
    await page.locator('#sendBtn').tap();
    await until(() => page.evaluate(() => document.getElementById('queue').childElementCount === 0 &&
      document.getElementById('progWrap').style.display === 'none'), 'the run to end', 20000);

    assert.equal(statSync(join(server.dir, 'IMG_0001.jpg')).mtimeMs, TAKEN);
    assert.equal(statSync(join(server.dir, 'note.txt')).mtimeMs, TAKEN + 1000);
    // Each file goes with a fresh upload id of 128 random bits, its size and where its bytes
    // start and end, all before the file part.
    const sent = await page.evaluate(() => window.sent);
    const ids = sent.map(parts => parts[1][1]);
    assert.match(ids[0], /^[0-9a-f]{32}$/);
    assert.match(ids[1], /^[0-9a-f]{32}$/);
    assert.notEqual(ids[0], ids[1]);
    assert.deepEqual(sent, [
      [['lastModified', String(TAKEN)], ['uploadId', ids[0]], ['size', '50000'], ['offset', '0'],
        ['end', '50000'], ['file', 'IMG_0001.jpg']],
      [['lastModified', String(TAKEN + 1000)], ['uploadId', ids[1]], ['size', '9'], ['offset', '0'],
        ['end', '9'], ['file', 'note.txt']],
    ]);
    await page.context().close();
  } finally {
    rmSync(src, { recursive: true, force: true });
    await server.stop();
  }
});
