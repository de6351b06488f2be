// Save all, shared folders and the rows' feedback: one archive of every listed file, a folder
// as one row that saves as "<name>.zip", and "✓ Saving" on what was tapped until the next
// refresh of the list.
import { after, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { bytes, phonePage, startServer, tempDir, until, useBrowser } from './harness.mjs';

const NAMES = ['one.jpg', 'Grüße.txt', 'three.pdf'];
const shareDir = tempDir('tolvane-shared-');
const contents = NAMES.map((name, i) => {
  const data = bytes(50_000 + i * 1_001, 40 + i);
  writeFileSync(join(shareDir, name), data);
  return data;
});
const fx = useBrowser({ server: { share: NAMES.map(n => join(shareDir, n)) } });
after(() => rmSync(shareDir, { recursive: true, force: true }));

const buttons = page => page.locator('#deskFiles .dl-row .btn-sm').allTextContents();

// The Receive tab on `url`, with page time standing still, so no refresh comes unasked.
async function openReceive(url, rows) {
  const page = await phonePage(fx.browser, { acceptDownloads: true });
  await page.clock.install({ time: 0 });
  await page.goto(url + '/');
  await page.clock.pauseAt(100_000);
  await page.locator('.tab').nth(1).tap();
  await until(() => page.locator('.dl-row').count().then(n => n === rows), 'the rows');
  return page;
}

describe('save all', () => {
  test('Save all downloads one ZIP of every listed file, byte for byte', async () => {
    const page = await openReceive(fx.server.url, NAMES.length);
    const saveAll = page.locator('#saveAllBtn');
    assert.ok(await saveAll.isVisible());
    assert.equal((await saveAll.textContent()).replace(/\s+/g, ' '), '↓ Save all');
    const [download] = await Promise.all([page.waitForEvent('download'), saveAll.tap()]);
    assert.match(download.suggestedFilename(), /^Tolvane-\d{4}-\d{2}-\d{2}\.zip$/);
    const zip = await download.path();
    execFileSync('unzip', ['-tqq', zip]);
    assert.deepEqual(execFileSync('unzip', ['-Z1', zip]).toString().trim().split('\n'), NAMES);
    for (const [i, name] of NAMES.entries())
      assert.ok(execFileSync('unzip', ['-p', zip, name]).equals(contents[i]), `bytes of ${name}`);

    // Every row and the button show that the download has begun, until the next refresh.
    assert.equal(await saveAll.textContent(), '✓ Saving');
    assert.deepEqual(await buttons(page), NAMES.map(() => '✓ Saving'));
    await page.getByRole('button', { name: 'Refresh' }).tap();
    await until(async () => (await buttons(page)).every(t => t === '↓ Save'), 'fresh rows');
    assert.equal((await saveAll.textContent()).replace(/\s+/g, ' '), '↓ Save all');
    await page.context().close();
  });

  test('Save marks its own row only, and the mark lasts until the refresh', async () => {
    const page = await openReceive(fx.server.url, NAMES.length);
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.locator('.dl-row').nth(1).locator('button').tap(),
    ]);
    await download.path();
    assert.deepEqual(await buttons(page), ['↓ Save', '✓ Saving', '↓ Save']);
    await page.clock.runFor(5_000);  // the list's own refresh
    await until(async () => (await buttons(page))[1] === '↓ Save', 'the mark gone');
    await page.context().close();
  });

  test('a shared folder is one row and saves as <name>.zip of its tree', async () => {
    const album = join(shareDir, 'Album');
    mkdirSync(join(album, 'sub', 'empty'), { recursive: true });
    writeFileSync(join(album, 'a.txt'), 'top');
    writeFileSync(join(album, 'sub', 'b.txt'), 'inside');
    const server = await startServer({ share: [album] });
    try {
      const page = await openReceive(server.url, 1);
      const row = page.locator('.dl-row');
      assert.deepEqual(await row.locator('.fi, .fn, .fs').allTextContents(),
        ['📁', 'Album', '2 files · 9 B']);
      const [download] = await Promise.all([page.waitForEvent('download'), row.locator('button').tap()]);
      assert.equal(download.suggestedFilename(), 'Album.zip');
      const zip = await download.path();
      execFileSync('unzip', ['-tqq', zip]);
      assert.deepEqual(execFileSync('unzip', ['-Z1', zip]).toString().trim().split('\n'),
        ['a.txt', 'sub/', 'sub/b.txt', 'sub/empty/']);
      assert.equal(execFileSync('unzip', ['-p', zip, 'sub/b.txt']).toString(), 'inside');
      assert.equal(await row.locator('button').textContent(), '✓ Saving');
      await page.context().close();
    } finally {
      await server.stop();
    }
  });

  test('one file shared: no Save all', async () => {
    const server = await startServer({ share: [join(shareDir, NAMES[0])] });
    try {
      const page = await openReceive(server.url, 1);
      assert.equal(await page.locator('#saveAllBtn').isVisible(), false);
      await page.context().close();
    } finally {
      await server.stop();
    }
  });
});
