// Send runs that meet trouble: a network that stalls mid-upload, and the user removing the
// entry that is being sent.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { bytes, limitUploads, phonePage, receivedFiles, startServer, startStallingProxy, until, useBrowser } from './harness.mjs';

const fx = useBrowser();

function received(server) {
  return receivedFiles(server.dir);
}

// Records every toast and whether a run is under way.
async function watch(page) {
  await page.evaluate(() => {
    const t = document.getElementById('toast');
    window.toasts = [];
    new MutationObserver(() => {
      if (t.classList.contains('show')) window.toasts.push([t.className, t.textContent]);
    }).observe(t, { attributes: true, childList: true, characterData: true, subtree: true });
  });
}
const toasts = page => page.evaluate(() => window.toasts);
const runEnded = page => until(() => page.evaluate(() =>
  !running && document.getElementById('progWrap').style.display === 'none'), 'the run to end', 20000);
const choose = (page, files) => page.setInputFiles('#fileInput', files.map(([name, buffer]) =>
  ({ name, mimeType: 'application/octet-stream', buffer })));

describe('faults during a send run', () => {
  test('an upload that stalls for 30 s is tried again and lands whole; the run goes on', async () => {
    const server = await startServer();
    const proxy = await startStallingProxy(server.url, { passBytes: 512 * 1024, times: 1 });
    try {
      const page = await phonePage(fx.browser);
      await page.clock.install({ time: 0 });
      await page.goto(proxy.url + '/');
      await watch(page);
      const big = bytes(8 << 20, 1);
      const small = bytes(20_000, 2);
      await choose(page, [['stalls.bin', big], ['after.bin', small]]);
      // Page time stands still from here until the stall has been judged: the waits below for
      // the buffered bytes to settle take real time, which on a loaded machine would otherwise
      // eat into the five quiet seconds before the pill turns amber.
      await page.clock.pauseAt(100_000);
      await page.locator('#sendBtn').tap();
      await until(() => proxy.stalled() === 1, 'the proxy to stall the upload');
      // Let the last progress events of the bytes already buffered come in, in real time.
      let last = '';
      await until(async () => {
        const now = await page.evaluate(() => document.getElementById('pfill').style.width);
        const still = now === last;
        last = now;
        await new Promise(r => setTimeout(r, 300));
        return still;
      }, 'progress to stop');

      // Bytes that stop show amber long before the request is given up.
      await page.clock.fastForward(4_000);
      assert.equal(await page.locator('.live-pill').textContent(), 'Connected');
      await page.clock.fastForward(1_500);
      assert.equal(await page.locator('.live-pill').textContent(), 'Reconnecting…');
      await page.clock.fastForward(23_500);
      assert.equal(await page.locator('#ptxt').textContent(), 'Sending 1/2: stalls.bin', 'not yet');
      await page.clock.fastForward(1_500);
      await until(async () => (await page.locator('.live-pill').textContent()) === 'Reconnecting…',
        'the pill to say the page reconnects');
      await page.clock.resume();
      proxy.dropStalled();
      await page.clock.fastForward(1_000);  // the first wait before the next try
      await runEnded(page);
      assert.deepEqual(await toasts(page), [['toast show ok', 'Files sent successfully!']]);
      assert.equal(await page.locator('.live-pill').textContent(), 'Connected');
      assert.deepEqual(received(server), { 'after.bin': small, 'stalls.bin': big });
      await page.context().close();
    } finally {
      await proxy.close();
      await server.stop();
    }
  });

  test('✕ on the entry being sent stops its upload; the run goes on and still succeeds', async () => {
    const server = await startServer();
    try {
      const page = await phonePage(fx.browser);
      await limitUploads(page, 256 * 1024);
      await page.goto(server.url + '/');
      await watch(page);
      const files = [['a.bin', bytes(5_000, 3)], ['b.bin', bytes(2_000_000, 4)], ['c.bin', bytes(5_000, 5)]];
      await choose(page, files);
      await page.locator('#sendBtn').tap();
      await until(() => page.evaluate(() => parseFloat(document.getElementById('pfill').style.width) < 50 &&
        document.getElementById('ptxt').textContent === 'Sending 2/3: b.bin'), 'b.bin under way');
      await page.getByRole('button', { name: 'Remove b.bin' }).tap();
      await runEnded(page);
      assert.deepEqual(await toasts(page), [['toast show ok', 'Files sent successfully!']]);
      await until(() => Object.keys(received(server)).length === 2, 'the removed file dropped');
      assert.deepEqual(received(server), { 'a.bin': files[0][1], 'c.bin': files[2][1] });

      // The only unfinished entry removed: nothing failed, so the run ends with success.
      await choose(page, [['only.bin', bytes(2_000_000, 6)]]);
      await page.locator('#sendBtn').tap();
      await until(() => page.evaluate(() => document.getElementById('ptxt').textContent === 'Sending 1/1: only.bin'),
        'only.bin under way');
      await page.getByRole('button', { name: 'Remove only.bin' }).tap();
      await runEnded(page);
      assert.deepEqual((await toasts(page)).slice(1), [['toast show ok', 'Files sent successfully!']]);
      // The desktop drops what it held of a removed file once its request has ended.
      await until(() => Object.keys(received(server)).length === 2, 'the removed file dropped');
      assert.deepEqual(Object.keys(received(server)).sort(), ['a.bin', 'c.bin']);
      await page.context().close();
    } finally {
      await server.stop();
    }
  });
});
