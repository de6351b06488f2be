// The send queue: adding through the picker and by a drop, removing, and the Send button's rule.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { phonePage, tempDir, useBrowser } from './harness.mjs';

const fx = useBrowser({ server: {} });

async function open() {
  const page = await phonePage(fx.browser);
  await page.goto(fx.server.url + '/');
  return page;
}

const rows = page => page.locator('#queue > .frow').evaluateAll(rs => rs.map(r =>
  [r.querySelector('.fi').textContent, r.querySelector('.fn').textContent,
    r.querySelector('.fs').textContent, r.querySelector('button.fdel').textContent]));
const sendDisabled = page => page.locator('#sendBtn').isDisabled();

// Builds the files and a drop's DataTransfer inside the page, then drags them over and drops.
function drop(page, files) {
  return page.evaluate(files => {
    const dt = new DataTransfer();
    for (const [name, size] of files) dt.items.add(new File([new Uint8Array(size)], name));
    const zone = document.getElementById('dropZone');
    const fire = type => zone.dispatchEvent(new DragEvent(type, { dataTransfer: dt, bubbles: true, cancelable: true }));
    const overKept = fire('dragover');
    const dragDuringOver = zone.classList.contains('drag');
    const dropKept = fire('drop');
    return { overKept, dragDuringOver, dropKept, dragAfter: zone.classList.contains('drag') };
  }, files);
}

describe('queue', () => {
  test('a tap on the drop zone opens the picker; its files join the queue in order', async () => {
    const page = await open();
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.locator('#dropZone').tap()]);
    assert.ok(chooser.isMultiple());
    await chooser.setFiles([
      { name: 'photo.JPG', mimeType: 'image/jpeg', buffer: Buffer.alloc(2048) },
      { name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.alloc(10) },
    ]);
    assert.deepEqual(await rows(page), [['🖼️', 'photo.JPG', '2.0 KB', '✕'], ['📃', 'notes.txt', '10 B', '✕']]);
    assert.equal(await sendDisabled(page), false);

    // A second selection is appended after the first.
    await page.setInputFiles('#fileInput', [{ name: 'song.mp3', mimeType: 'audio/mpeg', buffer: Buffer.alloc(1) }]);
    assert.deepEqual((await rows(page)).map(r => r[1]), ['photo.JPG', 'notes.txt', 'song.mp3']);
    await page.context().close();
  });

  test('a file chosen again from disk joins the queue again, also after its row was removed', async () => {
    // A file on disk, as a phone's picker hands it over: the browser ignores a choice that equals
    // the selection the picker still holds.
    const dir = tempDir('tolvane-picked-');
    const path = join(dir, 'photo.jpg');
    writeFileSync(path, Buffer.alloc(5));
    try {
      const page = await open();
      const choose = async () => {
        const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.locator('#dropZone').tap()]);
        await chooser.setFiles(path);
      };
      await choose();
      await page.locator('#queue .fdel').first().tap();
      assert.equal(await sendDisabled(page), true);
      await choose();
      assert.deepEqual(await rows(page), [['🖼️', 'photo.jpg', '5 B', '✕']]);
      await choose();
      assert.deepEqual((await rows(page)).map(r => r[1]), ['photo.jpg', 'photo.jpg']);
      await page.context().close();
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });

  test('a drop adds its files; dragging over marks the zone, leaving or dropping unmarks it', async () => {
    const page = await open();
    assert.deepEqual(await drop(page, [['clip.mp4', 1536], ['a.zip', 0]]),
      { overKept: false, dragDuringOver: true, dropKept: false, dragAfter: false });
    assert.deepEqual(await rows(page), [['🎬', 'clip.mp4', '1.5 KB', '✕'], ['🗜️', 'a.zip', '0 B', '✕']]);

    const left = await page.evaluate(() => {
      const zone = document.getElementById('dropZone');
      zone.dispatchEvent(new DragEvent('dragover', { dataTransfer: new DataTransfer(), bubbles: true, cancelable: true }));
      zone.dispatchEvent(new DragEvent('dragleave', { bubbles: true }));
      return zone.classList.contains('drag');
    });
    assert.equal(left, false);
    await page.context().close();
  });

  test('the same file added twice stands twice; removing re-binds the later rows', async () => {
    const page = await open();
    await page.evaluate(() => {
      const f = new File(['same'], 'same.pdf');
      add([f]);
      add([f, new File(['x'], 'other.docx'), new File(['y'], 'last.xlsx')]);
    });
    assert.deepEqual((await rows(page)).map(r => r[1]), ['same.pdf', 'same.pdf', 'other.docx', 'last.xlsx']);

    // Remove the second row, then the row that is now second: each ✕ acts on its current position.
    await page.locator('#queue .fdel').nth(1).tap();
    assert.deepEqual((await rows(page)).map(r => r[1]), ['same.pdf', 'other.docx', 'last.xlsx']);
    await page.locator('#queue .fdel').nth(1).tap();
    assert.deepEqual((await rows(page)).map(r => r[1]), ['same.pdf', 'last.xlsx']);
    assert.equal(await sendDisabled(page), false);

    await page.locator('#queue .fdel').nth(1).tap();
    await page.locator('#queue .fdel').nth(0).tap();
    assert.deepEqual(await rows(page), []);
    assert.equal(await sendDisabled(page), true);
    await page.context().close();
  });

  test('names show as text, never as markup', async () => {
    const page = await open();
    const name = `<img src=x onerror="window.hit=1">&amp;'q'.png`;
    await page.setInputFiles('#fileInput', [{ name, mimeType: 'image/png', buffer: Buffer.alloc(3) }]);
    assert.deepEqual(await rows(page), [['🖼️', name, '3 B', '✕']]);
    assert.deepEqual(await page.evaluate(() => [document.querySelectorAll('img').length, window.hit]), [0, undefined]);
    await page.context().close();
  });

  test('sendFiles with an empty queue does nothing', async () => {
    const page = await open();
    const requests = [];
    page.on('request', r => requests.push(r.url()));
    await page.evaluate(() => sendFiles());
    const state = await page.evaluate(() => [getComputedStyle(document.getElementById('progWrap')).display,
      document.getElementById('toast').className]);
    assert.deepEqual(state, ['none', 'toast']);
    assert.deepEqual(requests, []);
    await page.context().close();
  });
});
