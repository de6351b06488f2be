// Save: a shared file downloads under exactly its shared name, whatever characters it holds.
import { after, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { bytes, phonePage, tempDir, until, useBrowser } from './harness.mjs';

const NAMES = ['report.pdf', 'Grüße 日本 📷.txt', `a <b> & "c" 'd'.txt`];

const shareDir = tempDir('tolvane-shared-');
const contents = NAMES.map((name, i) => {
  const data = bytes(10_000 + i * 777, 20 + i);
  writeFileSync(join(shareDir, name), data);
  return data;
});
const fx = useBrowser({ server: { share: NAMES.map(n => join(shareDir, n)) } });
after(() => rmSync(shareDir, { recursive: true, force: true }));

// Chromium on Linux writes these characters of a suggested name as "_" (its own rule for file
// names); every other character of the name is kept.
const onDisk = name => name.replace(/[<>:"\\/|?*]/g, '_');

// The name in a Content-Disposition header: filename* (RFC 5987) when present.
function dispositionName(header) {
  const star = /filename\*\s*=\s*UTF-8''([^;\s]+)/i.exec(header);
  if (star) return decodeURIComponent(star[1]);
  return /filename\s*=\s*"((?:[^"\\]|\\.)*)"/i.exec(header)?.[1].replace(/\\(.)/g, '$1');
}

// Opens the Receive tab and records what each link that dl activates asks for. With
// window.dryRun set, the link is recorded but not followed.
async function openReceive() {
  const page = await phonePage(fx.browser, { acceptDownloads: true });
  await page.clock.install({ time: 0 });
  await page.goto(fx.server.url + '/');
  await page.clock.pauseAt(100_000); // no refresh rebuilds the rows under the test
  await page.evaluate(() => {
    window.clicked = [];
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      window.clicked.push([this.getAttribute('href'), this.download, this.isConnected]);
      if (!window.dryRun) click.call(this);
    };
  });
  await page.locator('.tab').nth(1).tap();
  await until(() => page.locator('.dl-row').count().then(n => n === NAMES.length), 'the rows');
  return page;
}

describe('save', () => {
  test('each Save downloads its file under its shared name, with its bytes', async () => {
    const page = await openReceive();
    assert.deepEqual(await page.locator('.dl-row .fn').allTextContents(), NAMES);
    assert.equal(await page.locator('#deskFiles b, #deskFiles img').count(), 0);
    for (const [i, name] of NAMES.entries()) {
      const { token } = fx.server.shares[i];
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.locator('.dl-row').nth(i).locator('button').tap(),
      ]);
      assert.equal(download.suggestedFilename(), onDisk(name));
      assert.equal(download.url(), `${fx.server.url}/download/${token}`);
      assert.ok(readFileSync(await download.path()).equals(contents[i]), `bytes of ${name}`);
      // Page and server both hand the browser the exact name.
      assert.deepEqual((await page.evaluate(() => window.clicked)).at(-1), [`/download/${token}`, name, false]);
      const answer = await fetch(`${fx.server.url}/download/${token}`);
      assert.equal(dispositionName(answer.headers.get('content-disposition')), name);
      await answer.body.cancel();
    }
    // The page itself shows nothing about a download.
    assert.equal(await page.locator('#toast').getAttribute('class'), 'toast');
    await page.context().close();
  });

  test('dl puts the token into one path segment', async () => {
    const page = await openReceive();
    const asked = await page.evaluate(() => {
      window.dryRun = true;
      dl('a/b?c#d%', 'x.txt');
      return window.clicked;
    });
    assert.deepEqual(asked, [['/download/a%2Fb%3Fc%23d%25', 'x.txt', false]]);
    await page.context().close();
  });
});
