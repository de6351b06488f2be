// Pictures on the phone: a shared picture's row shows its thumbnail, loaded lazily, and a tap
// on it opens the picture itself from /view/, where a long press saves it.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, phonePage, startServer, tempDir, until } from './harness.mjs';

const shareDir = tempDir('tolvane-shared-');
let browser;
let server;
before(async () => {
  browser = await launchBrowser();
  // A real JPEG for the photo and its thumbnail, drawn by the browser itself.
  const page = await browser.newPage();
  const jpeg = async (w, h) => Buffer.from((await page.evaluate(([w, h]) => {
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    const g = c.getContext('2d');
    g.fillStyle = '#c8961c';
    g.fillRect(0, 0, w, h);
    return c.toDataURL('image/jpeg');
  }, [w, h])).split(',')[1], 'base64');
  writeFileSync(join(shareDir, 'photo.jpg'), await jpeg(1200, 900));
  writeFileSync(join(shareDir, 'thumb.jpg'), await jpeg(160, 120));
  writeFileSync(join(shareDir, 'notes.txt'), 'text');
  await page.close();
  server = await startServer({
    share: [{ path: join(shareDir, 'photo.jpg'), thumb: join(shareDir, 'thumb.jpg') },
      join(shareDir, 'notes.txt')],
  });
});
after(async () => {
  await server?.stop();
  await browser?.close();
  rmSync(shareDir, { recursive: true, force: true });
});

describe('pictures', () => {
  test('a picture row shows its thumbnail and opens the picture', async () => {
    const page = await phonePage(browser);
    await page.goto(server.url + '/');
    await page.locator('.tab').nth(1).tap();
    await until(() => page.locator('.dl-row').count().then(n => n === 2), 'the rows');
    const [photo, notes] = server.shares;
    const img = page.locator('.dl-row').nth(0).locator('img.thumb');
    assert.equal(await img.getAttribute('loading'), 'lazy');
    assert.equal(await img.getAttribute('src'), `/thumb/${photo.token}`);
    await until(() => img.evaluate(i => i.complete && i.naturalWidth === 160), 'the thumbnail');
    // The other row keeps its kind's icon, and nothing asks for its thumbnail.
    assert.equal(await page.locator('.dl-row').nth(1).locator('.fi').textContent(), '📃');
    assert.equal(await page.locator('.dl-row').nth(1).locator('img').count(), 0);

    const link = page.locator('.dl-row').nth(0).locator('a.thumb-link');
    assert.equal(await link.getAttribute('href'), `/view/${photo.token}`);
    const [view] = await Promise.all([page.context().waitForEvent('page'), link.tap()]);
    await view.waitForLoadState();
    assert.equal(view.url(), `${server.url}/view/${photo.token}`);
    const answer = await fetch(view.url());
    assert.equal(answer.headers.get('content-type'), 'image/jpeg');
    await answer.body.cancel();
    await until(() => view.evaluate(() => document.images[0]?.naturalWidth === 1200), 'the picture');
    const none = await fetch(`${server.url}/view/${notes.token}`);
    assert.equal(none.status, 404);
    await page.context().close();
  });
});
