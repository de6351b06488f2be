// Texts both ways on the page: the Send Text card into the desktop's queue, and the shared
// texts on the Receive tab, shown as text, copied through a selection, opened only as web links.
import { after, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { phonePage, startServer, until, useBrowser } from './harness.mjs';

const fx = useBrowser();
const servers = [];
after(async () => { await Promise.all(servers.map(s => s.stop())); });

async function serve(options) {
  const server = await startServer(options);
  servers.push(server);
  return server;
}

// The page, with every toast it shows recorded; the phone's clipboard readable by the test.
async function open(server) {
  const page = await phonePage(fx.browser);
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
  await page.goto(server.url + '/');
  await page.evaluate(() => {
    const t = document.getElementById('toast');
    window.toasts = [];
    new MutationObserver(() => {
      if (t.classList.contains('show')) window.toasts.push([t.className, t.textContent]);
    }).observe(t, { attributes: true, childList: true, characterData: true, subtree: true });
  });
  return page;
}
const toasts = page => page.evaluate(() => window.toasts);
const lastToast = page => until(async () => (await toasts(page)).at(-1), 'a toast');

describe('send text', () => {
  test('the typed text reaches the desktop whole; the box clears; the button follows the box', async () => {
    const server = await serve();
    const page = await open(server);
    const button = page.locator('#sendTextBtn');
    assert.equal(await button.textContent(), '↑ Send Text');
    assert.match(await page.locator('#textInput').getAttribute('placeholder'), /paste/i);
    assert.equal(await button.isDisabled(), true);
    await page.locator('#textInput').fill('   \n ');
    assert.equal(await button.isDisabled(), true);  // nothing but blanks

    const text = 'Zeile <b>1</b> & "2"\nhttps://127.0.0.1/a?b=1 📡 ✓';
    await page.locator('#textInput').fill(text);
    assert.equal(await button.isDisabled(), false);
    await button.tap();
    await until(() => server.texts.length === 1, 'the text on the desktop');
    assert.deepEqual(server.texts, [text]);
    assert.deepEqual(await lastToast(page), ['toast show ok', 'Text sent to desktop!']);
    assert.equal(await page.locator('#textInput').inputValue(), '');
    assert.equal(await button.isDisabled(), true);
  });

  test('a text too long, or a desktop gone, keeps the text in the box and says why', async () => {
    const server = await serve();
    const page = await open(server);
    const input = page.locator('#textInput');
    const tooLong = 'é'.repeat(32 * 1024 + 1);  // 64 KiB + 2 bytes in UTF-8, half as many characters
    await input.fill(tooLong);
    await page.locator('#sendTextBtn').tap();
    assert.deepEqual(await lastToast(page), ['toast show err', 'Text too long — 64 KB at most']);
    assert.equal(await input.inputValue(), tooLong);

    await input.fill('a note');
    await server.kill();
    await page.locator('#sendTextBtn').tap();
    await until(async () => (await toasts(page)).length === 2, 'the second toast');
    assert.deepEqual((await toasts(page))[1], ['toast show err', 'Desktop not reachable — text kept']);
    assert.equal(await input.inputValue(), 'a note');
    assert.equal(await page.locator('#sendTextBtn').isDisabled(), false);  // ready to try again
    assert.deepEqual(server.texts, []);
  });
});

describe('texts from the desktop', () => {
  // What the Receive tab shows of each text: its shown text, its buttons and links.
  const rows = page => page.locator('#deskTexts .tx-row').evaluateAll(list => list.map(row => ({
    text: row.querySelector('.tx').textContent,
    elements: row.querySelector('.tx').childElementCount,
    folded: row.querySelector('.tx').classList.contains('folded'),
    controls: [...row.querySelectorAll('.tx-foot button, .tx-foot a')].map(e => e.textContent),
    links: [...row.querySelectorAll('a')].map(a => a.getAttribute('href')),
  })));

  test('newest first, inert markup, a link only for http(s), long ones folded', async () => {
    const markup = '<img src=x onerror="window.hacked=1"><b>bold</b>';
    const script = 'javascript:window.hacked=2';
    const long = Array.from({ length: 12 }, (_, i) => 'line ' + i).join('\n');
    const server = await serve({ shareText: [markup, script, long, 'data:text/html,<b>x</b>'] });
    const link = server.url + '/desktop-files?x=1';
    const page = await open(server);
    assert.equal(await page.locator('#textCard').isHidden(), true);
    await page.locator('.tab').nth(1).tap();
    await until(async () => (await rows(page)).length === 4, 'four texts');
    assert.equal(await page.locator('#textCard').isVisible(), true);
    const shown = await rows(page);
    assert.deepEqual(shown.map(r => r.text), ['data:text/html,<b>x</b>', long, script, markup]);
    for (const r of shown) {
      assert.equal(r.elements, 0);  // text nodes only
      assert.deepEqual(r.links, []);  // no scheme but http(s) is ever a link
    }
    assert.deepEqual(shown[1].controls, ['Show all', 'Copy']);
    assert.equal(shown[1].folded, true);
    assert.equal(await page.evaluate(() => window.hacked), undefined);

    // Unfolded it stays unfolded through the refreshes.
    await page.locator('#deskTexts .btn-fold').tap();
    assert.equal((await rows(page))[1].folded, false);
    await page.locator('.refresh-row .btn-outline').tap();
    await page.waitForTimeout(300);
    assert.deepEqual((await rows(page))[1].controls, ['Show less', 'Copy']);

    const linkServer = await serve({ shareText: [link] });
    const linkPage = await open(linkServer);
    await linkPage.locator('.tab').nth(1).tap();
    await until(async () => (await rows(linkPage)).length === 1, 'the link');
    const [row] = await rows(linkPage);
    assert.deepEqual(row.controls, ['Open', 'Copy']);
    assert.deepEqual(row.links, [link]);
    const popup = linkPage.waitForEvent('popup');
    await linkPage.locator('#deskTexts a').tap();
    const opened = await popup;
    await opened.waitForLoadState();
    assert.equal(opened.url(), link);
  });

  test('Copy puts the exact text on the phone\'s clipboard and says so', async () => {
    const text = 'code 4711\n  indented <i>line</i>\t😀';
    const server = await serve({ shareText: [text] });
    const page = await open(server);
    await page.locator('.tab').nth(1).tap();
    await until(async () => (await rows(page)).length === 1, 'the text');
    await page.evaluate(() => navigator.clipboard.writeText('before'));
    await page.locator('#deskTexts button', { hasText: 'Copy' }).tap();
    assert.deepEqual(await lastToast(page), ['toast show ok', 'Copied to clipboard']);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), text);
    // The copy went through a selection of the page's own, which leaves nothing behind.
    assert.equal(await page.locator('textarea').count(), 1);

    // A browser that refuses the copy: the toast says how to copy by hand, and the text is
    // selected for it.
    await page.evaluate(() => { document.execCommand = () => false; });
    await page.locator('#deskTexts button', { hasText: 'Copy' }).tap();
    assert.deepEqual(await lastToast(page), ['toast show err', 'Copy blocked — hold the text to copy it']);
    assert.equal(await page.evaluate(() => String(window.getSelection())), text);
  });
});
