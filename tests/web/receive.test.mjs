// The Receive tab: the list from /desktop-files, when it loads, and what a failed load leaves.
import { after, afterEach, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { phonePage, startServer, tempDir, until, useBrowser } from './harness.mjs';

const EMPTY = 'No files shared yet.\nOn desktop app — choose files\nthen click Share with Mobile.';

const fx = useBrowser();
const shareDir = tempDir('tolvane-shared-');
let server;
after(() => rmSync(shareDir, { recursive: true, force: true }));
afterEach(async () => { await server?.stop(); server = undefined; });

// Shares the given files ([name, size] or [name, null] for one not on disk yet).
async function serve(files) {
  const paths = files.map(([name, size]) => {
    const p = join(shareDir, name);
    rmSync(p, { force: true });
    if (size !== null) writeFileSync(p, Buffer.alloc(size, 7));
    return p;
  });
  server = await startServer({ share: paths });
  return paths;
}

// The list container as a user reads it: the rows, or the empty-state block's lines.
const list = page => page.locator('#deskFiles').evaluate(box => {
  const empty = box.querySelector(':scope > .empty');
  if (empty) return [...empty.childNodes].map(n => n.nodeName === 'BR' ? '\n' : n.textContent).join('');
  return [...box.children].map(r => r.className + ' ' + [r.querySelector('.fi'), r.querySelector('.fn'),
    r.querySelector('.fs'), r.querySelector('button.btn-sm.grn')].map(e => e.textContent).join('|'));
});

// Page time stands still after load and moves only by page.clock.runFor, so no refresh tick
// comes unasked.
async function open() {
  const page = await phonePage(fx.browser);
  await page.clock.install({ time: 0 });
  // Counted in the page as well as on the wire: the page's count is exact the moment a timer
  // or a tap has run, while request events reach the test a little later.
  await page.addInitScript(() => {
    window.listCalls = 0;
    const fetch = window.fetch;
    window.fetch = function (url, ...rest) {
      if (String(url).endsWith('/desktop-files')) window.listCalls++;
      return fetch.call(this, url, ...rest);
    };
  });
  const loads = [];
  page.on('request', r => { if (r.url().endsWith('/desktop-files')) loads.push(r); });
  await page.goto(server.url + '/');
  await page.clock.pauseAt(100_000);
  const tab = page.locator('.tab');
  return { page, loads, send: () => tab.nth(0).tap(), receive: () => tab.nth(1).tap() };
}

const calls = page => page.evaluate(() => window.listCalls);

// Checks that the page has asked for the list n times so far, and waits for the answers.
async function loadsDone(page, loads, n) {
  assert.equal(await calls(page), n);
  await until(() => loads.length >= n, `${n} list loads`);
  await Promise.all(loads.map(r => r.response()));
  assert.equal(loads.length, n);
}

describe('receive list', () => {
  test('lists the shared files that exist, in order, with the desktop size texts', async () => {
    await serve([['report.pdf', 1536], ['gone.zip', null], ['movie.MKV', 10], ['README', 2048]]);
    const { page, loads, receive } = await open();
    await receive();
    await loadsDone(page, loads, 1);
    await until(async () => (await list(page)) !== EMPTY, 'rows');
    assert.deepEqual(await list(page), [
      'dl-row 📄|report.pdf|1.5 KB|↓ Save',
      'dl-row 🎬|movie.MKV|10 B|↓ Save',
      'dl-row 📎|README|2.0 KB|↓ Save',
    ]);
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('.pane.active')].map(p => p.id)),
      ['pane-receive']);
    await page.context().close();
  });

  test('nothing shared, or the last share gone, shows the empty-state block', async () => {
    const [path] = await serve([['only.txt', 5]]);
    const { page, loads, receive } = await open();
    await receive();
    await loadsDone(page, loads, 1);
    await until(async () => (await list(page)) !== EMPTY, 'a row');
    rmSync(path);
    await page.locator('.btn-outline').tap();
    await loadsDone(page, loads, 2);
    await until(async () => (await list(page)) === EMPTY, 'the empty state');
    await page.context().close();
  });

  test('loads on tab tap, on Refresh and every 5 s while shown; never while Send is shown', async () => {
    const [, later] = await serve([['first.txt', 1], ['later.txt', null]]);
    const { page, loads, send, receive } = await open();
    await page.clock.runFor(20_000);
    assert.equal(await calls(page), 0, 'no load at start or on the Send tab');

    await receive();
    await loadsDone(page, loads, 1);
    // Find a tick of the refresh timer, then check that the next one comes 5000 ms later.
    for (let t = 0; (await calls(page)) === 1 && t < 5_000; t += 250) await page.clock.runFor(250);
    await loadsDone(page, loads, 2);
    await page.clock.runFor(4_700);
    assert.equal(await calls(page), 2);
    await page.clock.runFor(300);
    await loadsDone(page, loads, 3);

    // Shared files appear within 5 s without a tap.
    writeFileSync(later, 'now here');
    await page.clock.runFor(5_000);
    await loadsDone(page, loads, 4);
    await until(async () => (await list(page)).length === 2, 'later.txt listed');
    assert.match((await list(page))[1], /later\.txt\|8 B/);

    await page.locator('.btn-outline').tap();
    await loadsDone(page, loads, 5);
    await receive(); // already open: loads again
    await loadsDone(page, loads, 6);

    await send();
    await page.clock.runFor(30_000);
    assert.equal(await calls(page), 6, 'no load while Send is shown');
    await receive();
    await loadsDone(page, loads, 7);
    await page.clock.runFor(5_000);
    await loadsDone(page, loads, 8);
    await page.context().close();
  });

  const failures = [
    ['the request fails', route => route.abort()],
    ['the answer is not JSON', route => route.fulfill({ status: 200, contentType: 'text/html', body: '<p>busy</p>' })],
    ['the answer is a server error page', route => route.fulfill({ status: 500, body: 'oops' })],
  ];
  for (const [what, handler] of failures) {
    test(`a failed load leaves the list as it was: ${what}`, async () => {
      await serve([['kept.pdf', 3]]);
      const { page, loads, receive } = await open();
      await receive();
      await loadsDone(page, loads, 1);
      await until(async () => (await list(page)) !== EMPTY, 'a row');
      const before = await list(page);

      await page.route('**/desktop-files', handler);
      await page.locator('.btn-outline').tap();
      await until(() => loads.length === 2, 'the failing load');
      await loads[1].response();
      await new Promise(r => setTimeout(r, 300)); // let the page handle the outcome
      assert.deepEqual(await list(page), before);
      assert.equal(await page.locator('#toast').getAttribute('class'), 'toast');

      // The next load tries again and rebuilds the list.
      await page.unroute('**/desktop-files');
      await page.evaluate(() => document.getElementById('deskFiles').replaceChildren());
      await page.locator('.btn-outline').tap();
      await loadsDone(page, loads, 3);
      await until(async () => (await list(page)).length === 1, 'the list again');
      assert.deepEqual(await list(page), before);
      await page.context().close();
    });
  }
});
