// A private link: the URL of the window's QR code lets the phone in for the whole session,
// and a browser that never scanned it sees only the refusal page.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { bytes, limitUploads, phonePage, receivedFiles, startCuttingProxy, startServer, tempDir, until,
  useBrowser } from './harness.mjs';

const REFUSAL = 'This desktop shares privately — scan its QR code again.';

const shared = join(tempDir('tolvane-shared-'), 'notes.txt');
const sharedBytes = bytes(50_000, 9);
writeFileSync(shared, sharedBytes);
const fx = useBrowser({ server: { share: [shared], private: true } });

describe('private link', () => {
  test('the scanned URL opens the page, and Send, Receive and Save work', async () => {
    const page = await phonePage(fx.browser, { acceptDownloads: true });
    // As the QR code holds it: the whole URL in upper case.
    const scanned = (fx.server.url + fx.server.link).toUpperCase();
    const answer = await page.goto(scanned);
    assert.equal(answer.status(), 200);
    assert.equal(page.url(), fx.server.url + '/');
    const [cookie] = await page.context().cookies();
    assert.equal(cookie.name, 'tolvane_key');
    assert.equal(cookie.httpOnly, true);
    assert.equal(cookie.sameSite, 'Strict');
    assert.equal(cookie.expires, -1);  // a session cookie
    assert.equal(await page.evaluate(() => document.cookie), '');

    // A reload keeps working.
    assert.equal((await page.reload()).status(), 200);

    await page.setInputFiles('#fileInput',
      [{ name: 'photo.jpg', mimeType: 'image/jpeg', buffer: bytes(300_000, 4) }]);
    await page.locator('#sendBtn').tap();
    await page.waitForFunction(() => document.getElementById('toast').classList.contains('ok'));
    assert.deepEqual(Object.keys(receivedFiles(fx.server.dir)), ['photo.jpg']);
    assert.ok(readFileSync(join(fx.server.dir, 'photo.jpg')).equals(bytes(300_000, 4)));

    await page.locator('#tab-receive').tap();
    await page.locator('.dl-row').waitFor();
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.locator('.dl-row button').tap(),
    ]);
    assert.equal(download.suggestedFilename(), 'notes.txt');
    assert.ok(readFileSync(await download.path()).equals(sharedBytes));
    await page.context().close();
  });

  test('a browser without the cookie gets the refusal page everywhere', async () => {
    const scanner = await phonePage(fx.browser);
    await scanner.goto(fx.server.url + fx.server.link);
    const page = await phonePage(fx.browser);  // a second context: its own cookies
    for (const path of ['/', '/desktop-files', `/download/${fx.server.shares[0].token}`,
      '/k/' + 'a'.repeat(26)]) {
      const answer = await page.goto(fx.server.url + path);
      assert.equal(answer.status(), 403, path);
      assert.equal(await page.locator('#refusal').textContent(), REFUSAL);
      assert.equal(await page.locator('#tab-send').count(), 0);
    }
    // The refusal page is in the phone page's colours: the same header band and background.
    const colours = await page.evaluate(() => [getComputedStyle(document.body).backgroundColor,
      getComputedStyle(document.querySelector('.header')).backgroundImage]);
    assert.equal(colours[0], 'rgb(242, 237, 228)');
    assert.match(colours[1], /rgb\(13, 27, 62\)/);
    const upload = await page.evaluate(async () => (await fetch('/upload', { method: 'POST',
      body: new FormData() })).status);
    assert.equal(upload, 403);
    assert.deepEqual(Object.keys(receivedFiles(fx.server.dir)), ['photo.jpg']);
    await scanner.context().close();
    await page.context().close();
  });

  test('the desktop started again with a new key: the page stops at once and says to scan again', async () => {
    const dir = tempDir('tolvane-received-');
    let server = await startServer({ private: true, dir });
    const proxy = await startCuttingProxy(server.url);
    try {
      const page = await phonePage(fx.browser);
      await limitUploads(page, 2 << 20);
      await page.goto(proxy.url + server.link);
      await page.evaluate(() => {
        window.toasts = [];
        window.refusedAt = null;
        const t = document.getElementById('toast');
        new MutationObserver(() => {
          if (t.classList.contains('show')) window.toasts.push([Date.now(), t.textContent]);
        }).observe(t, { attributes: true, childList: true, subtree: true });
        // Heard before the page's own handler, which ends a refused request at once.
        const open = XMLHttpRequest.prototype.open;
        XMLHttpRequest.prototype.open = function (...args) {
          this.addEventListener('readystatechange', () => {
            if (this.readyState === 2 && this.status === 403) window.refusedAt ??= Date.now();
          });
          return open.apply(this, args);
        };
      });
      await page.setInputFiles('#fileInput', [
        { name: 'key.bin', mimeType: 'application/octet-stream', buffer: bytes(8 << 20, 7) },
        { name: 'next.bin', mimeType: 'application/octet-stream', buffer: bytes(1000, 8) }]);
      await page.locator('#sendBtn').tap();
      await until(() => page.evaluate(() => parseFloat(document.getElementById('pfill').style.width) > 10),
        'the upload to be under way');
      await server.kill();
      server = await startServer({ private: true, dir });  // a new key
      proxy.retarget(server.url);

      await until(() => page.evaluate(() => !running), 'the run to stop', 15000);
      const [refusedAt, shown] = await page.evaluate(() => [window.refusedAt, window.toasts]);
      assert.ok(refusedAt, 'refused');
      assert.deepEqual(shown.map(([, text]) => text), ["Scan the desktop's QR code again"]);
      assert.ok(shown[0][0] - refusedAt < 5000, `toast ${shown[0][0] - refusedAt} ms after the refusal`);
      const pill = await page.evaluate(() => {
        const p = document.querySelector('.live-pill');
        return [p.textContent, getComputedStyle(p).color];
      });
      assert.deepEqual(pill, ['Offline', 'rgb(248, 113, 113)']);
      // Nothing more is tried, and the files not sent stay in the queue.
      await new Promise(r => setTimeout(r, 2000));
      assert.equal(await page.evaluate(() => window.toasts.length), 1);
      assert.deepEqual(await page.locator('#queue .fn').allTextContents(), ['key.bin', 'next.bin']);
      await page.context().close();
    } finally {
      await proxy.close();
      await server.stop();
    }
  });
});
