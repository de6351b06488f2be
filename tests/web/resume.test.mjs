// A phone's link drops, its screen locks, the desktop program restarts: the page resumes the
// upload under its id and the file lands whole, once.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { bytes, limitUploads, phonePage, receivedFiles, startCuttingProxy, startServer, startStallingProxy,
  tempDir, until, useBrowser } from './harness.mjs';

const fx = useBrowser();

// Every file in the received folder, hidden ones (partials) included.
function received(dir) {
  return receivedFiles(dir);
}

// Records every toast, and every state of the status pill as [text, colour].
async function watch(page) {
  await page.evaluate(() => {
    const t = document.getElementById('toast');
    const pill = document.querySelector('.live-pill');
    window.toasts = [];
    window.pill = [[pill.textContent, getComputedStyle(pill).color]];
    new MutationObserver(() => {
      if (t.classList.contains('show')) window.toasts.push([t.className, t.textContent]);
    }).observe(t, { attributes: true, childList: true, characterData: true, subtree: true });
    new MutationObserver(() => {
      const now = [pill.textContent, getComputedStyle(pill).color];
      const last = window.pill[window.pill.length - 1];
      if (!last || last[0] !== now[0] || last[1] !== now[1]) window.pill.push(now);
    }).observe(pill, { attributes: true, childList: true, characterData: true, subtree: true });
  });
}
// Records the status of every answer the page's requests get, as soon as it comes (heard
// before the page's own handler, which ends a refused request at once).
async function recordAnswers(page) {
  await page.evaluate(() => {
    window.answers = [];
    const open = XMLHttpRequest.prototype.open;
    XMLHttpRequest.prototype.open = function (...args) {
      this.addEventListener('readystatechange', () => {
        if (this.readyState === XMLHttpRequest.HEADERS_RECEIVED) window.answers.push(this.status);
      });
      return open.apply(this, args);
    };
  });
}
const answers = page => page.evaluate(() => window.answers);
const toasts = page => page.evaluate(() => window.toasts);
const pillStates = page => page.evaluate(() => window.pill);
const pillText = page => page.locator('.live-pill').textContent();
const runEnded = (page, ms = 30000) => until(() => page.evaluate(() =>
  !running && document.getElementById('progWrap').style.display === 'none'), 'the run to end', ms);
const choose = (page, files) => page.setInputFiles('#fileInput', files.map(([name, buffer]) =>
  ({ name, mimeType: 'application/octet-stream', buffer })));
const progress = page => page.evaluate(() => parseFloat(document.getElementById('pfill').style.width) || 0);

const GREEN = 'rgb(74, 222, 128)';
const AMBER = 'rgb(251, 191, 36)';
const RED = 'rgb(248, 113, 113)';

describe('resumed uploads', () => {
  test('a link cut mid-file resumes when the page is visible again; the file lands whole, once', async () => {
    const server = await startServer();
    const proxy = await startCuttingProxy(server.url);
    try {
      const page = await phonePage(fx.browser);
      await page.clock.install();  // the wait before the next try never ends by itself
      await page.goto(proxy.url + '/');
      await watch(page);
      const file = bytes(6 << 20, 11);
      proxy.cutAfter(Math.floor(0.4 * file.length));  // 40 % of the file, less the form's header
      await choose(page, [['cut.bin', file], ['next.bin', bytes(1000, 12)]]);
      // The upload goes on a new connection: Chromium sends a request cut on a reused one once
      // more by itself, which the desktop refuses (409: its offset is not what is held).
      proxy.down(true);
      proxy.down(false);
      await page.locator('#sendBtn').tap();
      await until(() => proxy.cuts() === 1, 'the link to be cut');
      await until(async () => (await pillText(page)) === 'Reconnecting…', 'the pill to turn amber');

      // The phone's screen comes back on: the page tries again at once.
      await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
      await runEnded(page);
      assert.deepEqual(await toasts(page), [['toast show ok', 'Files sent successfully!']]);
      // Amber at the cut and green at the end, never red; on a loaded machine a slow stretch
      // of the resumed upload may turn it amber once more, as on a slow link.
      const states = await pillStates(page);
      assert.deepEqual(states.slice(0, 2), [['Connected', GREEN], ['Reconnecting…', AMBER]]);
      assert.deepEqual(states.at(-1), ['Connected', GREEN]);
      for (const state of states)
        assert.ok([['Connected', GREEN], ['Reconnecting…', AMBER]].some(
          ok => ok[0] === state[0] && ok[1] === state[1]), JSON.stringify(states));
      const saved = received(server.dir);
      assert.deepEqual(Object.keys(saved).sort(), ['cut.bin', 'next.bin']);
      assert.ok(saved['cut.bin'].equals(file));
      // What the desktop held before the cut is not sent again.
      assert.ok(proxy.sent() < file.length + 256 * 1024, `sent ${proxy.sent()} bytes`);
      await page.context().close();
    } finally {
      await proxy.close();
      await server.stop();
    }
  });

  test('a link cut with two uploads under way: both resume, and every file lands whole, once', async () => {
    const server = await startServer();
    const proxy = await startCuttingProxy(server.url);
    try {
      const page = await phonePage(fx.browser);
      await limitUploads(page, 4 << 20);
      await page.goto(proxy.url + '/');
      await watch(page);
      await page.evaluate(() => {
        window.asked = new Set();
        const open = XMLHttpRequest.prototype.open;
        XMLHttpRequest.prototype.open = function (method, url, ...rest) {
          if (method === 'GET' && url.startsWith('/upload/')) window.asked.add(url);
          return open.call(this, method, url, ...rest);
        };
      });
      const files = [1, 2, 3, 4].map(i => [`two${i}.bin`, bytes(4 << 20, 30 + i)]);
      await choose(page, files);
      proxy.holdAnswers();
      await page.locator('#sendBtn').tap();
      // The first file's body is out and its answer held back; the second is well under way.
      await until(() => proxy.uploads() === 2, 'the second upload to begin', 15000);
      await until(async () => (await progress(page)) > 20, 'the second upload under way');
      proxy.down(true);
      await until(async () => (await pillText(page)) !== 'Connected', 'the pill to leave green', 15000);
      proxy.releaseAll();
      proxy.down(false);
      await runEnded(page, 60000);
      assert.deepEqual(await toasts(page), [['toast show ok', 'Files sent successfully!']]);
      assert.equal(await pillText(page), 'Connected');
      // Both uploads asked the desktop what it held of them.
      assert.equal(await page.evaluate(() => window.asked.size), 2);
      assert.deepEqual(received(server.dir), Object.fromEntries(files));
      // The first file, which the desktop had whole, and the bytes of the second that it held
      // are not sent again.
      const total = files.reduce((sum, [, b]) => sum + b.length, 0);
      assert.ok(proxy.sent() < total + (1 << 20), `sent ${proxy.sent()} of ${total} bytes`);
      await page.context().close();
    } finally {
      await proxy.close();
      await server.stop();
    }
  });

  test('while one upload waits for its next try, the other one\'s answer leaves the pill amber', async () => {
    const server = await startServer();
    const proxy = await startCuttingProxy(server.url);
    try {
      const page = await phonePage(fx.browser);
      await page.clock.install();  // the wait before the next try ends when the test says
      await page.goto(proxy.url + '/');
      await watch(page);
      const files = [['first.bin', bytes(100_000, 41)], ['second.bin', bytes(4 << 20, 42)]];
      await choose(page, files);
      proxy.down(true);  // each upload on a connection of its own
      proxy.down(false);
      proxy.holdAnswers();
      proxy.cutAfter(1 << 20);  // the second upload's, once a megabyte of it has passed
      await page.locator('#sendBtn').tap();
      await until(() => proxy.cuts() === 1, 'the second upload to be cut');
      await until(async () => (await pillText(page)) === 'Reconnecting…', 'the pill to turn amber');
      // The first file's answer arrives: it is told, and the pill stays amber.
      proxy.release(0);
      await until(() => page.locator('#queue .fmark.ok').count(), "the first file's ✓");
      assert.equal(await pillText(page), 'Reconnecting…');
      proxy.releaseAll();
      await page.clock.fastForward(1_000);
      await runEnded(page);
      assert.deepEqual(await toasts(page), [['toast show ok', 'Files sent successfully!']]);
      assert.equal(await pillText(page), 'Connected');
      assert.deepEqual(received(server.dir), Object.fromEntries(files));
      await page.context().close();
    } finally {
      await proxy.close();
      await server.stop();
    }
  });

  test('the desktop program killed and started again mid-file: the upload goes on from what it kept', async () => {
    const dir = tempDir('tolvane-received-');
    let server = await startServer({ dir });
    const proxy = await startCuttingProxy(server.url);
    try {
      const page = await phonePage(fx.browser);
      await limitUploads(page, 3 << 20);
      await page.goto(proxy.url + '/');
      await watch(page);
      const file = bytes(12 << 20, 13);
      await choose(page, [['restart.bin', file]]);
      await page.locator('#sendBtn').tap();
      await until(async () => (await progress(page)) > 30, 'the upload to be under way');
      await server.kill();
      await until(async () => (await pillText(page)) === 'Offline', 'the pill to say offline', 15000);

      server = await startServer({ dir });
      proxy.retarget(server.url);
      await runEnded(page, 60000);
      assert.deepEqual(await toasts(page), [['toast show ok', 'Files sent successfully!']]);
      assert.deepEqual((await pillStates(page)).map(([text]) => text),
        ['Connected', 'Reconnecting…', 'Offline', 'Connected']);
      assert.equal((await pillStates(page))[2][1], RED);
      const saved = received(dir);
      assert.deepEqual(Object.keys(saved), ['restart.bin']);
      assert.ok(saved['restart.bin'].equals(file));
      assert.ok(proxy.sent() < 1.5 * file.length, `sent ${proxy.sent()} bytes`);
      await page.context().close();
    } finally {
      await proxy.close();
      await server.stop();
    }
  });

  test('three half-dead cuts in one upload: each shows reconnecting, none is refused, little is sent twice', async () => {
    const server = await startServer();
    const proxy = await startCuttingProxy(server.url);
    try {
      const page = await phonePage(fx.browser);
      await limitUploads(page, 8 << 20);
      await page.goto(proxy.url + '/');
      await watch(page);
      await recordAnswers(page);
      const file = bytes(12 << 20, 21);
      await choose(page, [['halfdead.bin', file]]);
      proxy.down(true);  // the page's own connection goes, so the upload opens a fresh one
      proxy.down(false);
      proxy.halfDeadAfter(2 << 20);
      await page.locator('#sendBtn').tap();
      for (let cut = 1; cut <= 3; cut++) {
        await until(() => proxy.cuts() === cut, `cut ${cut}`);
        await until(async () => (await pillText(page)) === 'Reconnecting…', `amber at cut ${cut}`);
        // The desktop's side of the old request is still open: the resume takes over from it.
        await until(async () => (await pillText(page)) === 'Connected', `green after cut ${cut}`);
        if (cut < 3) proxy.halfDeadAfter(2 << 20);
      }
      await runEnded(page, 60000);
      assert.deepEqual(await toasts(page), [['toast show ok', 'Files sent successfully!']]);
      assert.ok(!(await answers(page)).includes(409), `answers ${await answers(page)}`);
      assert.ok(!(await pillStates(page)).some(([text]) => text === 'Offline'));
      const saved = received(server.dir);
      assert.deepEqual(Object.keys(saved), ['halfdead.bin']);
      assert.ok(saved['halfdead.bin'].equals(file));
      assert.ok(proxy.sent() < file.length + 512 * 1024, `sent ${proxy.sent()} bytes`);
      await page.context().close();
    } finally {
      await proxy.close();
      await server.stop();
    }
  });

  test('a link that freezes shows amber within seconds and green again once bytes move', async () => {
    const server = await startServer();
    const proxy = await startStallingProxy(server.url, { passBytes: 1 << 20, times: 1 });
    try {
      const page = await phonePage(fx.browser);
      await page.goto(proxy.url + '/');
      await watch(page);
      const file = bytes(16 << 20, 22);
      await choose(page, [['frozen.bin', file]]);
      await page.locator('#sendBtn').tap();
      await until(() => proxy.stalled() === 1, 'the link to freeze');
      const frozen = Date.now();
      await until(async () => (await pillText(page)) === 'Reconnecting…', 'amber', 10000);
      assert.ok(Date.now() - frozen < 10000);
      proxy.thaw();
      await until(async () => (await pillText(page)) === 'Connected', 'green again', 10000);
      await runEnded(page);
      assert.deepEqual(await toasts(page), [['toast show ok', 'Files sent successfully!']]);
      assert.deepEqual((await pillStates(page)).map(([text]) => text),
        ['Connected', 'Reconnecting…', 'Connected']);
      assert.ok(received(server.dir)['frozen.bin'].equals(file));
      await page.context().close();
    } finally {
      await proxy.close();
      await server.stop();
    }
  });

  test('the desktop back 3 s after a kill that follows earlier cuts: the upload goes on within seconds', async () => {
    const dir = tempDir('tolvane-received-');
    let server = await startServer({ dir });
    const proxy = await startCuttingProxy(server.url);
    try {
      const page = await phonePage(fx.browser);
      await limitUploads(page, 4 << 20);
      await page.goto(proxy.url + '/');
      await watch(page);
      const file = bytes(16 << 20, 23);
      await choose(page, [['later.bin', file]]);
      proxy.down(true);
      proxy.down(false);
      // Two cuts that the page gets over first, each after bytes moved.
      proxy.cutAfter(1 << 20);
      await page.locator('#sendBtn').tap();
      for (let cut = 1; cut <= 2; cut++) {
        await until(() => proxy.cuts() === cut, `cut ${cut}`);
        await until(async () => (await pillText(page)) === 'Connected', `going on after cut ${cut}`);
        const at = await progress(page);
        await until(async () => (await progress(page)) > at + 5, `bytes moving after cut ${cut}`);
        if (cut < 2) proxy.cutAfter(1 << 20);
      }
      await server.kill();
      await until(async () => (await pillText(page)) === 'Offline', 'the pill to say offline', 15000);
      await new Promise(r => setTimeout(r, 3000));
      server = await startServer({ dir });
      proxy.retarget(server.url);
      const back = Date.now();
      await until(async () => (await pillText(page)) === 'Connected', 'the page to find it again', 10000);
      assert.ok(Date.now() - back < 6000, `found after ${Date.now() - back} ms`);
      await runEnded(page, 60000);
      assert.deepEqual(await toasts(page), [['toast show ok', 'Files sent successfully!']]);
      const saved = received(dir);
      assert.deepEqual(Object.keys(saved), ['later.bin']);
      assert.ok(saved['later.bin'].equals(file));
      await page.context().close();
    } finally {
      await proxy.close();
      await server.stop();
    }
  });

  test('a desktop out of reach for ten minutes: the file fails with its toast, the pill says offline', async () => {
    const server = await startServer();
    const proxy = await startCuttingProxy(server.url);
    try {
      const page = await phonePage(fx.browser);
      await page.clock.install();
      await page.goto(proxy.url + '/');
      await watch(page);
      proxy.down(true);
      await choose(page, [['gone.bin', bytes(50_000, 14)]]);
      await page.locator('#sendBtn').tap();
      for (let waited = 0; waited < 11 * 60_000 && (await toasts(page)).length === 0; waited += 30_000) {
        await new Promise(r => setTimeout(r, 100));  // the try fails in real time
        await page.clock.fastForward(30_000);
      }
      await runEnded(page);
      assert.deepEqual(await toasts(page), [['toast show err', 'Failed: gone.bin']]);
      assert.equal(await pillText(page), 'Offline');
      assert.deepEqual(received(server.dir), {});
      await page.context().close();
    } finally {
      await proxy.close();
      await server.stop();
    }
  });

  test('a refusal (507, a full disk) fails at once, without retries', async () => {
    const server = await startServer({ reserve: 1e15 });
    try {
      const page = await phonePage(fx.browser);
      await page.clock.install();  // no wait could pass
      await page.goto(server.url + '/');
      await watch(page);
      await choose(page, [['full.bin', bytes(100_000, 15)]]);
      await page.locator('#sendBtn').tap();
      await runEnded(page);
      assert.deepEqual(await toasts(page), [['toast show err', 'Failed: full.bin']]);
      assert.equal(await pillText(page), 'Connected');
      assert.deepEqual(received(server.dir), {});
      await page.context().close();
    } finally {
      await server.stop();
    }
  });

  test('a file larger than the body limit goes as several requests and lands whole', async () => {
    const server = await startServer({ limit: 1 << 20 });
    try {
      const page = await phonePage(fx.browser);
      await page.goto(server.url + '/');
      await page.evaluate(() => usePieceBytesForTests(600 * 1024));
      await watch(page);
      const file = bytes(3 << 20, 16);
      await choose(page, [['large.bin', file]]);
      await page.locator('#sendBtn').tap();
      await runEnded(page);
      assert.deepEqual(await toasts(page), [['toast show ok', 'Files sent successfully!']]);
      const saved = received(server.dir);
      assert.deepEqual(Object.keys(saved), ['large.bin']);
      assert.ok(saved['large.bin'].equals(file));
      await page.context().close();
    } finally {
      await server.stop();
    }
  });
});
