// Send runs with real uploads into the server's received folder.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { bytes, limitUploads, phonePage, receivedFiles, startCuttingProxy, startServer, until, useBrowser } from './harness.mjs';

const fx = useBrowser();

// Opens the page (of `server`, or of anything with a url) and records, from then on, every
// progress text, fill width, toast and set of ✓/✗ marks in the queue, and the most uploads in
// flight at once. uploadBps slows uploads down so that a run can be watched.
async function open(server, { uploadBps } = {}) {
  const page = await phonePage(fx.browser);
  if (uploadBps) await limitUploads(page, uploadBps);
  await page.goto(server.url + '/');
  await page.evaluate(() => {
    const $ = id => document.getElementById(id);
    const rec = window.rec = { texts: [], widths: [], toasts: [], marks: [], maxInFlight: 0 };
    new MutationObserver(() => rec.marks.push(
      [...$('queue').children].map(r => r.querySelector('.fmark')?.textContent ?? '')))
      .observe($('queue'), { childList: true });
    new MutationObserver(() => rec.texts.push({
      text: $('ptxt').textContent,
      shown: getComputedStyle($('progWrap')).display !== 'none',
      sendDisabled: $('sendBtn').disabled,
    })).observe($('ptxt'), { childList: true, characterData: true, subtree: true });
    new MutationObserver(() => rec.widths.push($('pfill').style.width))
      .observe($('pfill'), { attributes: true, attributeFilter: ['style'] });
    new MutationObserver(() => rec.toasts.push([$('toast').className, $('toast').textContent]))
      .observe($('toast'), { attributes: true, childList: true, subtree: true, characterData: true });
    // An upload is in flight from send() until its request is DONE or aborted (which leaves
    // it UNSENT).
    const sent = [];
    const aborted = new Set();
    Object.defineProperty(rec, 'inFlight',
      { get: () => sent.filter(x => x.readyState !== 4 && !aborted.has(x)).length });
    const send = XMLHttpRequest.prototype.send;
    XMLHttpRequest.prototype.send = function (body) {
      sent.push(this);
      this.addEventListener('abort', () => aborted.add(this));
      rec.maxInFlight = Math.max(rec.maxInFlight, rec.inFlight);
      return send.call(this, body);
    };
  });
  return page;
}

const rec = page => page.evaluate(() => ({ ...window.rec, inFlight: window.rec.inFlight }));
const runEnded = page => until(() => page.evaluate(() =>
  window.rec.texts.length > 0 && window.rec.inFlight === 0 &&
  document.getElementById('progWrap').style.display === 'none'), 'the run to end', 30000);

function received(server) {
  return receivedFiles(server.dir);
}

async function endState(page) {
  return page.evaluate(() => {
    const $ = id => document.getElementById(id);
    return {
      queue: $('queue').childElementCount,
      prog: getComputedStyle($('progWrap')).display,
      fill: getComputedStyle($('pfill')).width,
      sendDisabled: $('sendBtn').disabled,
      picker: $('fileInput').files.length,
    };
  });
}
const IDLE = { queue: 0, prog: 'none', fill: '0px', sendDisabled: true, picker: 0 };

describe('send run', () => {
  test('three files, each started once the body before it has gone, with progress; all arrive intact', async () => {
    const server = await startServer();
    try {
      const page = await open(server, { uploadBps: 2 * 1024 * 1024 });
      const files = [['a.bin', bytes(400_000, 1)], ['b.txt', bytes(1000, 2)], ['c.pdf', bytes(600_000, 3)]];
      await page.setInputFiles('#fileInput', files.map(([name, buffer]) =>
        ({ name, mimeType: 'application/octet-stream', buffer })));
      await page.locator('#sendBtn').tap();
      await runEnded(page);

      const r = await rec(page);
      assert.deepEqual(r.texts.map(t => t.text), ['Sending 1/3: a.bin', 'Sending 2/3: b.txt', 'Sending 3/3: c.pdf']);
      assert.ok(r.texts.every(t => t.shown && t.sendDisabled), 'progress shown and Send disabled during the run');
      // The next upload goes out while the one before awaits its answer, never more than two.
      assert.equal(r.maxInFlight, 2);

      // The fill follows the upload events unrounded, is not reset between files, and ends at 0.
      const widths = r.widths.map(w => parseFloat(w));
      assert.equal(widths.at(-1), 0);
      const during = widths.slice(0, -1);
      assert.ok(during.every(w => w > 0 && w <= 100), `widths ${r.widths}`);
      assert.ok(during.includes(100));
      assert.ok(during.some(w => w < 100 && !Number.isInteger(w)), `no partial, unrounded width in ${r.widths}`);

      assert.deepEqual(r.toasts, [['toast show ok', 'Files sent successfully!']]);
      assert.deepEqual(await endState(page), IDLE);
      assert.deepEqual(received(server), Object.fromEntries(files));
      await page.context().close();
    } finally {
      await server.stop();
    }
  });

  test('the second upload begins before the first is answered; outcomes are told in the queue\'s order', async () => {
    const server = await startServer();
    const proxy = await startCuttingProxy(server.url);
    try {
      const page = await open(proxy);
      const files = [['a.bin', bytes(300_000, 21)], ['b.bin', bytes(200_000, 22)], ['c.bin', bytes(100_000, 23)]];
      await page.setInputFiles('#fileInput', files.map(([name, buffer]) =>
        ({ name, mimeType: 'application/octet-stream', buffer })));
      proxy.holdAnswers();
      await page.locator('#sendBtn').tap();
      // No answer reaches the page, yet the second upload goes out.
      await until(() => proxy.uploads() === 2, 'the second upload to begin', 10000);
      // b's answer comes first: a is still under way, so b's ✓ waits for a's, and c for a's end.
      proxy.release(1);
      await until(() => page.evaluate(() => window.rec.inFlight === 1), "b's answer");
      await new Promise(r => setTimeout(r, 300));
      assert.equal(proxy.uploads(), 2, 'a third upload began while two were under way');
      assert.deepEqual(await page.locator('#queue .fmark').count(), 0);
      proxy.releaseAll();
      await runEnded(page);

      const r = await rec(page);
      assert.deepEqual(r.texts.map(t => t.text), ['Sending 1/3: a.bin', 'Sending 2/3: b.bin', 'Sending 3/3: c.bin']);
      assert.equal(r.maxInFlight, 2);
      // The marks shown stand on the first entries, never on one after an unmarked one.
      const during = r.marks.filter(m => m.length === 3);
      assert.ok(during.every(m => m.slice(0, m.filter(Boolean).length).every(Boolean)), JSON.stringify(r.marks));
      assert.deepEqual(during.at(-1), ['✓', '✓', ''], JSON.stringify(r.marks));
      assert.deepEqual(r.toasts, [['toast show ok', 'Files sent successfully!']]);
      assert.deepEqual(await endState(page), IDLE);
      assert.deepEqual(received(server), Object.fromEntries(files));
      await page.context().close();
    } finally {
      await proxy.close();
      await server.stop();
    }
  });

  test('a refused second file: one failure toast, the third still sent, no success toast', async () => {
    const server = await startServer({ limit: 100_000 });
    try {
      const page = await open(server);
      const refused = `big <b>&amp; "q" 'a'.bin`;
      const files = [['one.bin', bytes(20_000, 4)], [refused, bytes(300_000, 5)], ['three.bin', bytes(20_000, 6)]];
      await page.setInputFiles('#fileInput', files.map(([name, buffer]) =>
        ({ name, mimeType: 'application/octet-stream', buffer })));
      await page.locator('#sendBtn').tap();
      await runEnded(page);

      const r = await rec(page);
      assert.deepEqual(r.texts.map(t => t.text), ['Sending 1/3: one.bin', `Sending 2/3: ${refused}`, 'Sending 3/3: three.bin']);
      assert.deepEqual(r.toasts.filter(t => t[0] !== 'toast'), [['toast show err', `Failed: ${refused}`]]);
      assert.equal(await page.locator('#toast').textContent(), `Failed: ${refused}`);
      assert.equal(await page.locator('#toast b').count(), 0);
      assert.deepEqual(await endState(page), IDLE);
      assert.deepEqual(received(server), { 'one.bin': files[0][1], 'three.bin': files[2][1] });
      await page.context().close();
    } finally {
      await server.stop();
    }
  });

  test('an unreachable desktop fails every file once its ten minutes of tries run out', async () => {
    const server = await startServer();
    const page = await open(server);
    await server.stop();
    await page.clock.install();
    await page.evaluate(() => add([new File(['1'], 'x.txt'), new File(['2'], 'y.txt')]));
    await page.evaluate(() => { sendFiles(); });  // the run waits for the clock
    for (let waited = 0; waited < 25 * 60_000 && await page.evaluate(() => running); waited += 30_000) {
      await new Promise(r => setTimeout(r, 50));  // each try fails in real time
      await page.clock.fastForward(30_000);
    }
    await runEnded(page);
    const r = await rec(page);
    assert.deepEqual(r.toasts.filter(t => t[0] !== 'toast'),
      [['toast show err', 'Failed: x.txt'], ['toast show err', 'Failed: y.txt']]);
    assert.deepEqual(await endState(page), IDLE);
    await page.context().close();
  });

  test('the same file queued twice is sent twice and kept twice, also with Receive open', async () => {
    const server = await startServer();
    try {
      const page = await open(server, { uploadBps: 256 * 1024 });
      await page.evaluate(() => {
        const f = new File([new Uint8Array(100_000).fill(7)], 'same.txt');
        add([f]);
        add([f]);
      });
      await page.locator('#sendBtn').tap();
      await page.locator('.tab').nth(1).tap(); // the run goes on out of sight
      await runEnded(page);
      const r = await rec(page);
      assert.deepEqual(r.texts.map(t => t.text), ['Sending 1/2: same.txt', 'Sending 2/2: same.txt']);
      assert.deepEqual(r.toasts, [['toast show ok', 'Files sent successfully!']]);
      const same = Buffer.alloc(100_000, 7);
      assert.deepEqual(received(server), { 'same.txt': same, 'same_1.txt': same });
      await page.context().close();
    } finally {
      await server.stop();
    }
  });

  test('a file added during a run joins it; Send stays disabled until the end', async () => {
    const server = await startServer();
    try {
      const page = await open(server, { uploadBps: 256 * 1024 });
      const first = bytes(300_000, 7);
      const late = bytes(5_000, 8);
      await page.setInputFiles('#fileInput', [{ name: 'first.bin', mimeType: 'application/octet-stream', buffer: first }]);
      await page.locator('#sendBtn').tap();
      await until(() => page.evaluate(() => window.rec.inFlight === 1), 'the first upload');
      await page.setInputFiles('#fileInput', [{ name: 'late.bin', mimeType: 'application/octet-stream', buffer: late }]);
      assert.equal(await page.locator('#sendBtn').isDisabled(), true);
      await runEnded(page);

      const r = await rec(page);
      assert.deepEqual(r.texts.map(t => t.text), ['Sending 1/1: first.bin', 'Sending 2/2: late.bin']);
      assert.ok(r.texts.every(t => t.sendDisabled));
      assert.deepEqual(received(server), { 'first.bin': first, 'late.bin': late });
      assert.deepEqual(await endState(page), IDLE);
      await page.context().close();
    } finally {
      await server.stop();
    }
  });

  test('a file added while the last upload awaits its answer joins the run', async () => {
    const server = await startServer();
    const proxy = await startCuttingProxy(server.url);
    try {
      const page = await open(proxy);
      const first = bytes(50_000, 12);
      const late = bytes(5_000, 13);
      await page.setInputFiles('#fileInput', [{ name: 'first.bin', mimeType: 'application/octet-stream', buffer: first }]);
      proxy.holdAnswers();
      await page.locator('#sendBtn').tap();
      // The whole body has gone out, and the desktop's answer is kept from the page.
      await until(() => page.evaluate(() => window.rec.widths.includes('100%')), 'the body sent');
      await new Promise(r => setTimeout(r, 300));
      await page.setInputFiles('#fileInput', [{ name: 'late.bin', mimeType: 'application/octet-stream', buffer: late }]);
      proxy.releaseAll();
      await runEnded(page);

      const r = await rec(page);
      assert.deepEqual(r.texts.map(t => t.text), ['Sending 1/1: first.bin', 'Sending 2/2: late.bin']);
      assert.deepEqual(r.toasts, [['toast show ok', 'Files sent successfully!']]);
      assert.deepEqual(received(server), { 'first.bin': first, 'late.bin': late });
      assert.deepEqual(await endState(page), IDLE);
      await page.context().close();
    } finally {
      await proxy.close();
      await server.stop();
    }
  });

  test('removing a sent entry during a run skips no later entry', async () => {
    const server = await startServer();
    try {
      const page = await open(server, { uploadBps: 256 * 1024 });
      const files = [['a.bin', bytes(5_000, 9)], ['b.bin', bytes(300_000, 10)], ['c.bin', bytes(5_000, 11)]];
      await page.setInputFiles('#fileInput', files.map(([name, buffer]) =>
        ({ name, mimeType: 'application/octet-stream', buffer })));
      await page.locator('#sendBtn').tap();
      await until(() => page.evaluate(() => document.getElementById('ptxt').textContent === 'Sending 2/3: b.bin'), 'b.bin');
      await page.locator('#queue .fdel').first().tap();
      await runEnded(page);

      const r = await rec(page);
      assert.deepEqual(r.texts.map(t => t.text), ['Sending 1/3: a.bin', 'Sending 2/3: b.bin', 'Sending 2/2: c.bin']);
      assert.deepEqual(received(server), Object.fromEntries(files));
      await page.context().close();
    } finally {
      await server.stop();
    }
  });
});
